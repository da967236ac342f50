/*
 * Finds the first row whose ending closes the key, so the table's order decides between
 * overlapping endings.
 */
#include "services/stored_ranges.h"

#include <algorithm>

namespace we {

const stored_range* range_of(std::string_view key) {
    const auto found =
        std::ranges::find_if(stored_ranges, [&](const stored_range& row) { return key.ends_with(row.key_end); });
    return found == std::end(stored_ranges) ? nullptr : found;
}

}  // namespace we

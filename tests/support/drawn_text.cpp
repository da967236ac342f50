#include "support/drawn_text.h"

#include <algorithm>

#include "base/text.h"
#include "platform/rtl_text.h"

namespace we::test {

std::string fault_of_drawn_text(const std::string& text, bool right_to_left) {
    const auto drawn = to_code_points(with_joined_letters(text));
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        const bool spacing_mark = drawn[index] >= U'\uFE70' && drawn[index] <= U'\uFE7F';
        // Drawn left to right, a mark comes before the right-to-left letter that it hangs over.
        const bool stray_mark =
            is_combining_mark(drawn[index]) && (index + 1 == drawn.size() || !is_right_to_left(drawn[index + 1]));
        if (spacing_mark || stray_mark) return "has a mark torn from its letter";
    }
    if (right_to_left && std::ranges::find(drawn, U'?') != drawn.end()) return "has a Latin question mark";
    return "";
}

}  // namespace we::test

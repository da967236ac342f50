/*
 * Looks up listed names in the level library, one by one, for the positions of a range, and
 * throws, finds null or creates as `if_missing` says.
 */
#include "tools/workshop.h"

#include "base/input_error.h"

namespace we {

std::vector<listed_level> workshop::levels(const std::vector<std::string>& names, index_range range,
                                           if_missing missing) {
    std::vector<listed_level> found;
    for (const int index : range.positions_in(names.size())) {
        const auto name = asset_name_of(names[index]);
        // An empty name is looked up but not created, so under `create` a blank entry that finds
        // nothing ends in the error below.
        const bool create = missing == if_missing::create && !name.empty();
        const auto level = create ? library.find_or_create(name) : library.find(name);
        if (!level && missing != if_missing::give_null) {
            throw input_error(fmt::format("there is no level \"{}\" in {}", name, library.file_of(name).string()));
        }
        found.push_back({index, name, level.get()});
    }
    return found;
}

std::vector<listed_level> workshop::levels(const std::vector<std::string>& names, if_missing missing) {
    return levels(names, index_range::whole(names), missing);
}

}  // namespace we

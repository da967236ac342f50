#include "platform/folder_places.h"

#include <algorithm>
#include <deque>

namespace we {
namespace {

namespace fs = std::filesystem;

/// As many as the system follows in one path, so that a loop of links ends.
constexpr int most_links = 40;

/// Where a link leads; empty when `place` is no link.
fs::path link_target(const fs::path& place) {
    std::error_code unreadable;
    if (!fs::is_symlink(fs::symlink_status(place, unreadable))) return {};
    return fs::read_symlink(place, unreadable);
}

/// The path from there on as written: one name for one place, with no trailing slash.
fs::path joined(fs::path place, const std::deque<fs::path>& ahead) {
    for (const auto& part : ahead) place /= part;
    place = place.lexically_normal();
    return place.has_filename() || !place.has_relative_path() ? place : place.parent_path();
}

}  // namespace

std::vector<fs::path> places_of(const fs::path& folder) {
    if (folder.empty()) return {};
    std::error_code no_current_folder;
    const auto written = fs::absolute(folder, no_current_folder).lexically_normal();
    const auto below_root = written.relative_path();
    std::deque<fs::path> ahead(below_root.begin(), below_root.end());
    std::vector<fs::path> places;
    auto reached = written.root_path();
    for (int links = 0; !ahead.empty();) {
        const auto part = ahead.front();
        ahead.pop_front();
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            reached = reached.parent_path();
            continue;
        }
        const auto next = reached / part;
        const auto target = links < most_links ? link_target(next) : fs::path();
        if (target.empty()) {
            reached = next;
            continue;
        }
        ++links;
        if (const auto here = joined(next, ahead); std::ranges::find(places, here) == places.end()) {
            places.push_back(here);
        }
        if (target.is_absolute()) reached = target.root_path();
        const auto led_to = target.relative_path();
        ahead.insert(ahead.begin(), led_to.begin(), led_to.end());
    }
    if (std::ranges::find(places, reached) == places.end()) places.push_back(reached);
    return places;
}

}  // namespace we

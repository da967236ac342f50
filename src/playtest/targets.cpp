/*
 * Lists what is shown, matches objects with targets and tells where a tap would land. A target is
 * a text or a picture after its prefix, or else a path of names, read from the object upwards.
 */
#include "playtest/targets.h"

#include "base/text.h"
#include "engine/pointer.h"

namespace we {
namespace {

void collect_shown(node object, std::vector<node>& found) {
    if (!object.visible()) return;
    found.push_back(object);
    for (const node& child : object.children()) collect_shown(child, found);
}

bool fits_path(node object, std::string_view path) {
    if (!path.ends_with(object.name())) return false;
    auto steps = split(path, '/');
    if (steps.back() != object.name()) return false;
    // A parent that fits no step is passed over, so "top_bar/close" fits a close button at
    // whatever depth below the bar.
    for (; object && !steps.empty(); object = object.parent()) {
        if (object.name() == steps.back()) steps.pop_back();
    }
    return steps.empty();
}

}  // namespace

std::vector<node> shown_objects(node root) {
    std::vector<node> found;
    collect_shown(root, found);
    return found;
}

float seen_opacity(node object) {
    return object ? object.opacity() * seen_opacity(object.parent()) : 1;
}

bool fits_target(node object, std::string_view target) {
    // Without a colon find() gives npos, and npos + 1 wraps to 0, which keeps the whole target.
    const auto after_colon = target.substr(target.find(':') + 1);
    if (target.starts_with("text:")) return object.text() == after_colon;
    if (target.starts_with("picture:")) return object.shown_picture().name() == after_colon;
    return fits_path(object, target);
}

bool takes_tap(node root, node object) {
    const node hit = hit_test(root, object.world_rect().center());
    return hit.tappable() && (hit.contains(object) || object.contains(hit));
}

}  // namespace we

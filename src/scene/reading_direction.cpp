/*
 * Each of these functions packs its nodes into a closure, runs it at once for the current language
 * and registers the same closure for later changes. The closures hold the language by reference.
 */
#include "scene/reading_direction.h"

#include "services/game_language.h"

namespace we {

void mirror_places(game_language& language, std::vector<node> placed) {
    std::vector<std::pair<vec2, float>> left_to_right;
    // Recorded once, so the nodes must still stand in their left-to-right places here. Every run
    // works from this record, not from the current places, so repeated changes cannot add up: x =
    // -420 gives 420 in a right-to-left language and -420 again afterwards.
    for (const node& each : placed) left_to_right.emplace_back(each.anchored_position(), each.rotation());
    const auto place = [&language, placed = std::move(placed), left_to_right = std::move(left_to_right)] {
        const float side = language.rtl() ? -1 : 1;
        for (std::size_t index = 0; index < placed.size(); ++index) {
            const auto& [position, rotation] = left_to_right[index];
            placed[index].set_anchored_position({side * position.x, position.y}).set_rotation(side * rotation);
        }
    };
    place();
    language.on_change(place);
}

void lay_out_in_reading_order(game_language& language, std::vector<node> containers) {
    const auto lay_out = [&language, containers = std::move(containers)] {
        for (const node& container : containers) container.set_layout_right_to_left(language.rtl());
    };
    lay_out();
    language.on_change(lay_out);
}

void turn_round(game_language& language, std::vector<node> shapes) {
    const auto turn = [&language, shapes = std::move(shapes)] {
        for (const node& shape : shapes) shape.set_scale({language.rtl() ? -1 : 1, 1});
    };
    turn();
    language.on_change(turn);
}

}  // namespace we

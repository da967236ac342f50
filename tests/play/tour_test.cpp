#include "playtest/tour.h"

#include <fmt/core.h>

#include <glm/common.hpp>
#include <set>

#include "engine/stage.h"
#include "play/play_test.h"
#include "play/small_letters.h"
#include "playtest/targets.h"
#include "scene/style.h"

namespace we {
namespace {

bool in_a_list(node object) {
    return object && (object.scroll_content() || in_a_list(object.parent()));
}

/// What is wrong with the button's size or place; nothing if it is fine.
std::string fault_of(node button) {
    constexpr float rounding = 0.5f;
    const rect area = button.world_rect();
    if (std::min(area.size().x, area.size().y) < style::smallest_tap_target - rounding) {
        return fmt::format("is only {:.0f} by {:.0f}", area.size().x, area.size().y);
    }
    const vec2 reach = glm::max(-area.min, area.max) - rounding;
    const bool off_canvas = reach.x > canvas_size.x / 2 || (reach.y > canvas_size.y / 2 && !in_a_list(button));
    return off_canvas ? "reaches off the canvas" : "";
}

struct tour : play_test, testing::WithParamInterface<const char*> {};

TEST_P(tour, shows_every_screen_and_popup_and_each_button_is_easy_to_hit_and_each_text_easy_to_read) {
    const picture_table pictures(options.assets);
    small_letters letters(pictures);
    std::set<std::string> faults;
    take_tour(options, GetParam(), [&](driver& shown_game, std::string_view scene) {
        if (shown_game.scene().busy()) return;
        for (const node& object : shown_objects(shown_game.root())) {
            const auto fault = object.tappable() ? fault_of(object) : "";
            if (!fault.empty()) faults.insert(fmt::format("{}: {} {}", scene, object.path(), fault));
        }
        letters.look_at(shown_game.root(), scene);
    });
    EXPECT_EQ(join({faults.begin(), faults.end()}, "\n"), "");
    EXPECT_EQ(letters.found(), "");
    // The tour's last leg starts on a store that it spoilt itself.
    EXPECT_EQ(std::erase_if(log.problems,
                            [](const std::string& line) { return line.find("is damaged") != std::string::npos; }),
              1u);
}

INSTANTIATE_TEST_SUITE_P(in, tour, testing::Values("english", "farsi"),
                         [](const auto& each) { return std::string(each.param); });

}  // namespace
}  // namespace we

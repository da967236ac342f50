#include "playtest/tour.h"

#include <fmt/core.h>

#include <glm/common.hpp>
#include <set>

#include "engine/stage.h"
#include "platform/rtl_text.h"
#include "play/play_test.h"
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

/// What is wrong with a label's text as it is drawn; nothing if it is fine.
std::string fault_of_text(const std::string& text, bool right_to_left) {
    const auto drawn = to_code_points(with_joined_letters(text));
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        const bool spacing_mark = drawn[index] >= U'\uFE70' && drawn[index] <= U'\uFE7F';
        // Drawn left to right, a mark comes before the right-to-left letter that it hangs over.
        const bool stray_mark =
            is_combining_mark(drawn[index]) && (index + 1 == drawn.size() || !is_right_to_left(drawn[index + 1]));
        if (spacing_mark || stray_mark) return "has a mark torn from its letter";
    }
    // A right-to-left language has a question mark of its own, and a Latin one reads backwards beside its words.
    if (right_to_left && std::ranges::find(drawn, U'?') != drawn.end()) return "has a Latin question mark";
    return "";
}

struct tour : play_test, testing::WithParamInterface<const char*> {};

TEST_P(tour, shows_every_screen_and_popup_and_each_button_is_easy_to_hit_and_each_text_whole) {
    std::set<std::string> faults;
    take_tour(options, GetParam(), [&](driver& shown_game, std::string_view scene) {
        if (shown_game.scene().busy()) return;
        for (const node& object : shown_objects(shown_game.root())) {
            const auto fault = object.tappable() ? fault_of(object) : "";
            if (!fault.empty()) faults.insert(fmt::format("{}: {} {}", scene, object.path(), fault));
            const auto text_fault = fault_of_text(object.text(), shown_game.services().language.rtl());
            if (!text_fault.empty()) faults.insert(fmt::format("{}: {} {}", scene, object.path(), text_fault));
        }
    });
    EXPECT_EQ(join({faults.begin(), faults.end()}, "\n"), "");
    // The tour's last leg starts on a store that it spoilt itself.
    EXPECT_EQ(std::erase_if(log.problems,
                            [](const std::string& line) { return line.find("is damaged") != std::string::npos; }),
              1u);
}

INSTANTIATE_TEST_SUITE_P(in, tour, testing::Values("english", "farsi"),
                         [](const auto& each) { return std::string(each.param); });

}  // namespace
}  // namespace we

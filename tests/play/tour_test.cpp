#include "playtest/tour.h"

#include <fmt/core.h>

#include <glm/common.hpp>
#include <map>
#include <set>

#include "engine/stage.h"
#include "play/play_test.h"
#include "play/small_letters.h"
#include "playtest/targets.h"
#include "scene/style.h"
#include "support/drawn_text.h"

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

TEST_P(tour, shows_every_screen_and_popup_and_each_button_is_easy_to_hit_and_each_text_whole_and_easy_to_read) {
    // A long data folder, whose path the privacy page shows.
    options.data_dir = folder.path() / "saved games of a player with a rather long name" / "word-equations" / "data";
    const picture_table pictures(options.assets);
    small_letters letters(pictures);
    std::set<std::string> faults;
    take_tour(options, GetParam(), [&](driver& shown_game, std::string_view scene) {
        if (shown_game.scene().busy()) return;
        for (const node& object : shown_objects(shown_game.root())) {
            const auto fault = object.tappable() ? fault_of(object) : "";
            if (!fault.empty()) faults.insert(fmt::format("{}: {} {}", scene, object.path(), fault));
            const auto text_fault = test::fault_of_drawn_text(object.text(), shown_game.services().language.rtl());
            if (!text_fault.empty()) faults.insert(fmt::format("{}: {} {}", scene, object.path(), text_fault));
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

/// Where each object that reads as part of a row stands in one scene, by path, with its siblings in drawing order.
struct scene_places {
    std::string name;
    std::map<std::string, rect> places;
    std::map<std::string, std::vector<std::string>> siblings;  ///< by the path of their parent
};

/// Siblings may share a name, so each step of the path numbers the object among those of its name.
std::string numbered_path(node object) {
    if (!object.parent()) return object.name();
    int number = 0;
    for (const node& sibling : object.parent().children()) {
        if (sibling == object) break;
        if (sibling.name() == object.name()) ++number;
    }
    return fmt::format("{}/{} {}", numbered_path(object.parent()), object.name(), number);
}

bool reads_in_a_row(node object) {
    return seen_opacity(object) > 0.05f &&
           (object.tappable() || !object.text().empty() || object.shown_picture() != picture{});
}

/// Rows that stand the same way in every language: pieces of one picture.
constexpr std::string_view unmirrored[] = {"/equation_zoom ", "tile_puzz_packs 0/one_picture 0/tiles "};

std::vector<scene_places> places_in_tour(const driver_options& options, const char* language) {
    std::vector<scene_places> scenes;
    take_tour(options, language, [&](driver& game, std::string_view scene) {
        auto& places = scenes.emplace_back(scene_places{std::string(scene)});
        if (game.scene().busy()) return;
        for (const node& object : shown_objects(game.root())) {
            if (!reads_in_a_row(object) || !object.parent()) continue;
            places.places[numbered_path(object)] = object.world_rect();
            places.siblings[numbered_path(object.parent())].push_back(numbered_path(object));
        }
    });
    return scenes;
}

/// Side by side: level with each other, and apart.
bool side_by_side(const rect& one, const rect& other) {
    const vec2 overlap = glm::min(one.max, other.max) - glm::max(one.min, other.min);
    const vec2 smaller = glm::min(one.size(), other.size());
    return overlap.y > smaller.y / 2 && overlap.x < smaller.x / 2 && std::abs(one.center().x - other.center().x) > 20;
}

TEST_F(play_test, a_right_to_left_language_mirrors_every_row_of_the_left_to_right_one) {
    const auto left_to_right = places_in_tour(options, "english");
    const auto right_to_left = places_in_tour(options, "farsi");
    ASSERT_EQ(left_to_right.size(), right_to_left.size());

    std::set<std::string> faults;
    for (std::size_t scene = 0; scene < left_to_right.size(); ++scene) {
        const auto& english = left_to_right[scene];
        const auto& farsi = right_to_left[scene];
        for (const auto& [parent, paths] : english.siblings) {
            if (std::ranges::any_of(unmirrored, [&](auto part) { return parent.find(part) != parent.npos; })) continue;
            for (std::size_t one = 0; one < paths.size(); ++one) {
                for (std::size_t other = one + 1; other < paths.size(); ++other) {
                    const rect& a = english.places.at(paths[one]);
                    const rect& b = english.places.at(paths[other]);
                    const auto a_there = farsi.places.find(paths[one]);
                    const auto b_there = farsi.places.find(paths[other]);
                    if (!side_by_side(a, b) || a_there == farsi.places.end() || b_there == farsi.places.end() ||
                        !side_by_side(a_there->second, b_there->second)) {
                        continue;
                    }
                    const bool mirrored =
                        (a.center().x < b.center().x) != (a_there->second.center().x < b_there->second.center().x);
                    if (!mirrored)
                        faults.insert(
                            fmt::format("{}: {} and {} stand as in English", english.name, paths[one], paths[other]));
                }
            }
        }
    }
    EXPECT_EQ(join({faults.begin(), faults.end()}, "\n"), "");
    // Each tour's last leg starts on a store that it spoilt itself.
    std::erase_if(log.problems, [](const std::string& line) { return line.find("is damaged") != std::string::npos; });
}

INSTANTIATE_TEST_SUITE_P(in, tour, testing::Values("english", "farsi"),
                         [](const auto& each) { return std::string(each.param); });

}  // namespace
}  // namespace we

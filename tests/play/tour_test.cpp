#include "playtest/tour.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/common.hpp>
#include <map>
#include <set>
#include <span>

#include "engine/markup.h"
#include "engine/stage.h"
#include "platform/text_sizes.h"
#include "play/letter_room.h"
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

/// What is wrong with a tutorial's hand: it points the way of the reading, up and to the left, mirrored where
/// reading starts from the right, and stays on the screen.
std::string fault_of_hand(node hand, bool rtl) {
    if (hand.name() != "hand" || !hand.parent() || hand.parent().name() != "pointer") return "";
    const bool leftwards = hand.to_world().x_axis.x > 0;
    if (leftwards == rtl) return rtl ? "points up and to the left" : "points up and to the right";
    const rect area = hand.world_rect();
    return std::max(-area.min.x, area.max.x) > canvas_size.x / 2 ? "leaves the screen" : "";
}

struct tour : play_test, testing::WithParamInterface<const char*> {};

TEST_P(tour, shows_every_screen_and_popup_and_each_button_is_easy_to_hit_and_each_text_whole_and_easy_to_read) {
    // A long data folder outside the home folder, on a stick, whose path the privacy page shows.
    options.data_dir = folder.path() / "media" / "a player with a rather long name" / "the stick of games" / "games" /
                       "word-equations-progress";
    const picture_table pictures(options.assets);
    small_letters letters(pictures);
    const text_sizes sizes(pictures);
    std::set<std::string> faults;
    take_tour(options, GetParam(), [&](driver& shown_game, std::string_view scene) {
        if (shown_game.scene().busy()) return;
        for (const node& object : shown_objects(shown_game.root())) {
            const auto fault = object.tappable() ? fault_of(object) : "";
            if (!fault.empty()) faults.insert(fmt::format("{}: {} {}", scene, object.path(), fault));
            const auto hand_fault = fault_of_hand(object, shown_game.services().language.rtl());
            if (!hand_fault.empty()) faults.insert(fmt::format("{}: {} {}", scene, object.path(), hand_fault));
            const auto text_fault = test::fault_of_drawn_text(object.text(), shown_game.services().language.rtl());
            if (!text_fault.empty()) faults.insert(fmt::format("{}: {} {}", scene, object.path(), text_fault));
            const auto room_fault = fault_of_room(object, sizes);
            if (!room_fault.empty()) faults.insert(fmt::format("{}: {} {}", scene, object.path(), room_fault));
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

/// A text's pictures among the rest, line by line as drawn from the left: "[N]" for picture N, "text" for what stands
/// between them.
using drawn_lines = std::vector<std::vector<std::string>>;

drawn_lines pictures_in_lines(const std::string& text) {
    drawn_lines lines(1);
    for (const symbol& each : parse_markup(to_code_points(text))) {
        auto& line = lines.back();
        if (each.letter == U'\n') {
            lines.emplace_back();
        } else if (each.sprite) {
            line.push_back(fmt::format("[{}]", *each.sprite));
        } else if (each.letter != U' ' && (line.empty() || line.back() != "text")) {
            line.emplace_back("text");
        }
    }
    return lines;
}

drawn_lines read_backwards(drawn_lines lines) {
    for (auto& line : lines) std::ranges::reverse(line);
    return lines;
}

std::string written(const drawn_lines& lines) {
    std::vector<std::string> each;
    for (const auto& line : lines) each.push_back(join(line, " "));
    return join(each, " / ");
}

/// What one scene shows, by path: where each object that reads as part of a row stands, with its siblings in drawing
/// order; how far right of its parent's middle each object that shows anything stands; and the pictures in each text
/// that holds one.
struct scene_places {
    std::string name;
    std::map<std::string, rect> places;
    std::map<std::string, std::vector<std::string>> siblings;  ///< by the path of their parent
    std::map<std::string, float> off_middle;
    std::map<std::string, drawn_lines> pictures_in_text;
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

bool seen(node object) {
    return seen_opacity(object) > 0.05f;
}

bool reads_in_a_row(node object) {
    return seen(object) && (object.tappable() || !object.text().empty() || object.shown_picture() != picture{});
}

bool shows_something(node object) {
    return reads_in_a_row(object) || (seen(object) && object.box_look().fill.a > 0);
}

bool has_any(std::string_view path, std::span<const std::string_view> parts) {
    return std::ranges::any_of(parts, [&](auto part) { return path.find(part) != path.npos; });
}

/// Rows that stand the same way in every language: pieces of one picture.
constexpr std::string_view unmirrored[] = {"/equation_zoom ", "tile_puzz_packs 0/one_picture 0/tiles "};

/// Where a level's pieces stand follows the level, and each language has levels of its own: only the order of
/// their rows can be compared (the parts of a picture-word level as of any other). The tutorial's pointer follows the
/// piece that it points at.
constexpr std::string_view placed_by_the_level[] = {"/parts_for_word_equation", "/words_parts_ ", "/equations 0/",
                                                    "/pointer 0"};

std::vector<scene_places> places_in_tour(const driver_options& options, const char* language) {
    std::vector<scene_places> scenes;
    take_tour(options, language, [&](driver& game, std::string_view scene) {
        auto& places = scenes.emplace_back(scene_places{std::string(scene)});
        if (game.scene().busy()) return;
        for (const node& object : shown_objects(game.root())) {
            if (!object.parent() || !shows_something(object)) continue;
            const auto path = numbered_path(object);
            places.off_middle[path] = object.world_rect().center().x - object.parent().world_rect().center().x;
            if (object.text().find("<sprite") != std::string::npos) {
                places.pictures_in_text[path] = pictures_in_lines(object.text());
            }
            if (!reads_in_a_row(object)) continue;
            places.places[path] = object.world_rect();
            places.siblings[numbered_path(object.parent())].push_back(path);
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

void find_rows_unmirrored(const scene_places& english, const scene_places& farsi, std::set<std::string>& faults) {
    for (const auto& [parent, paths] : english.siblings) {
        if (has_any(parent, unmirrored)) continue;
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
                if (!mirrored) {
                    faults.insert(
                        fmt::format("{}: {} and {} stand as in English", english.name, paths[one], paths[other]));
                }
            }
        }
    }
}

/// Whether a sibling of that name, such as one of a pair of lines either side of a heading, stands at that place.
bool a_twin_stands_at(const std::map<std::string, float>& off_middle, const std::string& path, float x) {
    const auto name = path.substr(0, path.rfind(' ') + 1);
    for (auto at = off_middle.lower_bound(name); at != off_middle.end() && at->first.starts_with(name); ++at) {
        if (std::abs(at->second - x) < 1 && at->first.find('/', name.size()) == std::string::npos) return true;
    }
    return false;
}

/// A badge in a corner, a picture beside its caption: what stands to one side of its parent's middle.
void find_sides_unmirrored(const scene_places& english, const scene_places& farsi, std::set<std::string>& faults) {
    constexpr float off = 10;
    for (const auto& [path, english_x] : english.off_middle) {
        const auto there = farsi.off_middle.find(path);
        if (std::abs(english_x) < off || there == farsi.off_middle.end() || has_any(path, unmirrored) ||
            has_any(path, placed_by_the_level) || a_twin_stands_at(farsi.off_middle, path, -english_x)) {
            continue;
        }
        if (english_x * there->second > 0) {
            faults.insert(fmt::format("{}: {} stands {:.0f} right of its parent's middle, in English {:.0f}",
                                      english.name, path, there->second, english_x));
        }
    }
}

void find_pictures_unmirrored(const scene_places& english, const scene_places& farsi, std::set<std::string>& faults) {
    for (const auto& [path, english_lines] : english.pictures_in_text) {
        const auto there = farsi.pictures_in_text.find(path);
        if (there == farsi.pictures_in_text.end() || there->second == read_backwards(english_lines)) continue;
        faults.insert(fmt::format("{}: {} shows {}, in English {}", english.name, path, written(there->second),
                                  written(english_lines)));
    }
}

TEST_F(play_test, a_right_to_left_language_mirrors_every_row_badge_and_picture_in_a_text_of_the_left_to_right_one) {
    const auto left_to_right = places_in_tour(options, "english");
    const auto right_to_left = places_in_tour(options, "farsi");
    ASSERT_EQ(left_to_right.size(), right_to_left.size());

    std::set<std::string> faults;
    for (std::size_t scene = 0; scene < left_to_right.size(); ++scene) {
        for (const auto find : {find_rows_unmirrored, find_sides_unmirrored, find_pictures_unmirrored}) {
            find(left_to_right[scene], right_to_left[scene], faults);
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

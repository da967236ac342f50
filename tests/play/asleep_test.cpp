#include <fmt/core.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/stage.h"
#include "play/board_test.h"

namespace we {
namespace {

/// The window's loop sleeps for as long as the stage says nothing is due. This plays on at 60 frames a second and
/// asks the stage after each drawn frame; a frame that changes something, or sets something moving, before the moment
/// it named is one that a sleeping game would show late, or never.
struct asleep : board_test {
    /// Every moment at which something changed though nothing was due; empty when the stage told the truth.
    std::vector<std::string> changes_before_their_moment(seconds duration) {
        stage& scene = game->scene();
        scene.draw();
        const auto moment_due = [&] {
            const auto due = scene.due_in();
            return due ? scene.routines().now() + due->count() : std::numeric_limits<double>::infinity();
        };
        double due = moment_due();
        std::vector<std::string> faults;
        wakes = 0;
        game->after_each_frame([&] {
            const double now = scene.routines().now();
            const bool woke = scene.due_in() == 0s;
            if (woke && now < due - 1e-3) {
                faults.push_back(std::isinf(due)
                                     ? fmt::format("at {:.2f} s, with nothing due", now)
                                     : fmt::format("at {:.2f} s, {:.2f} s before it was due", now, due - now));
            }
            if (woke && now >= due - 1e-3) ++wakes;
            scene.draw();
            due = moment_due();
        });
        game->wait(duration);
        game->after_each_frame({});
        return faults;
    }

    int wakes = 0;
};

struct resting_place {
    const char* name;
    std::function<void(asleep&)> go;
    bool moves_by_itself;  ///< within the time watched
};

void PrintTo(const resting_place& place, std::ostream* out) {
    *out << place.name;
}

/// Past the guided first rows, whose pointer pulses as long as it shows.
void play_level_of_pack(asleep& test, const char* pack) {
    for (const char* kind : {"topiced", "diverse", "normal", "photo", "icon", "picture", "clue"}) {
        test.services().keys.tutorial_not_completed(kind).set(false);
    }
    test.press({"play_button", pack, "play", "play"});
}

void solve_a_word(asleep& test) {
    test.open("game", "english one 1");
    auto& games = test.services().context.games;
    for (std::size_t part = 0; part < test.level().word_image_parts_[0].word_parts.size(); ++part) {
        test.game->tap(games.showing()->next_correct_tap());
    }
}

const resting_place places[] = {
    {"main_menu", [](asleep&) {}, false},
    {"coin_shop", [](asleep& test) { test.press("shop_button_1"); }, false},
    {"pack_list", [](asleep& test) { test.press("play_button"); }, false},
    {"bonus_gift_shake",
     [](asleep& test) {
         test.services().keys.level_frontier_of("fruit").set(99);
         test.press({"modes_button", "word_equation_button", "topic_shop_button", "item 2"});
     },
     true},
    {"single_equation_hint_shakes", [](asleep& test) { play_level_of_pack(test, "item 3"); }, true},
    {"multiple_equation_hint_shakes", [](asleep& test) { play_level_of_pack(test, "item 2"); }, true},
    {"picture_word_patience", solve_a_word, true},
};

struct each_resting_place : asleep, testing::WithParamInterface<resting_place> {};

TEST_P(each_resting_place, changes_nothing_before_the_moment_the_stage_names) {
    start(R"({"all_packs_unlocked": true, "remote": {"daily_gift": false}})");
    GetParam().go(*this);
    game->settle();
    const std::string place = shown();
    EXPECT_THAT(changes_before_their_moment(25s), testing::IsEmpty()) << place;
    EXPECT_EQ(wakes > 0, GetParam().moves_by_itself) << wakes << " times";
}

TEST_F(asleep, the_main_menu_at_rest_waits_for_the_player_alone) {
    start();
    game->scene().draw();
    EXPECT_EQ(game->scene().due_in(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(, each_resting_place, testing::ValuesIn(places),
                         [](const auto& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace we

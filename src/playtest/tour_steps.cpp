/*
 * Makes the steps of the tour. A step is an action held back until the tour takes it on a driver,
 * so nothing here plays when the route is put together. Steps made with settled() let the game
 * come to rest afterwards; glimpse() and fly_gems() wait a set time instead and leave it in
 * motion. Others write straight to the keys, the wallet or the context, and those that play single
 * moves share right_move().
 */
#include "playtest/tour_steps.h"

#include <algorithm>

#include "games/common/level_ending.h"
#include "services/game_services.h"

namespace we {
namespace {

tour_step settled(std::function<void(driver&)> action) {
    return tour_step([action = std::move(action)](driver& game) {
        action(game);
        game.settle();
    });
}

node right_move(const driver& game) {
    const auto* level = game.services().context.games.showing();
    const node next = level ? level->next_correct_tap() : node{};
    if (!next) throw play_error("there is no move on: " + join(game.shown(), " "));
    return next;
}

// right_move() throws when no move is left, so a loop that calls this ends in an error and does
// not hang on a finished level.
void make_right_move(driver& game) {
    game.tap(right_move(game));
    game.settle();
}

/// Backwards, because the pictures come first and a row takes one only at its end.
void fill_row_wrongly(driver& game) {
    auto parts = game.find("parts_for_word_equation").children();
    std::ranges::reverse(parts);
    for (const node& part : parts) {
        // Faded parts are left out, and the right part is asked for anew each time, because a tap
        // can change which one it is.
        if (part.opacity() < 1 || part == right_move(game)) continue;
        game.tap(part);
        game.settle();
        if (game.find("text_for_wrong")) return;
    }
    throw play_error("the wrong parts do not fill the row");
}

}  // namespace

// Keeps the pointer and not a copy of the text, so a target has to outlive the step, as a string
// literal does.
tour_step::tour_step(const char* target) : tour_step(settled([target](driver& game) { game.tap(target); })) {}

namespace tour_steps {

tour_step settle() {
    return tour_step(&driver::settle);
}

tour_step back() {
    return settled(&driver::back);
}

tour_step to_menu() {
    return tour_step(&driver::return_to_menu);
}

tour_step scroll(float distance) {
    return settled([=](driver& game) { game.scroll(distance); });
}

tour_step glimpse(const char* target, seconds after) {
    return tour_step([=](driver& game) {
        game.tap(target);
        game.wait(after);
    });
}

tour_step solve() {
    return tour_step(&driver::solve);
}

tour_step moves(int count) {
    return tour_step([=](driver& game) {
        for (int move = 0; move < count; ++move) make_right_move(game);
    });
}

tour_step solve_rows(int count) {
    return tour_step([=](driver& game) {
        while (std::ssize(game.find_all("solved row")) < count) make_right_move(game);
        // Starts the next row, so solve_rows(2) shows two solved rows and a third begun. It throws
        // if the level has no move after those rows.
        make_right_move(game);
    });
}

tour_step fill_shelves() {
    return tour_step([](driver& game) {
        // An empty shelf shows the language's own question mark.
        const auto empty_shelf = "text:" + game.services().language.caption("?");
        // Without this, a level that shows no question mark would pass for a filled one.
        if (!game.find(empty_shelf)) throw play_error("there is no empty shelf to fill");
        while (game.find(empty_shelf)) make_right_move(game);
    });
}

tour_step wrong_row() {
    return tour_step(fill_row_wrongly);
}

tour_step solved(const char* pack_code, int levels) {
    return tour_step([=](driver& game) {
        const auto& keys = game.services().keys;
        // The frontier is the level after the last solved: solved("fruit", 5) sets it to 6 and
        // marks the rewards of levels 1 to 5.
        keys.level_frontier_of(pack_code).set(levels + 1);
        for (int level = 1; level <= levels; ++level) keys.level_reward_of(pack_code, level).set(true);
    });
}

tour_step skip_tutorials() {
    return tour_step([](driver& game) {
        for (const char* kind : {"topiced", "diverse", "normal", "photo", "icon", "picture", "clue"}) {
            // The key says that a tutorial is not completed, so false means it is done.
            game.services().keys.tutorial_not_completed(kind).set(false);
        }
    });
}

tour_step packs_in_order() {
    return tour_step([](driver& game) { game.services().context.all_packs_unlocked = false; });
}

tour_step get_rich() {
    return tour_step([](driver& game) {
        game.services().wallet.change_amount_of_player_coins(25000);
        game.services().wallet.change_amount_of_player_gems(1000);
    });
}

tour_step richest() {
    return tour_step([](driver& game) {
        // A change stops at the most that a balance holds.
        game.services().wallet.change_amount_of_player_coins(coin_controller::most_held);
        game.services().wallet.change_amount_of_player_gems(coin_controller::most_held);
    });
}

tour_step open(const char* screen, const char* level) {
    return settled([=](driver& game) { game.open(screen, game.services().language.language() + " " + level); });
}

tour_step open_last(const char* screen, const char* pack_code) {
    return settled([=](driver& game) {
        auto& services = game.services();
        const auto name = [&](int number) {
            return level_asset_name(services.language.language(), "=", pack_code, number);
        };
        // Counts up from 1 and stops at the first gap; a pack without a level 2 gives 1.
        int last = 1;
        while (services.levels.find(name(last + 1))) ++last;
        game.open(screen, name(last));
    });
}

// Unlike open(), sets no pack or level and leaves popups alone, so the context stays as the scene
// before left it.
tour_step show_list(const char* screen) {
    return settled([=](driver& game) {
        const node layer = game.services().context.screens.screen_layer;
        for (const node& each : layer.children()) each.hide();
        layer.child(screen).show();
    });
}

tour_step message(const char* key) {
    return settled([=](driver& game) { game.services().context.navigation->show_message_(key); });
}

tour_step pack_finished(const char* reward_key) {
    return settled([=](driver& game) {
        auto& context = game.services().context;
        // Goes by the pack name in the context, so the scenes before have to open the pack that is
        // to be finished.
        remember_finished_pack(context, context.pack_name);
        context.navigation->show_message_(reward_key);
    });
}

tour_step fly_gems(int amount) {
    return tour_step([=](driver& game) {
        game.services().flights.get_some_gems(amount);
        game.wait(0.6s);
    });
}

}  // namespace tour_steps
}  // namespace we

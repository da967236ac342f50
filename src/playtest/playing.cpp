/*
 * Plays a level to its end, and opens a level straight on a given screen. Opening takes the
 * level's name apart, fills the shared context with the pack, counts, origin and lists that go
 * with it, then hides the other screens and popups and shows the one asked for. Solving works on
 * the level that is showing, however it was opened: it settles, asks the screen for the next right
 * tap, makes it and starts over until the screen is gone or the daily reward is up. Both throw a
 * play_error when they cannot go on.
 */
#include <fmt/core.h>

#include <charconv>

#include "playtest/machine.h"

namespace we {
namespace {

constexpr int most_taps_in_a_level = 500;
constexpr int longest_wait_for_a_move_seconds = 10;

/// Which catalogue's keys and rewards a screen goes by when no list has opened it.
level_origin usual_origin(const screen_objects& screens, node screen, std::string_view pack) {
    // The first test that fits decides, so the screen's mode outweighs the kind of the pack:
    // "multiple_equation_game_a_clue_normal" goes by the mode lists even with a pack that has a
    // kind of its own.
    if (screen == screens.master_game || pack == "pro") return level_origin::mode_list;
    for (const char* one_clue : {"_a_clue_normal", "_a_clue2", "_topiced"}) {
        if (screen.name().ends_with(one_clue)) return level_origin::mode_list;
    }
    if (kind_from_text(pack)) return level_origin::mixed;
    return screen.name().find("tile") != std::string::npos ? level_origin::tiles : level_origin::topics;
}

/// The title that the lists give a pack. A pack that no catalogue lists has it as its levels' subject.
std::string pack_title(game_services& services, std::string_view language, std::string_view pack,
                       std::string_view asset_name) {
    const auto& catalogues = services.catalogues;
    for (const auto* entries : {&catalogues.topics, &catalogues.tiles}) {
        for (const auto& entry : *entries) {
            for (const auto& series : entry.packs_Series_) {
                for (const auto& each : series.packs_properties_and_levels_count_) {
                    if (entry.language == language && each.pack_code == pack) return each.pack_name;
                }
            }
        }
    }
    for (const auto& entry : catalogues.mixed) {
        for (const auto& series : entry.packs_Series) {
            for (const auto& each : series.packs_properties_and_levels) {
                // The mixed catalogue puts more after the language. The blank in the prefix keeps
                // a longer language name that starts the same from matching.
                if (entry.language.starts_with(fmt::format("{} ", language)) && each.pack_code == pack) {
                    return each.pack_name;
                }
            }
        }
    }
    const auto level = services.levels.find(asset_name);
    return level ? level->subject : std::string();
}

level_list* list_of(const list_registry& lists, level_origin origin, bool master, bool pro) {
    switch (origin) {
    case level_origin::topics:
        return lists.levels;
    case level_origin::mixed:
        return lists.levels__;
    case level_origin::tiles:
        return lists.levels_tile_puzz;
    case level_origin::mode_list:
        return master ? lists.master_levels : pro ? lists.pro_levels : lists.a_clue_levels;
    }
    return nullptr;
}

pack_list* packs_of(const list_registry& lists, level_origin origin) {
    if (origin == level_origin::mode_list) return nullptr;
    if (origin == level_origin::mixed) return lists.packs__;
    return origin == level_origin::tiles ? lists.tile_puzz_packs : lists.packs;
}

}  // namespace

void driver::solve() {
    const auto& context = machine_->game.context;
    // Taken once, so the loop ends when this very screen stops showing, even if another one opens
    // after it.
    const auto* screen = context.games.showing();
    if (!screen) throw play_error("no level is showing on: " + join(shown(), " "));

    int taps = 0;
    int idle_frames = 0;
    for (settle(); screen->showing() && !context.screens.daily_puzzle_reward.shown(); settle()) {
        if (context.screens.rate.shown()) {
            back();
        } else if (const node next = screen->next_correct_tap()) {
            if (++taps > most_taps_in_a_level) throw play_error("the level does not end");
            tap(next);
            // Just a move clears the count. Closing the rating popup leaves it as it is, and a
            // round without a move adds one.
            idle_frames = 0;
        } else if (++idle_frames > longest_wait_for_a_move_seconds * frames_per_second) {
            // A daily puzzle played again just stays on its screen.
            if (taps > 0 && context.screens.daily_game.shown()) return;
            throw play_error("the level offers no move");
        }
    }
}

void driver::open(std::string_view screen_name, std::string_view asset_name) {
    auto& context = machine_->game.context;
    const node screen = context.screens.screen_layer.find_child(screen_name);
    if (!screen) throw play_error(fmt::format("there is no screen \"{}\"", screen_name));

    // The language, the game type, perhaps a pack, and the number.
    const auto words = split(asset_name, ' ');
    int number = 0;
    std::from_chars(words.back().data(), words.back().data() + words.back().size(), number);
    if (words.size() < 3 || number < 1) throw play_error(fmt::format("\"{}\" does not name a level", asset_name));
    // The check above has made sure of three words, or this range would run backwards. Blanks
    // inside a pack's name survive: "English = big cats 3" gives the pack "big cats", and "English
    // = 3" gives none.
    const auto pack = join({words.begin() + 2, words.end() - 1}, " ");

    context.game_type = words[1];
    context.type_of_game = context.type_of_game_ = pack;
    context.pack_name = context.pack_name_for_reward =
        pack.empty() ? std::string() : pack_title(services(), words[0], pack, asset_name);
    context.pack_code_for_prefs = pack.empty() ? "" : pack + "!";
    context.pack_code_for_load = pack.empty() ? "" : pack + " ";
    context.level_number_for_start = 1;
    // A list that the screen goes back to lists only levels that are there.
    context.levels_count = services().levels.find(asset_name) ? number : 0;
    // Counts on from the level asked for: opened at 4, a pack of 15 gives 15. If that level is
    // missing, the count begins at 0 and finds those from 1 on.
    while (services().levels.find(level_asset_name(words[0], words[1], pack, context.levels_count + 1))) {
        ++context.levels_count;
    }

    const auto origin = usual_origin(context.screens, screen, pack);
    // Has to follow the assignment above, which gave both types the pack; type_of_game_ keeps it.
    if (origin == level_origin::mixed) context.type_of_game = "all";
    auto* list = list_of(context.lists, origin, screen == context.screens.master_game, pack == "pro");
    context.level = {.asset_name = std::string(asset_name),
                     .level_number = number,
                     .kind = pack,
                     .origin = origin,
                     .list = screen == context.screens.bonus_game ? nullptr : list,
                     .packs = words[1] == "=" ? packs_of(context.lists, origin) : nullptr};

    for (const node& layer : {context.screens.popup_layer, context.screens.screen_layer}) {
        for (const node& each : layer.children()) each.hide();
    }
    screen.set_local_position({0, 0}).show();
    // The screen gets one frame to take up the level; if it is hidden again after that, it has
    // refused.
    machine_->run_frames(1);
    if (!screen.shown()) throw play_error(fmt::format("{} cannot play \"{}\"", screen_name, asset_name));
}

}  // namespace we

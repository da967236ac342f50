/*
 * Supplies the functions through which equation_game plays the puzzle of the day. They keep no
 * state of their own: what they need comes from level_in_play, and what must last is stored under
 * keys made for the date, mostly together with the level's name. The game picks the level first,
 * then calls open(), which counts the day, and only then is_guided(), which reads that count. On a
 * win, record() stores the result before the celebration and conclude() shows the reward after it.
 */
#include "games/single/equation_profile.h"
#include "services/game_services.h"

namespace we {
namespace {

// Runs before game.asset_name is set, so it can rely on the date alone. An empty path makes the
// screen give up.
std::string pick_level(const level_in_play& game) {
    return game.services.daily.get_a_level_for_daily_puzzle(game.today);
}

level_state_keys state_keys(const level_in_play& game) {
    return game.services.keys.state_of_daily(game.asset_name, game.today);
}

stored_flag daily_reward(const level_in_play& game) {
    return game.services.keys.daily_reward(game.asset_name, game.today);
}

/// A daily level has no number of its own, so the topic lists say whether the player is a beginner. Anyone can leave
/// them on their first level, and the tutorial gives the answer away: it runs only on the first day played.
bool is_guided(const level_in_play& game) {
    // open() has already counted today, so the first day reads 1 here, not 0. It still reads 1
    // when the puzzle is reopened that day, and 2 from the next day played.
    const auto& lists = game.services.context.lists;
    return lists.levels->selected_level_number() == 1 && lists.packs->selected_pack_number() == 1 &&
           game.services.keys.played_daily_puzzles_amount().get() == 1;
}

void count_day(game_services& services, date_time today) {
    const stored_flag started = services.keys.daily_started(today);
    // The flag belongs to the date, so reopening the puzzle on the same day neither counts it
    // again nor reports another start.
    if (started.get()) return;
    started.set(true);
    const int days = services.keys.played_daily_puzzles_amount().add(1);
    services.analytics.level_start(days);
    services.analytics.custom_event(services.language.language() + "!started daily", {{"started daily", days}});
}

void open(const level_in_play& game) {
    const auto& objects = game.objects;
    const bool paid = daily_reward(game).get();
    const game_language& language = game.services.language;
    const font face = language.text().font_of_subject_of_level_and_level_number;
    const std::string day = language.date(game.today);
    objects.titles.title_pack_name.set_font(face).set_text(day).set_visible(!paid);
    objects.title_pack_name_2.set_font(face).set_text(day).set_visible(paid);
    objects.reward.set_visible(!paid).child("Text").set_text(
        language.caption("+{0}", {game.services.remote.daily_puzzle_reward}));
    count_day(game.services, game.today);
}

/// The day's puzzle counts as solved from this commit on.
std::string_view record(const level_in_play& game) {
    auto& services = game.services;
    game.objects.status.text_for_correct.set_text(services.language.caption("EQUATION IS CORRECT!"));
    game.status.show_correct();
    // A puzzle solved again on the same day still shows the text above, but reports nothing and
    // earns no second reward.
    if (daily_reward(game).get()) return {};
    const auto& name = game.asset_name;
    services.analytics.custom_event(name, {{"playing_time", game.playing_time},
                                           {"amount_of_remove_hints", services.keys.amount_of_remove_hints(name).get()},
                                           {"amount_of_add_hints", services.keys.amount_of_add_hints(name).get()}});
    daily_reward(game).set(true);
    return "daily puzzle reward";
}

/// The solved row stays on the screen.
void conclude(const level_in_play& game, booked_reward& reward) {
    reward.show();
    game.services.ads.level_ended(false, game.level__->no_ad);
}

void leave(const level_in_play& game) {
    game.services.context.navigation->hide_message_("daily puzzle");
}

}  // namespace

// The amount is a pointer to a member of remote_values, not a number, so equation_game reads the
// value at the time it needs it.
const equation_profile game_controller_word_equation_daily{
    .yeh = yeh_form::as_written,
    .grid_height = {900, 900, 900},
    .pointer_tint = pointer_magenta,
    .remove_squares_amount = &remote_values::remove_squares_amount_for_daily,
    .pick_level = pick_level,
    .state_keys = state_keys,
    .open = open,
    .is_guided = is_guided,
    .record = record,
    .conclude = conclude,
    .leave = leave,
};

}  // namespace we

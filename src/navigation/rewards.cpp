/*
 * Books the coins of a won reward, shows the popup that names them and pays them when it closes.
 * One table ties each reward key to its popup, message and amounts, and opening and closing both
 * look up their row there. Opening takes the sum booked at the win, or books one on the spot, and
 * notes it under the popup's name. Closing removes that note, hides the popup and sends the coins
 * off, so a popup without a note pays nothing. The popups for a new series or new access leave no
 * note.
 */
#include "navigation/rewards.h"

#include "base/log.h"
#include "navigation/popups.h"
#include "navigation/table.h"
#include "platform/rtl_text.h"

namespace we {
namespace {

using S = screen_objects;
using R = remote_values;
using T = language_font_and_font_size;

/// Added to a level reward's key, it claims without starting the next level.
constexpr std::string_view stay_suffix = " close";

using amount = int (*)(const navigator&);

// Makes a plain function out of one remote value, so that a table row can hold fixed amounts and
// computed ones, such as bonus_coins, in the same kind of pointer. The value is read at the call,
// not when the table is built.
template <int R::*Field>
int tuned(const navigator& nav) {
    return nav.services.remote.*Field;
}

int bonus_coins(const navigator& nav) {
    const R& remote = nav.services.remote;
    return nav.context.word_bonus ? remote.pro_level_reward_coin_word : remote.pro_level_reward_coin_icon_eq;
}

int pack_coins(const navigator& nav) {
    return nav.services.remote.get_amount_of_reward_coins(nav.context.previouse_levels_count);
}

int pack_gems(const navigator& nav) {
    return nav.services.remote.get_amount_of_reward_gems(nav.context.previouse_levels_count);
}

// Fills the second number of the series message, where the other rows put gems.
int series_number(const navigator& nav) {
    return nav.context.lists.series->selected_pack_number();
}

/// What was finished. The level rewards differ in the news that keeps them from offering the next level.
enum class feat { level, pack_level, mode_level, bonus_level, daily_puzzle, pack, series };

struct reward {
    std::string_view key;
    feat earned_by;
    screen_field popup;
    std::string T::*message;
    amount coins;
    amount second_number = tuned<&R::topiced_level_reward_gem>;  ///< only shown: no claim pays gems

    // Relies on the order of feat: the level rewards come first and bonus_level is the last of
    // them. A new value placed before it counts as a level reward, one placed after it does not.
    bool for_level() const { return earned_by <= feat::bonus_level; }
};

// Keys that share a popup also share its one unclaimed entry, since entries are stored by popup
// name. A key must not end in the stay suffix, or reward_closing would cut that off and miss the
// row.
constexpr reward rewards[] = {
    {"level reward", feat::pack_level, &S::level_s_reward, &T::text_for_message_of_level_reward,
     tuned<&R::level_reward>},
    {"tile puzz level reward", feat::pack_level, &S::level_s_reward, &T::text_for_message_of_level_reward,
     tuned<&R::level_reward>},
    {"topiced level reward", feat::level, &S::level_s_reward, &T::text_for_message_of_level_reward,
     tuned<&R::topiced_level_reward>},
    {"master level reward", feat::mode_level, &S::level_s_reward, &T::text_for_message_of_level_reward,
     tuned<&R::master_level_reward>},
    {"word level reward", feat::level, &S::pics_mode_reward, &T::text_for_message_of_pro_level_reward_pro_levels,
     tuned<&R::pro_level_reward_coin_pro_levels>},
    {"pro level reward", feat::level, &S::pics_mode_reward, &T::text_for_message_of_pro_level_reward,
     tuned<&R::topiced_level_reward>},
    {"bonus level reward", feat::bonus_level, &S::pics_mode_reward, &T::text_for_message_of_pro_level_reward,
     bonus_coins, tuned<&R::bonus_level_reward_gem>},
    {"daily puzzle reward", feat::daily_puzzle, &S::daily_puzzle_reward, &T::text_for_message_of_daily_reward,
     tuned<&R::daily_puzzle_reward>},
    {"pack reward", feat::pack, &S::pack_s_reward, &T::text_for_message_of_pack_reward, pack_coins, pack_gems},
    {"pack__ reward", feat::pack, &S::pack_s_reward__, &T::text_for_message_of_pack_reward__, pack_coins, pack_gems},
    {"main pack reward", feat::series, &S::main_pack_s_reward, &T::text_for_message_of_main_pack_reward,
     tuned<&R::main_pack_reward>, series_number},
};

// Needs a list with at least one level after this one: in a list of 20, level 19 passes and level
// 20 does not. Only then does the kind of reward decide.
bool offers_next_level(const navigation_context& context, feat earned_by) {
    const opened_level& level = context.level;
    if (!level.list || level.level_number >= level.list->levels_count()) return false;
    const bool pack_news = context.new_pack || context.main_pack_complete;
    const bool mode_news = context.unlocked_message_classified || context.unlocked_message_daily;
    switch (earned_by) {
    case feat::level:
        return true;
    case feat::pack_level:
        return !pack_news;
    case feat::mode_level:
        return !pack_news && !mode_news;
    default:
        return false;
    }
}

/// Either popup of a level's reward: each has one of the buttons, and only the second has the bonus title.
void show_level_choices(node popup, bool offers_next, bool bonus) {
    for (const char* button : {"panel/claim_level_s_reward_button", "panel/pics_mode_reward_button"}) {
        popup.find_child(button).child("next").set_visible(offers_next);
        popup.find_child(button).child("ok").set_visible(!offers_next);
    }
    popup.find_child("panel/title bonus").set_visible(bonus);
    popup.find_child("panel/title completed").set_visible(!bonus);
}

// Returns the very sum it promised, for callers to keep. Working it out again at the claim could
// give another figure, as the remote values and the context may have changed.
int promise(navigator& nav, const reward& row) {
    const int coins = row.coins(nav);
    nav.services.wallet.promise(currency::coins, coins);
    return coins;
}

/// What a game promised as it won, or else what the popup promises now.
int take_promise(navigator& nav, const reward& row) {
    const auto booked = nav.promised.find(row.key);
    if (booked == nav.promised.end()) return promise(nav, row);
    const int coins = booked->second;
    // Without this, the next popup for the same key would find the old sum and pay it again.
    nav.promised.erase(booked);
    return coins;
}

// This is no coroutine, so the entry, the texts and the sound are done in the call itself, and
// only the pop-in is left to the returned routine.
routine open_reward(navigator& nav, const reward& row) {
    navigation_context& context = nav.context;
    const node popup = nav.screens.*row.popup;
    const bool offers_next = offers_next_level(context, row.earned_by);
    const int coins = take_promise(nav, row);
    // The claim pays this sum and the popup's button obeys this offer, however the context changes
    // while the popup is open.
    nav.unclaimed[popup.name()] = {row.key, offers_next, coins};

    if (row.for_level()) show_level_choices(popup, offers_next, row.earned_by == feat::bonus_level);
    if (row.earned_by == feat::pack) set_pack_picture(popup, context.pack_image_previous);
    // While this flag is set, pack and mode level rewards offer no next level.
    if (row.earned_by == feat::series) context.main_pack_complete = false;
    const std::string pack_name = to_display_order(to_upper(on_one_line(context.pack_name_for_reward_previous)));
    const game_language& language = nav.services.language;
    set_message(popup, language.fill_in(language.text().*row.message, {coins, row.second_number(nav), pack_name}));
    nav.services.sound.play_a_sound(row.for_level() ? "level reward" : "pack reward");
    return nav.animator.pop_in(popup);
}

// Claim runs this beside its own pop-out instead of awaiting it. The list is looked up after the
// delay, and one that is no longer on screen starts nothing.
routine start_next_level(navigator& nav) {
    co_await delay(popup_animator::half_pop);
    level_list* list = nav.context.level.list;
    if (list && list->screen().shown()) list->do_play_button();
}

// Keeps row by reference across its waits, so row must outlive the routine, as the rows of the
// constexpr table do. The popup comes from the row but the coins from the entry, so any key of the
// same popup pays what was noted at opening.
routine claim(navigator& nav, const reward& row, bool play_next) {
    const node popup = nav.screens.*row.popup;
    const auto open = nav.unclaimed.find(popup.name());
    if (open == nav.unclaimed.end()) co_return;
    const int coins = open->second.coins;
    // Removed before the first wait, so a second claim during the animation finds no entry and
    // ends without paying.
    nav.unclaimed.erase(open);

    const auto blocked = nav.context.cover.raise();
    if (play_next) nav.run(start_next_level(nav));
    co_await nav.animator.pop_out(popup);
    // The fly-in makes its own promise.
    nav.services.wallet.withdraw_promise(currency::coins, coins);
    nav.services.flights.get_some_coins(coins);
    if (row.earned_by == feat::series) {
        nav.screens.packs.hide();
        nav.screens.series.show();
    }
}

void claim_open_reward(navigator& nav, node popup, bool may_play_next) {
    const auto open = nav.unclaimed.find(popup.name());
    if (open == nav.unclaimed.end()) return;
    // Open_reward wrote this key from a table row, so the lookup finds a row and the pointer needs
    // no test. The next level needs both the caller's leave and the offer made at opening.
    nav.run(claim(nav, *find_row(rewards, open->second.key), may_play_next && open->second.offers_next));
}

routine announce(navigator& nav, node popup, std::string_view message) {
    set_message(popup, message);
    nav.services.sound.play_a_sound("pack reward");
    return nav.animator.pop_in(popup);
}

routine announce_new_series(navigator& nav) {
    const list_registry& lists = nav.context.lists;
    const node popup = nav.screens.new_pack_message;
    nav.context.new_pack = false;
    // The series screen has already counted the new series when it shows.
    const int series = lists.series->get_unlocked_packs_amount() + (nav.screens.series.shown() ? 0 : 1);
    const std::vector<node> tiles = popup.child("panel/Button").children();
    // Takes one tile as one pack of the series. With 3 tiles, series 3 starts from (3 - 1) * 3 =
    // 6, and the increment before each use shows packs 7, 8 and 9.
    int pack_number = (series - 1) * static_cast<int>(tiles.size());
    for (const node& tile : tiles) tile.child("Image").set_picture(lists.packs->pack_image(++pack_number));
    const game_language& language = nav.services.language;
    return announce(nav, popup, language.fill_in(language.text().text_for_message_of_new_pack, {series}));
}

}  // namespace

// Each win is promised to the wallet by itself and added to one sum: two wins of 10 leave 20 under
// the key, which take_promise hands to one popup.
void promise_reward(navigator& nav, std::string_view key) {
    const reward* row = find_row(rewards, key);
    if (!row) return log_fault("\"{}\" is no reward to promise", key);
    // Two wins before either popup shows are both paid, by the popup that shows.
    nav.promised[std::string(key)] += promise(nav, *row);
}

std::optional<routine> reward_opening(navigator& nav, std::string_view key) {
    const T& text = nav.services.language.text();
    const node access = nav.screens.new_packs_access;
    if (const reward* row = find_row(rewards, key)) return open_reward(nav, *row);
    if (key == "new pack") return announce_new_series(nav);
    if (key == "new packs access") return announce(nav, access, text.text_for_message_of_new_packs_access);
    if (key == "new topics access") return announce(nav, access, text.text_for_message_of_new_topics_access);
    return std::nullopt;
}

std::optional<routine> reward_closing(navigator& nav, std::string_view key) {
    // "level reward close" becomes "level reward" with stay set, so it claims and starts no level;
    // plain "level reward" claims and plays on.
    const bool stay = key.ends_with(stay_suffix);
    if (stay) key.remove_suffix(stay_suffix.size());
    const reward* row = find_row(rewards, key);
    // No level follows a bonus level, so it has no plain key.
    if (!row || (row->earned_by == feat::bonus_level && !stay)) return std::nullopt;
    return claim(nav, *row, row->for_level() && !stay);
}

void claim_and_stay(navigator& nav, node popup) {
    claim_open_reward(nav, popup, false);
}

void claim_by_button(navigator& nav, node popup) {
    claim_open_reward(nav, popup, true);
}

}  // namespace we

/*
 * Connects buttons to what they do by their names. bind_button finds the row for a name in one
 * table and gives the button that row's listener, which gets the row's argument at each tap. Most
 * rows go through act, which compares price and balance before it starts a named action; others
 * step back, close by key, claim a reward or make a small choice of their own first. The navigator
 * is the state that all listeners share.
 */
#include "navigation/button_bindings.h"

#include <stdexcept>

#include "navigation/back_chain.h"
#include "navigation/button_actions.h"
#include "navigation/modes.h"
#include "navigation/rewards.h"
#include "navigation/table.h"

namespace we {
namespace {

/// Opens a shop in place of an action that the player cannot pay for.
void act(navigator& nav, node button, std::string_view action) {
    // The price is asked for at the tap, so it follows the current state. A balance equal to the
    // price is enough: at a price of 50, 50 coins start the action and 49 open the shop. At 0 the
    // balance is not looked at.
    const price cost = price_of(nav, action);
    if (cost.amount > 0 && nav.services.wallet.balance(cost.paid_in) < cost.amount) {
        nav.open(cost.paid_in == currency::coins ? "shop" : "gem shop");
    } else {
        start_action(nav, action, button);
    }
}

void back(navigator& nav, node, std::string_view) {
    step_back(nav);
}

void close(navigator& nav, node, std::string_view key) {
    nav.close(key);
}

// Climbs from the button to the direct child of the popup layer, which is the whole popup. For a
// button outside that layer the climb ends in a null node.
node popup_of(const navigator& nav, node button) {
    while (button && button.parent() != nav.screens.popup_layer) button = button.parent();
    return button;
}

void claim(navigator& nav, node button, std::string_view) {
    claim_by_button(nav, popup_of(nav, button));
}

void toggle_sound(navigator& nav, node button, std::string_view) {
    const auto sound_on = nav.services.keys.is_sound_on();
    // The new value must be stored before show_sound_switch runs, because that reads the stored
    // switch and not a value passed to it.
    sound_on.set(!sound_on.get());
    nav.services.sound.sound_switched();
    show_sound_switch(nav, button);
}

void unlock(navigator& nav, node button, std::string_view) {
    // One button sells either a mode or a pack, and the navigator's flag tells which. Both go
    // through act, so the price is checked.
    act(nav, button, nav.unlock_popup_sells_mode ? "unlock game mode" : "unlock pack");
}

/// The button lies on the topics' card, and it is the card that pulses.
void play_or_sell_topics(navigator& nav, node button, std::string_view) {
    // With nothing to pay, the action starts at once. Otherwise the mode for sale is noted in the
    // context before the popup opens.
    if (unlock_price(nav, "topiced") <= 0) return start_action(nav, "= only packs", button.parent());
    nav.context.game_mode_for_unlock = "topiced";
    nav.open("unlock with gem game mode");
}

/// Accepts a popup's suggestion.
void go_there(navigator& nav, node button, std::string_view action) {
    // No price is looked up here, unlike in act, so an action that charges must not be bound to
    // this listener.
    nav.run(nav.animator.pop_out(popup_of(nav, button)));
    start_action(nav, action, button);
}

// The argument is an action's name for act and go_there, and a closing key for close. Listeners
// that ignore it, such as back and claim, leave it empty.
struct binding {
    std::string_view key;  ///< the button's name
    void (*listener)(navigator&, node button, std::string_view argument);
    std::string_view argument = {};
};

// Anything that may cost coins or gems belongs to act or to a listener that ends in it.
constexpr binding bindings[] = {
    // The top bar and the main menu.
    {"back_button", back},
    {"sound_button", toggle_sound},
    {"shop_button_1", act, "shop 1"},
    {"gem_shop_button_1", act, "gem shop"},
    {"play_button", act, "all"},
    {"modes_button", act, "modes"},
    {"daily_puzzle_button", act, "daily puzzle"},
    {"theme_button", act, "theme"},
    {"language_button", act, "language_"},
    {"leaderboards_button", act, "leaderboard"},
    {"rate_button_menu", act, "rate menu"},
    {"credits_button", act, "credits"},
    {"privacy_button", act, "privacy"},
    {"exit_button", act, "exit"},

    // Modes and game types.
    {"word_equation_button", act, "word equation"},
    {"topic_shop_button", act, "= only packs"},
    {"go_to_select", play_or_sell_topics},
    {"tile_puzz_button", act, "= only tile puzz"},
    {"others_button", act, "others"},
    {"a_clue_button", act, "a clue"},
    {"normal_button", act, "normal"},
    {"master_button_menu", act, "master"},
    {"pics_mode_button", act, "word"},
    {"a_clue_icon_levels_button", act, "a clue icon levels"},
    {"a_clue_photo_levels_button", act, "a clue photo levels"},
    {"a_clue_picture_levels_button", act, "a clue picture levels"},
    {"master_levels_button", act, "master levels"},
    {"pro_levels_button", act, "pro levels"},
    {"series_button", act, "series"},
    {"game_types_button", act, "game types"},
    {"play_one_clue", act, "clue"},
    {"play_one_picture", act, "one"},
    {"play_six_picture", act, "six"},
    {"play_word_equation", act, "= packs"},

    // Hints, unlocks and passes.
    {"hint_button", act, "hint"},
    {"watch_a_video_for_hint_button", act, "video hint"},
    {"hint_button_show", act, "hint show"},
    {"hint_button_show_with_ad", act, "hint add with ad"},
    {"hint_button_remove", act, "hint remove"},
    {"hint_button_remove_with_ad", act, "hint remove with ad"},
    {"hint_button_pass", act, "hint pass"},
    {"hint_button_pass_gem", act, "hint pass gem"},
    {"unlock_button", unlock},
    {"pass_pack_with_coin_button", act, "pass coin"},
    {"pass_pack_with_ad_button", act, "pass ad"},
    {"ok_there_is_not_ad", act, "no ad"},

    // Notices and questions.
    {"close", back},
    {"gift_1_btn", act, "gift1"},
    {"gift_2_btn", act, "gift2"},
    {"gift_3_btn", act, "gift3"},
    {"after_pack_3_ok", act, "after pack 3 ok"},
    {"after_pack_5_ok", act, "after pack 5 ok"},
    {"play_again_button", act, "play again"},
    {"no_play_again_button", close, "no play again"},
    {"exit_confirm_button", act, "confirm_exit"},
    {"exit_back_button", act, "back_exit"},
    {"see_privacy_url", act, "see privacy"},
    {"privacy_ok", back},
    {"go_to_daily_go", go_there, "daily puzzle"},
    {"go_to_daily_no_thanks", back},
    {"go_to_master_go", go_there, "unclassified"},
    {"go_to_master_no_thanks", back},
    {"unsuccessful_purchase_button", back},
    {"damaged_progress_ok", back},
    {"unsaved_progress_ok", back},

    // Rewards and news.
    {"claim_level_s_reward_button", claim},
    {"pics_mode_reward_button", claim},
    {"claim_daily_puzzle_s_reward_button", claim},
    {"claim_pack_s_reward_button", claim},
    {"claim_pack_s_reward_button__", claim},
    {"main_pack_reward_claim", claim},
    {"new_pack_ok", close, "new pack"},
    {"new_access_ok", close, "new access"},
};

}  // namespace

void bind_button(navigator& nav, node button) {
    // The lookup happens at binding, so a missing row shows up then and not at the first tap.
    const binding* row = find_row(bindings, button.name());
    if (!row) throw std::logic_error("no listener for the button " + button.path());
    // The row lies in a static table, so the pointer stays valid. The navigator is held by
    // reference and must outlive the listener.
    button.on_tap([&nav, row, button] { row->listener(nav, button, row->argument); });
}

void show_sound_switch(const navigator& nav, node button) {
    const bool sound_on = nav.services.keys.is_sound_on().get();
    button.child("on").set_visible(sound_on);
    button.child("off").set_visible(!sound_on);
}

}  // namespace we

/*
 * Opens popups from a table keyed by message and fills in their texts, prices and pictures first.
 * `popup_opening` finds the row, runs its preparation at once and returns the animation that shows
 * the popup, so the player does not see old contents. Preparations also leave state for later
 * steps: which menu popups to reopen, whether the unlock popup sells a mode or a pack, what the
 * exit popup told, and which reward a video pays.
 */
#include <algorithm>
#include <cstdlib>

#include "base/text.h"
#include "navigation/modes.h"
#include "navigation/popups.h"
#include "navigation/table.h"
#include "platform/rtl_text.h"

namespace we {
namespace {

using S = screen_objects;

// Adds up the counts of all given lists before writing one label: lists with 12 of 40 and 3 of 10
// levels completed give a progress of 15 out of 50.
void show_progress(const navigator& nav, node button, std::initializer_list<const pack_list*> catalogues,
                   std::string_view family = {}) {
    int completed = 0;
    int all = 0;
    for (const pack_list* packs : catalogues) {
        completed += packs->completed_levels_count(family);
        all += packs->all_levels_count(family);
    }
    // The remote prefix exists in English only.
    const std::string prefix = nav.services.language.rtl() ? "" : nav.services.remote.lvl_text;
    button.child("progress").set_text(prefix + nav.services.language.progress(completed, all));
}

// Also fills two buttons of the word-equation popup, which opens over this one, so their counts
// are as fresh as those here.
void fill_modes(navigator& nav, node popup) {
    const list_registry& lists = nav.context.lists;
    const node catalogues = nav.screens.word_equation_panel;
    nav.reopen.clue = true;
    // The sum of both catalogues; the two buttons filled below show each catalogue by itself.
    show_progress(nav, popup.child("panel/word_equation_button"), {lists.packs, lists.tile_puzz_packs});
    show_progress(nav, popup.child("panel/others_button"), {lists.packs__}, "others");
    show_progress(nav, catalogues.child("panel/topic_shop_button"), {lists.packs});
    show_progress(nav, catalogues.child("panel/tile_puzz_button"), {lists.tile_puzz_packs});
    nav.colour_bottom_panels();
}

// The button shows the gem price while "topiced" is still to be bought, and the play caption once
// `unlock_price` gives 0.
void fill_word_equation(navigator& nav, node popup) {
    const game_language& language = nav.services.language;
    const int price = unlock_price(nav, "topiced");
    // Both marks are set because this popup lies over the modes popup, and both should come back
    // with the menu.
    nav.reopen = {.clue = true, .equation = true};
    popup.child("panel/topic_shop_button/go_to_select/Text")
        .set_text(price > 0 ? language.fill_in(language.text().gem_amount_unlock, {price}) : language.caption("PLAY"));
}

void fill_themes(navigator& nav, node) {
    nav.services.themes.define_theme_btns();
}

// Title and message take the same remote number that `classified_gate` compares with, so the
// notice matches the gate.
void fill_classified_notice(navigator& nav, node popup) {
    const game_language& language = nav.services.language;
    const int needed = nav.services.remote.minimum_pass_level_for_classified;
    set_message(popup, language.fill_in(language.text().text_for_pass_pack_for_master, {needed}));
    popup.child("panel/title")
        .set_text(language.fill_in(language.text().text_for_pass_pack_for_master_title, {needed}));
}

/// A file that the player is told of, by its name alone: the privacy page tells where its folder is.
std::string named(const std::string& file) {
    // "/a/b/save.old" becomes "save.old". An empty path gives an empty name, which callers below
    // use to tell that no file was kept.
    return std::filesystem::path(file).filename().string();
}

// The caption's {0} takes the name of the kept file, so a translation may place it anywhere in the
// sentence.
void name_damaged_copy(navigator& nav, node popup) {
    const auto kept_as = named(nav.services.store.damaged_copy());
    set_message(popup,
                nav.services.language.caption(
                    "Your saved progress could not be read.\nIt is kept as {0},\nand play starts afresh.", {kept_as}));
}

struct unsaved_reason {
    save_trouble trouble;
    const char* message;
};

// The last row doubles as the answer when no reason matches, so "disk_failing" must stay at the
// end.
constexpr unsaved_reason unsaved_reasons[] = {
    {save_trouble::file_in_place,
     "Your progress cannot be saved:\na file stands in its folder's place.\nMove that file away."},
    {save_trouble::folder_not_made,
     "Your progress cannot be saved:\nits folder cannot be made.\nIt will be saved once it can."},
    {save_trouble::read_only,
     "Your progress cannot be saved:\nits folder is read-only.\nIt will be saved once it can."},
    {save_trouble::file_read_only,
     "Your progress cannot be saved:\nits file is read-only.\nIt will be saved once it can."},
    {save_trouble::held_elsewhere,
     "Your progress is no longer saved:\nanother game has used its folder.\nRestart the game to save again."},
    {save_trouble::disk_full, "Your progress cannot be saved:\nthe disk is full.\nIt will be saved once it can."},
    {save_trouble::locked,
     "Your progress cannot be saved:\nanother program has locked its file.\nIt will be saved once it can."},
    {save_trouble::refused,
     "Your progress cannot be saved:\nits file refuses the writes;\na newer version may have made it."},
    {save_trouble::disk_failing,
     "Your progress cannot be saved:\nthe disk fails to write it.\nIt will be saved once it can."},
};

// Picks the message by the kind of trouble, but a copy that was kept aside takes precedence: the
// player is then told its name instead of the reason.
void say_why_unsaved(navigator& nav, node popup) {
    const auto trouble = nav.services.store.trouble();
    // Searches by the `trouble` field of each row and yields the end of the table if none fits.
    const auto* reason = std::ranges::find(unsaved_reasons, trouble, &unsaved_reason::trouble);
    // The notice can outlive the trouble by a frame or two; a failing write is then all that is known.
    if (reason == std::end(unsaved_reasons)) reason = std::prev(std::end(unsaved_reasons));
    const auto kept_as = named(nav.services.store.kept_aside());
    set_message(popup, kept_as.empty() ? nav.services.language.caption(reason->message)
                                       : nav.services.language.caption(
                                             "Your progress is no longer saved:\nanother game has used its folder.\n"
                                             "It is kept as {0}.",
                                             {kept_as}));
}

// Chooses between three messages: saved, kept under another name, or not saved. The kept name
// matters only when the flush has failed.
void say_whether_saved(navigator& nav, node popup) {
    // Looked at now: the folder may have changed under the game since its last write.
    const bool saving = nav.services.notices.flush();
    // Remembered for `quit`, which shows the popup again if it promised a save and a later flush
    // fails.
    nav.exit_says_saved = saving;
    const auto kept_as = named(nav.services.store.kept_aside());
    const game_language& language = nav.services.language;
    if (saving) {
        set_message(popup, language.caption("Leave the game?\nYour progress is saved."));
    } else if (!kept_as.empty()) {
        set_message(popup, language.caption("Leave the game?\nYour progress is kept\nas {0}.", {kept_as}));
    } else {
        set_message(popup, language.caption("Leave the game?\nYour latest progress\nis not saved."));
    }
}

// Message and amount show the same remote value that the "pass coin" purchase charges.
void fill_pass_for_coins(navigator& nav, node popup) {
    const game_language& language = nav.services.language;
    const int price = nav.services.remote.pass_pack_coin;
    set_pack_picture(popup, nav.context.pack_image);
    set_message(popup, language.fill_in(language.text().text_for_message_of_pass_pack_with_coin, {price}));
    popup.child("panel/coin amount").set_text(language.fill_in(language.text().coin_amount_pass_pack, {price}));
}

// The number is asked for at each opening, so a player who comes back after a video sees what is
// left now.
void fill_pass_for_videos(navigator& nav, node popup) {
    const int remaining = nav.services.pass.remaining_videos();
    set_pack_picture(popup, nav.context.pack_image);
    const game_language& language = nav.services.language;
    set_message(popup, language.fill_in(language.text().text_for_message_of_pass_pack_with_ad, {remaining}));
}

void offer_full_policy(navigator& nav, node popup) {
    // As many letters and lines as fit the page at the size of its other lines, with room for a few wide capitals (a
    // temporary folder's random name made a line of 34 shrink).
    constexpr std::size_t letters_on_a_line = 30;
    // Together with the letters above this gives the folder's path at most 3 lines of 30 letters
    // to be shortened to.
    constexpr std::size_t lines = 3;
    // Null when the variable is not set, so it is replaced by an empty text below before it is
    // used as a string.
    const char* home = std::getenv("HOME");
    popup.child("panel/WHERE/folder")
        .set_text(path_in_display_order(
            path_for_reading(nav.services.store.where(), home ? home : "", letters_on_a_line, lines)));
    // Exactly one of the two buttons is visible: the link when the remote values hold an address
    // to open, otherwise the plain confirmation.
    const bool published = !nav.services.remote.privacy_policy.empty();
    popup.child("panel/see_privacy_url").set_visible(published);
    popup.child("panel/privacy_ok").set_visible(!published);
}

// Counts anew from the moment the popup opens, whatever the player answers.
void restart_rating_timer(navigator& nav, node) {
    nav.services.ads.review_time = 0;
}

// A video started from the shop pays coins. The hint and pass offers write their own name over
// this one before they start a video.
void let_videos_pay_coins(navigator& nav, node) {
    nav.services.ads.which_reward_name = "coins";
}

// Common to modes and packs. In `format`, {0} is the price and {1} the name; the amount label gets
// the same price, so the two cannot differ.
void fill_unlock(navigator& nav, node popup, const std::string& format, int price, const std::string& name) {
    nav.services.sound.play_a_sound("click 3");
    const game_language& language = nav.services.language;
    set_message(popup, language.fill_in(format, {price, name}));
    popup.child("panel/gem amount").set_text(language.fill_in(language.text().gem_amount_unlock, {price}));
}

void fill_mode_unlock(navigator& nav, node popup) {
    const std::string& mode = nav.context.game_mode_for_unlock;
    // Modes and packs are sold in the same popup, so this flag is what tells them apart
    // afterwards. Each preparation for that popup must set it, or it would keep the value of the
    // last sale.
    nav.unlock_popup_sells_mode = true;
    fill_unlock(nav, popup, nav.services.language.text().text_for_message_of_unlock_with_gem_game_mode,
                unlock_price(nav, mode), unlock_label(nav, mode));
}

// The template argument picks the text, so the two pack rows differ in wording alone and both fit
// the plain function pointer in `opening`.
template <std::string language_font_and_font_size::*Format>
void fill_pack_unlock(navigator& nav, node popup) {
    nav.unlock_popup_sells_mode = false;
    // Uses the price stored in the context, the same field from which `pack_price` charges the
    // "unlock pack" purchase. The name is put on one line and in display order before it goes into
    // the sentence.
    fill_unlock(nav, popup, nav.services.language.text().*Format, nav.context.pack_price,
                to_display_order(on_one_line(nav.context.pack_name_for_unlock_with_coin)));
}

struct opening {
    std::string_view key;
    screen_field popup;
    // Gets the popup that is about to be shown; null for popups whose contents are fixed.
    void (*prepare)(navigator&, node popup) = nullptr;
};

// The three "unlock with gem" keys open one popup with different contents. A new key also needs a
// way to close its popup, either in the table of closings or by the action that hides it.
constexpr opening openings[] = {
    {"play", &S::play_panel, fill_modes},
    {"word equation", &S::word_equation_panel, fill_word_equation},
    {"gift", &S::gift_panel},
    {"theme", &S::theme_panel, fill_themes},
    {"play again daily puzzle", &S::play_again_daily_puzzle},
    {"after pack 3", &S::after_pack_3},
    {"after pack 5", &S::after_pack_5, fill_classified_notice},
    {"pass coin", &S::request_for_pass_pack_with_coins, fill_pass_for_coins},
    {"pass ad", &S::request_for_pass_pack_with_ad, fill_pass_for_videos},
    {"no ad", &S::there_is_not_available_video},
    {"no buy", &S::unsuccessful_purchase},
    {"damaged progress", &S::damaged_progress, name_damaged_copy},
    {"unsaved progress", &S::unsaved_progress, say_why_unsaved},
    {"rate", &S::rate, restart_rating_timer},
    {"credits", &S::credits},
    {"privacy", &S::privacy_policy, offer_full_policy},
    {"exit", &S::exit, say_whether_saved},
    {"language", &S::language},
    {"go to daily", &S::go_to_daily},
    {"go to master", &S::go_to_master},
    {"gem shop", &S::gem_shop},
    {"shop", &S::shop, let_videos_pay_coins},
    {"unlock with gem game mode", &S::unlock_with_gem, fill_mode_unlock},
    {"unlock with gem", &S::unlock_with_gem,
     fill_pack_unlock<&language_font_and_font_size::text_for_message_of_unlock_with_gem>},
    {"unlock with gem packs", &S::unlock_with_gem,
     fill_pack_unlock<&language_font_and_font_size::text_for_message_of_unlock_with_gem_packs>},
};

}  // namespace

// An unknown key returns nothing, so the navigator can try rewards and screens next.
std::optional<routine> popup_opening(navigator& nav, std::string_view key) {
    const opening* row = find_row(openings, key);
    if (!row) return std::nullopt;
    const node popup = nav.screens.*row->popup;
    // Runs while the popup is still to be animated, not inside the routine, so texts and flags are
    // set by the time this function returns.
    if (row->prepare) row->prepare(nav, popup);
    return nav.animator.pop_in(popup);
}

// The popup must have a "message" under its "panel", the layout shared by the popups filled here.
void set_message(node popup, std::string_view text) {
    popup.child("panel/message").set_text(text);
}

void set_pack_picture(node popup, const picture& pack_image) {
    // A pack without a picture of its own gets the trophy, so the button does not keep the picture
    // of the pack shown before.
    popup.child("panel/Button/Image").set_picture(pack_image ? pack_image : picture("ui trophy"));
}

}  // namespace we

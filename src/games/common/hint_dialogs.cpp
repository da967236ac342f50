/*
 * Fills a hint dialog with prices and wording, then opens it with play paused. The add and remove
 * requests go through offer(), which places the price and turns a player with neither a video nor
 * enough coins away to the shop. The pass request goes straight to open() and compares no balance.
 */
#include "games/common/hint_dialogs.h"

#include "games/common/animations.h"
#include "services/game_services.h"

namespace we {
namespace {

constexpr std::pair<add_hint_message, const char*> add_messages[] = {
    {add_hint_message::word_equation, "panel/message word equation"},
    {add_hint_message::word_total, "panel/message word total"},
    {add_hint_message::tile_puzzle, "panel/message tile puzzle"},
};

}  // namespace

void hint_dialogs::show_hint_add_request(int price, add_hint_message message, bool video_allowed) {
    const node dialog = services_.context.screens.request_for_hint_equation_add;
    // Each explanation is set, not just the wanted one, because the dialog node is shared and may
    // still show the one from an earlier request.
    for (const auto& [each, path] : add_messages) dialog.child(path).set_visible(each == message);
    dialog.child("panel/coin amount")
        .set_text(services_.language.fill_in(services_.language.text().coin_amount_hint_add, {price}));
    offer(dialog, price, video_allowed);
}

void hint_dialogs::show_hint_remove_request(int remove_count, bool video_allowed) {
    const node dialog = services_.context.screens.request_for_hint_equation_remove;
    const auto& text = services_.language.text();
    const int price = services_.remote.hint_remove_coin_for_game;
    dialog.child("panel/message")
        .set_text(services_.language.fill_in(text.text_for_message_of_remove_hint, {remove_count}));
    dialog.child("panel/coin amount").set_text(services_.language.fill_in(text.coin_amount_hint_remove, {price}));
    offer(dialog, price, video_allowed);
}

void hint_dialogs::show_hint_pass_request(std::optional<int> pack_coins) {
    const node dialog = services_.context.screens.request_for_hint_equation_pass;
    const auto& text = services_.language.text();
    const auto& remote = services_.remote;
    dialog.child("panel/message")
        .set_text(pack_coins
                      ? services_.language.fill_in(text.text_for_message_of_pass_hint_with_pack_reward, {*pack_coins})
                      : services_.language.fill_in(text.text_for_message_of_pass_hint,
                                                   {remote.remove_squares_amount_for_game}));
    dialog.child("panel/coin amount")
        .set_text(services_.language.fill_in(text.coin_amount_hint_pass, {remote.hint_pass_coin_for_game}));
    dialog.child("panel/gem amount")
        .set_text(services_.language.fill_in(text.gem_amount_hint_pass, {remote.hint_pass_gem_for_game}));
    open(dialog);
}

void hint_dialogs::offer(node dialog, int price, bool video_allowed) {
    const bool with_video = video_allowed && services_.ads.available();
    // The two fake nodes serve as position marks, one for a price that shares the panel with the
    // video button and one for a price that stands alone. The position is set on each request,
    // since the last one may have used the other mark.
    const node marker = dialog.child(with_video ? "panel/coin amount fake" : "panel/coin amount fake alone");
    dialog.child("panel/coin amount").set_local_position(marker.local_position());
    dialog.child("panel/watch video").set_visible(with_video);
    // At a price of 100, a player with exactly 100 coins sees the dialog; one with 99 sees it only
    // if a video is on offer.
    if (with_video || services_.wallet.get_amount_of_player_coins() >= price) {
        open(dialog);
    } else {
        // On this path the dialog has been filled but is not opened, and play is not paused here.
        services_.context.navigation->show_message_("shop");
    }
}

void hint_dialogs::open(node dialog) {
    // Nothing in this class sets play going again.
    services_.context.games.set_playing(false);
    routines_.start(pop_up(dialog.show(), 0.25s));
}

}  // namespace we

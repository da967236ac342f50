/*
 * Builds the popups that offer a hint, a pass or an unlocking. Most pair a price label with the
 * button that pays it; where a video can pay instead, `add_coins_or_video` adds that second offer
 * and the markers between which the price moves. Adding a price lifts the messages already on the
 * panel, so messages must come first. Most prices are left without text here; only the picture
 * word hint writes its own.
 */
#include "scene/menus/menu_kit.h"
#include "scene/reading_direction.h"

// The popups that sell something for coins, gems or a video.
namespace we {
namespace {

using dialog_layout::half_button;
using dialog_layout::half_button_x;

constexpr float price_y = -212;
// Puts the button at -212 - 148 = -360, level with the buttons of dialogs that have no price.
constexpr float price_to_button = 148;

/// The panel's messages move up to make room for it.
node add_price_label(node panel, std::string_view name, float x) {
    // A message 236 high then ends at -36 - 118 = -154, above the price's upper edge at -172; left
    // at -98 it would run into the price.
    constexpr float raised_message_y = -36;
    // Finds every label whose name starts with "message", so the several texts of one hint are all
    // raised. The place is absolute, so a second price on the same panel does not raise them
    // further.
    for (const node& child : panel.children()) {
        if (child.name().starts_with("message")) child.set_anchored_position({0, raised_message_y});
    }
    return add_line_label(panel, name, {{x, price_y}, {half_button.x, 80}}, 60);
}

/// A price, and under it the button that pays it. The button is the label's child, so the two move together.
node add_price(const menu_kit& kit, node panel, std::string_view name, float x, std::string_view button, color fill,
               std::string english) {
    const node label = add_price_label(panel, name, x);
    // The place is relative to the label, so it holds wherever the price goes.
    kit.button(label, button, {{0, -price_to_button}, half_button}, fill, std::move(english));
    return label;
}

/// The game screens move the price between its two markers, as a video is offered beside it or not.
void add_coins_or_video(const menu_kit& kit, node panel, std::string_view coin_button, std::string_view video_button,
                        std::string english) {
    add_price(kit, panel, "coin amount", 0, coin_button, style::orange, std::move(english));
    // The markers are empty groups that only hold a place: this one to the left of the video
    // offer, the next in the middle.
    const node beside_video = add_group(panel, "coin amount fake", {{-half_button_x, price_y}});
    add_group(panel, "coin amount fake alone", {{0, price_y}});
    const node video = add_price(kit, panel, "watch video", half_button_x, video_button, style::teal, "WATCH");
    // The offer starts hidden, and its button hangs under it.
    kit.services.language.bind(video.hide(), "FREE");
    // The price and the marker for standing alone are in the middle, so only these two have a side
    // to change.
    mirror_places(kit.services.language, {beside_video, video});
}

void build_equation_hints(const menu_kit& kit) {
    constexpr std::pair<const char*, const char*> add_messages[] = {
        {"message word equation", "Put the next part of\nthe equation in its place?"},
        {"message word total", "Put the next part of\nthe word in its place?"},
        {"message tile puzzle", "Put the next tiles of\nthe picture in their places?"},
    };
    const node add = kit.dialog(kit.screens.request_for_hint_equation_add, "HINT", "ui bulb");
    for (const auto& [name, english] : add_messages) {
        // The three texts share one frame, so they start hidden and no more than one should be
        // shown at a time.
        kit.text(add, name, dialog_layout::message, style::body, english).hide();
    }
    add_coins_or_video(kit, add, "hint_button_show", "hint_button_show_with_ad", "ADD");

    const node remove = kit.dialog(kit.screens.request_for_hint_equation_remove, "HINT", "ui wand");
    add_coins_or_video(kit, remove, "hint_button_remove", "hint_button_remove_with_ad", "REMOVE");

    const node pass = kit.dialog(kit.screens.request_for_hint_equation_pass, "PASS", "ui rocket");
    // A pass can be paid in either currency, so two prices stand side by side, each with its own
    // button.
    mirror_places(kit.services.language,
                  {add_price(kit, pass, "coin amount", -half_button_x, "hint_button_pass", style::orange, "PASS"),
                   add_price(kit, pass, "gem amount", half_button_x, "hint_button_pass_gem", style::violet, "PASS")});
}

void build_picture_word_hints(const menu_kit& kit) {
    const node paid = kit.dialog(kit.screens.request_for_hint, "HINT", "ui bulb", "Show the next part\nof a word?");
    const node price = add_price_label(paid, "coin amount", 0);
    game_language& language = kit.services.language;
    // The number goes into the translated caption, so the whole text is written anew at each
    // change of language. The node is held by value, because the callback outlives this function.
    const auto write_price = [price, &language] {
        price.set_text(language.caption("{0} <sprite index=0>", {picture_word_hints::hint_price}));
    };
    // Registering alone writes nothing yet, so the first text is set here.
    write_price();
    language.on_change(write_price);
    // This price stays where it is, so its button can hang from the panel, at the same -360.
    kit.button(paid, "hint_button", {{0, price_y - price_to_button}, half_button}, style::orange, "SHOW");

    const node video =
        kit.dialog(kit.screens.watch_a_video_for_hint, "HINT", "ui video", "Watch a video\nfor a free hint?");
    kit.answer(video, "watch_a_video_for_hint_button", "WATCH");
}

void build_pack_offers(const menu_kit& kit) {
    const node coins = kit.pack_dialog(kit.screens.request_for_pass_pack_with_coins, "PASS PACK");
    add_price(kit, coins, "coin amount", 0, "pass_pack_with_coin_button", style::orange, "PASS");

    const node videos = kit.pack_dialog(kit.screens.request_for_pass_pack_with_ad, "PASS PACK");
    kit.answer(videos, "pass_pack_with_ad_button", "WATCH");
    // `dialog` makes the "message" label even without a text, so there is a child to hand over for
    // the pass service to fill.
    kit.services.pass.videos_message = videos.child("message");

    const node unlock = kit.dialog(kit.screens.unlock_with_gem, "UNLOCK", "ui unlock");
    add_price(kit, unlock, "gem amount", 0, "unlock_button", style::orange, "UNLOCK");
}

}  // namespace

void build_offer_popups(const menu_kit& kit) {
    build_equation_hints(kit);
    build_picture_word_hints(kit);
    build_pack_offers(kit);
}

}  // namespace we

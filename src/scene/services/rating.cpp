/*
 * Builds the rating popup with its stars, the alternative texts for its stages, the store links
 * and a link text. The nodes are gathered in one rating_objects and handed to the rating service
 * at the end. Captions are bound to the language service, and the addresses come from the
 * settings.
 */
#include "scene/reading_direction.h"
#include "scene/services/service_scenes.h"
#include "services/game_services.h"

namespace we {
namespace {

constexpr int star_count = 5;

/// Links to the store's pages, under the panel. One without an address is left out. Returns the link "rate_now".
node add_store_links(game_services& services, node panel) {
    const auto& store = services.settings.store;
    // The panel's lower edge is at -430 and this row's upper edge at -480, which leaves 50 between
    // them.
    const node row = add_group(panel, "store_links", {{0, -540}, {1000, 120}}).set_layout(horizontal_layout{16});
    const auto add_link = [&](std::string_view name, const char* caption, const std::string& address) {
        const node link = add_captioned_button(services, row, name, {.size = {240, 120}}, style::teal, caption);
        // A link without an address is still created, only hidden, so the node can be named and
        // given a tap handler like the others.
        return link.set_visible(!address.empty());
    };
    const auto& links = services.links;
    // This link gets no tap handler here; it is returned for the rating service to use.
    const node rate_now = add_link("rate_now", "STORE", store.app_page);
    add_link("store_comments", "REVIEWS", store.comments_page).on_tap([&links] { links.open_store_comments(); });
    add_link("other_game", "WORD GAME", store.app_page).on_tap([&links] { links.rate_us(); });
    add_link("store_products", "MORE GAMES", store.developer_page).on_tap([&links] { links.open_store_products(); });
    return rate_now;
}

/// Shows the address, and opens it when tapped. Without one it is left out.
void add_link_text(game_services& services, node panel) {
    const auto& address = services.settings.hyperlink_string;
    // The closure refers to the address in the settings and does not copy it, so the settings must
    // outlive the label.
    add_label(panel, "link_text", {{0, -680}, {950, 120}}, style::detail, style::violet)
        .set_box({.fill = style::white, .radius = 60})
        .set_text(address)
        .set_visible(!address.empty())
        .on_tap([&device = services.device, &address] { device.open_address(address); });
}

}  // namespace

void build_rating(game_services& services) {
    auto& language = services.language;
    const node panel = add_closable_panel(services, services.context.screens.rate, {950, 860}, "RATE THE GAME");
    const auto add_text = [&](std::string_view name, float y, const char* english) {
        return language.bind(add_label(panel, name, {{0, y}, {830, 120}}, style::body), english);
    };
    const auto add_alternative = [&](node label, std::string_view name, const char* english) {
        // The copy lands in the same parent as the original and is then renamed and bound to its
        // own text. Alternatives therefore lie on top of each other, and something has to show one
        // at a time.
        return language.bind(label.copy_to(label.parent()).set_name(name), english);
    };
    const node button = add_button(panel, "rate_button", {{0, -260}, {660, 170}}, style::orange);
    const node caption = button.child("Text");
    const node title = panel.child("title");
    // The initialisers run in the order written. The caption is renamed and bound first and copied
    // afterwards, so looking it up as "Text" has to happen before this point.
    rating_objects objects{
        .all_stars = add_group(panel, "all_stars", {{0, 10}, {850, 170}}).set_layout(horizontal_layout{6}),
        .empty_star = picture("ui empty star"),
        .filled_star = picture("ui filled star"),
        .rate_button = button,
        .rate_button_text = language.bind(caption.set_name("rate_button_text"), "RATE"),
        .go_to_rate_text = add_alternative(caption, "go_to_rate_text", "RATE IN THE STORE"),
        .ok_button_text = add_alternative(caption, "ok_button_text", "OK"),
        .give_rate_title = title.set_name("give_rate_title"),
        .thank_you_title = add_alternative(title, "thank_you_title", "THANK YOU"),
        .request_rate_text = add_text("request_rate_text", 210, "How do you like the game?"),
        .thank_you_text = add_text("thank_you_text", 90, "Thank you for your rating!"),
        .thank_you_for_good_review_text =
            add_text("thank_you_for_good_review_text", 90, "We are so glad that you like it!"),
        .rate_now = add_store_links(services, panel),
    };
    for (int star = 1; star <= star_count; ++star) {
        // Named "star 1" to "star 5" and stored from index 0. Five stars of 160 with four gaps of
        // 6 take 824 of the row's 850.
        objects.stars.push_back(add_picture(objects.all_stars, fill_in("star {0}", {star}), {.size = {160, 160}}));
    }
    add_link_text(services, panel);
    lay_out_in_reading_order(language, {objects.all_stars});
    services.rating.attach(std::move(objects));
}

}  // namespace we

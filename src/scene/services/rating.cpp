#include "scene/services/service_scenes.h"
#include "services/game_services.h"

namespace we {
namespace {

constexpr int star_count = 5;

/// Links to the store's pages, under the panel. One without an address is left out. Returns the link "rate_now".
node add_store_links(game_services& services, node panel) {
    const auto& store = services.settings.store;
    const node row = add_group(panel, "store_links", {{0, -540}, {1000, 120}}).set_layout(horizontal_layout{16});
    const auto add_link = [&](std::string_view name, const char* caption, const std::string& address) {
        const node link = add_captioned_button(services, row, name, {.size = {240, 120}}, style::teal, caption);
        return link.set_visible(!address.empty());
    };
    const auto& links = services.links;
    const node rate_now = add_link("rate_now", "STORE", store.app_page);
    add_link("store_comments", "REVIEWS", store.comments_page).on_tap([&links] { links.open_store_comments(); });
    add_link("other_game", "WORD GAME", store.app_page).on_tap([&links] { links.open_other_game(); });
    add_link("store_products", "MORE GAMES", store.developer_page).on_tap([&links] { links.open_store_products(); });
    return rate_now;
}

}  // namespace

void build_rating(game_services& services) {
    auto& language = services.language;
    const node panel = add_closable_panel(services, services.context.screens.rate, {950, 860}, "RATE THE GAME");
    language.bind(add_label(panel, "request_rate_text", {{0, 210}, {830, 120}}, style::body),
                  "How do you like the game?");

    const node button = add_button(panel, "rate_button", {{0, -260}, {660, 170}}, style::orange);
    const node caption = button.child("Text");
    rating_objects objects{
        .empty_star = picture("ui empty star"),
        .filled_star = picture("ui filled star"),
        .rate_button = button,
        .rate_button_text = language.bind(caption.set_name("rate_button_text"), "RATE"),
        .go_to_rate_text = language.bind(caption.copy_to(button).set_name("go_to_rate_text"), "RATE IN THE STORE"),
        .rate_now = add_store_links(services, panel),
    };
    const node all_stars = add_group(panel, "all_stars", {{0, 10}, {850, 170}}).set_layout(horizontal_layout{6});
    for (int star = 1; star <= star_count; ++star) {
        objects.stars.push_back(add_picture(all_stars, fill_in("star {0}", {star}), {.size = {160, 160}}));
    }
    services.rating.attach(std::move(objects));
}

}  // namespace we

/*
 * Prepares the coin and gem rewards: a badge with icon and amount in the popup, and a hidden
 * sprite in the shared flight layer. The nodes are stored in the services' flight objects for
 * later use.
 */
#include "scene/services/service_scenes.h"
#include "services/game_services.h"

namespace we {
namespace {

void build_fly_in(node popup, node flight_layer, std::string_view unit, flight_objects& objects) {
    // The unit's name yields the others: "coin" gives the picture "ui coin", the icon node "coins"
    // and the label "coin_amount".
    const auto picture_name = fill_in("ui {0}", {unit});
    auto look = style::card;
    look.radius = 96;
    look.border = 10;
    look.border_color = style::orange;
    const node badge = add_box(popup, "badge", {.size = {480, 520}}, look);
    objects.popup_icon = add_picture(badge, fill_in("{0}s", {unit}), {{0, 80}, {240, 240}}, picture_name);
    objects.popup_amount = add_label(badge, fill_in("{0}_amount", {unit}), {{0, -135}, {400, 140}}, 112);
    objects.sprite = add_picture(flight_layer, unit, {.size = {80, 80}}, picture_name).hide();
}

}  // namespace

void build_fly_ins(game_services& services) {
    const auto& screens = services.context.screens;
    // Solid, so that taps stay out even if a popup that closes meanwhile lowers the cover.
    build_fly_in(screens.coins.set_solid(true), screens.flight_layer, "coin", services.flights.coin);
    build_fly_in(screens.gems, screens.flight_layer, "gem", services.flights.gem);
}

}  // namespace we

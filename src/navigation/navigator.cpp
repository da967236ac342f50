/*
 * Passes open and close keys to the popup, reward and screen tables and runs the routine of the
 * first table that knows the key. Each routine is wrapped so that the adverts are asked for once
 * it has ended.
 */
#include "navigation/navigator.h"

#include <algorithm>

#include "base/log.h"
#include "navigation/popups.h"
#include "navigation/rewards.h"
#include "navigation/screen_switches.h"

namespace we {
namespace {

using key_table = std::optional<routine> (*)(navigator&, std::string_view);

/// Keys that are sent and meant to do nothing. Any other key that no table answers is a misspelling.
constexpr std::string_view inert_keys[] = {"main pack reawrd"};

// The first answer wins and later tables are not asked. A key without an answer is logged, unless
// it is listed as inert, and nothing else happens.
void run_first_match(navigator& nav, std::string_view key, std::initializer_list<key_table> tables) {
    for (const key_table table : tables) {
        if (auto sequence = table(nav, key)) return nav.run(std::move(*sequence));
    }
    if (std::ranges::find(inert_keys, key) == std::end(inert_keys))
        log_fault("Nothing answers the message \"{}\"", key);
}

}  // namespace

// Each reference is taken from the one before it, so `services`, `context` and `screens` must stay
// declared in this order.
navigator::navigator(game_services& all_services, node root)
    : services(all_services),
      context(services.context),
      screens(context.screens),
      tweens(tweens_of(root)),
      routines_(root) {}

void navigator::open(std::string_view key) {
    run_first_match(*this, key, {popup_opening, reward_opening, screen_opening});
}

void navigator::close(std::string_view key) {
    run_first_match(*this, key, {popup_closing, reward_closing, screen_closing});
}

void navigator::run(routine sequence) {
    routines_.start(then_request_adverts(std::move(sequence)));
}

// Takes the sequence by value, so the wrapper owns it until it has finished.
routine navigator::then_request_adverts(routine sequence) {
    co_await sequence;
    services.ads.bannerad_show_controller();
}

void navigator::offer_gift() {
    // The gift is asked about first, so `give_a_gift` runs and can note the day even while the
    // remote switch is off.
    if (gift.give_a_gift() && services.remote.daily_gift) open("gift");
}

void navigator::colour_bottom_panels() const {
    const remote_values& remote = services.remote;
    for (const node& strip : bottom_panels.down_bg) {
        strip.set_fill(remote.down_be_orange ? bottom_panels.orange : bottom_panels.blue);
    }
    for (const node& panel : services.themes.down_bg_main) panel.set_fill(rgb(0xFFFFFF, remote.down_bg_alpha / 255));
}

}  // namespace we

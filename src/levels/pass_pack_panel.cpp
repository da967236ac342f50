/*
 * Offers to pass the newest open pack for coins or for videos. offer_for decides whether the panel
 * is shown and fills in its numbers, the buttons open the popup that fits the moment, and a
 * routine keeps the video button's look up to date. The flag down_panel_is_hidden in the shared
 * context carries over from screen to screen whether a panel stood at the bottom.
 */
#include "levels/pass_pack_panel.h"

#include <utility>

#include "levels/listed_levels.h"
#include "services/game_services.h"

namespace we {
namespace {

constexpr float unavailable_opacity = 0.3f;

}  // namespace

pass_pack_panel::pass_pack_panel(game_services& services, const pass_pack_view& view)
    : component(view.pass_pack), services_(services), view_(view), pass_pack_place_(view.pass_pack.local_position()) {
    // The balance is compared at the tap, so coins earned since the panel appeared count.
    view.pass_pack_with_coin_button.on_tap([&services] {
        const bool affordable = services.wallet.get_amount_of_player_coins() >= services.remote.pass_pack_coin;
        services.context.navigation->show_message_(affordable ? "pass coin" : "shop");
    });
    view.pass_pack_with_ad_button.on_tap(
        [&services] { services.context.navigation->show_message_(services.ads.available() ? "pass ad" : "no ad"); });
}

void pass_pack_panel::offer_for(const listed_levels& levels) {
    view_.pass_pack.set_visible(would_open_a_pack(levels));
    // Without packs the panel has just been hidden, so its texts can stay as they are.
    if (!levels.packs()) return;
    view_.pass_pack_with_coin_button.child("amount").set_text(
        services_.language.number(services_.remote.pass_pack_coin));
    show_remaining_videos(services_.pass.remaining_videos());
}

void pass_pack_panel::show_remaining_videos(int remaining) {
    view_.pass_pack_ads_count.set_text(services_.language.caption("{0}X", {remaining}));
}

bool pass_pack_panel::would_open_a_pack(const listed_levels& levels) const {
    const auto* packs = levels.packs();
    if (!packs || levels.count() == 0 || services_.context.all_packs_unlocked) return false;
    const int first = packs->pack_number_for_start();
    const bool mixed = levels.profile().origin == level_origin::mixed;
    const auto frontier = mixed ? services_.keys.family_pack_frontier(first) : services_.keys.pack_frontier(first);
    // Only the pack at the stored frontier can be passed, and only if another follows it. Mixed
    // lists keep their frontier under a key of their own.
    return packs->selected_pack_number() == frontier.get() && packs->has_next_pack();
}

void pass_pack_panel::on_show() {
    start_ambient(define_pass_pack_with_ad_enabled());
}

routine pass_pack_panel::define_pass_pack_with_ad_enabled() {
    // Video availability can change while the list is open, so it is asked for again every half
    // second.
    for (;;) {
        show_video_reward_item_content();
        co_await delay(0.5s);
    }
}

void pass_pack_panel::show_video_reward_item_content() const {
    // Dimmed, but still answering a tap: with no video ready it says so.
    view_.pass_pack_with_ad_button.set_opacity(services_.ads.available() ? 1 : unavailable_opacity);
}

routine pass_pack_panel::first_animation_for_pass_pack() {
    const node panel = view_.pass_pack;
    // The flag is updated for the next screen even when nothing slides here; the old value decides
    // about the slide.
    const bool was_hidden = std::exchange(services_.context.down_panel_is_hidden, !panel.shown());
    panel.set_local_position(pass_pack_place_);
    if (!panel.shown() || !was_hidden) co_return;
    // A panel 200 high that rests at y 0 starts at -200 and is back at 0 after 0.4 seconds.
    panel.set_local_position(pass_pack_place_ - vec2{0, panel.size().y});
    co_await tweens.move_local_y(panel, pass_pack_place_.y, 0.4s);
}

}  // namespace we

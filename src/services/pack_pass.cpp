/*
 * Carries out a pack pass and counts down the videos that pay for one. The countdown is a stored
 * number, and the last video resets it and calls `pass_pack`, which works on the level list then
 * showing and does nothing without one.
 */
#include "services/pack_pass.h"

#include "services/family_frontiers.h"
#include "services/game_services.h"

namespace we {

void pack_pass::pass_pack() {
    auto& context = services_.context;
    const auto* list = context.lists.showing_level_list();
    const auto* packs = list ? list->packs() : nullptr;
    if (!packs) return;

    const int number = packs->selected_pack_number();
    services_.analytics.level_complete(number);
    services_.analytics.custom_event(services_.language.language() + "!passed pack", {{"passed pack", number}});

    const auto& keys = services_.keys;
    // The mixed catalogue is recognised by its pack list's address; its rewards and frontiers use
    // separate keys.
    const bool mixed = packs == context.lists.packs__;
    const int first_pack = packs->pack_number_for_start();
    (mixed ? keys.mixed_pack_reward() : keys.pack_reward(number)).set(true);
    const int newest_pack = (mixed ? keys.family_pack_frontier(first_pack) : keys.pack_frontier(first_pack)).add(1);
    if (mixed) move_family_frontiers_past_finished_packs(services_);
    // With a minimum of 5, the message is flagged when `newest_pack` is 6.
    if (newest_pack - 1 == services_.remote.minimum_pass_level_for_daily_puzzle) context.unlocked_message_daily = true;

    list->screen().hide();
    packs->screen().show();
}

int pack_pass::remaining_videos() const {
    const auto count = services_.keys.remained_ads_count_for_pass_pack();
    const int whole_pass = services_.remote.pass_pack_video_ad_amount;
    // A count out of range, damaged or left by a larger pass, starts the pass afresh.
    if (count.get() < 1 || count.get() > whole_pass) count.set(whole_pass);
    return count.get();
}

void pack_pass::count_video() {
    // Fetched before `pass_pack` hides this list, whose counter is still updated below.
    auto* list = services_.context.lists.showing_level_list();
    const auto count = services_.keys.remained_ads_count_for_pass_pack();
    // `remaining_videos` also repairs the stored count, so the subtraction starts in range. A pass
    // of 3 videos counts 3, 2, 1, and the third video passes the pack and restores 3.
    if (remaining_videos() > 1) {
        count.add(-1);
    } else {
        count.set(services_.remote.pass_pack_video_ad_amount);
        services_.context.screens.request_for_pass_pack_with_ad.hide();
        pass_pack();
    }
    const game_language& language = services_.language;
    videos_message.set_text(language.fill_in(language.text().text_for_message_of_pass_pack_with_ad, {count.get()}));
    if (list) list->show_remaining_pass_videos(count.get());
    services_.sound.play_a_sound("star");
}

}  // namespace we

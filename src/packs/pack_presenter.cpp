/*
 * Composes the details text of a pack and deals out pictures to a row of slots.
 */
#include "packs/pack_presenter.h"

#include "services/game_services.h"

namespace we {

std::string details_text(const game_services& services, bool unlocked, int level, int levels_count,
                         int rewarded_levels) {
    const auto& texts = services.language.text();
    return services.language.fill_in(
        unlocked ? texts.text_for_details_of_pack_open : texts.text_for_details_of_pack_lock,
        {services.remote.get_amount_of_reward_coins(rewarded_levels), level, levels_count,
         services.remote.get_amount_of_reward_gems(rewarded_levels)});
}

void show_pictures(node slots, const std::vector<picture>& pictures) {
    auto next = pictures.begin();
    for (const node& slot : slots.children()) {
        // Testing for a remaining picture first keeps next from being read at the end. Two
        // pictures in four slots leave two hidden; pictures beyond the slots are not shown.
        slot.set_visible(next != pictures.end());
        if (slot.visible()) slot.child("Image").set_picture(*next++);
    }
}

}  // namespace we

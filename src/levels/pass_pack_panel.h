#pragma once

#include "engine/component.h"

namespace we {

struct game_services;
class listed_levels;

struct pass_pack_view {
    node pass_pack;
    node pass_pack_with_coin_button;  ///< its child "amount" shows the price
    node pass_pack_with_ad_button;
    node pass_pack_ads_count;
};

/// Offers to skip the rest of the newest open pack. The popups that it opens take the payment.
class pass_pack_panel : public component {
public:
    pass_pack_panel(game_services& services, const pass_pack_view& view);

    /// Shows the panel if passing these levels would open another pack, and hides it otherwise.
    void offer_for(const listed_levels& levels);
    void show_remaining_videos(int remaining);
    /// Slides the panel up if the screen before had none at its bottom, and tells the next whether this one has.
    routine first_animation_for_pass_pack();

private:
    void on_show() override;
    bool would_open_a_pack(const listed_levels& levels) const;
    routine define_pass_pack_with_ad_enabled();
    void show_video_reward_item_content() const;

    game_services& services_;
    pass_pack_view view_;
    vec2 pass_pack_place_;
};

}  // namespace we

#pragma once

#include <array>
#include <string_view>

#include "engine/component.h"
#include "services/coin_controller.h"
#include "services/game_language.h"
#include "services/remote_values.h"

namespace we {

struct game_services;

/// An amount on sale, and the format of its label.
struct shop_offer {
    std::string_view name;  ///< a pack's product identifier; a video's reward name
    int remote_values::*amount;
    std::string language_font_and_font_size::*format;
};

inline constexpr std::size_t packs_in_a_shop = 5;

struct shop_profile {
    currency sells;
    std::array<shop_offer, packs_in_a_shop> packs;
    shop_offer video;
};

extern const shop_profile coin_shop_profile;
extern const shop_profile gem_shop_profile;

struct shop_row {
    node button;
    node label;
};

struct shop_objects {
    std::array<shop_row, packs_in_a_shop> packs;
    shop_row video;
};

/// The coin shop or the gem shop: five packs and a rewarded video. The games pause while it shows.
class shop_controller final : public component {
public:
    shop_controller(game_services& services, node popup, const shop_profile& profile, const shop_objects& objects);

    /// Credits the pack with that product identifier; any other identifier is ignored.
    void do_purchase(std::string_view product);
    void purchase_failed();

private:
    void on_show() override;
    void on_hide() override;
    routine define_video_reward_statue();
    void fill_label(const shop_row& row, const shop_offer& offer) const;
    void buy(const shop_offer& pack);
    void watch_video();

    game_services& services_;
    const shop_profile& profile_;
    shop_objects objects_;
};

}  // namespace we

#pragma once

#include <cstdint>
#include <filesystem>

#include "base/random.h"
#include "content/catalogue.h"
#include "content/level_library.h"
#include "context/navigation_context.h"
#include "services/ad_manager.h"
#include "services/balance_flights.h"
#include "services/coin_controller.h"
#include "services/game_language.h"
#include "services/keys.h"
#include "services/leaderboards_controller.h"
#include "services/level_for_daily_puzzle.h"
#include "services/mobile_ads_controller.h"
#include "services/outside_services.h"
#include "services/pack_pass.h"
#include "services/progress_notices.h"
#include "services/rate_controller.h"
#include "services/settings.h"
#include "services/sound_controller.h"
#include "services/store_links.h"
#include "services/theme_controller.h"
#include "services/world_clock.h"

namespace we {

/// Everything that screens lean on. It is made before the screens and before the stage begins, and outlives them. The
/// members stand in the order in which they need each other.
struct game_services {
    /// Copies the settings' switches into the context. `replacements` stand in for the outside services that the
    /// settings would choose. `http` must not be polled once this is gone. Throws input_error for damaged assets.
    game_services(navigation_context& context, node root, we::settings options, const std::filesystem::path& assets,
                  const std::filesystem::path& data, std::uint64_t seed, preference_store& store, audio_output& audio,
                  http_client& http, we::device& device, outside_services replacements = {});
    ~game_services();
    game_services(const game_services&) = delete;
    game_services& operator=(const game_services&) = delete;

    navigation_context& context;
    const we::settings settings;
    preference_store& store;
    we::device& device;
    random_source random;
    level_library levels;
    we::catalogues catalogues;

    stand_in_sheets sheets;
    outside_services outside;
    analytics_client& analytics;

    remote_values remote;
    game_language language;
    key_catalogue keys;
    coin_controller wallet;
    sound_controller sound;
    leaderboards_controller leaderboards;
    world_clock clock;
    level_for_daily_puzzle daily;
    progress_notices notices;
    store_links links;

    balance_flights flights;
    pack_pass pass;
    ad_manager ads;
    mobile_ads_controller mobile_ads;
    theme_controller themes;
    rate_controller rating;
};

}  // namespace we

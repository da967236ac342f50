/*
 * Declares the bundle of platform services that the game runs on and the function that completes
 * it, so a caller can replace single services and leave the others to the settings.
 */
#pragma once

#include <memory>

#include "platform/analytics.h"
#include "platform/leaderboard_service.h"
#include "platform/mobile_ad_network.h"
#include "platform/purchases.h"
#include "platform/remote_config.h"
#include "platform/video_ad_network.h"
#include "platform/world_time.h"
#include "services/settings.h"

namespace we {

// Owns its services and can be moved but not copied. A null member is a gap for `with_defaults`.
struct outside_services {
    std::unique_ptr<remote_config_client> remote_config;
    std::unique_ptr<world_time_source> world_time;
    std::unique_ptr<video_ad_network> video_ads;
    std::unique_ptr<mobile_ad_network> mobile_ads;
    std::unique_ptr<purchase_facility> purchases;
    std::unique_ptr<leaderboard_service> leaderboards;
    std::unique_ptr<analytics_client> analytics;
};

/// Fills every gap in `given` with the service that the settings ask for.
outside_services with_defaults(outside_services given, const settings& options, const std::filesystem::path& data,
                               http_client& http, const device& machine, const stand_in_sheets& sheets);

}  // namespace we

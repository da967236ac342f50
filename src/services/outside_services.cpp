/*
 * Completes the set of outside services: whatever the caller supplied is kept, and each null
 * member gets a built-in implementation. For remote configuration and world time, a non-empty
 * address in the settings selects the HTTP version and an empty one the local version.
 */
#include "services/outside_services.h"

namespace we {
namespace {

std::unique_ptr<remote_config_client> remote_config_at(const std::string& address, http_client& http) {
    if (address.empty()) return std::make_unique<offline_remote_config>();
    return std::make_unique<http_remote_config>(http, address);
}

std::unique_ptr<world_time_source> world_time_at(const std::string& address, http_client& http, const device& machine) {
    if (address.empty()) return std::make_unique<device_world_time>(machine);
    return std::make_unique<http_world_time>(http, address);
}

// Unwanted analytics still yield an object, so callers need no null check.
std::unique_ptr<analytics_client> analytics_in(const std::filesystem::path& data, bool wanted, const device& machine) {
    if (!wanted) return std::make_unique<no_analytics>();
    return std::make_unique<analytics_file>(data / "analytics.jsonl", machine);
}

}  // namespace

// The set is taken by value and holds unique pointers, so a caller must move its own set in and
// use the returned one.
outside_services with_defaults(outside_services given, const settings& options, const std::filesystem::path& data,
                               http_client& http, const device& machine, const stand_in_sheets& sheets) {
    if (!given.remote_config) given.remote_config = remote_config_at(options.remote_config_address, http);
    if (!given.world_time) given.world_time = world_time_at(options.world_time_address, http, machine);
    // Switched-off adverts are passed on as a flag; the network object is created either way.
    if (!given.video_ads) given.video_ads = std::make_unique<test_video_network>(sheets, options.adverts.enabled);
    if (!given.mobile_ads) given.mobile_ads = std::make_unique<test_mobile_network>(sheets, options.adverts.enabled);
    if (!given.purchases) given.purchases = std::make_unique<test_purchases>(sheets);
    if (!given.leaderboards) {
        given.leaderboards = std::make_unique<local_leaderboards>(data, sheets, options.leaderboards.signed_in);
    }
    if (!given.analytics) given.analytics = analytics_in(data, options.analytics, machine);
    return given;
}

}  // namespace we

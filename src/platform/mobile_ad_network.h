#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/stand_in_sheets.h"

namespace we {

/// A banner is 320 by 50 points, at the bottom of the screen.
enum class ad_format { interstitial, rewarded, banner, rewarded_interstitial };

struct mobile_ad_configuration {
    bool pause_under_adverts = false;
    std::vector<std::string> test_devices;
};

struct screen_metrics {
    float height = 0;  ///< in pixels
    float dpi = 0;     ///< 0 when unknown
};

struct mobile_ad_event {
    enum kind { loaded, failed_to_load, opened, failed_to_show, earned_reward, closed, leaving_application };

    kind what = loaded;
    std::string detail;  ///< of a failure, its message; of a reward, its amount and type
};

/// The network that steps in when the video network has no interstitial. It holds one advert of each format.
class mobile_ad_network {
public:
    using handler = std::function<void(const mobile_ad_event&)>;

    virtual ~mobile_ad_network() = default;

    virtual void configure(const mobile_ad_configuration& configuration) = 0;
    virtual void initialize(std::function<void()> on_complete) = 0;
    /// Replaces the advert of that format. One that is on screen goes on reporting to its own handler.
    virtual void load(ad_format format, const std::string& unit_id, handler on_event) = 0;
    virtual bool is_loaded(ad_format format) const = 0;
    virtual void show(ad_format format) = 0;
    virtual void hide_banner() = 0;
    virtual void destroy(ad_format format) = 0;
    virtual screen_metrics screen() const = 0;
};

/// Shows a card marked as a test advert. Switched off, it never has one; and it has no banners.
class test_mobile_network final : public mobile_ad_network {
public:
    test_mobile_network(const stand_in_sheets& sheets, bool enabled) : sheets_(sheets), enabled_(enabled) {}

    void configure(const mobile_ad_configuration&) override {}
    void initialize(std::function<void()> on_complete) override { on_complete(); }
    void load(ad_format format, const std::string& unit_id, handler on_event) override;
    bool is_loaded(ad_format format) const override { return loaded_.contains(format); }
    void show(ad_format format) override;
    void hide_banner() override {}
    void destroy(ad_format format) override { loaded_.erase(format); }
    screen_metrics screen() const override;

private:
    const stand_in_sheets& sheets_;
    bool enabled_;
    std::map<ad_format, handler> loaded_;
};

}  // namespace we

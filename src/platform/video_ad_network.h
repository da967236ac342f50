#pragma once

#include <set>
#include <string>

#include "platform/stand_in_sheets.h"

namespace we {

enum class video_result { failed, skipped, finished };

/// The network that is asked first for interstitials, and the only one for the rewarded videos that the game offers.
class video_ad_network {
public:
    class listener {
    public:
        virtual void on_ad_ready(const std::string& placement) = 0;
        virtual void on_ad_finished(const std::string& placement, video_result result) = 0;

    protected:
        ~listener() = default;
    };

    virtual ~video_ad_network() = default;

    void set_listener(listener* events) { listener_ = events; }
    virtual void initialize(const std::string& game_id) = 0;
    virtual bool is_initialized() const = 0;
    virtual bool is_ready(const std::string& placement) const = 0;
    virtual void load(const std::string& placement) = 0;
    /// A placement that is not ready finishes as failed.
    virtual void show(const std::string& placement) = 0;

protected:
    void report_ready(const std::string& placement) const {
        if (listener_) listener_->on_ad_ready(placement);
    }
    void report_finished(const std::string& placement, video_result result) const {
        if (listener_) listener_->on_ad_finished(placement, result);
    }

private:
    listener* listener_ = nullptr;
};

/// Shows a card marked as a test advert, and has the next one ready as soon as it closes. Switched off, it is never
/// ready.
class test_video_network final : public video_ad_network {
public:
    test_video_network(const stand_in_sheets& sheets, bool enabled) : sheets_(sheets), enabled_(enabled) {}

    void initialize(const std::string&) override { initialized_ = true; }
    bool is_initialized() const override { return initialized_; }
    bool is_ready(const std::string& placement) const override { return !showing_ && loaded_.contains(placement); }
    void load(const std::string& placement) override;
    void show(const std::string& placement) override;

private:
    const stand_in_sheets& sheets_;
    bool enabled_;
    bool initialized_ = false;
    bool showing_ = false;
    std::set<std::string> loaded_;
};

}  // namespace we

/*
 * Implements the service interfaces in memory, with public members that a test reads and sets
 * directly. Calls end up in lists, counters or flags, and a callback is mostly kept until the test
 * runs it. Asking for an advertisement does not make it available: the test marks it as ready or
 * loaded, and then reports the event to the code under test.
 */
#pragma once

#include <vector>

#include "platform/analytics.h"
#include "platform/leaderboard_service.h"
#include "platform/mobile_ad_network.h"
#include "platform/purchases.h"
#include "platform/remote_config.h"
#include "platform/video_ad_network.h"
#include "platform/world_time.h"

// Outside services for tests. They record what they are asked, and answer when the test tells them to.
namespace we {

// There is room for one handler: a second `fetch` before the answer replaces the first, which then
// never hears anything.
struct fake_remote_config final : remote_config_client {
    void fetch(handler on_answer) override { answer = std::move(on_answer); }
    handler answer;
};

struct fake_world_time final : world_time_source {
    void request(handler on_answer) override { answer = std::move(on_answer); }
    handler answer;
};

struct fake_video_network final : video_ad_network {
    void initialize(const std::string&) override { initialized = true; }
    bool is_initialized() const override { return initialized; }
    bool is_ready(const std::string& placement) const override { return ready.contains(placement); }
    void load(const std::string& placement) override { loads.push_back(placement); }
    void show(const std::string& placement) override { shown.push_back(placement); }

    // The placement is ready before the report goes out, so a listener that asks `is_ready` at
    // once gets true.
    void make_ready(const std::string& placement) {
        ready.insert(placement);
        report_ready(placement);
    }
    // The placement is used up before the report, so a listener finds it not ready, and one that
    // it makes ready again during the report stays so.
    void finish(const std::string& placement, video_result result) {
        ready.erase(placement);
        report_finished(placement, result);
    }

    bool initialized = false;
    std::set<std::string> ready;
    std::vector<std::string> loads;
    std::vector<std::string> shown;
};

struct fake_mobile_network final : mobile_ad_network {
    void configure(const mobile_ad_configuration&) override {}
    // Completes within the call: `on_complete` has run by the time this returns, unlike the
    // handlers kept elsewhere here.
    void initialize(std::function<void()> on_complete) override {
        ++initializations;
        on_complete();
    }
    // Counts the request and keeps the latest handler of the format. `loaded` is unchanged, so a
    // test fills it itself before it reports a success.
    void load(ad_format format, const std::string&, handler on_event) override {
        ++loads[format];
        handlers[format] = std::move(on_event);
    }
    bool is_loaded(ad_format format) const override { return loaded.contains(format); }
    void show(ad_format format) override { shown.push_back(format); }
    // Takes out every banner entry, so for banners `shown` tells what is on the screen now, while
    // for other formats it is a history.
    void hide_banner() override { std::erase(shown, ad_format::banner); }
    void destroy(ad_format format) override { loaded.erase(format); }
    screen_metrics screen() const override { return metrics; }

    // Runs a copy, because the handler may call `load` for the same format, which would replace
    // the stored function while it is still running. `at` throws for a format that was never
    // loaded.
    void report(ad_format format, const mobile_ad_event& event) const { handler{handlers.at(format)}(event); }

    screen_metrics metrics;
    int initializations = 0;
    std::set<ad_format> loaded;
    std::map<ad_format, int> loads;
    std::map<ad_format, handler> handlers;
    std::vector<ad_format> shown;
};

struct fake_purchases final : purchase_facility {
    void buy(const std::string& product, handler on_end) override {
        asked.push_back(product);
        end = std::move(on_end);
    }

    std::vector<std::string> asked;
    handler end;
};

struct fake_leaderboards final : leaderboard_service {
    bool signed_in() const override { return is_signed_in; }
    void report_score(const std::string& board, std::int64_t score) override {
        // The cast to int means that tests must keep to scores within its range.
        reports.push_back({board, static_cast<int>(score)});
    }
    void show_leaderboards() override { ++screens_shown; }
    // Shares `reports` with the scores, so 50 percent of "first" is recorded as {"first", 50}.
    void report_progress(const std::string& achievement, int percentage) override {
        report_score(achievement, percentage);
    }
    void show_achievements() override { ++screens_shown; }

    bool is_signed_in = true;
    std::vector<board_score> reports;
    int screens_shown = 0;
};

struct fake_analytics final : analytics_client {
    void send(const analytics_event& event) override { events.push_back(event); }
    std::vector<analytics_event> events;
};

}  // namespace we

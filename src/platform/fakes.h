/*
 * Replaces sound, the machine and the network by objects in memory that are steered through public
 * members. Time stands still until `elapsed_seconds` is changed, and requests wait until `poll`.
 * What the game asked for can be read afterwards.
 */
#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/audio_output.h"
#include "platform/device.h"
#include "platform/http_client.h"

// Stand-ins for the outside, for tests and for the headless game.
namespace we {

class fake_audio final : public audio_output {
public:
    void create_channels(int count) override { channel_count = count; }
    bool is_playing(int channel) const override { return busy_channels.contains(channel); }
    void play(int channel, const std::filesystem::path& clip) override {
        played.push_back(clip);
        last_channel = channel;
    }
    void close_when_done() override { ++closings; }

    int channel_count = 0;
    std::set<int> busy_channels;  ///< a clip ends at once, so only these count as playing
    std::vector<std::filesystem::path> played;
    int last_channel = -1;
    int closings = 0;
};

class fake_device final : public device {
public:
    // Both clocks come from `elapsed_seconds` and so move together. Here the fraction is cut off:
    // 90.7 seconds after 12:00:00 it is 12:01:30.
    date_time local_time() const override { return add_seconds(start_time, static_cast<long long>(elapsed_seconds)); }
    double seconds_since_start() const override { return elapsed_seconds; }
    void open_address(const std::string& address) override { opened_addresses.push_back(address); }
    void keep_display_awake() override { display_kept_awake = true; }
    void quit() override { quit_requested = true; }

    date_time start_time{2024, 1, 15, 12};
    double elapsed_seconds = 0;
    std::vector<std::string> opened_addresses;
    bool display_kept_awake = false;
    bool quit_requested = false;
};

/// Answers at the next `poll` from `answers`, and with an error for any other address.
class fake_http final : public http_client {
public:
    void get(const std::string& address, std::function<void(const http_response&)> on_answer) override {
        requested.push_back(address);
        waiting_.emplace_back(address, std::move(on_answer));
    }
    void poll() override {
        // The list is taken out before any answer is given, since `on_answer` may call `get`. That
        // request goes into the emptied `waiting_` and is answered at the next `poll`, without
        // disturbing this loop.
        for (const auto& [address, on_answer] : std::exchange(waiting_, {})) {
            // The address is looked up now rather than in `get`, so an answer may still be added
            // after the request.
            on_answer(answers.contains(address) ? answers.at(address) : http_response{.error = "no connection"});
        }
    }

    // Already false while `poll` gives its answers, unless one of them has led to a new request.
    bool waiting() const override { return !waiting_.empty(); }

    std::map<std::string, http_response> answers;
    std::vector<std::string> requested;

private:
    std::vector<std::pair<std::string, std::function<void(const http_response&)>>> waiting_;
};

}  // namespace we

#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>

#include "platform/device.h"

namespace we {

class desktop_device final : public device {
public:
    /// `store_scheme` is what the app store's links have before their colon.
    explicit desktop_device(std::string store_scheme) : store_scheme_(std::move(store_scheme)) {}

    date_time local_time() const override { return local_now(); }
    double seconds_since_start() const override;
    void open_address(const std::string& address) override;
    void keep_display_awake() override;
    /// From any thread, as the system asks it too.
    void quit() override { quit_requested_ = true; }

    bool quit_requested() const { return quit_requested_; }

private:
    std::string store_scheme_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::atomic<bool> quit_requested_ = false;
};

/// The folder of the player's progress among the user's data, which holds nothing else: an install puts the game's
/// own files into share/word-equations, which may be among the user's data too. Empty when the user has no home.
std::filesystem::path default_data_dir();
/// Where progress was kept before it had a folder of its own.
std::filesystem::path earlier_data_dir();

}  // namespace we

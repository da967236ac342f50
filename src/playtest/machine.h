#pragma once

#include <optional>

#include "app/frame_loop.h"
#include "app/running_game.h"
#include "platform/curl_client.h"
#include "platform/fakes.h"
#include "platform/screenshot.h"
#include "platform/sqlite_store.h"
#include "platform/text_sizes.h"
#include "playtest/driver.h"

namespace we {

/// The game with a real store and no window, sound or clock of its own.
struct driver::machine {
    explicit machine(const driver_options& options);
    void run_frames(int count);
    /// Runs the input and a frame as the window's loop does when input wakes it after a frame's rest.
    void answer(const std::function<void()>& input);

    checked_assets assets;
    std::unique_ptr<preference_store> store;
    fake_audio audio;
    std::unique_ptr<http_client> http = make_curl_client();
    fake_device device;
    /// Made before any window, whose worker keeps any font from opening while it runs.
    text_sizes letters{assets.pictures};
    running_game game;
    random_source random;
    std::optional<screenshot_renderer> camera;
    std::function<void()> after_frame;
};

}  // namespace we

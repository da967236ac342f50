#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "base/log.h"
#include "engine/stage.h"
#include "platform/desktop_device.h"
#include "platform/sdl_audio.h"
#include "platform/window.h"
#include "support/deadline.h"
#include "support/environment.h"
#include "support/folders.h"
#include "support/threads.h"

namespace we {
namespace {

TEST(window, takes_real_clicks_the_wheel_and_escape_also_after_a_resize) {
    const test::virtual_display display;
    const picture_table pictures(test::shipped_assets());
    stage scene;
    int taps = 0;
    int backs = 0;
    const node content =
        scene.root().add_child("list").fill_parent().make_scroll_list("content").set_size({1125, 9000});
    scene.root().add_child("button").set_box({}).set_local_position({300, 609}).on_tap([&] { ++taps; });
    scene.on_back_key([&] { ++backs; });
    window shown(pictures);
    shown.present(scene);
    EXPECT_FALSE(scene.needs_drawing());

    // Each frame waits for the window's next events, until those of the actions have come.
    const auto act_until = [&](const std::string& actions, auto done) {
        const test::deadline limit("the window to take " + actions);
        ASSERT_EQ(std::system(("xdotool search --name 'Word Equations' " + actions).c_str()), 0);
        while (!done()) {
            ASSERT_TRUE(shown.handle_events(scene, seconds(1)));
            shown.present(scene);
        }
    };
    // On this display the window opens at its smallest size, and the canvas of the wide one has bars at its sides.
    act_until("mousemove --window %1 319 225 click 1", [&] { return taps == 1; });
    act_until("windowsize --sync %1 700 600 mousemove --window %1 424 150 click 1", [&] { return taps == 2; });
    act_until("mousemove --window %1 350 400 click 5", [&] { return content.anchored_position().y > 0; });
    act_until("windowfocus --sync %1 key --window 0 Escape", [&] { return backs == 1; });
}

/// Whether every thread of the sound's ends promptly, whatever its driver calls them.
testing::AssertionResult sound_threads_end() {
    if (test::comes_true([] { return test::foreign_threads().empty(); })) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the sound's threads live on: "
                                       << testing::PrintToString(test::foreign_threads());
}

TEST(sdl_audio, plays_on_in_silence_without_a_device_a_mixer_or_a_clip_and_says_so_in_one_line) {
    const struct {
        const char* driver;
        const char* mixer;
        const char* logged;
    } cases[] = {{"no such driver", "libSDL2_mixer-2.0.so.0", "sound is off"},
                 {"alsa", "libSDL2_mixer-2.0.so.0", "sound is off"},
                 {"dummy", "libSDL2_mixer-2.0.so.0", "absent.wav"},
                 {"dummy", "libno-such-mixer.so.0", "libno-such-mixer.so.0"}};
    // No machine has this card, so ALSA has its say, into the log and not onto standard error.
    const test::scoped_variable no_card("AUDIODEV", "hw:99");
    for (const auto& each : cases) {
        const test::scoped_variable chosen("SDL_AUDIODRIVER", each.driver);
        const log_capture log;
        testing::internal::CaptureStderr();
        {
            const auto audio = make_sdl_audio(each.mixer, std::chrono::milliseconds(0));
            audio->create_channels(2);
            for (int round = 0; round < 2; ++round) {
                audio->play(0, "absent.wav");
                audio->play(1, "absent.wav");
                ASSERT_TRUE(test::comes_true([&] { return !audio->is_playing(0) && !audio->is_playing(1); }))
                    << "gave up waiting for the clips to fail";
            }
            // A silent game keeps none of the sound's threads awake, such as the one that looks for new devices.
            ASSERT_TRUE(sound_threads_end()) << "in a silent game";
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_EQ(log.problems.size(), 1u) << each.driver << ' ' << each.mixer;
        EXPECT_NE(log.problems.front().find(each.logged), std::string::npos) << log.problems.front();
    }
}

/// A device that plays to nowhere, with SDL's disk driver, which writes what it plays to a file, or with ALSA's null
/// device, whose driver keeps a thread of its own while SDL's sound is started.
struct played_device {
    explicit played_device(bool to_disk)
        : driver("SDL_AUDIODRIVER", to_disk ? "disk" : "alsa"),
          file("SDL_DISKAUDIOFILE", played.string()),
          device("AUDIODEV", "null"),
          to_disk(to_disk) {}

    /// The clip on that channel reached the device: on disk, not all its samples are zero.
    bool heard(const audio_output& audio, int channel) const {
        if (!to_disk) return !audio.is_playing(channel);
        std::ifstream samples(played, std::ios::binary);
        return std::any_of(std::istreambuf_iterator<char>(samples), {}, [](char sample) { return sample != 0; });
    }
    /// Once the device is closed, so that what the next one plays is all that the file holds.
    void forget() const { std::filesystem::remove(played); }

    const test::temporary_folder folder;
    const std::filesystem::path played = folder.path() / "played.raw";
    const test::scoped_variable driver;
    const test::scoped_variable file;
    const test::scoped_variable device;
    const bool to_disk;
    const std::filesystem::path click = test::shipped_assets() / "sounds" / "click.wav";
};

TEST(sdl_audio, opens_the_device_once_for_a_burst_of_clicks_and_closes_it_after_a_silence) {
    for (const bool to_disk : {true, false}) {
        const played_device played(to_disk);
        const log_capture log;
        {
            const auto audio = make_sdl_audio("libSDL2_mixer-2.0.so.0", std::chrono::seconds(1));
            audio->create_channels(4);
            for (int round = 0; round < 2; ++round) {
                EXPECT_THAT(test::foreign_threads(), testing::IsEmpty());
                played.forget();
                audio->play(0, played.click);
                audio->play(1, played.click);
                ASSERT_TRUE(test::comes_true([&] { return played.heard(*audio, 0); }))
                    << "gave up waiting for a click to reach the device";
                // More, within the silence after those have ended.
                ASSERT_TRUE(test::comes_true([&] { return !audio->is_playing(0) && !audio->is_playing(1); }))
                    << "gave up waiting for the clicks to end";
                audio->play(2, played.click);
                audio->play(3, played.click);
                ASSERT_TRUE(sound_threads_end()) << "after a silence";
            }
        }
        EXPECT_EQ(std::ranges::count(log.lines, std::string("the sound device opens")), 2) << to_disk;
        EXPECT_EQ(std::ranges::count(log.lines, std::string("the sound device closes")), 2) << to_disk;
        EXPECT_THAT(log.problems, testing::IsEmpty());
    }
}

TEST(sdl_audio, closes_the_device_once_the_clip_ends_when_told_to_and_reopens_it_for_the_next) {
    for (const bool to_disk : {true, false}) {
        const played_device played(to_disk);
        // Only the player switching sound off can close it before the end of the test.
        const auto audio = make_sdl_audio("libSDL2_mixer-2.0.so.0", std::chrono::hours(1));
        audio->create_channels(1);
        for (int round = 0; round < 2; ++round) {
            played.forget();
            audio->play(0, played.click);
            ASSERT_TRUE(test::comes_true([&] { return played.heard(*audio, 0); }))
                << "gave up waiting for a click to reach the device";
            // The driver's threads live while the device is open: that shows that they are seen.
            EXPECT_THAT(test::foreign_threads(), testing::Not(testing::IsEmpty())) << to_disk;
            audio->close_when_done();
            ASSERT_TRUE(sound_threads_end()) << "once the clip has ended";
        }
    }
}

TEST(desktop_device, opens_only_web_and_store_addresses_and_without_a_shell) {
    const test::temporary_folder folder;
    const auto pipe = folder.path() / "opened";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
    permissions(folder.write("xdg-open", "#!/bin/sh\necho \"$1\" > " + pipe.string()),
                std::filesystem::perms::owner_all);
    const test::scoped_variable path("PATH", folder.path());
    desktop_device desktop("store");

    const log_capture log;
    for (const char* address : {"", "file:///etc/passwd", "--help", "https", "stores://x"})
        desktop.open_address(address);
    ASSERT_EQ(log.problems.size(), 5u);
    for (const char* address : {"https://example.org/?a=$(id);b c", "store://details?id=1"}) {
        desktop.open_address(address);
        ASSERT_EQ(log.problems.size(), 5u);
        std::string opened;
        std::getline(std::ifstream(pipe), opened, '\0');
        EXPECT_EQ(opened, address + std::string("\n"));
    }
}

TEST(desktop_device, keeps_progress_in_a_folder_that_no_install_puts_anything_in) {
    namespace fs = std::filesystem;
    const struct {
        const char* data_home;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/d", "/h", "/d/word-equations-progress"},
        {"", "/h", "/h/.local/share/word-equations-progress"},
        {"relative", "/h", "/h/.local/share/word-equations-progress"},
        {"", "", ""},
    };
    for (const auto& each : cases) {
        const test::scoped_variable data_home("XDG_DATA_HOME", each.data_home);
        const test::scoped_variable home("HOME", each.home);
        EXPECT_EQ(default_data_dir(), fs::path(each.expected)) << each.data_home << ' ' << each.home;
        EXPECT_EQ(earlier_data_dir().empty(), default_data_dir().empty());
        if (default_data_dir().empty()) continue;
        EXPECT_EQ(earlier_data_dir(), default_data_dir().parent_path() / "word-equations") << "found to be moved";
        // What an install into the user's own prefix or the system's puts under share/.
        for (const fs::path& prefix : {fs::path(each.home) / ".local", fs::path("/usr"), fs::path("/usr/local")}) {
            const auto installed = (prefix / "share/word-equations").string() + '/';
            const auto progress = default_data_dir().string() + '/';
            EXPECT_FALSE(installed.starts_with(progress) || progress.starts_with(installed)) << installed;
        }
    }
}

}  // namespace
}  // namespace we

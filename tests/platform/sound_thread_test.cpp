#include "platform/sound_thread.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <optional>
#include <set>

#include "support/threads.h"

namespace we {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;
constexpr auto endless_silence = std::chrono::hours(1);

/// A device that the test works as a driver and the mixer would: it notes what the sound thread asks of it, ends a
/// clip when the test says so, and holds an open or a close, as a slow driver does, until the test lets it go.
class held_device final : public sound_device {
public:
    enum call { opening, closing };
    struct notes {
        int opens = 0;  ///< begun, held or not
        int closes = 0;
        std::vector<int> played;
        std::vector<int> cut;  ///< channels whose clips still sounded when the device closed
    };

    held_device(sound_thread& thread, bool opens) : thread_(thread), opens_(opens) {}

    bool open(int) override {
        pass(opening, [](notes& seen) { ++seen.opens; });
        return opens_;
    }
    void close() override {
        pass(closing, [this](notes& seen) {
            ++seen.closes;
            seen.cut.insert(seen.cut.end(), sounding_.begin(), sounding_.end());
            sounding_.clear();
        });
    }
    bool play(int channel, const std::filesystem::path&) override {
        {
            const std::scoped_lock lock(mutex_);
            seen_.played.push_back(channel);
            sounding_.insert(channel);
        }
        noted_.notify_all();
        return true;
    }

    /// The sound thread waits in the next call of that kind, and any after it, until the test lets it go.
    void hold(call which) {
        const std::scoped_lock lock(mutex_);
        held_[which] = true;
    }
    void let_go(call which) {
        {
            const std::scoped_lock lock(mutex_);
            held_[which] = false;
        }
        noted_.notify_all();
    }

    /// The clip on that channel ends, and the device tells the thread so, as the mixer does.
    void end(int channel) {
        {
            const std::scoped_lock lock(mutex_);
            sounding_.erase(channel);
        }
        thread_.ended(channel);
    }

    /// What it has seen once that passes `test`; nothing, and a failure, if that does not come promptly.
    std::optional<notes> await(const std::string& what, auto test) {
        std::unique_lock lock(mutex_);
        if (noted_.wait_for(lock, test::prompt_wait, [&] { return test(seen_); })) return seen_;
        ADD_FAILURE() << "gave up after " << test::prompt_wait.count() << " s waiting for " << what;
        return std::nullopt;
    }

private:
    void pass(call which, auto change) {
        std::unique_lock lock(mutex_);
        change(seen_);
        noted_.notify_all();
        noted_.wait(lock, [&] { return !held_[which]; });
    }

    sound_thread& thread_;
    const bool opens_;
    std::mutex mutex_;
    std::condition_variable noted_;
    notes seen_;
    std::set<int> sounding_;
    std::array<bool, 2> held_{};
};

/// A sound thread on a held device, which the test reaches once the thread has made it.
struct held_sound {
    explicit held_sound(std::chrono::milliseconds silence, bool opens = true)
        : thread(
              [this, opens](sound_thread& made_for) {
                  auto made = std::make_unique<held_device>(made_for, opens);
                  {
                      const std::scoped_lock lock(mutex);
                      made_device = made.get();
                  }
                  made_ready.notify_all();
                  return made;
              },
              silence) {
        thread.create_channels(8);
    }
    /// So that a test that fails while it holds the device still ends.
    ~held_sound() {
        const std::scoped_lock lock(mutex);
        if (!made_device) return;
        made_device->let_go(held_device::opening);
        made_device->let_go(held_device::closing);
    }
    held_sound(const held_sound&) = delete;
    held_sound& operator=(const held_sound&) = delete;

    held_device& device() {
        std::unique_lock lock(mutex);
        if (!made_ready.wait_for(lock, test::prompt_wait, [&] { return made_device != nullptr; })) {
            // Nothing can go on without it.
            std::fprintf(stderr, "Failure: the sound thread made no device\n");
            std::abort();
        }
        return *made_device;
    }

    std::mutex mutex;
    std::condition_variable made_ready;
    held_device* made_device = nullptr;
    sound_thread thread;
};

auto played(std::size_t clips) {
    return [clips](const held_device::notes& seen) { return seen.played.size() >= clips; };
}

TEST(sound_thread, opens_the_device_once_for_clips_that_follow_each_other_and_keeps_it_while_any_plays) {
    held_sound sound(endless_silence);
    auto& device = sound.device();
    for (int channel : {0, 1, 2}) sound.thread.play(channel, "click.wav");
    EXPECT_TRUE(sound.thread.is_playing(2)) << "busy from the moment it is asked for";
    auto seen = device.await("three clips", played(3));
    ASSERT_TRUE(seen);
    EXPECT_THAT(seen->played, testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(seen->opens, 1);

    for (int channel : {0, 1, 2}) device.end(channel);
    EXPECT_FALSE(sound.thread.is_playing(0));
    sound.thread.play(0, "click.wav");
    seen = device.await("a clip after the others", played(4));
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->opens, 1) << "the device was closed within the silence";
    EXPECT_EQ(seen->closes, 0);

    // Switched off, it waits for the clip that plays, and for no silence.
    sound.thread.close_when_done();
    device.end(0);
    seen = device.await("the device to close", [](const auto& seen) { return seen.closes == 1; });
    ASSERT_TRUE(seen);
    EXPECT_THAT(seen->cut, IsEmpty());
}

TEST(sound_thread, closes_the_device_after_a_silence_and_opens_it_again_for_the_next_clip) {
    for (const auto silence : {0ms, 30ms}) {
        SCOPED_TRACE(std::to_string(silence.count()) + " ms");
        held_sound sound(silence);
        auto& device = sound.device();
        std::size_t clips = 0;
        for (int round = 1; round <= 2; ++round) {
            // Short clips come and go while a long one plays, each a chance to close too early.
            sound.thread.play(0, "long.wav");
            ++clips;
            for (int click = 0; click < 5; ++click) {
                sound.thread.play(1, "click.wav");
                ASSERT_TRUE(device.await("a click", played(++clips)));
                device.end(1);
            }
            device.end(0);
            const auto seen =
                device.await("the device to close", [&](const auto& seen) { return seen.closes >= round; });
            ASSERT_TRUE(seen);
            EXPECT_THAT(seen->cut, IsEmpty());
            EXPECT_EQ(seen->opens, round);
        }
    }
}

// A driver may take its time to open or close a device. Meanwhile the player taps on: the frame that asks for a
// clip must not wait for the device, and the clip must play once it can.
TEST(sound_thread, a_clip_asked_for_while_the_device_opens_or_closes_plays_and_its_frame_never_waits) {
    for (const auto held : {held_device::opening, held_device::closing}) {
        SCOPED_TRACE(held == held_device::opening ? "while it opens" : "while it closes");
        held_sound sound(0ms);
        auto& device = sound.device();
        device.hold(held);
        sound.thread.play(0, "click.wav");
        if (held == held_device::closing) {
            ASSERT_TRUE(device.await("the first clip", played(1)));
            device.end(0);
        }
        ASSERT_TRUE(device.await("the device to be held", [&](const auto& seen) {
            return (held == held_device::opening ? seen.opens : seen.closes) == 1;
        }));

        auto asked = std::async(std::launch::async, [&] {
            sound.thread.play(1, "click.wav");
            return sound.thread.is_playing(1);
        });
        const bool prompt = asked.wait_for(test::prompt_wait) == std::future_status::ready;
        device.let_go(held);
        ASSERT_TRUE(prompt) << "the frame waited for the device";
        EXPECT_TRUE(asked.get()) << "busy from the moment it is asked for";

        const auto seen = device.await("the clip asked for meanwhile to play",
                                       [](const auto& seen) { return std::ranges::count(seen.played, 1) == 1; });
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->opens, held == held_device::opening ? 1 : 2) << "opened again after it closed";
        EXPECT_TRUE(sound.thread.is_playing(1)) << "until the device ends it";
        EXPECT_THAT(seen->cut, IsEmpty());
    }
}

// The thread may be anywhere on its way from the end of the silence to the device's close when a clip comes. The
// offsets spread the clips over that way; each step waits for what it needs by its event.
TEST(sound_thread, a_clip_asked_for_as_the_device_is_about_to_close_is_not_cut_off_by_the_close) {
    held_sound sound(0ms);
    auto& device = sound.device();
    std::size_t clips = 0;
    for (auto offset = 0ms; offset <= 250ms; offset += 25ms) {
        SCOPED_TRACE("asked for " + std::to_string(offset.count()) + " ms after the last clip ended");
        sound.thread.play(0, "click.wav");
        const auto seen = device.await("a click", played(++clips));
        ASSERT_TRUE(seen);
        EXPECT_THAT(seen->cut, IsEmpty());
        device.end(0);
        std::this_thread::sleep_for(offset);
    }
    sound.thread.play(0, "click.wav");
    const auto seen = device.await("a last click", played(++clips));
    ASSERT_TRUE(seen);
    EXPECT_THAT(seen->cut, IsEmpty());
}

TEST(sound_thread, frees_the_channels_of_clips_that_no_device_plays_and_tries_again_for_the_next) {
    held_sound sound(endless_silence, false);
    for (int round = 1; round <= 2; ++round) {
        sound.thread.play(0, "click.wav");
        const auto seen = sound.device().await("a try", [&](const auto& seen) { return seen.opens == round; });
        ASSERT_TRUE(seen);
        EXPECT_THAT(seen->played, IsEmpty());
        EXPECT_TRUE(test::comes_true([&] { return !sound.thread.is_playing(0); })) << "the channel stays busy";
    }

    // Without the mixer library there is no device at all.
    sound_thread silent([](sound_thread&) { return nullptr; }, endless_silence);
    silent.create_channels(2);
    silent.play(1, "click.wav");
    EXPECT_TRUE(test::comes_true([&] { return !silent.is_playing(1); })) << "the channel stays busy without a device";
}

}  // namespace
}  // namespace we

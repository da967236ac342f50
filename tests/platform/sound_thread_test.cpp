#include "platform/sound_thread.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>

#include "support/deadline.h"

namespace we {
namespace {

using namespace std::chrono_literals;
constexpr auto endless_silence = std::chrono::hours(1);

/// Notes what the sound thread asks of it, and what was still playing whenever it was closed.
class noted_device final : public sound_device {
public:
    struct notes {
        int opens = 0;
        int closes = 0;
        std::vector<int> played;
        int closed_while_playing = 0;
    };

    noted_device(const sound_thread& thread, bool opens) : thread_(thread), opens_(opens) {}

    bool open(int) override {
        note([&](notes& seen) { ++seen.opens; });
        return opens_;
    }
    void close() override {
        int playing = 0;
        for (int channel = 0; channel < 8; ++channel) playing += thread_.is_playing(channel) ? 1 : 0;
        note([&](notes& seen) {
            ++seen.closes;
            seen.closed_while_playing += playing;
        });
    }
    bool play(int channel, const std::filesystem::path&) override {
        note([&](notes& seen) { seen.played.push_back(channel); });
        return true;
    }

    /// Waits, up to a deadline, until what it has seen passes `test`, and returns that.
    notes await(const std::string& what, auto test) {
        const test::deadline limit(what);
        std::unique_lock lock(mutex_);
        noted_.wait(lock, [&] { return test(seen_); });
        return seen_;
    }

private:
    void note(auto change) {
        {
            const std::scoped_lock lock(mutex_);
            change(seen_);
        }
        noted_.notify_all();
    }

    const sound_thread& thread_;
    const bool opens_;
    std::mutex mutex_;
    std::condition_variable noted_;
    notes seen_;
};

/// A sound thread on a noted device, which the test reaches once the thread has made it.
struct noted_sound {
    explicit noted_sound(std::chrono::milliseconds silence, bool opens = true)
        : thread(
              [this, opens](sound_thread& made_for) {
                  auto made = std::make_unique<noted_device>(made_for, opens);
                  {
                      const std::scoped_lock lock(mutex);
                      device = made.get();
                  }
                  made_ready.notify_all();
                  return made;
              },
              silence) {
        thread.create_channels(8);
    }

    noted_device& noted() {
        const test::deadline limit("the sound thread to make its device");
        std::unique_lock lock(mutex);
        made_ready.wait(lock, [&] { return device != nullptr; });
        return *device;
    }

    std::mutex mutex;
    std::condition_variable made_ready;
    noted_device* device = nullptr;
    sound_thread thread;
};

TEST(sound_thread, opens_the_device_once_for_clips_that_follow_each_other_and_keeps_it_while_any_plays) {
    noted_sound sound(endless_silence);
    for (int channel : {0, 1, 2}) sound.thread.play(channel, "click.wav");
    EXPECT_TRUE(sound.thread.is_playing(2)) << "busy from the moment it is asked for";
    auto seen = sound.noted().await("three clips", [](const auto& seen) { return seen.played.size() == 3; });
    EXPECT_THAT(seen.played, testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(seen.opens, 1);

    for (int channel : {0, 1, 2}) sound.thread.ended(channel);
    EXPECT_FALSE(sound.thread.is_playing(0));
    sound.thread.play(0, "click.wav");
    seen = sound.noted().await("a clip after the others", [](const auto& seen) { return seen.played.size() == 4; });
    EXPECT_EQ(seen.opens, 1) << "the device was closed within the silence";
    EXPECT_EQ(seen.closes, 0);

    // Switched off, it waits for the clip that plays, and for no silence.
    sound.thread.close_when_done();
    sound.thread.ended(0);
    seen = sound.noted().await("the device to close", [](const auto& seen) { return seen.closes == 1; });
    EXPECT_EQ(seen.closed_while_playing, 0);
}

TEST(sound_thread, closes_the_device_after_a_silence_and_opens_it_again_for_the_next_clip) {
    for (const auto silence : {0ms, 30ms}) {
        noted_sound sound(silence);
        std::size_t clips = 0;
        for (int round = 1; round <= 2; ++round) {
            // Short clips come and go while a long one plays, each a chance to close too early.
            sound.thread.play(0, "long.wav");
            ++clips;
            for (int click = 0; click < 5; ++click) {
                sound.thread.play(1, "click.wav");
                ++clips;
                sound.noted().await("a click", [&](const auto& seen) { return seen.played.size() >= clips; });
                sound.thread.ended(1);
            }
            sound.thread.ended(0);
            const auto seen =
                sound.noted().await("the device to close", [&](const auto& seen) { return seen.closes >= round; });
            EXPECT_EQ(seen.closed_while_playing, 0) << silence.count() << " ms";
            EXPECT_EQ(seen.opens, round) << silence.count() << " ms";
        }
    }
}

TEST(sound_thread, frees_the_channels_of_clips_that_no_device_plays_and_tries_again_for_the_next) {
    noted_sound sound(endless_silence, false);
    for (int round = 1; round <= 2; ++round) {
        sound.thread.play(0, "click.wav");
        const auto seen = sound.noted().await("a try", [&](const auto& seen) { return seen.opens == round; });
        EXPECT_THAT(seen.played, testing::IsEmpty());
        const test::deadline limit("the channel to come free");
        while (sound.thread.is_playing(0)) std::this_thread::yield();
    }

    // Without the mixer library there is no device at all.
    sound_thread silent([](sound_thread&) { return nullptr; }, endless_silence);
    silent.create_channels(2);
    silent.play(1, "click.wav");
    const test::deadline limit("the channel to come free without a device");
    while (silent.is_playing(1)) std::this_thread::yield();
}

}  // namespace
}  // namespace we

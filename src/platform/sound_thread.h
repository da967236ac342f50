#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audio_output.h"

namespace we {

/// The sound device as its own thread works it: nothing else calls it.
class sound_device {
public:
    virtual ~sound_device() = default;
    /// False, and logged, when no device opens.
    virtual bool open(int channel_count) = 0;
    virtual void close() = 0;
    /// False, and logged, for a clip that cannot be played.
    virtual bool play(int channel, const std::filesystem::path& clip) = 0;
};

class sound_thread;
/// Made on the sound thread, so that loading a library never holds up a frame. Null when the game has no sound.
using sound_device_maker = std::function<std::unique_ptr<sound_device>(sound_thread& ended_to)>;

/// Keeps the sound device open only while clips play and for a short silence after them: an open device wakes the
/// game for every buffer it mixes, sound or no sound. The device is opened on a thread of its own, as that takes
/// long enough to hold up a frame; the thread sleeps without a timer while the device is closed.
class sound_thread final : public audio_output {
public:
    sound_thread(sound_device_maker make, std::chrono::milliseconds silence);

    void create_channels(int count) override;
    bool is_playing(int channel) const override;
    void play(int channel, const std::filesystem::path& clip) override;
    void close_when_done() override;

    /// The device tells of a clip that has ended, from any thread but while it is not called.
    void ended(int channel);

private:
    void run(const std::stop_token& stop);
    /// Called with the lock held.
    bool any_playing() const;
    void play_on_device(std::vector<std::pair<int, std::filesystem::path>> clips);

    const std::chrono::milliseconds silence_;
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::vector<bool> playing_;
    std::vector<std::pair<int, std::filesystem::path>> asked_;
    bool close_when_done_ = false;
    // Only the sound thread touches these.
    std::unique_ptr<sound_device> device_;
    bool open_ = false;
    // Last, so that it starts once the rest is made, and is stopped and joined before the rest goes.
    std::jthread thread_;
};

}  // namespace we

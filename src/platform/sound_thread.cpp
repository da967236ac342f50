/*
 * Callers on other threads mark a channel busy and queue its clip under one mutex, then wake the
 * sound thread, which alone works the device. That thread takes the queued clips in batches, opens
 * the device when it is closed, and closes it once no channel has been busy for the set silence.
 * Ended and failed clips both come back through the same call, which frees the channel and wakes
 * the loop.
 */
#include "platform/sound_thread.h"

#include <pthread.h>

#include <algorithm>

#include "platform/thread_names.h"

namespace we {

sound_thread::sound_thread(sound_device_maker make, std::chrono::milliseconds silence)
    : silence_(silence), thread_([this, make = std::move(make)](const std::stop_token& stop) {
          pthread_setname_np(pthread_self(), thread_names::sound);
          device_ = make(*this);
          run(stop);
          device_.reset();  // the device is called on this thread alone, its end too
      }) {}

// Frees every channel, and a negative count leaves none. The device learns the number only when it
// is next opened.
void sound_thread::create_channels(int count) {
    const std::scoped_lock lock(mutex_);
    playing_.assign(static_cast<std::size_t>(std::max(count, 0)), false);
}

bool sound_thread::is_playing(int channel) const {
    const std::scoped_lock lock(mutex_);
    return channel >= 0 && static_cast<std::size_t>(channel) < playing_.size() && playing_[channel];
}

void sound_thread::play(int channel, const std::filesystem::path& clip) {
    {
        const std::scoped_lock lock(mutex_);
        if (channel < 0 || static_cast<std::size_t>(channel) >= playing_.size() || playing_[channel]) return;
        // Busy from the moment it is asked for, so that the next clip takes another channel.
        playing_[channel] = true;
        asked_.emplace_back(channel, clip);
        // A new clip calls off an early close that was asked for but not yet carried out.
        close_when_done_ = false;
    }
    changed_.notify_one();
}

void sound_thread::close_when_done() {
    {
        const std::scoped_lock lock(mutex_);
        close_when_done_ = true;
    }
    changed_.notify_one();
}

void sound_thread::ended(int channel) {
    {
        const std::scoped_lock lock(mutex_);
        // The range is checked again because the channels may have been made anew, and fewer,
        // since the clip began.
        if (channel >= 0 && static_cast<std::size_t>(channel) < playing_.size()) playing_[channel] = false;
    }
    changed_.notify_one();
}

bool sound_thread::any_playing() const {
    return std::ranges::find(playing_, true) != playing_.end();
}

// The device is called only with the lock released: it tells of ended clips from inside its own lock.
void sound_thread::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        if (!asked_.empty()) {
            // Takes the whole batch and leaves an empty queue, so clips asked for while the lock
            // is released wait for the next round.
            auto clips = std::exchange(asked_, {});
            lock.unlock();
            play_on_device(std::move(clips));
            lock.lock();
        } else if (!open_) {
            changed_.wait(lock, stop, [this] { return !asked_.empty(); });
        } else if (any_playing()) {
            changed_.wait(lock, stop, [this] { return !asked_.empty() || !any_playing(); });
        } else {
            if (!close_when_done_) {
                // With a silence of 1500 ms, a clip asked for after 1000 ends the wait early and
                // the device stays open.
                changed_.wait_for(lock, stop, silence_, [this] { return !asked_.empty() || close_when_done_; });
            }
            // A stop also ends the wait and falls through to the close, which clears open_ so that
            // the device is not closed again after the loop.
            if (!asked_.empty() || any_playing()) continue;
            close_when_done_ = false;
            lock.unlock();
            device_->close();
            open_ = false;
            lock.lock();
        }
    }
    lock.unlock();
    if (open_) device_->close();
}

void sound_thread::play_on_device(std::vector<std::pair<int, std::filesystem::path>> clips) {
    if (device_ && !open_) {
        int channel_count = 0;
        {
            const std::scoped_lock lock(mutex_);
            channel_count = static_cast<int>(playing_.size());
        }
        open_ = device_->open(channel_count);
    }
    for (const auto& [channel, clip] : clips) {
        // Without an open device each clip ends at once, or its channel would stay busy for good.
        // This takes the mutex, so the caller must not hold it.
        if (!open_ || !device_->play(channel, clip)) ended(channel);
    }
}

}  // namespace we

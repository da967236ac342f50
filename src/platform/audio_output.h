#pragma once

#include <filesystem>

namespace we {

/// A pool of channels, each playing one clip at a time at full volume.
class audio_output {
public:
    virtual ~audio_output() = default;

    virtual void create_channels(int count) = 0;
    virtual bool is_playing(int channel) const = 0;
    /// A clip that cannot be played is logged and stays silent.
    virtual void play(int channel, const std::filesystem::path& clip) = 0;
    /// Lets the device go once the clips playing have ended, rather than after a silence that waits for more.
    virtual void close_when_done() {}
};

}  // namespace we

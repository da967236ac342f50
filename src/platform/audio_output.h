#pragma once

#include <filesystem>

namespace we {

/// A pool of channels, each playing one clip at a time at full volume.
class audio_output {
public:
    virtual ~audio_output() = default;

    /// Does the slow part of starting, which is otherwise left to the first clip.
    virtual void prepare() {}
    virtual void create_channels(int count) = 0;
    virtual bool is_playing(int channel) const = 0;
    /// A clip that cannot be played is logged and stays silent.
    virtual void play(int channel, const std::filesystem::path& clip) = 0;
};

}  // namespace we

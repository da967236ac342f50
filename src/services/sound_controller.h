#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/audio_output.h"
#include "services/keys.h"
#include "services/settings.h"

namespace we {

class sound_controller {
public:
    sound_controller(audio_output& output, const key_catalogue& keys, const settings& options,
                     const std::filesystem::path& assets);

    /// Plays every clip of that name, unless sound is off. With all channels busy the sound is dropped.
    void play_a_sound(std::string_view sound_name);
    /// To be called when the sound switch has been turned: switched off, the device goes once what plays has ended.
    void sound_switched();

private:
    std::optional<int> idle_channel() const;

    audio_output& output_;
    const key_catalogue& keys_;
    std::vector<std::pair<std::string, std::filesystem::path>> sounds_;
    int number_of_channels_;
};

}  // namespace we

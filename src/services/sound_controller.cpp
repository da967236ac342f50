/*
 * Plays named sound clips on a fixed number of channels while the sound switch is on. The
 * constructor turns the settings' list into names and paths, and play_a_sound asks idle_channel
 * for a free channel for each clip that matches.
 */
#include "services/sound_controller.h"

#include "base/files.h"

namespace we {

sound_controller::sound_controller(audio_output& output, const key_catalogue& keys, const settings& options,
                                   const std::filesystem::path& assets)
    : output_(output), keys_(keys), number_of_channels_(options.number_of_channels) {
    for (const auto& [name, file] : options.sounds) sounds_.emplace_back(name, path_inside(assets / "sounds", file));
    if (number_of_channels_ > 0) output_.create_channels(number_of_channels_);
}

void sound_controller::play_a_sound(std::string_view sound_name) {
    if (!keys_.is_sound_on().get()) return;
    for (const auto& [name, clip] : sounds_) {
        if (name != sound_name) continue;
        // Searched anew for each clip, so a second clip of the same name does not take a channel
        // that already reports playing.
        if (const auto channel = idle_channel()) output_.play(*channel, clip);
    }
}

void sound_controller::sound_switched() {
    if (!keys_.is_sound_on().get()) output_.close_when_done();
}

std::optional<int> sound_controller::idle_channel() const {
    for (int channel = 0; channel < number_of_channels_; ++channel) {
        if (!output_.is_playing(channel)) return channel;
    }
    return std::nullopt;
}

}  // namespace we

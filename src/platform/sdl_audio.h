#pragma once

#include <memory>

#include "platform/audio_output.h"

namespace we {

/// Opens the sound device for the first clip, so that start-up never waits for it. Without a device, or without the
/// mixer library, the game is silent.
std::unique_ptr<audio_output> make_sdl_audio(const char* mixer_file = "libSDL2_mixer-2.0.so.0");

}  // namespace we

#pragma once

#include <chrono>
#include <memory>

#include "platform/audio_output.h"

namespace we {

/// The sound device is opened for a clip and closed after `silence` with none. Without a device, or without the
/// mixer library, the game is silent.
std::unique_ptr<audio_output> make_sdl_audio(const char* mixer_file = "libSDL2_mixer-2.0.so.0",
                                             std::chrono::milliseconds silence = std::chrono::milliseconds(1500));

}  // namespace we

#pragma once

#include <memory>

#include "platform/audio_output.h"

namespace we {

/// Opens the sound device for the first clip, so that start-up never waits for it. Without one the game is silent.
std::unique_ptr<audio_output> make_sdl_audio();

}  // namespace we

#pragma once

#include <functional>
#include <string>

#include "content/picture.h"
#include "engine/stage.h"

namespace we {

/// What a start that cannot go on tells in a window of its own, beside its line on stderr.
struct start_notice {
    std::string title;
    picture image;
    std::string message;  ///< what happened
    std::string file;     ///< the file or folder at fault; none if empty
    std::string problem;  ///< what is wrong with it; none if empty
    std::string advice;   ///< what the player can do
};

/// The notice, with an OK that calls `close`, as the back key does.
void build_start_notice(stage& scene, const start_notice& notice, std::function<void()> close);

}  // namespace we

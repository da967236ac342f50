/*
 * Drives the game by taps, and hands each frame to a callback that may draw it in the window.
 */
#include "windowed_game.h"

#include "engine/stage.h"
#include "services/game_services.h"

namespace we::bench {

windowed_game::windowed_game(const driver_options& options, std::function<void(windowed_game&)> after_frame)
    : pictures_(options.assets), game_(options) {
    game_.services().keys.rated().set(true);  // or the rating prompt would come by chance
    // The hook keeps `this`, so the object must stay at its address while frames run.
    game_.after_each_frame([this, after_frame] { after_frame(*this); });
}

bool windowed_game::draw() {
    return window_.present(game_.scene());
}

void windowed_game::press(std::initializer_list<std::string_view> targets) {
    for (const auto target : targets) {
        game_.tap(target);
        game_.settle();
    }
}

}  // namespace we::bench

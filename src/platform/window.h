#pragma once

#include <memory>
#include <vector>

#include "content/picture_table.h"
#include "engine/routine.h"
#include "platform/raster/bitmap.h"

namespace we {

class stage;

/// The game's resizable window. It opens whole inside the desktop's usable area and keeps the canvas's shape. It
/// carries the picture "game icon", the drawing that the installed menu entry shows.
class window {
public:
    /// The table must outlive it. Throws input_error when there is no display or a font is missing.
    explicit window(const picture_table& pictures);
    ~window();

    /// Feeds the mouse, one finger, the wheel and Escape (the back key) to the stage, waiting up to that long for
    /// the first event. False once the player has closed the window.
    bool handle_events(stage& scene, seconds longest_wait);
    /// Draws only if the stage has changed, the window was uncovered or resized, or the last frame was drawn in haste
    /// and can be sharpened. Tells whether it drew.
    bool present(stage& scene);
    /// Restores the window if it was minimised and asks the desktop to raise it and give it the keyboard.
    void bring_forward();
    /// Whether it is painting sprites on its worker, which a frame shows stretched or as drafts meanwhile.
    bool painting_in_background() const;
    /// Where in the last frame, in its own pixels, a sprite showed stretched or as a draft.
    const std::vector<pixel_rect>& blurred() const;

private:
    class state;
    std::unique_ptr<state> state_;
};

}  // namespace we

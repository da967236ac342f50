#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "content/picture_table.h"
#include "engine/paint.h"
#include "engine/routine.h"
#include "platform/raster/bitmap.h"
#include "platform/sdl/paint_worker.h"

namespace we {

class stage;

/// The game's resizable window. It opens whole inside the desktop's usable area and keeps the canvas's shape. It
/// carries the picture "game icon", the drawing that the installed menu entry shows.
class window {
public:
    /// The table must outlive it. Throws input_error when there is no display or a font is missing. The watch is
    /// told as its worker begins each sprite that it paints on its own.
    explicit window(const picture_table& pictures, paint_worker::begin_watch watch = {});
    ~window();

    /// Feeds the mouse, one finger, the wheel and Escape (the back key) to the stage, waiting up to that long for
    /// the first event. False once the player has closed the window.
    bool handle_events(stage& scene, seconds longest_wait);
    /// Waits up to that long, or with none until the player or `wake` does something, for an event, and leaves it to
    /// `handle_events`. While the display is kept awake it waits 25 s at the most, for SDL to keep it so.
    void wait_for_event(std::optional<seconds> longest_wait) const;
    /// From any thread: ends a `wait_for_event`.
    void wake() const;
    /// Draws only if the stage has changed, the window was uncovered or resized, or the last frame was drawn in haste
    /// and can be sharpened. Tells whether it drew.
    bool present(stage& scene);
    /// Restores the window if it was minimised and asks the desktop to raise it and give it the keyboard.
    void bring_forward();
    /// Waits until its worker has painted the sprites that the last frame showed stretched or as drafts.
    void wait_for_worker() const;
    /// Where in the last frame, in its own pixels, a sprite showed stretched or as a draft.
    const std::vector<pixel_rect>& blurred() const;
    /// How wide a text is on one line, in ems, in the fonts that the window draws it with. On the thread that presents.
    float width_in_ems(std::string_view text, font face) const;

private:
    class state;
    std::unique_ptr<state> state_;
};

}  // namespace we

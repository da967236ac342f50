#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"
#include "engine/node.h"
#include "engine/pointer.h"
#include "engine/scheduler.h"
#include "engine/tweener.h"

namespace we {

class component;

/// How wide a text is on one line, in ems, in a face.
using text_widths = std::function<float(std::string_view text, font face)>;

/// The scene and its time. It outlives its components.
class stage {
public:
    stage();
    ~stage();
    stage(const stage&) = delete;
    stage& operator=(const stage&) = delete;

    /// As large as the canvas.
    node root() const { return root_; }
    tweener& tweens() { return tweens_; }
    scheduler& routines() { return routines_; }
    /// Presses, drags and the wheel, in world coordinates.
    pointer& input() { return pointer_; }

    /// Runs every component's creation step, then the show handlers, then every start step.
    void begin();
    /// One frame: tweens, routines, frame handlers, coasting lists, layout.
    void update(seconds elapsed);
    /// Whether an animation that will end is still running.
    bool busy() const;
    /// How long until anything is due: a frame to draw, a tween, a coasting list, a routine or a component's timer.
    /// Nothing happens before then but by input, so a game at rest may sleep that long. None while nothing is due.
    std::optional<seconds> due_in() const;

    /// Whoever draws the stage measures its texts, with the fonts that draw them, for layouts that give a word the
    /// room it needs. Until then, a letter is taken to be three quarters of an em wide.
    void measure_texts_with(text_widths measure) { measure_ = std::move(measure); }
    float width_in_ems(std::string_view text, font face) const;

    void on_back_key(std::function<void()> handler) { back_handler_ = std::move(handler); }
    void press_back_key() const;

    /// Whether anything has been written since the last `draw`.
    bool needs_drawing() const { return changed_; }
    draw_list draw();

    // For the engine's own use.
    void mark_changed() { changed_ = true; }
    void request_layout() { layout_requested_ = true; }

private:
    friend class component;
    void lay_out();

    node root_;
    scheduler routines_;
    tweener tweens_{routines_};
    pointer pointer_{root_};
    std::vector<component*> components_;
    std::function<void()> back_handler_;
    text_widths measure_;
    bool begun_ = false;
    bool changed_ = true;
    bool layout_requested_ = false;
};

}  // namespace we

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/layout.h"
#include "engine/paint.h"

namespace we {

struct node_data;
class stage;

/// A weak handle to an object of the scene; pass it by value. It tests false when it is empty or its object is
/// destroyed, and then ignores writes and answers reads with defaults. Setters return the handle, so they chain.
class node {
public:
    node() = default;
    explicit node(std::shared_ptr<node_data> data) : data_(std::move(data)) {}

    explicit operator bool() const { return data() != nullptr; }
    bool operator==(const node&) const = default;

    // The tree. Later siblings are drawn over earlier ones.

    /// A new last child: visible, 100 by 100, anchored and pivoted at the centre.
    node add_child(std::string_view name) const;
    /// A deep copy without handlers as the last child of `parent`, with the same local placement and visibility.
    node copy_to(node parent) const;
    void destroy() const;
    void destroy_children() const;
    /// Becomes the last child of `parent`, keeping its local placement.
    node set_parent(node parent) const;
    node set_sibling_index(int index) const;
    node bring_to_front() const;
    node set_name(std::string_view name) const;

    const std::string& name() const;
    /// The names from below the root down to this object, joined by "/".
    std::string path() const;
    node parent() const;
    std::vector<node> children() const;
    int child_count() const;
    /// The first direct child of that name, hidden or not; "panel/message" goes down two steps. One that is not there
    /// is a fault of the caller, logged as such; on a dead handle it is not looked for.
    node child(std::string_view name) const;
    /// As `child`, for one that may be absent.
    node find_child(std::string_view name) const;
    /// Whether `other` is this object or lies below it.
    bool contains(node other) const;

    // Showing. Components hear of a change before the call returns.

    node set_visible(bool visible) const;
    node show() const { return set_visible(true); }
    node hide() const { return set_visible(false); }
    /// Its own switch.
    bool visible() const;
    /// Visible, and so are all its parents.
    bool shown() const;

    // Placement. A write takes a property over from any tween that is changing it.

    /// Fractions of the parent's rectangle, from its bottom left. Anchors apart stretch the object with its parent.
    node set_anchors(vec2 min, vec2 max) const;
    node set_anchor(vec2 point) const { return set_anchors(point, point); }
    /// The fraction of its own rectangle that its position names, and around which it scales and turns.
    node set_pivot(vec2 pivot) const;
    node set_size(vec2 size) const;
    /// Stretches over the parent, leaving a margin on the sides and one at the top and bottom.
    node fill_parent(vec2 margin = vec2{0}) const;
    /// The pivot's offset from the anchors.
    node set_anchored_position(vec2 position) const;
    /// The pivot's offset from the parent's pivot.
    node set_local_position(vec2 position) const;
    node set_world_position(vec2 position) const;
    node set_scale(vec2 scale) const;
    node set_scale(float scale) const { return set_scale(vec2{scale}); }
    /// Degrees, anticlockwise.
    node set_rotation(float degrees) const;

    vec2 size() const;
    vec2 anchored_position() const;
    vec2 local_position() const;
    vec2 world_position() const;
    vec2 scale() const;
    float rotation() const;
    /// Its rectangle around its pivot.
    rect local_rect() const;
    rect world_rect() const;
    transform to_world() const;

    // What it shows, in drawing order: box, picture, text, children, outline.

    node set_box(const box& look) const;
    node set_fill(color fill) const;
    node set_image(const image& look) const;
    node set_picture(const picture& source) const;
    node set_tint(color tint) const;
    node set_label(const label& look) const;
    node set_text(std::string_view text) const;
    node set_text_color(color ink) const;
    node set_font(font face) const;
    node set_max_text_size(float size) const;
    node set_outline(const outline& look) const;
    node enable_outline(bool enabled) const;
    /// Of the object and everything below it. A transparent object still takes taps.
    node set_opacity(float opacity) const;
    /// Cuts off whatever its children draw outside it, and their taps there.
    node set_clips(bool clips) const;

    /// A transparent box if it has none.
    box box_look() const;
    const image& image_look() const;
    const label& label_look() const;
    const picture& shown_picture() const { return image_look().source; }
    const std::string& text() const { return label_look().text; }
    bool outlined() const;
    float opacity() const;

    // Taps. One goes to the topmost object that has a handler, is solid or scrolls; all others let it through.

    /// Replaces the handler. The handler may destroy its own object.
    node on_tap(std::function<void()> handler) const;
    /// Swallows taps without needing a handler.
    node set_solid(bool solid) const;
    /// Lets no tap reach what lies under it, anywhere and at any scale, even zero.
    node set_modal(bool modal) const;
    /// Off, handlers at and below this object stay silent, but their objects still swallow taps.
    node set_interactable(bool interactable) const;
    /// Off, taps pass through this object and everything below it.
    node set_blocks_taps(bool blocks) const;
    /// Has a handler, and neither it nor a parent has interaction switched off.
    bool tappable() const;

    // Automatic layout runs before a frame is drawn and between any two steps of a routine.

    /// Sets the rule and switches it on.
    node set_layout(const layout& rule) const;
    /// Off, the children stay where they are.
    node enable_layout(bool enabled) const;
    /// Runs the layout from the right, or again from the left: for languages that read right to left.
    node set_layout_right_to_left(bool right_to_left) const;
    /// Arranges the children at once, whether the layout is on or not.
    node lay_out_now() const;

    /// Makes this a clipped list that drags and the wheel scroll up and down, and returns its new child `content_name`.
    /// That child hangs from the top edge at the list's width: give it its height and fill it. Its anchored y is how
    /// far the list is scrolled; writing it stops a coasting list.
    node make_scroll_list(std::string_view content_name) const;
    /// The content of a list made by `make_scroll_list`.
    node scroll_content() const;

    /// For the engine's own use: null unless the object lives.
    node_data* data() const;

private:
    std::shared_ptr<node_data> data_;
};

}  // namespace we

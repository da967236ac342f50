#pragma once

#include <array>

#include "engine/node.h"

// The inside of an object. Only the engine includes this.
namespace we {

class visibility_watcher;

enum class tweened : int { x, y, scale, rotation, opacity, punch_position, punch_rotation, count };

/// What a copy takes over.
struct node_state {
    std::string name;
    bool visible = true;

    vec2 anchor_min{0.5f};
    vec2 anchor_max{0.5f};
    vec2 pivot{0.5f};
    vec2 anchored_position{0};
    vec2 size_beyond_anchors{100};
    vec2 scale{1};
    float rotation = 0;

    std::optional<box> box_look;
    image image_look;
    label label_look;
    outline outline_look;
    float opacity = 1;
    bool clips = false;

    bool solid = false;
    bool modal = false;
    bool interactable = true;
    bool blocks_taps = true;
    bool scrolls = false;  ///< its first child is the content

    std::optional<layout> layout_rule;
    bool layout_enabled = false;
};

struct node_data : node_state, std::enable_shared_from_this<node_data> {
    explicit node_data(stage& its_stage) : home(&its_stage) {}

    vec2 size() const;
    rect local_rect() const;
    /// The local position that an anchored position of zero stands for.
    vec2 anchor_origin() const;
    transform to_parent() const;
    transform parent_to_world() const;
    /// Under a parent scaled to nothing every position is the same place, so the present one is returned.
    vec2 anchored_position_at(vec2 world_position) const;

    unsigned& writes(tweened property) { return write_counts[static_cast<std::size_t>(property)]; }
    /// Its children need arranging, if it has a layout.
    void disturb_layout();

    stage* home;  ///< null once destroyed
    node_data* parent = nullptr;
    std::vector<std::shared_ptr<node_data>> children;
    std::function<void()> tap_handler;
    std::vector<std::weak_ptr<visibility_watcher*>> watchers;

    std::array<unsigned, static_cast<std::size_t>(tweened::count)> write_counts{};
    vec2 punch_offset{0};
    float punch_angle = 0;
    /// Its size when its children were last arranged; nothing while they are due again.
    std::optional<vec2> arranged_at_size;
};

/// Tells the stage that the object is about to look different, and returns it if it lives.
node_data* edit(const node& object);

/// Sets a field; setting what it already holds costs no redraw.
template <class Value>
node assign(const node& object, auto field_of, const Value& value) {
    if (auto* data = object.data(); data && !(field_of(*data) == value)) field_of(*edit(object)) = value;
    return object;
}

}  // namespace we

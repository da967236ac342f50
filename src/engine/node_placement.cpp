#include <cmath>

#include "engine/node_data.h"
#include "engine/stage.h"

namespace we {
namespace {

/// For changes to an object's rectangle, which its own layout and its parent's must follow.
node reshape(const node& object, auto change) {
    if (auto* data = edit(object)) {
        change(*data);
        data->home->request_layout();
        if (data->parent) data->parent->disturb_layout();
    }
    return object;
}

}  // namespace

vec2 node_data::size() const {
    if (!parent || anchor_min == anchor_max) return size_beyond_anchors;
    return size_beyond_anchors + parent->size() * (anchor_max - anchor_min);
}

rect node_data::local_rect() const {
    const vec2 extent = size();
    return {-pivot * extent, (1.f - pivot) * extent};
}

vec2 node_data::anchor_origin() const {
    if (!parent) return vec2{0};
    const vec2 from_parent_pivot = anchor_min + (anchor_max - anchor_min) * pivot - parent->pivot;
    return from_parent_pivot == vec2{0} ? vec2{0} : parent->size() * from_parent_pivot;
}

transform node_data::to_parent() const {
    return transform::of(anchor_origin() + anchored_position, rotation, scale);
}

transform node_data::parent_to_world() const {
    return parent ? parent->parent_to_world() * parent->to_parent() : transform{};
}

vec2 node_data::anchored_position_at(vec2 world_position) const {
    const auto from_world = parent_to_world().inverse();
    return from_world ? (*from_world)(world_position)-anchor_origin() : anchored_position;
}

node node::set_anchors(vec2 min, vec2 max) const {
    return reshape(*this, [&](node_data& object) {
        object.anchor_min = min;
        object.anchor_max = max;
    });
}

node node::set_pivot(vec2 pivot) const {
    return reshape(*this, [&](node_data& object) { object.pivot = pivot; });
}

node node::set_size(vec2 size) const {
    if (size == this->size()) return *this;
    return reshape(*this, [&](node_data& object) {
        object.size_beyond_anchors = vec2{0};
        object.size_beyond_anchors = size - object.size();
    });
}

node node::fill_parent(vec2 margin) const {
    set_anchors(vec2{0}, vec2{1}).set_anchored_position(vec2{0});
    return reshape(*this, [&](node_data& object) { object.size_beyond_anchors = margin * -2.f; });
}

node node::set_anchored_position(vec2 position) const {
    if (!*this) return *this;
    // Moving along one axis leaves the other to its tween.
    constexpr float rounding = 0.01f;
    const bool moves_x = std::abs(position.x - data_->anchored_position.x) > rounding;
    const bool moves_y = std::abs(position.y - data_->anchored_position.y) > rounding;
    if (moves_x || !moves_y) ++data_->writes(tweened::x);
    if (moves_y || !moves_x) ++data_->writes(tweened::y);
    return assign(*this, std::mem_fn(&node_data::anchored_position), position);
}

node node::set_local_position(vec2 position) const {
    return *this ? set_anchored_position(position - data_->anchor_origin()) : *this;
}

node node::set_world_position(vec2 position) const {
    return *this ? set_anchored_position(data_->anchored_position_at(position)) : *this;
}

node node::set_scale(vec2 scale) const {
    if (*this) ++data_->writes(tweened::scale);
    return assign(*this, std::mem_fn(&node_data::scale), scale);
}

node node::set_rotation(float degrees) const {
    if (*this) ++data_->writes(tweened::rotation);
    return assign(*this, std::mem_fn(&node_data::rotation), degrees);
}

vec2 node::size() const {
    return *this ? data_->size() : vec2{0};
}
vec2 node::anchored_position() const {
    return *this ? data_->anchored_position : vec2{0};
}
vec2 node::local_position() const {
    return *this ? data_->to_parent().origin : vec2{0};
}
vec2 node::world_position() const {
    return to_world().origin;
}
vec2 node::scale() const {
    return *this ? data_->scale : vec2{1};
}
float node::rotation() const {
    return *this ? data_->rotation : 0;
}
rect node::local_rect() const {
    return *this ? data_->local_rect() : rect{};
}
rect node::world_rect() const {
    return to_world()(local_rect());
}
transform node::to_world() const {
    return *this ? data_->parent_to_world() * data_->to_parent() : transform{};
}

node node::set_layout(const layout& rule) const {
    if (*this) data_->layout_rule = rule;
    return enable_layout(true);
}

node node::enable_layout(bool enabled) const {
    if (!*this) return *this;
    data_->layout_enabled = enabled && data_->layout_rule;
    data_->disturb_layout();
    return *this;
}

node node::set_layout_right_to_left(bool right_to_left) const {
    if (!*this || !data_->layout_rule) return *this;
    std::visit([&](auto& rule) { rule.right_to_left = right_to_left; }, *data_->layout_rule);
    data_->disturb_layout();
    return *this;
}

node node::lay_out_now() const {
    if (!*this || !data_->layout_rule) return *this;
    arrange_children(*this, *data_->layout_rule);
    data_->arranged_at_size = size();
    return *this;
}

node node::make_scroll_list(std::string_view content_name) const {
    if (*this) data_->scrolls = true;
    const node content = set_clips(true).add_child(content_name).set_sibling_index(0);
    return content.set_anchors({0, 1}, {1, 1}).set_pivot({0.5f, 1}).set_size(size());
}

node node::scroll_content() const {
    return *this && data_->scrolls && !data_->children.empty() ? node(data_->children.front()) : node{};
}

}  // namespace we

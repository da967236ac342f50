#include "engine/node_data.h"

namespace we {
namespace {

/// Sets one member of the object's image, label or outline.
template <class Look, class Value>
node restyle(const node& object, Look node_state::*look, Value Look::*member, const Value& value) {
    return assign(
        object, [&](node_data& data) -> Value& { return data.*look.*member; }, value);
}

node set_switch(const node& object, bool node_state::*field, bool on) {
    if (auto* data = object.data()) data->*field = on;
    return object;
}

}  // namespace

node node::set_box(const box& look) const {
    return assign(*this, std::mem_fn(&node_data::box_look), look);
}
node node::set_image(const image& look) const {
    return assign(*this, std::mem_fn(&node_data::image_look), look);
}
node node::set_label(const label& look) const {
    return assign(*this, std::mem_fn(&node_data::label_look), look);
}
node node::set_outline(const outline& look) const {
    return assign(*this, std::mem_fn(&node_data::outline_look), look);
}
node node::set_clips(bool clips) const {
    return assign(*this, std::mem_fn(&node_data::clips), clips);
}

node node::set_fill(color fill) const {
    auto look = box_look();
    look.fill = fill;
    return set_box(look);
}

node node::set_picture(const picture& source) const {
    return restyle(*this, &node_state::image_look, &image::source, source);
}
node node::set_tint(color tint) const {
    return restyle(*this, &node_state::image_look, &image::tint, tint);
}
node node::set_text(std::string_view text) const {
    return restyle(*this, &node_state::label_look, &label::text, std::string(text));
}
node node::set_text_color(color ink) const {
    return restyle(*this, &node_state::label_look, &label::ink, ink);
}
node node::set_font(font face) const {
    return restyle(*this, &node_state::label_look, &label::face, face);
}
node node::set_max_text_size(float size) const {
    return restyle(*this, &node_state::label_look, &label::max_size, size);
}
node node::enable_outline(bool enabled) const {
    return restyle(*this, &node_state::outline_look, &outline::enabled, enabled);
}

node node::set_opacity(float opacity) const {
    if (*this) ++data_->writes(tweened::opacity);
    return assign(*this, std::mem_fn(&node_data::opacity), opacity);
}

box node::box_look() const {
    return *this && data_->box_look ? *data_->box_look : box{.fill = rgb(0xFFFFFF, 0)};
}

const image& node::image_look() const {
    static const image none;
    return *this ? data_->image_look : none;
}

const label& node::label_look() const {
    static const label none;
    return *this ? data_->label_look : none;
}

bool node::outlined() const {
    return *this && data_->outline_look.enabled;
}
float node::opacity() const {
    return *this ? data_->opacity : 0;
}

node node::on_tap(std::function<void()> handler) const {
    if (*this) data_->tap_handler = std::move(handler);
    return *this;
}

node node::set_solid(bool solid) const {
    return set_switch(*this, &node_state::solid, solid);
}

node node::set_modal(bool modal) const {
    return set_switch(*this, &node_state::modal, modal);
}
node node::set_interactable(bool interactable) const {
    return set_switch(*this, &node_state::interactable, interactable);
}
node node::set_blocks_taps(bool blocks) const {
    return set_switch(*this, &node_state::blocks_taps, blocks);
}

bool node::tappable() const {
    for (const auto* step = data(); step; step = step->parent) {
        if (!step->interactable) return false;
    }
    return *this && data_->tap_handler;
}

}  // namespace we

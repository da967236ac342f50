#include "play/frame_watch.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/stage.h"
#include "scene/style.h"

namespace we {
namespace {

/// Small, so that painting costs little; what is shown does not depend on the size.
const ivec2 frame_size = frame_size_for(300);
/// A dim fainter than this is as good as gone.
constexpr float faded = 0.25f;

rect covered_by(const draw_item& item) {
    return item.to_world(rect{-item.size / 2.0f, item.size / 2.0f});
}

bool covers_canvas(const draw_item& item) {
    return intersection(covered_by(item), canvas_rect()) == canvas_rect();
}

bool is_dim(const draw_item& item) {
    const auto* shape = std::get_if<box>(&item.paint);
    return shape && shape->fill == style::dimmer;
}

std::string describe(const decltype(draw_item::paint)& paint) {
    if (const auto* text = std::get_if<label>(&paint)) return fmt::format("the label \"{}\"", text->text);
    if (const auto* shown = std::get_if<image>(&paint)) return fmt::format("the picture \"{}\"", shown->source.name());
    return "a box";
}

/// The same text or picture, whatever its tint, which is applied as it is drawn.
bool same_content(const decltype(draw_item::paint)& shown, const decltype(draw_item::paint)& wanted) {
    const auto* text = std::get_if<label>(&shown);
    const auto* wanted_text = std::get_if<label>(&wanted);
    if (text && wanted_text) {
        return text->text == wanted_text->text && text->max_size == wanted_text->max_size &&
               text->face == wanted_text->face && text->align == wanted_text->align && text->wrap == wanted_text->wrap;
    }
    const auto* picture = std::get_if<image>(&shown);
    const auto* wanted_picture = std::get_if<image>(&wanted);
    return picture && wanted_picture && picture->source == wanted_picture->source &&
           picture->fill == wanted_picture->fill && picture->radius == wanted_picture->radius;
}

}  // namespace

frame_watch::frame_watch(driver& game, const std::filesystem::path& assets) : pictures_(assets) {
    game.after_each_frame([this, &game] { look(game.scene().draw()); });
}

void frame_watch::look(const draw_list& items) {
    ++frame_;
    sprites_.quads_for(items, frame_size);
    for (std::size_t at = 0; at < items.size(); ++at) {
        const auto& item = items[at];
        const auto& shown = sprites_.shown_keys().at(at);
        if (std::holds_alternative<box>(item.paint)) continue;
        if (!shown) {
            note(describe(item.paint) + " showed nothing");
        } else if (!same_content(shown->paint, item.paint) || shown->size != item.size) {
            note(describe(item.paint) + " showed " + describe(shown->paint));
        }
    }

    std::vector<float> dims;
    for (const auto& item : items) {
        if (!is_dim(item)) continue;
        if (item.opacity > 0.02f && !covers_canvas(item)) note("a dim covered only part of the screen");
        // A popup's dim is far larger than the screen; the enlarged picture's, which comes and goes at a tap, is not.
        if (covered_by(item).size().x > 2 * canvas_size.x) dims.push_back(item.opacity);
    }
    if (dims.size() < last_dims_.size() && std::ranges::min(last_dims_) > faded) {
        note(fmt::format("a dim vanished at opacity {:.2f}", std::ranges::min(last_dims_)));
    }
    last_dims_ = std::move(dims);
}

void frame_watch::note(const std::string& fault) {
    const bool known = std::ranges::any_of(faults, [&](const std::string& seen) { return seen.ends_with(fault); });
    if (!known) faults.push_back(fmt::format("frame {}: {}", frame_, fault));
}

}  // namespace we

#include "play/frame_watch.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "engine/stage.h"
#include "scene/style.h"

namespace we {
namespace {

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

bool is_box(const draw_item& item) {
    return std::holds_alternative<box>(item.paint);
}

std::string describe(const decltype(draw_item::paint)& paint) {
    if (const auto* text = std::get_if<label>(&paint)) return fmt::format("the label \"{}\"", text->text);
    if (const auto* shown = std::get_if<image>(&paint)) return fmt::format("the picture \"{}\"", shown->source.name());
    return "a box";
}

/// What a place shows, as the topmost text or picture over it, or else the topmost box.
std::string describe_at(const draw_list& items, vec2 place) {
    const draw_item* topmost = nullptr;
    for (const auto& item : items | std::views::reverse) {
        if (!(item.opacity > 0 && covered_by(item).contains(place) && item.clip.contains(place))) continue;
        if (!is_box(item)) return describe(item.paint);
        if (!topmost) topmost = &item;
    }
    return topmost ? "a box" : "the black beyond everything";
}

}  // namespace

frame_watch::frame_watch(driver& game, const std::filesystem::path& assets) : pictures_(assets) {
    game.after_each_frame([this, &game] { look(game.scene().draw()); });
}

void frame_watch::look(const draw_list& items) {
    ++frame_;
    auto quads = sprites_.quads_for(items, frame_size);
    if (plant) quads = plant(items, std::move(quads));
    shown_.draw(std::move(quads));
    for (const vec2 place : judge_.differing_cells(items, shown_.frame())) {
        note(describe_at(items, place) + " did not show as it is");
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

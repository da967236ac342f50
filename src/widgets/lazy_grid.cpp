/*
 * Keeps nodes just for the items in rows near the viewport. `reset` sizes the content for the full
 * count and leaves it empty; `follow_scroll`, called each frame and by `scroll_to`, then destroys
 * the items that left the range and makes those that entered it. `items_` maps numbers to the
 * existing nodes, and the selection is kept as a number so that it outlives them.
 */
#include "widgets/lazy_grid.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace we {
namespace {

constexpr float first_row_depth = 200;
constexpr float bottom_margin = 50;
constexpr float reach_above = 400;
/// A row that is scrolled to leaves this much of the row before it in sight.
constexpr float glimpse = 100;

int row_of(int number) {
    return (number - 1) / lazy_grid::columns;
}

float height_of(int rows) {
    return static_cast<float>(rows) * lazy_grid::pitch;
}

vec2 position_of(int number, bool right_to_left) {
    // Items 1, 2 and 3 stand at -350, 0 and 350, or the other way round from right to left.
    const float x = static_cast<float>((number - 1) % lazy_grid::columns - 1) * lazy_grid::pitch;
    return {right_to_left ? -x : x, -first_row_depth - height_of(row_of(number))};
}

void mark(node item, bool selected) {
    // Items that show more than their outline when selected have a "selected" group.
    item.enable_outline(selected).find_child("selected").set_visible(selected);
}

}  // namespace

lazy_grid::lazy_grid(node list, node item_template, float reach)
    : component(list), item_template_(item_template), reach_(reach) {}

void lazy_grid::reset(contents fresh) {
    contents_ = std::move(fresh);
    items_.clear();
    selected_ = 0;
    // Without this a list that was already at the top would look unchanged, and `follow_scroll`
    // would make no items.
    followed_scroll_.reset();
    const int rows = contents_.count > 0 ? row_of(contents_.count) + 1 : 0;
    content().destroy_children();
    content().set_size({object().size().x, height_of(rows) + bottom_margin}).set_anchored_position({0, 0});
}

void lazy_grid::scroll_to(int number) {
    const float furthest = std::max(0.f, content().size().y - object().size().y);
    content().set_anchored_position({0, std::clamp(height_of(row_of(number)) - glimpse, 0.f, furthest)});
    follow_scroll();
}

void lazy_grid::select(int number) {
    mark(item(selected_), false);
    selected_ = number;
    // An item that does not exist yet gets its mark in `create_item`.
    mark(item(selected_), true);
}

node lazy_grid::item(int number) const {
    const auto found = items_.find(number);
    return found == items_.end() ? node{} : found->second;
}

void lazy_grid::on_frame(seconds /*elapsed*/) {
    follow_scroll();
}

void lazy_grid::follow_scroll() {
    const float scroll = content().anchored_position().y;
    if (followed_scroll_ == scroll) return;
    followed_scroll_ = scroll;

    const float top_row = (scroll - first_row_depth - reach_above) / pitch;
    const float bottom_row = (scroll - first_row_depth + reach_) / pitch;
    // The first row strictly below the upper limit. At a scroll of 1500 with a reach of 2000 the
    // limits are rows 2.57 and 9.43, so rows 3 to 9 exist, which are items 10 to 30.
    const int first = std::max(0, static_cast<int>(std::floor(top_row)) + 1) * columns + 1;
    const int last = std::min(contents_.count, static_cast<int>(std::ceil(bottom_row)) * columns);
    std::erase_if(items_, [&](const auto& entry) {
        const bool far_away = entry.first < first || entry.first > last;
        if (far_away) entry.second.destroy();
        return far_away;
    });
    for (int number = first; number <= last; ++number) {
        if (!items_.contains(number)) create_item(number);
    }
}

void lazy_grid::create_item(int number) {
    const node made = item_template_.copy_to(content()).set_name("item " + std::to_string(number)).show();
    made.set_anchor({0.5f, 1}).set_anchored_position(position_of(number, contents_.right_to_left));
    mark(made, number == selected_);
    made.on_tap([tapped = contents_.on_tap, number] { tapped(number); });
    // Stored before `fill` runs, so a `fill` that asks for `item(number)` finds it.
    items_[number] = made;
    contents_.fill(made, number);
}

}  // namespace we

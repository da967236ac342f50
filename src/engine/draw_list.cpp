/*
 * Flattens the object tree into a list of items to paint, back to front. The walk hands each child
 * its parent's transform, opacity and clip, and appends an object's own looks before its children
 * and its outline after them. Branches that cannot show are left out, and an opaque box over the
 * whole canvas discards what was listed before it.
 */
#include "engine/draw_list.h"

#include "engine/node_data.h"

namespace we {
namespace {

constexpr float faintest_opacity = 1.f / 255;
constexpr float pressed_shade = 0.92f;

/// Like the splash, under which the whole menu would otherwise be painted before the first frame.
bool hides_everything(const draw_item& item) {
    const auto* look = std::get_if<box>(&item.paint);
    // `covered()` gives the upright rectangle around a turned box, which is larger than the box
    // itself, so a turned one cannot qualify.
    if (!look || look->radius > 0 || look->edge > 0 || item.to_world.x_axis.y != 0) return false;
    const bool opaque = item.opacity == 1 && look->fill.a == 1 && look->bottom_fill.value_or(look->fill).a == 1;
    // The clip lies inside the canvas, so the sizes can match only if the whole canvas is covered.
    const rect covered = intersection(item.covered(), item.clip);
    return opaque && covered.size() == canvas_size;
}

struct list_maker {
    draw_list items;
    const node_data* pressed;

    void add(const node_data& object, const transform& parent_to_world, float opacity, rect clip) {
        opacity *= object.opacity;
        // Opacity multiplies down the tree: 0.05 inside 0.05 gives 0.0025, below 1/255, and the
        // whole branch is skipped.
        if (!object.visible || opacity < faintest_opacity) return;
        const vec2 position = object.anchor_origin() + object.anchored_position + object.punch_offset;
        const auto to_world =
            parent_to_world * transform::of(position, object.rotation + object.punch_angle, object.scale);
        // The children would be collapsed too, so they are skipped along with it.
        if (!to_world.inverse()) return;

        const rect area = object.local_rect();
        const auto paint = [&](const auto& look, float grown = 0) {
            const rect bounds{area.min - grown, area.max + grown};
            if (bounds.empty() || intersection(to_world(bounds), clip).empty()) return;
            // An item is centred on its own origin, while the local rectangle lies around the
            // pivot, hence the move to the area's centre.
            items.push_back({look, bounds.size(), to_world * transform{.origin = area.center()}, opacity, clip});
            if (hides_everything(items.back())) items.erase(items.begin(), items.end() - 1);
        };
        if (object.box_look) paint(shaded_box(object));
        if (object.image_look.source) paint(object.image_look);
        if (!object.label_look.text.empty()) paint(object.label_look);

        // Only the children get the tighter clip; the object's own looks, outline included, keep
        // the parent's.
        const rect inner_clip = object.clips ? intersection(clip, to_world(area)) : clip;
        for (const auto& child : object.children) add(*child, to_world, opacity, inner_clip);

        // With a width of 4 the rectangle grows by 2 on each side, so the line lies half inside
        // the rim and half outside.
        if (object.outline_look.enabled) paint(outline_box(object), object.outline_look.width / 2);
    }

    box shaded_box(const node_data& object) const {
        box look = *object.box_look;
        if (&object == pressed) look.fill = look.fill.darkened(pressed_shade);
        return look;
    }

    /// It straddles the rim.
    static box outline_box(const node_data& object) {
        const outline& look = object.outline_look;
        return {.fill = look.line.with_alpha(0),
                .radius = (object.box_look ? object.box_look->radius : 0) + look.width / 2,
                .border = look.width,
                .border_color = look.line};
    }
};

}  // namespace

draw_list make_draw_list(const node& root, const node& pressed) {
    // An empty or dead `pressed` handle gives null, which matches no object, so nothing is
    // darkened.
    list_maker maker{{}, pressed.data()};
    if (root) maker.add(*root.data(), {}, 1, canvas_rect());
    return std::move(maker.items);
}

bool is_background(const draw_item& item) {
    const auto* shown = std::get_if<image>(&item.paint);
    const rect covered = item.covered();
    const rect canvas = canvas_rect();
    // Neither opacity nor clip is considered, so a picture that is still fading in counts as well.
    return shown && shown->source && covered.min.x <= canvas.min.x + 1 && covered.min.y <= canvas.min.y + 1 &&
           covered.max.x >= canvas.max.x - 1 && covered.max.y >= canvas.max.y - 1;
}

}  // namespace we

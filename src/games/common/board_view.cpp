/*
 * Shows a board it only reads: `build` makes the tiles for a layout, and `refresh` sets them to
 * the board's state whenever that has changed. A part being added is drawn twice over: a copy pops
 * up in the overlay row while its real square looks empty, until the copy is gone. Shakes and
 * swells run in a routine scope of the view, which `build` stops before it replaces the tiles.
 */
#include "games/common/board_view.h"

#include "engine/component.h"
#include "games/common/animations.h"

namespace we {
namespace {

constexpr float shake_degrees = 20;
constexpr seconds shake_step = 0.2s;

// Goes by the colours, so an empty list leaves the tiles as they are; more colours than tiles
// throws.
void paint(const std::vector<node>& tiles, const std::vector<color>& colours) {
    for (std::size_t tile = 0; tile < colours.size(); ++tile) tiles.at(tile).set_fill(colours[tile]);
}

routine shudder(node part, bool was_free) {
    const vec2 punch{6, 12};
    // The first jolt ends at its peak, with its shrinking and punch unfinished. The second takes
    // over both properties, so the part goes on from there to the larger peak.
    if (was_free) co_await jolt(part, 1.1f, punch);
    co_await jolt(part, 1.2f, punch);
}

}  // namespace

// The board is held by reference and must outlive the view. The pointer and the routines read
// `objects_`, the first member, because the parameter has been moved from by then.
board_view::board_view(board_objects objects, const part_board& board)
    : objects_(std::move(objects)),
      board_(board),
      pointer_(objects_.parts_for_word_equation_fake),
      routines_(objects_.equation) {}

void board_view::build(board_layout layout) {
    routines_.stop_all();
    layout_ = std::move(layout);
    pointer_.clear();
    objects_.equation_fake_1.set_scale(mirroring(layout_.lettering.rtl)).destroy_children();

    equation_squares_ = build_squares(objects_.equation, layout_);
    arrivals_.assign(equation_squares_.size(), 0);
    filled_looks_.clear();
    // Taken after the squares are painted and before `refresh` may give empty ones another box, so
    // that a square can get its filled look back.
    for (const node& square : equation_squares_) filled_looks_.push_back(square.box_look());

    parts_button_ = build_part_grid(objects_.parts_for_word_equation, objects_.sample_square, board_.offered(),
                                    layout_.grid, layout_.lettering);
    paint(parts_button_, layout_.part_colours);
    objects_.make_room(layout_);
    refresh();
}

void board_view::refresh() const {
    const part_row row = board_.row();
    for (int slot = 0; slot < board_.slot_count(); ++slot) {
        // A slot whose part is still arriving is shown empty, or the part would appear under its
        // own growing copy.
        show_in_square(slot, arriving(slot) ? level_part{} : row[slot]);
        // Only some screens mark the next square to fill.
        equation_squares_[slot].find_child("last").set_visible(slot == board_.first_empty_slot());
    }
    for (int part = 0; part < board_.part_count(); ++part) {
        parts_button_[part].set_opacity(board_.use_of(part) == part_use::free ? 1 : layout_.used_opacity);
    }
}

void board_view::draw_row(node container, const board_layout& layout, const part_row& parts) const {
    const auto squares = build_squares(container, layout);
    // These squares are not kept, so `refresh` does not touch them. There must be a part for every
    // square, or `at` throws.
    for (std::size_t slot = 0; slot < squares.size(); ++slot) {
        show_part(squares[slot], parts.at(slot), layout.lettering.rtl);
    }
}

routine board_view::do_animation_for_add(int slot) {
    // The square must show the part before it is copied; the `refresh` below empties it again.
    show_in_square(slot, board_.row()[slot]);
    // The square may be in the middle of a wobble, and the copy should not keep that tilt.
    const node copy = equation_squares_[slot].copy_to(objects_.equation_fake_1).set_name("arriving").set_rotation(0);
    copy.find_child("last").hide();
    // A count and not a flag, since a slot can be filled again while an earlier copy is still
    // popping: it goes 1, 2, 1, 0, and the square stays empty until the last copy is done.
    ++arrivals_[slot];
    refresh();

    const vec2 rest = mirroring(layout_.lettering.rtl);
    co_await pop_up(copy, 0.2s, rest);
    --arrivals_[slot];
    copy.destroy();
    refresh();
}

void board_view::do_punch_rotation(int part) {
    routines_.start(wobble(parts_button_.at(part), shake_degrees, shake_step));
}

void board_view::do_punch_rotation_for_equation_square() {
    for (const node& square : equation_squares_) routines_.start(wobble(square, shake_degrees, shake_step));
}

void board_view::do_animation_for_part_in_down(int part) {
    routines_.start(swell(parts_button_.at(part), 1.15f, 0.2s));
}

void board_view::do_remove_for_part_in_down(int part, bool was_free) {
    routines_.start(shudder(parts_button_.at(part), was_free));
}

void board_view::guide_to(std::optional<int> part, std::optional<color> tint) {
    for (const node& square : equation_squares_) square.set_interactable(false);
    // An absent part equals no index, so without one every part stops taking taps.
    for (int each = 0; each < board_.part_count(); ++each) parts_button_[each].set_interactable(each == part);
    pointer_.point_at(part ? parts_button_[*part] : node{}, tint, layout_.lettering.rtl);
}

void board_view::first_animation_for_down(node from) const {
    // By the world position, since the marker may be a part of the sheet itself.
    const node panel = objects_.parts_for_word_equation.parent().set_world_position(from.world_position());
    // The line above puts the sheet at the marker on both axes; only the height is animated, so
    // the sheet keeps the marker's horizontal place.
    tweens_of(panel).move_local_y(panel, objects_.parts_for_word_equation_fake_for_width.local_position().y, 0.4s);
}

std::vector<node> board_view::build_squares(node container, const board_layout& layout) const {
    const auto squares =
        build_row(container, objects_.sample_square, objects_.sample_sign, layout.row, layout.signs, layout.lettering);
    paint(squares, layout.square_colours);
    return squares;
}

void board_view::show_in_square(int slot, const level_part& part) const {
    // A default-made part stands for an empty slot, which is also what `refresh` passes for an
    // arriving one.
    const bool empty = part == level_part{};
    const node square = equation_squares_[slot];
    show_part(square, part, layout_.lettering.rtl);
    square.set_box(empty ? objects_.empty_square.value_or(filled_looks_[slot]) : filled_looks_[slot]);
    square.set_opacity(empty ? layout_.empty_opacity : 1);
}

}  // namespace we

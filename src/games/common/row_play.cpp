/*
 * Turns taps and hints into moves on the board, shows them, and tells the owner when the row is
 * right. A move changes `board_` at once; land() then refreshes the view, waits for the part to
 * arrive and calls report_if_solved(). `reported_` keeps a row from being reported twice, and
 * begin() resets it. Landings and square pops run in `routines_`, which begin() and clear() stop
 * before they replace the board, while the entrance has a scope of its own and plays on.
 */
#include "games/common/row_play.h"

#include "games/common/animations.h"
#include "services/game_services.h"

namespace we {
namespace {

constexpr seconds star_step = 0.3s;

}  // namespace

// `objects` is moved into `view_`, so the two scopes take their node from the view. They must
// therefore stay declared after it.
row_play::row_play(game_services& services, board_objects objects, status_line& status, listener& owner)
    : services_(services),
      status_(status),
      owner_(owner),
      view_(std::move(objects), board_),
      routines_(view_.objects().equation),
      entrance_(view_.objects().equation) {}

void row_play::begin(part_board board, board_layout layout, row_rules rules) {
    // Comes first, because a land() still waiting for its part would otherwise resume on the new
    // board with a slot of the old one.
    routines_.stop_all();
    board_ = std::move(board);
    rules_ = rules;
    reported_ = false;
    view_.build(std::move(layout));
    for (int part = 0; part < board_.part_count(); ++part) {
        view_.parts_button()[part].on_tap([this, part] { part_button_click(part); });
    }
    for (int slot = 0; slot < board_.slot_count(); ++slot) {
        view_.equation_squares()[slot].on_tap([this, slot] { equation_square_button_click(slot); });
    }
    changed();
    // Restored hints can fill the whole row. No part lands then, so nothing else would report it.
    if (board_.solved()) routines_.start(resume_solved_row());
}

void row_play::clear() {
    routines_.stop_all();
    board_ = {};
    view_.build({});
}

void row_play::first_animation_for_equation() {
    entrance_.start(pop_up(view_.objects().equation.parent()));
}

bool row_play::hint_add() {
    if (reported_) return false;
    // Read before the hint alters the board. A full row that still takes a hint was showing as
    // wrong, and that text has to go.
    const bool was_wrong = board_.full();
    const auto slot = board_.hint_next_slot();
    if (!slot) return false;
    services_.sound.play_a_sound("hint");
    if (was_wrong) status_.show_instruction();
    routines_.start(land(*slot));
    return true;
}

bool row_play::hint_remove(int most_parts) {
    if (board_.wrong_parts().empty()) return false;
    services_.sound.play_a_sound("hint");
    for (int removed = 0; removed < most_parts; ++removed) {
        // Asked anew in each round, since a removal shortens the list. With `most_parts` at 3 and
        // two wrong parts, the third round finds none and stops.
        const auto candidates = board_.wrong_parts();
        if (candidates.empty()) break;
        const int part = services_.random.pick(candidates);
        // Must be read before remove() changes the part's use. A part taken out of the row leaves
        // a gap, so the row no longer counts as full and wrong.
        const bool was_free = board_.use_of(part) == part_use::free;
        if (!was_free) status_.show_instruction();
        board_.remove(part);
        view_.do_remove_for_part_in_down(part, was_free);
    }
    changed();
    return true;
}

routine row_play::celebrate(bool earn_coin) {
    // Each coin leaves as its square is at its largest.
    if (earn_coin) services_.flights.earn_1_coin_from_each(view_.equation_squares(), star_step);
    for (int slot = 0; slot < board_.slot_count(); ++slot) {
        routines_.start(do_animation_for_equation_square(view_.equation_squares()[slot]));
        co_await delay(star_step);
    }
    // The last square needs two steps, up and back, and the loop has waited for only one. Five
    // squares take 5 × 0.3 + 0.3 = 1.8 s.
    co_await delay(star_step);
}

node row_play::next_correct_tap() const {
    if (!open()) return {};
    // A misplaced part comes first: tapping it sends it back and frees its slot for the right one.
    // Without either kind of part the result is an empty handle.
    auto part = board_.misplaced_part();
    if (!part) part = board_.next_right_part();
    return part ? view_.parts_button()[*part] : node{};
}

void row_play::part_button_click(int part) {
    if (board_.use_of(part) == part_use::placed && !locked()) {
        services_.sound.play_a_sound("click 4");
        return take_back(*board_.slot_of(part));
    }
    // Hinted, answered and removed parts ignore taps. After the report a free part is ignored only
    // under `right_row_is_final`; otherwise it finds no empty slot and is refused below.
    if (board_.use_of(part) != part_use::free || (reported_ && rules_.right_row_is_final)) return;

    const auto slot = board_.first_empty_slot();
    if (!slot) return refuse(part);
    status_.show_instruction();
    if (!part_button_click_is_correct(part, *slot)) return refuse(part);
    services_.sound.play_a_sound("click 3");
    // The slot is taken before the animation starts, so a quick second tap already gets the next
    // one.
    board_.place(part, *slot);
    routines_.start(land(*slot));
}

void row_play::equation_square_button_click(int slot) {
    const auto part = board_.part_in(slot);
    if (locked() || (part && board_.use_of(*part) == part_use::hinted)) return;
    // A part still on its way has not reached the square, so the tap is treated like one on an
    // empty square. Where such taps count, take_back() copes with a slot that holds nothing.
    const bool looks_empty = !part || view_.arriving(slot);
    if (looks_empty && !rules_.empty_squares_take_taps) return;
    services_.sound.play_a_sound("click 3");
    take_back(slot);
}

bool row_play::part_button_click_is_correct(int part, int slot) const {
    if (rules_.fit == fit_rule::any_part) return true;
    if (rules_.fit == fit_rule::by_kind) return board_.is_of_kind_for(part, slot);
    // A picture that is used twice has only one colour, and must still fit both of its slots.
    return view_.layout().part_colours[part] == view_.layout().square_colours[slot] ||
           board_.offered()[part] == board_.solution()[slot];
}

void row_play::refuse(int part) {
    services_.sound.play_a_sound("wrong");
    view_.do_punch_rotation(part);
}

void row_play::take_back(int slot) {
    if (const auto part = board_.take_back(slot)) view_.do_animation_for_part_in_down(*part);
    status_.show_instruction();
    changed();
}

// Expects `board_` to be altered already, so that the view, the pointer and the owner all see the
// new row.
void row_play::changed() {
    view_.refresh();
    if (rules_.guided) view_.guide_to(board_.next_right_part(), rules_.pointer_tint);
    owner_.row_changed();
}

void row_play::report_if_solved() {
    if (reported_ || !board_.solved()) return;
    // Set before the call: an owner that calls begin() from row_solved() would otherwise have its
    // new row marked as reported.
    reported_ = true;
    owner_.row_solved();
}

routine row_play::land(int slot) {
    // Judged as the part sets out. The text changes at once, but the sound and the shake wait
    // until the part has arrived.
    const bool is_wrong = board_.full() && !board_.solved();
    if (is_wrong) status_.show_wrong();
    changed();
    co_await view_.do_animation_for_add(slot);
    // The second tile of a hint may have put the row right meanwhile.
    if (is_wrong && !board_.solved()) {
        services_.sound.play_a_sound("wrong");
        view_.do_punch_rotation_for_equation_square();
    }
    // Tests the board again, because a part may have been taken back during the animation.
    report_if_solved();
}

routine row_play::resume_solved_row() {
    co_await delay(0.4s);
    report_if_solved();
}

routine row_play::do_animation_for_equation_square(node square) {
    auto& tweens = tweens_of(square);
    // Both scales derive from the resting one, so a mirrored square keeps its sign: {-1, 1} swells
    // to {-1.25, 1.25} and does not flip over.
    const vec2 rest = mirroring(view_.layout().lettering.rtl);
    const vec2 swollen = rest * 1.25f;
    services_.sound.play_a_sound("star");
    co_await tweens.scale(square, swollen, star_step);
    co_await tweens.scale(square, rest, star_step);
}

}  // namespace we

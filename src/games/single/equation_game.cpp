/*
 * Runs a screen on which one equation is solved, with a profile supplying whatever differs between
 * such screens. on_show() loads a level, builds its board, restores the hints given earlier and
 * hands the board to play_, which holds the row from then on. The profile's functions all receive
 * game_, the shared record of the level, its name, the date, the playing time and whether the
 * player is guided. Hints go through play_ and are stored as soon as they take effect.
 * do_level_finishing() records a win, celebrates it and lets the profile conclude.
 */
#include "games/single/equation_game.h"

#include "base/log.h"
#include "games/common/animations.h"
#include "games/common/rate_prompt.h"
#include "services/game_services.h"

namespace we {
namespace {

/// Only a row of one square would be larger, and would not fit between the titles and the parts.
constexpr float largest_square = 420;
constexpr float back_up_grid_height = 900;

}  // namespace

// The parameter objects is moved from here, so the later members and the body must read objects_
// instead.
equation_game::equation_game(game_services& services, node object, const equation_profile& profile,
                             equation_objects objects)
    : component(object),
      services_(services),
      profile_(profile),
      objects_(std::move(objects)),
      status_(object, objects_.status),
      play_(services, objects_.board, status_, *this),
      hints_(services, object, objects_.hints),
      dialogs_(services, object),
      game_{services, objects_, play_, status_},
      reward_(services) {
    services.context.games.add(*this);
    objects_.hints.hint_button_add.on_tap([this] { show_hint_add_request(); });
    objects_.hints.hint_button_remove.on_tap([this] { show_hint_remove_request(); });
}

// Opening a level.

void equation_game::on_show() {
    play_.clear();
    // The date is taken once per showing, before the profile picks a level by it. A game that runs
    // past midnight thus keeps the keys of the day on which it was opened.
    game_.today = services_.device.local_time();
    game_.playing_time = 0;
    if (!load_level()) return start(give_up());

    objects_.titles.level_code.set_text(game_.asset_name);
    profile_.open(game_);
    // Has to stand between its neighbours: the daily profile's open() counts the day that
    // is_guided() reads, and begin_row() builds its rules from in_tutorial.
    game_.in_tutorial = profile_.is_guided(game_);
    begin_row();
    first_animation();
    start_ambient(show_rate_message(&services_, [this] { return play_.open() && profile_.rating_is_due(game_); }));
}

// Returns false if there is no path, if the level does not load or if the profile's form cannot
// play it. The level may then be null or unplayable, so on_show() goes no further with it.
bool equation_game::load_level() {
    const std::string path = profile_.pick_level(game_);
    if (path.empty()) {
        log_error("{} has no level to play in {}", objects_.screen.name(), services_.language.language());
        return false;
    }
    game_.asset_name = asset_name_of(path);
    game_.level__ = services_.levels.load(path);
    if (!game_.level__) return false;

    // Changes the level's texts in place, before the check below and before board_of() builds the
    // parts, so that both work with the same spelling.
    upper_case_texts(*game_.level__, profile_.yeh);
    const auto reason = reason_unplayable(*game_.level__, profile_.form);
    if (reason) log_error("level \"{}\" cannot be played on {}: {}", path, objects_.screen.name(), *reason);
    return !reason;
}

routine equation_game::give_up() {
    // Whatever is opening this screen has yet to hide itself.
    co_await next_frame();
    go_back();
}

// Works from the board it is given rather than from play_, because begin_row() needs the layout
// before play_ has the new board. The fixed form lays its parts out by the grid dimension stored
// in the level, within the height allowed for that many parts; the other forms use a pyramid,
// which is bounded by the width alone.
board_layout equation_game::layout_for(const part_board& board) const {
    const level_& level = *game_.level__;
    const float width = objects_.board.parts_for_word_equation_fake_for_width.size().x;
    const int parts = board.part_count();
    const vec2 grid_room{width, profile_.grid_height.for_parts(parts)};
    return {.row = equation_row(board.slot_count(), width, largest_square),
            .signs = signs_of(level, profile_.form),
            .grid = profile_.form == equation_form::fixed
                        ? column_grid(parts, level.dimension_of_grid_for_word_equation, grid_room)
                        : pyramid_grid(parts, width),
            .lettering = lettering_of(services_.language, level.rtl),
            .empty_opacity = profile_.empty_opacity};
}

// Made afresh at each call. A change of in_tutorial therefore has no effect on the row until
// play_.begin() is given new rules, as anti_tutorial() does.
row_rules equation_game::rules() const {
    return {.guided = game_.in_tutorial,
            .pointer_tint = profile_.pointer_tint,
            .fit = profile_.form == equation_form::fixed ? fit_rule::by_kind : fit_rule::any_part,
            .right_row_is_final = true};
}

// The order matters. Hints are restored into the local board before play_ receives it, and saving
// comes after, since it reads the board from play_. Saving at once also replaces stored lists that
// did not fit this level. The flag is cleared last, because the restoring step reads it; from then
// on, the next visit takes up the stored hints.
void equation_game::begin_row() {
    part_board board = board_of(*game_.level__, profile_.form);
    load_disabled_parts_in_down_and_up(board);
    play_.begin(board, layout_for(board), rules());
    save_disabled_parts_in_down_and_up();
    profile_.state_keys(game_).level_new_start().set(false);
}

void equation_game::first_animation() {
    hints_.open(remove_count());
    hints_.set_visible(!game_.in_tutorial);
    status_.open(game_.in_tutorial);
    play_.first_animation_for_equation();
    if (const node from = objects_.parts_for_word_equation_fake_2) play_.view().first_animation_for_down(from);
}

void equation_game::on_frame(seconds elapsed) {
    // Time spent while is_playing is off, such as after a pause through set_playing(), is left out
    // of the playing time; the hint bar is ticked regardless.
    if (hints_.is_playing) game_.playing_time += elapsed.count();
    hints_.tick(elapsed);
}

// What a scene may bind.

void equation_game::anti_tutorial() {
    if (!play_.open()) return;
    game_.in_tutorial = false;
    // Begins again with the same board and layout, so that nothing but the rules changes: the row
    // is no longer guided.
    play_.begin(play_.board(), play_.view().layout(), rules());
    hints_.set_visible(true);
}

void equation_game::make_parts_for_word_equation_back_up() {
    // Forms that use the pyramid do not depend on the level's grid dimension, so it is checked
    // here before a column grid is built from it. If it has a fault, the present grid stays.
    if (!play_.open() || fault_of_grid(*game_.level__)) return;
    const vec2 room{objects_.board.parts_for_word_equation_fake_for_width.size().x, back_up_grid_height};
    // Works on a copy and replaces the grid alone; row, signs and lettering stay as they were.
    board_layout layout = play_.view().layout();
    layout.grid = column_grid(play_.board().part_count(), game_.level__->dimension_of_grid_for_word_equation, room);
    play_.begin(play_.board(), std::move(layout), rules());
}

void equation_game::hint_button_add_() {
    start(swell(objects_.hints.hint_button_add, 1.1f, 0.2s));
}

void equation_game::hint_button_remove_() {
    start(swell(objects_.hints.hint_button_remove, 1.1f, 0.2s));
}

// Hints.

int equation_game::add_hint_price() const {
    return services_.remote.hint_add_coin_for_game;
}

int equation_game::remove_count() const {
    return services_.remote.*profile_.remove_squares_amount;
}

void equation_game::show_hint_add_request() {
    if (!play_.open()) return;
    const bool for_word = profile_.word_levels_have_own_hint_message && !is_picture_level(*game_.level__);
    dialogs_.show_hint_add_request(add_hint_price(),
                                   for_word ? add_hint_message::word_total : add_hint_message::word_equation,
                                   services_.remote.hint_with_ad);
}

void equation_game::show_hint_remove_request() {
    // With no wrong part left there is nothing to remove, so the player is not asked to pay for
    // it.
    if (!play_.open() || play_.board().wrong_parts().empty()) return;
    dialogs_.show_hint_remove_request(remove_count(), services_.remote.hint_with_ad);
}

// A right row takes no hint: it may be a later alternative, which either hint would break.

void equation_game::do_hint_add() {
    services_.keys.amount_of_add_hints(game_.asset_name).add(1);
    // hint_add() tells whether a hint was really given; if not, the hint clock keeps running and
    // nothing is saved.
    if (play_.open() && play_.hint_add()) hint_given();
}

void equation_game::do_hint_remove() {
    services_.keys.amount_of_remove_hints(game_.asset_name).add(1);
    if (play_.open() && play_.hint_remove(remove_count())) hint_given();
}

// Saves straight away, so that a player who leaves the level finds the hint still there on
// returning.
void equation_game::hint_given() {
    hints_.restart_clock();
    save_disabled_parts_in_down_and_up();
}

void equation_game::load_disabled_parts_in_down_and_up(part_board& board) const {
    const level_state_keys state = profile_.state_keys(game_);
    // The flag is set by a win, so a level that has been solved starts again without its old
    // hints.
    if (state.level_new_start().get()) return;
    const auto slots = state.answered_equation_parts_hinted().get();
    const auto parts = state.parts_in_down_hinted().get();
    // If either does not fit, the other may be of an earlier form of the level too.
    if (std::ssize(slots) == board.slot_count() && std::ssize(parts) == board.part_count()) {
        // Both lists must match the board in length: one with 3 slots and 8 parts accepts lists of
        // 3 and 8 entries, and with 3 and 7 it starts without hints.
        board.restore_hints(slots, parts);
    }
}

void equation_game::save_disabled_parts_in_down_and_up() const {
    const level_state_keys state = profile_.state_keys(game_);
    state.answered_equation_parts_hinted().set(play_.board().hinted_slots());
    state.parts_in_down_hinted().set(play_.board().hinted_parts());
}

// Solving.

void equation_game::row_changed() {
    // A solved row stays in sight on the daily screen, and takes no hint.
    hints_.set_add_available(play_.open());
    hints_.set_remove_available(play_.open() && !play_.board().wrong_parts().empty());
    if (profile_.form != equation_form::alternatives) return;
    // Remembers which alternative the row matches. A row without a match leaves the stored value
    // alone.
    if (const auto correct_equation = matching_alternative(*game_.level__, play_.board().row())) {
        services_.keys.solved_pic(game_.asset_name).set(*correct_equation);
    }
}

// The win is stored before the celebration, so leaving during it loses neither the record nor the
// fresh start of the next visit. The reward is booked early too, but conclude() runs only once the
// celebration is over. What raise() returns is held in a local until the routine ends, and so
// across the wait.
routine equation_game::do_level_finishing() {
    const auto blocked = services_.context.cover.raise();
    set_playing(false);
    profile_.state_keys(game_).level_new_start().set(true);
    reward_.book(profile_.record(game_));
    co_await play_.celebrate(false);
    profile_.conclude(game_, reward_);
}

}  // namespace we

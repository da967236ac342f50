/*
 * Runs a screen on which several equations are solved from one set of parts. on_show() loads the
 * level, restores `progress_` and gives one equation at a time to `play_`. do_level_finishing()
 * stores a solved row, celebrates it, puts it away, and then begins the next row or ends the
 * level. `progress_` outlasts the rows while the board in `play_` belongs to one, so hint_given()
 * has to copy each hint across before another row begins.
 */
#include "games/multiple/multiple_game.h"

#include "base/log.h"
#include "games/common/rate_prompt.h"
#include "services/game_services.h"
#include "widgets/list_transitions.h"

namespace we {
namespace {

constexpr int guided_equations = 2;
// Doubles as the level number at which `on_level_4` asks.
constexpr int levels_between_ratings = 4;

}  // namespace

// `objects` is moved from at once, so the later members read `objects_` and have to be declared
// after it.
multiple_game::multiple_game(game_services& services, node screen, const multiple_profile& profile,
                             multiple_objects objects)
    : component(screen),
      services_(services),
      profile_(profile),
      objects_(std::move(objects)),
      status_(screen, objects_.status),
      play_(services, objects_.board, status_, *this),
      hints_(services, screen, objects_.hints),
      dialogs_(services, screen),
      clue_(objects_.clue),
      reward_(services) {
    services.context.games.add(*this);
    bind_hint_buttons();
}

// Opening a level.

void multiple_game::on_show() {
    // Clears the previous visit first, so that nothing of it remains even if the new level fails
    // to load.
    play_.clear();
    objects_.places.equations.destroy_children();
    if (!load_level()) return start(give_up());

    progress_.load_disabled_parts_in_down_and_up(state_keys());
    show_heading();
    first_animation();
    const auto unsolved = progress_.first_unsolved();
    // All rows are stored as solved but the level was not yet forgotten, so there is nothing to
    // play and only the finish remains.
    if (!unsolved) return start(finish_restored_level());

    play_equation(*unsolved);
    // Follows play_equation(), because put_away() works with the view, which was emptied above and
    // is built again there.
    make_equations_in_first();
    start_ambient(show_rate_message(&services_, [this] { return rating_is_due(); }));
}

void multiple_game::on_hide() {
    reward_.show();
    if (profile_.hiding_closes_enlarged_clue) clue_.enlarged().hide();
}

bool multiple_game::load_level() {
    level__ = services_.levels.load(opened().asset_name);
    if (!level__) return false;
    // Must precede the line that builds `progress_`, which copies the parts and later compares
    // rows with them.
    upper_case_texts(*level__, profile_.yeh);
    progress_ = level_progress(*level__);
    if (layout().level_fits() && progress_.can_be_solved()) return true;
    log_error("level \"{}\" cannot be played on {}: it needs 1 to 5 equations, and their parts in up to 4 rows of 5",
              opened().asset_name, object().name());
    return false;
}

routine multiple_game::give_up() {
    // Whoever is opening this screen may yet hide the list.
    co_await next_frame();
    return_to_list();
}

void multiple_game::show_heading() const {
    const bool by_subject = profile_.titled_by_subject || opened().origin == level_origin::mode_list;
    const auto& name = by_subject ? level__->subject : services_.context.pack_name;
    objects_.titles.show(services_.language, level__->rtl, opened().level_number, name);
    objects_.titles.level_code.set_text(opened().asset_name);
    clue_.show(level__->main_image, profile_.clue, opened().kind);
}

void multiple_game::first_animation() {
    hints_.open(services_.remote.remove_squares_amount_for_game);
    // Dimming does not stop taps; the button's handler makes the same test again.
    objects_.hints.hint_button_pass.set_opacity(ending().is_frontier_level() ? 1 : hint_bar::dimmed);
    status_.open(ending().is_first_level());
    play_.first_animation_for_equation();
    const node from = profile_.parts_enter_from_tutorial_layer ? objects_.board.parts_for_word_equation_fake
                                                               : objects_.parts_for_word_equation_fake_2;
    // A screen may lack this node, and its parts then appear without an entrance.
    if (from) play_.view().first_animation_for_down(from);
}

void multiple_game::play_equation(int equation) {
    active_equation_ = equation;
    progress_.save_disabled_parts_in_down_and_up(state_keys(), equation);
    // Counts solved rows, not visits: with 0 or 1 solved the row is guided, and from 2 on the
    // hints are shown instead.
    const bool guided = progress_.get_answered_equations_amount() < guided_equations && tutorial_applies();
    hints_.set_visible(!guided);
    play_.begin(progress_.board_for(equation), layout().for_equation(equation),
                {.guided = guided,
                 .pointer_tint = profile_.pointer_tint,
                 .fit = profile_.fit,
                 .empty_squares_take_taps = is_jigsaw()});
}

void multiple_game::make_equations_in_first() const {
    // Restored rows are ranked in level order and placed without animation. Equations 0 and 2
    // solved get ranks 1 and 2.
    for (int rank = 1; const int equation : progress_.solved_equations()) put_away(equation, rank++, 0s);
}

void multiple_game::put_away(int equation, int rank, seconds duration) const {
    move_equation(objects_.places, rank, play_.view(), layout().for_equation(equation), progress_.parts_of(equation),
                  duration);
}

bool multiple_game::tutorial_applies() const {
    if (profile_.tutorial == tutorial_rule::never) return false;
    // With all packs unlocked, the rule for the first level falls through to the stored flag, as
    // do the remaining rules.
    if (profile_.tutorial == tutorial_rule::on_the_first_level && !services_.context.all_packs_unlocked) {
        return ending().is_first_level();
    }
    return tutorial_not_completed().get();
}

bool multiple_game::rating_is_due() const {
    const int level_number = opened().level_number;
    switch (profile_.rating) {
    case rating_rule::on_level_4:
        return level_number == levels_between_ratings && rating_is_due_by_time(services_);
    case rating_rule::every_fourth_level:
        // Asks on levels 4, 8, 12 and so on, if the time has come as well.
        return level_number % levels_between_ratings == 0 && rating_is_due_by_time(services_);
    case rating_rule::by_chance:
        // Passes a running count of levels played, not the number of this level.
        return rating_is_due_by_chance(services_, services_.ads.played_levels_for_rate);
    case rating_rule::never:
        break;
    }
    return false;
}

// Hints.

void multiple_game::bind_hint_buttons() {
    // Both names are references into members, so the handlers may keep using them after this
    // function returns. Local copies would dangle, because the handlers capture by reference.
    const auto& buttons = objects_.hints;
    const auto& remote = services_.remote;
    buttons.hint_button_add.on_tap([&] {
        if (!play_.open()) return;
        dialogs_.show_hint_add_request(add_hint_price(), profile_.add_message, remote.hint_with_ad_multiple);
    });
    buttons.hint_button_remove.on_tap([&] {
        // Tested before the request opens, so that the player is not offered a hint that would
        // find nothing to remove.
        if (!play_.open() || play_.board().wrong_parts().empty()) return;
        dialogs_.show_hint_remove_request(remote.remove_squares_amount_for_game, remote.hint_with_ad_multiple);
    });
    buttons.hint_button_pass.on_tap([&] {
        if (play_.open() && ending().is_frontier_level()) dialogs_.show_hint_pass_request(ending().pack_coins_due());
    });
    buttons.hint_button_change.on_tap([&] {
        if (!play_.open() || !other_row()) return;
        start(bounce(buttons.hint_button_change));
        do_hint_change_equation();
    });
}

std::optional<int> multiple_game::other_row() const {
    if (!is_jigsaw()) return progress_.get_another_equation_number_for_solve(active_equation_);
    // A jigsaw has no other row to go to. The change restarts the same one, which is worth
    // offering only once the player has placed something.
    return play_.board().has_placed_parts() ? std::optional{active_equation_} : std::nullopt;
}

void multiple_game::do_hint_change_equation() {
    // Throws if there is no other row, so callers test first. The new board is built from
    // `progress_`: hints stay in place, and parts placed by hand are dropped.
    play_equation(other_row().value());
    status_.show_instruction();
}

void multiple_game::shuffle_button_alpha() {
    hints_.set_change_available(other_row().has_value());
    hints_.set_remove_available(!play_.board().wrong_parts().empty());
}

int multiple_game::add_hint_price() const {
    return services_.remote.hint_add_coin_for_game_multiple;
}

void multiple_game::do_hint_add() {
    // Counts the request, whether or not the board can still take the hint.
    services_.keys.amount_of_add_hints(opened().asset_name).add(1);
    if (play_.hint_add()) hint_given();
}

void multiple_game::do_hint_add_all_tiles() {
    services_.keys.amount_of_add_hints(opened().asset_name).add(1);
    if (!play_.hint_add()) return;
    // A jigsaw gets a second tile at once. The result is ignored, since the first tile already
    // makes it a hint given.
    if (is_jigsaw()) play_.hint_add();
    hint_given();
}

void multiple_game::do_hint_remove() {
    services_.keys.amount_of_remove_hints(opened().asset_name).add(1);
    if (play_.hint_remove(services_.remote.remove_squares_amount_for_game)) hint_given();
}

void multiple_game::hint_given() {
    hints_.restart_clock();
    // Copied before it is stored, and before the buttons are updated, because the search for
    // another row looks at the hints in `progress_`.
    progress_.keep_hints(active_equation_, play_.board());
    progress_.save_disabled_parts_in_down_and_up(state_keys(), active_equation_);
    shuffle_button_alpha();
}

void multiple_game::do_hint_pass() {
    services_.keys.amount_of_pass_hints(opened().asset_name).add(1);
    // The last row may have become right since the request was opened, and then the level is
    // already ending by itself.
    if (!level_is_not_finishing()) return;
    services_.sound.play_a_sound("hint");
    ending().pass(object(), level__->no_ad);
}

// Solving and leaving.

bool multiple_game::level_is_not_finishing() const {
    // A solved row counts as soon as it is right, so this holds until the last row is.
    return progress_.first_unsolved().has_value();
}

routine multiple_game::do_level_finishing() {
    const part_row row = play_.board().row();
    // Looked up by its parts, since the row may answer another equation than the active one. This
    // and the rank must come before solve(): with one equation solved earlier, the rank is 2.
    const int equation = *progress_.get_answered_equation_index(row);
    const int rank = progress_.get_answered_equations_amount() + 1;
    // Held until the routine ends, so the cover stays up through the celebration and the change of
    // row.
    const auto blocked = services_.context.cover.raise();
    hints_.restart_clock();
    status_.show_correct(level__->correct_word_equations[equation].word);
    // The row, its coins and, with the last row, the level and its reward are stored in one commit, before the
    // celebration that shows them.
    progress_.solve(row);
    progress_.save_solved_equations(state_keys());
    // Precedes record_level(), because the claim depends on whether the level's reward had been
    // earned before this finish.
    const bool coins = claim_coins_of(equation);
    const auto unsolved = progress_.first_unsolved();
    if (!unsolved) reward_.book(record_level());
    co_await play_.celebrate(coins);

    // Needs the view that still holds the solved row, so it comes before play_equation() replaces
    // it.
    put_away(equation, rank, 0.5s);
    if (unsolved) {
        play_equation(*unsolved);
    } else {
        ending().reward_finish(object(), reward_, level__->no_ad);
    }
}

bool multiple_game::claim_coins_of(int equation) const {
    const stored_flag level_reward = ending().level_reward();
    const stored_flag paid = services_.keys.equation_is_answered(level_reward, equation);
    // Each equation pays once: its own flag stops a second payment when the level is restarted,
    // and an earned level reward stops them all.
    if (level_reward.get() || paid.get()) return false;
    paid.set(true);
    return true;
}

routine multiple_game::finish_restored_level() {
    const auto blocked = services_.context.cover.raise();
    co_await next_frame();
    // No row was played on this visit, so there is no celebration and no coin for an equation,
    // only the end of the level.
    reward_.book(record_level());
    ending().reward_finish(object(), reward_, level__->no_ad);
}

std::string_view multiple_game::record_level() const {
    tutorial_not_completed().set(false);
    // Changes the stored keys only. `progress_` still has no unsolved equation, so
    // level_is_not_finishing() stays false while the level ends.
    progress_.forget(state_keys());
    return ending().record_finish();
}

void multiple_game::go_back() {
    // With the clue enlarged, the first step back only closes it; the next one leaves the level.
    if (const node enlarged = clue_.enlarged()) {
        enlarged.hide();
    } else {
        return_to_list();
    }
}

void multiple_game::return_to_list() const {
    object().hide();
    opened().list_screen().show();
}

node multiple_game::next_correct_tap() const {
    // The enlarged clue has to be tapped away before the row can be played on.
    return clue_.enlarged() ? clue_.enlarged() : play_.next_correct_tap();
}

// What the level being played is known by.

const opened_level& multiple_game::opened() const {
    return services_.context.level;
}

multiple_layout multiple_game::layout() const {
    // Built anew for each call from the loaded level, so it may be called only after a load has
    // succeeded.
    return {profile_.style, *level__, objects_.board.parts_for_word_equation_fake_for_width.size().x,
            lettering_of(services_.language, level__->rtl), objects_.colours};
}

level_ending multiple_game::ending() const {
    return {services_, profile_.ending_for(opened().origin)};
}

level_state_keys multiple_game::state_keys() const {
    return services_.keys.state_of_asset(opened().asset_name);
}

stored_bool multiple_game::tutorial_not_completed() const {
    // The kind of pack goes into the key's name, so a name with a place for it gives each kind a
    // tutorial flag of its own.
    return services_.keys.tutorial_not_completed(fill_in(profile_.tutorial_name, {opened().kind}));
}

}  // namespace we

#pragma once

#include <memory>

#include "engine/component.h"
#include "games/common/hint_bar.h"
#include "games/common/level_titles.h"
#include "games/common/row_play.h"
#include "games/multiple/clue_view.h"
#include "games/multiple/level_progress.h"
#include "games/multiple/multiple_layout.h"
#include "games/multiple/solved_rows.h"
#include "services/keys.h"

namespace we {

struct multiple_objects {
    level_titles titles;
    status_texts status;
    board_objects board;
    solved_row_places places;
    hint_buttons hints;
    clue_objects clue;
    node parts_for_word_equation_fake_2;  ///< where the parts slide in from, on the screens where they do
    tile_colours colours;
};

/// A screen on which several equations, words or jigsaws are solved one at a time, in any order, from one set of parts.
class multiple_game final : public component, public game_screen, private row_play::listener {
public:
    multiple_game(game_services& services, node screen, const multiple_profile& profile, multiple_objects objects);

    bool showing() const override { return object().shown(); }
    void set_playing(bool is_playing) override { hints_.is_playing = is_playing; }
    int add_hint_price() const override;
    void do_hint_add() override;
    void do_hint_add_all_tiles() override;
    void do_hint_remove() override;
    void do_hint_pass() override;
    void go_back() override;
    node next_correct_tap() const override;

private:
    void on_show() override;
    void on_hide() override;
    void on_frame(seconds elapsed) override { hints_.tick(elapsed); }
    std::optional<seconds> due_in() const override { return hints_.due_in(); }
    void row_changed() override { shuffle_button_alpha(); }
    void row_solved() override { start(do_level_finishing()); }

    bool load_level();
    routine give_up();
    void show_heading() const;
    void first_animation();
    void play_equation(int equation);
    void make_equations_in_first() const;
    void put_away(int equation, int rank, seconds duration) const;
    bool tutorial_applies() const;
    bool rating_is_due() const;

    void bind_hint_buttons();
    /// The row that the change or reset button would bring up.
    std::optional<int> other_row() const;
    /// On a jigsaw screen this resets the row.
    void do_hint_change_equation();
    void shuffle_button_alpha();
    void hint_given();

    bool level_is_not_finishing() const;
    routine do_level_finishing();
    bool claim_coins_of(int equation) const;
    routine finish_restored_level();
    /// At the win of the last row: returns the message of the reward that it earns.
    std::string_view record_level() const;
    void return_to_list() const;

    bool is_jigsaw() const { return profile_.style == board_style::jigsaw; }
    const opened_level& opened() const;
    multiple_layout layout() const;
    level_ending ending() const;
    level_state_keys state_keys() const;
    stored_bool tutorial_not_completed() const;

    game_services& services_;
    const multiple_profile& profile_;
    multiple_objects objects_;
    status_line status_;
    row_play play_;
    hint_bar hints_;
    hint_dialogs dialogs_;
    clue_view clue_;
    booked_reward reward_;

    std::shared_ptr<level_> level__;
    level_progress progress_;
    int active_equation_ = 0;
};

}  // namespace we

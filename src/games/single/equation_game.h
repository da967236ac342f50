#pragma once

#include "context/game_screen.h"
#include "engine/component.h"
#include "games/common/hint_dialogs.h"
#include "games/single/equation_profile.h"

namespace we {

/// A screen on which one equation is built from the offered parts. Showing it starts a level.
class equation_game final : public component, public game_screen, private row_play::listener {
public:
    /// `object` is the objects' screen, or the part of it that this game has to itself.
    equation_game(game_services& services, node object, const equation_profile& profile, equation_objects objects);

    bool showing() const override { return object().shown(); }
    void set_playing(bool is_playing) override { hints_.is_playing = is_playing; }
    int add_hint_price() const override;
    void do_hint_add() override;
    void do_hint_remove() override;
    /// These levels cannot be passed.
    void do_hint_pass() override {}
    void go_back() override { profile_.leave(game_); }
    node next_correct_tap() const override { return play_.next_correct_tap(); }

    // For a scene to bind a control to. The shipped one has none of these.
    /// Lets the player play the rest of a guided level freely.
    void anti_tutorial();
    /// Lays the parts of a pyramid out in the level's own grid, if that holds them.
    void make_parts_for_word_equation_back_up();
    /// The button pulses once.
    void hint_button_add_();
    void hint_button_remove_();

private:
    void on_show() override;
    void on_hide() override { reward_.show(); }
    void on_frame(seconds elapsed) override;
    std::optional<seconds> due_in() const override { return hints_.due_in(); }
    void row_changed() override;
    void row_solved() override { start(do_level_finishing()); }

    bool load_level();
    routine give_up();
    board_layout layout_for(const part_board& board) const;
    row_rules rules() const;
    void begin_row();
    void first_animation();

    int remove_count() const;
    void show_hint_add_request();
    void show_hint_remove_request();
    void hint_given();
    void load_disabled_parts_in_down_and_up(part_board& board) const;
    void save_disabled_parts_in_down_and_up() const;

    routine do_level_finishing();

    game_services& services_;
    const equation_profile& profile_;
    equation_objects objects_;
    status_line status_;
    row_play play_;
    hint_bar hints_;
    hint_dialogs dialogs_;
    level_in_play game_;
    booked_reward reward_;
};

}  // namespace we

#pragma once

#include "context/game_screen.h"
#include "engine/component.h"
#include "games/common/booked_reward.h"
#include "games/single/picture_word/picture_word_view.h"
#include "services/keys.h"

namespace we {

struct game_services;

/// The picture-word game: the words of one picture, of six pictures or of a clue are spelled from shuffled parts.
class game_controller final : public component, public game_screen, public picture_word_hints {
public:
    /// `object` is the part of the screen `game` that this game has to itself.
    game_controller(game_services& services, node object, picture_word_objects objects);

    bool showing() const override { return object().shown(); }
    int add_hint_price() const override;
    void go_back() override;
    node next_correct_tap() const override;
    // It has no play clock, and none of the equation screens' hints.
    void set_playing(bool) override {}
    void do_hint_add() override {}
    void do_hint_remove() override {}
    void do_hint_pass() override {}

    void do_hint_second_version(bool with_coin) override;
    void cancel_hint() override { there_is_hint_in_progress_ = false; }
    /// A hint for a scene to bind a control to; the shipped one has none. It is free to a player with more coins than a
    /// hint costs, selects every part that it has revealed, and leaves a whole word to be confirmed.
    void do_hint();

private:
    void on_show() override;
    void on_hide() override { reward_.show(); }
    void on_frame(seconds elapsed) override;
    /// When the tutorial's patience runs out.
    std::optional<seconds> due_in() const override;
    bool tutorial_pointer_is_due() const;

    int level_number() const;
    level_state_keys state_keys() const;
    word_puzzle_state state_to_play(const level_& level);
    void save() const;
    routine give_up();
    routine show_rate_message();

    void part_button_click(int part);
    void convert_answer_part_to_answer_text();
    void new_word_is_correct(int word);
    void play_times(const char* sound, std::size_t times) const;
    /// At the win: stores it with its reward flag, and books the reward.
    void record_win();
    routine level_finished(std::vector<int> last_parts);

    void show_hint_request();
    void show_hint_with_video_request();
    void do_confirm();
    void open_request(node popup);
    std::optional<long long> video_wait() const;
    routine define_video_hint_statue();
    routine define_tutorial_word_part();

    game_services& services_;
    word_puzzle puzzle_;
    picture_word_view view_;
    booked_reward reward_;
    std::optional<int> hinted_part_;  ///< after a hint, the only part that takes a tap
    bool there_is_hint_in_progress_ = false;
    seconds tutorial_time_for_pause_ = 0s;  ///< since a part was last selected or hinted
};

}  // namespace we

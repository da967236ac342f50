// The bonus and pro screens, whose levels have alternative equations.

#include "games/common/level_ending.h"
#include "games/common/rate_prompt.h"
#include "games/single/equation_profile.h"
#include "platform/rtl_text.h"
#include "services/game_services.h"

namespace we {
namespace {

constexpr int levels_between_ratings = 4;

constexpr ending_variant pro_finish{.event = "{0}"};
// The two rules differ only in the kind of progress that they name; pro_ending() picks one by
// where the level was opened from.
constexpr ending_rules ending_in_mixed_pack{progress_kind::mixed_packs, "pro level reward", pro_finish, pro_finish};
constexpr ending_rules ending_in_mode_list{progress_kind::mode_list, "pro level reward", pro_finish, pro_finish};

level_state_keys state_keys(const level_in_play& game) {
    return game.services.keys.state_of_asset(game.asset_name);
}

void word_status_texts(const level_in_play& game) {
    auto& language = game.services.language;
    const auto& texts = game.objects.status;
    const bool pictures = is_picture_level(*game.level__);
    for (const node& instruction : {texts.text_for_doing, texts.text_for_doing_level_1}) {
        language.bind(instruction, pictures ? "MAKE AN EQUATION!" : "MAKE A WORD!");
    }
    language.bind(texts.text_for_wrong, pictures ? "EQUATION IS WRONG!" : "WORD IS WRONG!");
}

// The row on the board must match one of the level's alternatives, or value() throws. The text is
// that of the alternative which the player made, and that need not be the first.
std::string solved_equation(const level_in_play& game) {
    const int correct_equation = matching_alternative(*game.level__, game.play.board().row()).value();
    return to_upper(get_equation_text_with_space_at_sign(game.level__->correct_word_equations[correct_equation].word));
}

void put_row_in_reward_popup(const level_in_play& game) {
    const node answer = game.services.context.screens.pics_mode_reward.child("panel/message/answer");
    const node holder = answer.child("equation");
    const board_view& view = game.play.view();
    // Clears the row that an earlier win may have put here.
    holder.destroy_children();
    const node copy = holder.add_child("row");
    view.draw_row(copy, view.layout(), game.play.board().row());
    copy.set_scale(copy.scale() * scale_to_fit(view.layout().row.size, holder.size()));
    answer.child("equation text").set_text(to_display_order(solved_equation(game) + "!"));
}

void open_bonus_level(const level_in_play& game) {
    const auto& remote = game.services.remote;
    const bool word_bonus = game.services.context.word_bonus = !is_picture_level(*game.level__);
    const int coins = word_bonus ? remote.pro_level_reward_coin_word : remote.pro_level_reward_coin_icon_eq;
    game.objects.title_pack_name_2.set_text(game.services.language.caption("+{0}<sprite index=0> +{1}<sprite index=3>",
                                                                           {coins, remote.bonus_level_reward_gem}));
    word_status_texts(game);
}

// The reward is granted once per level number: the first win sets the flag and returns the popup's
// name, and a later one returns an empty text and leaves the popup alone. The tutorial flag and
// the status line are set at each win.
std::string_view record_bonus_level(const level_in_play& game) {
    auto& services = game.services;
    services.keys.showed_tutorial(game.asset_name).set(true);
    game.status.show_correct(solved_equation(game));
    const stored_flag reward = services.keys.bonus_reward(game.level_number());
    if (reward.get()) return {};
    reward.set(true);
    put_row_in_reward_popup(game);
    return "bonus level reward";
}

void conclude_bonus_level(const level_in_play& game, booked_reward& reward) {
    reward.show();
    equation_profile::return_to_list(game);
    game.services.ads.level_ended(false, game.level__->no_ad);
}

bool is_from_mode_list(const level_in_play& game) {
    return game.services.context.level.origin == level_origin::mode_list;
}

// Built anew on each call from the context's origin, which therefore has to stay the same between
// record_pro_level() and conclude_pro_level() for both to follow one set of rules.
level_ending pro_ending(const level_in_play& game) {
    return {game.services, is_from_mode_list(game) ? ending_in_mode_list : ending_in_mixed_pack};
}

// There is one flag per level kind. While it is set, levels of that kind are guided, until
// record_pro_level() clears it at a win.
stored_bool tutorial_not_completed(const level_in_play& game) {
    return game.services.keys.tutorial_not_completed(game.services.context.level.kind);
}

bool pro_is_guided(const level_in_play& game) {
    return tutorial_not_completed(game).get();
}

void open_pro_level(const level_in_play& game) {
    // A level from the mode list is titled by its own subject, and one from a pack by the pack's
    // name.
    const auto& name = is_from_mode_list(game) ? game.level__->subject : game.services.context.pack_name;
    game.objects.titles.show(game.services.language, game.level__->rtl, game.level_number(), name);
    word_status_texts(game);
}

bool pro_rating_is_due(const level_in_play& game) {
    // Levels 4, 8, 12 and so on qualify, and the time rule is asked only for those.
    return game.level_number() % levels_between_ratings == 0 && rating_is_due_by_time(game.services);
}

// The popup's row is filled at every win, unlike in record_bonus_level(), where the reward flag
// decides.
std::string_view record_pro_level(const level_in_play& game) {
    tutorial_not_completed(game).set(false);
    game.status.show_correct(solved_equation(game));
    put_row_in_reward_popup(game);
    return pro_ending(game).record_finish();
}

void conclude_pro_level(const level_in_play& game, booked_reward& reward) {
    pro_ending(game).reward_finish(game.objects.screen, reward, game.level__->no_ad);
}

}  // namespace

// Names no `is_guided` and no `rating_is_due`, so these keep the defaults of `equation_profile`.
// The amount is given as a pointer to a member, so its value is looked up in the remote values and
// not fixed here.
const equation_profile game_controller_word_equation_bonus{
    .form = equation_form::alternatives,
    .remove_squares_amount = &remote_values::remove_squares_amount_for_pro,
    .state_keys = state_keys,
    .open = open_bonus_level,
    .record = record_bonus_level,
    .conclude = conclude_bonus_level,
};

// Has the same form, state keys and remote amount as the bonus profile, and adds guidance and a
// rating prompt.
const equation_profile game_controller_word_equation_pro{
    .form = equation_form::alternatives,
    .yeh = yeh_form::as_written,
    .remove_squares_amount = &remote_values::remove_squares_amount_for_pro,
    .word_levels_have_own_hint_message = true,
    .state_keys = state_keys,
    .open = open_pro_level,
    .is_guided = pro_is_guided,
    .rating_is_due = pro_rating_is_due,
    .record = record_pro_level,
    .conclude = conclude_pro_level,
};

}  // namespace we

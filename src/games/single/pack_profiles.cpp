// The single-equation screen of a pack, and the master screen.

#include "base/log.h"
#include "games/common/level_ending.h"
#include "games/common/rate_prompt.h"
#include "games/single/equation_profile.h"
#include "services/game_services.h"

namespace we {
namespace {

constexpr int master_level_to_rate = 4;

pack_list& topics(const level_in_play& game) {
    return *game.services.context.lists.packs;
}

level_state_keys state_keys(const level_in_play& game) {
    return game.services.keys.state_of_level(game.level_number());
}

// Both numbers have to be 1, so the first level of a later pack is not guided.
bool is_very_first_level(const level_in_play& game) {
    return game.level_number() == 1 && topics(game).selected_pack_number() == 1;
}

// Shared by both record steps and run on replays too, so it holds only what may be repeated;
// one-time rewards stay with the callers.
void raise_frontier_and_praise(const level_in_play& game) {
    auto& services = game.services;
    services.keys.raise_level_frontier(game.level_number(), services.context.level.level_number_for_start);
    game.objects.status.text_for_correct.set_text(
        services.language.caption(game.in_tutorial ? "WELL DONE! THAT IS A WORD EQUATION!" : "EQUATION IS CORRECT!"));
    game.status.show_correct();
}

/// These screens have a gate of their own before the adverts' pacing.
void count_for_adverts(game_services& services, int first_pack, bool no_ad) {
    const auto& remote = services.remote;
    // Kept as a reference, so the checks below read the pacing as count_level() leaves it.
    const auto& pacing = services.ads.pacing;
    services.ads.count_level();
    // The test for 0 has to stand before the remainder, since a remainder by 0 is undefined. With
    // a setting of 3, levels 3, 6 and 9 pass the remainder test. The time and pack limits are
    // strict: with a minimum of 2 packs, the frontier must be at least 3.
    if (pacing.playing_time > remote.minimum_time_between_ads && remote.after_several_level_show_ad != 0 &&
        pacing.played_levels % remote.after_several_level_show_ad == 0 &&
        services.keys.pack_frontier(first_pack).get() > remote.minimum_pass_pack_for_show_ad) {
        services.ads.offer_interstitial(true, no_ad);
    }
}

// Adds the levels of earlier packs to the number within this one: level 3 after packs holding 20
// levels in total gives 23.
int number_over_all_packs(const level_in_play& game) {
    return topics(game).get_previous_packs_levels_count() + game.level_number();
}

void open_pack_level(const level_in_play& game) {
    const bool rtl = game.level__->rtl;
    // A right-to-left level is titled with its number within the pack, the others with the running
    // number over all packs.
    game.objects.titles.show(game.services.language, rtl, rtl ? game.level_number() : number_over_all_packs(game),
                             game.services.context.pack_name);
}

bool pack_rating_is_due(const level_in_play& game) {
    return rating_is_due_by_chance(game.services, topics(game).selected_pack_number());
}

bool pack_is_finished(const level_in_play& game) {
    return game.level_number() == game.services.context.levels_count;
}

// True only until reward_pack() stores the flag, so finishing the last level again earns no second
// pack reward.
bool give_reward_for_pack(const level_in_play& game) {
    return pack_is_finished(game) &&
           !game.services.keys.numbered_pack_reward(topics(game).selected_pack_number()).get();
}

// Adds one to the frontier on each call instead of setting a value, so it may run only once per
// pack. The stored flag, tested by give_reward_for_pack(), ensures that.
void reward_pack(game_services& services, const pack_list& packs) {
    remember_finished_pack(services.context, services.context.pack_name_for_reward);
    services.keys.pack_frontier(packs.pack_number_for_start()).add(1);
    services.keys.numbered_pack_reward(packs.selected_pack_number()).set(true);
}

/// At most one popup: the pack's reward on its first completion, else the level's on its own.
std::string_view record_pack_level(const level_in_play& game) {
    auto& services = game.services;
    auto& analytics = services.analytics;
    const std::string& language = services.language.language();
    analytics.custom_event(language + "!passed level", {{"passed level", number_over_all_packs(game)}});
    // Asked once and kept, because reward_pack() sets the very flag that this answer depends on.
    const bool pack_reward_is_due = give_reward_for_pack(game);
    if (pack_reward_is_due) {
        const int pack = topics(game).selected_pack_number();
        analytics.level_complete(pack);
        analytics.custom_event(language + "!passed pack", {{"passed pack", pack}});
    }
    raise_frontier_and_praise(game);

    const stored_flag level_reward = services.keys.level_reward(game.level_number());
    std::string_view reward;
    if (pack_reward_is_due) {
        reward_pack(services, topics(game));
        reward = "pack reward";
    } else if (!level_reward.get()) {
        reward = "level reward";
    }
    // Set even when the pack's reward took precedence; otherwise replaying the last level would
    // still pay out a level reward.
    level_reward.set(true);
    return reward;
}

// The last level of a pack leads to the pack screen and the others to the level list, which is why
// return_to_list() does not serve here. The next screen is shown before this one is hidden.
void conclude_pack_level(const level_in_play& game, booked_reward& reward) {
    auto& services = game.services;
    const auto& context = services.context;
    reward.show();
    (pack_is_finished(game) ? context.level.pack_screen() : context.level.list_screen()).show();
    game.objects.screen.hide();
    count_for_adverts(services, topics(game).pack_number_for_start(), false);
}

void open_master_level(const level_in_play& game) {
    const auto& language = game.services.language;
    game.services.analytics.custom_event(game.asset_name + " (level_)!passed");
    game.objects.titles.show(language, game.level__->rtl, language.text().word_for_master_level, game.level_number(),
                             "");
}

bool master_rating_is_due(const level_in_play& game) {
    // The level number is tested first, so the timing is consulted at level 4 alone.
    return game.level_number() == master_level_to_rate && rating_is_due_by_time(game.services);
}

std::string_view record_master_level(const level_in_play& game) {
    auto& services = game.services;
    raise_frontier_and_praise(game);
    const stored_flag level_reward = services.keys.level_reward(game.level_number());
    // A replay ends here with no message, so the event below is sent once per level, along with
    // the reward.
    if (level_reward.get()) return {};
    level_reward.set(true);
    log_info("{}", game.asset_name);
    services.analytics.custom_event(game.asset_name);
    return "master level reward";
}

void conclude_master_level(const level_in_play& game, booked_reward& reward) {
    reward.show();
    equation_profile::return_to_list(game);
    // The pack gate looks at pack 1 here, and the level's own no_ad is handed on, where pack
    // levels pass false.
    count_for_adverts(game.services, 1, game.level__->no_ad);
}

}  // namespace

// The heights are for the usual count, 15 parts and 20 parts, so a level with 15 parts gets 675.
// The form, pick_level and leave are left out and keep their defaults: a fixed equation, taken
// from the list and left back to it. Designated initialisers have to follow the order in which the
// struct declares its fields.
const equation_profile game_controller_word_equation{
    .grid_height = {450, 675, 900},
    .empty_opacity = 0.5f,
    .remove_squares_amount = &remote_values::remove_squares_amount_for_game,
    .state_keys = state_keys,
    .open = open_pack_level,
    .is_guided = is_very_first_level,
    .rating_is_due = pack_rating_is_due,
    .record = record_pack_level,
    .conclude = conclude_pack_level,
};

// Shares the keys and the guided test with the pack screen, but has its own heights, hint amount
// and steps; 15 parts get 720 here.
const equation_profile game_controller_word_equation_master{
    .grid_height = {480, 720, 900},
    .empty_opacity = 0.5f,
    .remove_squares_amount = &remote_values::remove_squares_amount_for_master_game,
    .state_keys = state_keys,
    .open = open_master_level,
    .is_guided = is_very_first_level,
    .rating_is_due = master_rating_is_due,
    .record = record_master_level,
    .conclude = conclude_master_level,
};

}  // namespace we

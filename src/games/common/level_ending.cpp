/*
 * Ends a level in one of two ways. A pass does everything in one call, while a finish is split:
 * record_finish() stores the result and returns the message to book, and reward_finish() later
 * shows it and leaves. Both store progress first and complete the pack second, because completing
 * it sets the flag that completes_pack() reads, and the pack's analytics would otherwise be
 * skipped. The object holds only references, so the rules must outlive it and the context must
 * still name the ended level when each half runs.
 */
#include "games/common/level_ending.h"

#include "services/family_frontiers.h"
#include "services/game_services.h"

namespace we {

void remember_finished_pack(navigation_context& context, const std::string& name) {
    context.previouse_levels_count = context.levels_count;
    context.pack_image_previous = context.pack_image;
    context.pack_name_for_reward_previous = name;
}

stored_flag level_ending::level_reward() const {
    const auto& level = services_.context.level;
    // The lists of the mode menus borrow the mixed catalogue's screens, but mark their levels by pack code.
    const bool by_kind = rules_.progress == progress_kind::mixed_packs && level.origin != level_origin::mode_list;
    return by_kind ? services_.keys.level_reward_of(level.kind, level_number())
                   : services_.keys.level_reward(level_number());
}

bool level_ending::is_frontier_level() const {
    return level_number() == services_.keys.level_frontier(services_.context.level.level_number_for_start).get();
}

bool level_ending::is_first_level() const {
    // Numbered packs count on from one to the next, so there only level 1 of pack 1 qualifies. In
    // the other kinds any level 1 does.
    return level_number() == 1 && (rules_.progress != progress_kind::numbered_packs || pack_number() == 1);
}

std::optional<int> level_ending::pack_coins_due() const {
    // Ask before the ending is recorded: recording sets the pack's reward flag, and from then on
    // the answer is nothing.
    if (!completes_pack()) return std::nullopt;
    return services_.remote.get_amount_of_reward_coins(services_.context.levels_count);
}

std::string_view level_ending::record_finish() const {
    record_progress(rules_.finish);
    // Called before the reward is chosen, so that the pack is stored as complete even when its
    // message is not the one returned.
    const bool pack_completed = complete_pack_if_due();
    std::string_view reward;
    // A level's own reward comes first and is given once. If the same win completes the pack, the
    // level's message is returned and the pack's is not. The pack's message is returned when the
    // level had its reward already, and the result is empty when neither applies.
    if (!level_reward().get()) {
        level_reward().set(true);
        reward = rules_.level_reward_message;
    } else if (pack_completed) {
        reward = pack_reward_message();
    }
    return reward;
}

void level_ending::reward_finish(node screen, booked_reward& reward, bool no_ad) const {
    reward.show();
    leave(screen, rules_.finish, no_ad);
}

void level_ending::pass(node screen, bool no_ad) const {
    auto& context = services_.context;
    record_progress(rules_.pass);
    if (complete_pack_if_due()) {
        send(pack_reward_message());
        // The frontier has just been raised by complete_pack_if_due(), hence the subtraction: if
        // it went from 4 to 5, then 4 is compared with the minimum.
        if (pack_frontier().get() - 1 == services_.remote.minimum_pass_level_for_daily_puzzle) {
            context.unlocked_message_daily = true;
        }
    } else if (rules_.pass_announces_news && context.main_pack_complete) {
        // Misspelt on purpose, and listed as inert: nothing answers it, so a series completed by a pass is announced
        // after the next reward, while `main_pack_complete` is still set.
        send("main pack reawrd");
    } else if (rules_.pass_announces_news && context.new_pack) {
        send("new pack");
    }
    leave(screen, rules_.pass, no_ad);
}

int level_ending::level_number() const {
    return services_.context.level.level_number;
}

int level_ending::pack_number() const {
    const pack_list* packs = services_.context.level.packs;
    // Zero stands for a level without a pack list.
    return packs ? packs->selected_pack_number() : 0;
}

bool level_ending::is_last_of_pack() const {
    const auto& context = services_.context;
    return rules_.progress != progress_kind::mode_list && context.level.packs && level_number() == context.levels_count;
}

stored_flag level_ending::pack_reward() const {
    return rules_.progress == progress_kind::mixed_packs ? services_.keys.mixed_pack_reward()
                                                         : services_.keys.pack_reward(pack_number());
}

stored_frontier level_ending::pack_frontier() const {
    // The pack list is used without a check. Callers get here only after completes_pack() has
    // held, which requires a list.
    const int first_pack = services_.context.level.packs->pack_number_for_start();
    return rules_.progress == progress_kind::mixed_packs ? services_.keys.family_pack_frontier(first_pack)
                                                         : services_.keys.pack_frontier(first_pack);
}

std::string_view level_ending::pack_reward_message() const {
    return rules_.progress == progress_kind::mixed_packs ? "pack__ reward" : "pack reward";
}

void level_ending::record_progress(const ending_variant& variant) const {
    const auto& context = services_.context;
    const auto& level = context.level;
    // Numbered packs report a running number: level 3 after packs with 40 levels in all is sent as
    // 43. The other kinds send the plain 3.
    const bool counts_on = rules_.progress == progress_kind::numbered_packs && level.packs;
    services_.analytics.custom_event(
        services_.language.language() + "!passed level " + fill_in(variant.event, {level.kind, context.type_of_game}),
        {{"passed level", level_number() + (counts_on ? level.packs->get_previous_packs_levels_count() : 0)}});
    // This has to come before flag_unlocked_modes(), which works out the number of passed levels
    // from the stored frontier.
    services_.keys.raise_level_frontier(level_number(), level.level_number_for_start);
    if (rules_.progress == progress_kind::mode_list) flag_unlocked_modes();
    if (completes_pack()) report_pack();
}

bool level_ending::complete_pack_if_due() const {
    if (!completes_pack()) return false;
    auto& context = services_.context;
    const bool mixed = rules_.progress == progress_kind::mixed_packs;
    remember_finished_pack(context, mixed ? context.pack_name : context.pack_name_for_reward);
    pack_frontier().add(1);
    // With the flag set, completes_pack() turns false, so playing the last level again does not
    // raise the pack frontier a second time.
    pack_reward().set(true);
    if (mixed) move_family_frontiers_past_finished_packs(services_);
    return true;
}

void level_ending::report_pack() const {
    const auto& context = services_.context;
    const bool mixed = rules_.progress == progress_kind::mixed_packs;
    const std::string pack = std::to_string(pack_number());
    std::string event = services_.language.language() + "!";
    // While packs are still locked, a mixed pack is reported with its `type_of_game` in front;
    // otherwise the bare pack number is sent.
    if (mixed && !context.all_packs_unlocked) {
        services_.analytics.level_complete(context.type_of_game + "!" + pack);
        event += context.type_of_game + "!";
    } else {
        services_.analytics.level_complete(pack_number());
    }
    services_.analytics.custom_event(event + "passed pack", {{"passed pack", pack}});
}

void level_ending::flag_unlocked_modes() const {
    auto& context = services_.context;
    const bool unlocks_modes = context.pack_code_for_prefs == "topiced!";
    // The frontier is the next level to play, so a frontier of 11 means 10 passed. The comparisons
    // below ask for equality, and both flags are written each time, so a flag raised at the
    // minimum is cleared once the frontier has moved on.
    const int passed = services_.keys.level_frontier(context.level.level_number_for_start).get() - 1;
    context.unlocked_message_classified = unlocks_modes && passed == services_.remote.minimum_pass_level_for_classified;
    context.unlocked_message_daily = unlocks_modes && passed == services_.remote.minimum_pass_level_for_daily_puzzle;
}

void level_ending::send(std::string_view message) const {
    services_.context.navigation->show_message_(std::string(message));
}

void level_ending::leave(node screen, const ending_variant& variant, bool no_ad) const {
    // The choice of screen rests on is_last_of_pack(), not completes_pack(), whose flag is already
    // set by now. Replaying the last level therefore leads to the pack screen as well.
    const auto& level = services_.context.level;
    (is_last_of_pack() ? level.pack_screen() : level.list_screen()).show();
    screen.hide();
    services_.ads.level_ended(variant.word_equation, no_ad);
}

}  // namespace we

#pragma once

#include <optional>
#include <string_view>

#include "engine/node.h"
#include "games/common/booked_reward.h"
#include "services/stored_key.h"

namespace we {

struct game_services;
struct navigation_context;

/// Whose keys, pack rewards and pack events a level's end uses.
enum class progress_kind {
    numbered_packs,  ///< the topic and tile catalogues, whose levels count on from pack to pack
    mixed_packs,
    mode_list,  ///< levels without packs
};

/// What finishing a level and passing it may do differently.
struct ending_variant {
    std::string_view event;      ///< follows "passed level "; {0} is the pack's kind and {1} the menu family
    bool word_equation = false;  ///< for the pacing of adverts
};

struct ending_rules {
    progress_kind progress;
    std::string_view level_reward_message;
    ending_variant finish;
    ending_variant pass;
    bool pass_announces_news = false;  ///< a completed series or a new pack
};

/// Tells the pack-reward popup that the selected pack, under that name, is the one to show and pay for.
void remember_finished_pack(navigation_context& context, const std::string& name);

/// Ends the level that `context.level` names: progress, analytics, the reward popup, the way back and the adverts.
class level_ending {
public:
    level_ending(game_services& services, const ending_rules& rules) : services_(services), rules_(rules) {}

    stored_flag level_reward() const;
    /// Only the newest open level can be passed.
    bool is_frontier_level() const;
    /// The one on which the instruction has its longer wording.
    bool is_first_level() const;
    /// What its pack pays if this level is finished or passed now: nothing unless that completes the pack.
    std::optional<int> pack_coins_due() const;

    /// Hides the screen.
    void pass(node screen, bool no_ad) const;

    // Finishing, in two halves with the celebration in between.
    /// At the win: stores the progress, the pack's completion and the reward flag. Returns the message of the reward
    /// popup, or nothing, for the screen to book.
    std::string_view record_finish() const;
    /// After the celebration: shows the reward, and leaves the screen.
    void reward_finish(node screen, booked_reward& reward, bool no_ad) const;

private:
    int level_number() const;
    int pack_number() const;
    bool is_last_of_pack() const;
    /// For the first time.
    bool completes_pack() const { return is_last_of_pack() && !pack_reward().get(); }
    stored_flag pack_reward() const;
    stored_frontier pack_frontier() const;
    std::string_view pack_reward_message() const;

    void record_progress(const ending_variant& variant) const;
    /// Returns whether it was due.
    bool complete_pack_if_due() const;
    void report_pack() const;
    void flag_unlocked_modes() const;
    void send(std::string_view message) const;
    void leave(node screen, const ending_variant& variant, bool no_ad) const;

    game_services& services_;
    const ending_rules& rules_;
};

}  // namespace we

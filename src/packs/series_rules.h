#pragma once

#include "packs/pack_catalogue.h"

namespace we {

/// Topics form series of four. A series opens, for good, once the player has completed a share of the levels before
/// it; the share grows from series to series. Series are numbered from 1.
class series_rules {
public:
    static constexpr int topics_in_a_series = 4;
    static int first_topic_of(int series) { return (series - 1) * topics_in_a_series + 1; }

    series_rules(pack_catalogue topics, const key_catalogue& keys, const remote_values& remote)
        : topics_(std::move(topics)), keys_(&keys), remote_(&remote) {}

    const pack_catalogue& topics() const { return topics_; }
    /// Topics left over belong to none.
    int series_count() const { return topics_.all_packs_count() / topics_in_a_series; }

    int get_pack_levels_number(int series) const;
    int get_pack_completeded_levels(int series) const;
    /// The completed levels, over all topics, that open it.
    int get_pack_required_completed_levels(int series) const;

    // The same measured in topics, which opens nothing.
    int get_pack_required_completed_topics(int series) const;
    /// How many more the next series asks for, by the counts stored last; 0 once the last series is open.
    int define_amount_of_another_topics_for_completion_for_unlock() const;
    /// Those of its topics whose reward has been paid.
    int get_pack_completeded_topics(int series) const;
    /// The series in which that is true of all four.
    int get_completed_packs_amount() const;

    bool is_unlocked(int series) const { return keys_->series_unlocked(series).get(); }
    std::vector<int> unlocked_series() const;
    int get_unlocked_packs_amount() const { return static_cast<int>(unlocked_series().size()); }
    /// Opens every series that is free or has been earned, and stores how many are open.
    void define_packs_statue() const;

private:
    /// Rounded up.
    int required_share_of(int amount, int series) const;

    pack_catalogue topics_;
    const key_catalogue* keys_;
    const remote_values* remote_;
};

}  // namespace we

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
    int series_count() const { return topics_.packs_count() / topics_in_a_series; }

    int get_pack_levels_number(int series) const;
    int get_pack_completeded_levels(int series) const;
    /// The completed levels, over all topics, that open it.
    int get_pack_required_completed_levels(int series) const;

    bool is_unlocked(int series) const { return keys_->series_unlocked(series).get(); }
    std::vector<int> unlocked_series() const;
    int get_unlocked_packs_amount() const { return static_cast<int>(unlocked_series().size()); }
    /// Opens every series that is free or has been earned, and stores how many are open.
    void define_packs_statue() const;

private:
    pack_catalogue topics_;
    const key_catalogue* keys_;
    const remote_values* remote_;
};

}  // namespace we

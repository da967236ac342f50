/*
 * Works out which series of topics are open and what the others still require. Requirements come
 * from the levels or topics before a series, scaled by a share that remote values set.
 * define_packs_statue turns the result into stored flags and a stored count, and the questions
 * about open series read those flags rather than calculating again, so it must run first after
 * progress has been made.
 */
#include "packs/series_rules.h"

#include <algorithm>
#include <cmath>

namespace we {
namespace {

/// Keeps a coefficient near or below zero from asking for more levels than an integer holds.
constexpr float smallest_divisor = 0.01f;

}  // namespace

// Subtracts two running totals: for series 2, the levels before topic 9 less those before topic 5,
// which leaves topics 5 to 8.
int series_rules::get_pack_levels_number(int series) const {
    return topics_.get_previous_packs_levels_count_(first_topic_of(series + 1)) -
           topics_.get_previous_packs_levels_count_(first_topic_of(series));
}

int series_rules::get_pack_completeded_levels(int series) const {
    int levels = 0;
    for (int topic = first_topic_of(series); topic < first_topic_of(series + 1); ++topic) {
        levels += topics_.completed_levels(topic);
    }
    return levels;
}

int series_rules::required_share_of(int amount, int series) const {
    const auto first_locked = static_cast<float>(remote_->first_lock_pack);
    const float steps = static_cast<float>(series_count()) - first_locked;
    const float first_divisor = remote_->first_lock_pack_coefficient;
    // The divisor runs in a straight line from the first coefficient, at the first locked series,
    // to the last one, at the final series. With first_lock_pack 3, 11 series and coefficients 2
    // and 1.2, the slope is 0.1; series 7 gets divisor 1.6, so 100 levels before it require 62.5,
    // rounded up to 63. When the first locked series is also the last, a zero slope avoids
    // dividing by zero.
    const float slope = steps == 0 ? 0 : (first_divisor - remote_->last_lock_pack_coefficient) / steps;
    const float divisor = first_divisor - slope * (static_cast<float>(series) - first_locked);
    const float share = 1 / std::max(smallest_divisor, divisor);
    return static_cast<int>(std::ceil(share * static_cast<float>(amount)));
}

int series_rules::get_pack_required_completed_levels(int series) const {
    if (series > series_count()) return 0;
    return required_share_of(topics_.get_previous_packs_levels_count_(first_topic_of(series)), series);
}

int series_rules::get_pack_required_completed_topics(int series) const {
    return required_share_of(first_topic_of(series) - 1, series);
}

int series_rules::define_amount_of_another_topics_for_completion_for_unlock() const {
    // Uses the count define_packs_statue stored last. A negative stored value counts as 0.
    const int newest = std::max(0, keys_->current_serie_number(1).get());
    if (newest >= series_count()) return 0;
    return get_pack_required_completed_topics(newest + 1) - std::max(0, keys_->completed_topics().get());
}

int series_rules::get_pack_completeded_topics(int series) const {
    int completed = 0;
    for (int topic = first_topic_of(series); topic < first_topic_of(series + 1); ++topic) {
        const auto& code = topics_.get_pack_info(topic).pack_code;
        // A pack with no stored unlock flag counts as unlocked, so the reward alone decides for
        // it.
        if (keys_->pack_unlocked(code).or_else(true).get() && keys_->mixed_pack_reward_of(code).get()) ++completed;
    }
    return completed;
}

int series_rules::get_completed_packs_amount() const {
    int completed = 0;
    for (int series = 1; series <= series_count(); ++series) {
        if (get_pack_completeded_topics(series) == topics_in_a_series) ++completed;
    }
    return completed;
}

std::vector<int> series_rules::unlocked_series() const {
    std::vector<int> numbers;
    for (int series = 1; series <= series_count(); ++series) {
        if (is_unlocked(series)) numbers.push_back(series);
    }
    return numbers;
}

void series_rules::define_packs_statue() const {
    const int completed = topics_.completed_levels_count();
    for (int series = 1; series <= series_count(); ++series) {
        // With first_lock_pack 3, series 1 and 2 open whatever the progress. Flags are only ever
        // set to true here, so a later rise in the requirements closes nothing.
        if (series < remote_->first_lock_pack || completed >= get_pack_required_completed_levels(series)) {
            keys_->series_unlocked(series).set(true);
        }
    }
    // Counted after the loop so that series opened just now are included.
    keys_->current_serie_number(1).set(get_unlocked_packs_amount());
}

}  // namespace we

#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace we {

/// The tunable numbers, texts and switches; remote_fields.def lists them. A fetch may change them at any time, so read
/// a field when it is needed. A whole number may be zero; one below zero never reaches a field (see `takes`).
struct remote_values {
#define FETCHED_FIELD(type, name, built_in) type name = built_in;
#define LOCAL_FIELD(type, name, built_in) type name = built_in;
#include "services/remote_fields.def"

    // What completing a pack of that many levels is worth.
    int get_amount_of_reward_coins(int pack_levels) const;
    int get_amount_of_reward_gems(int pack_levels) const;
};

/// Every whole number in the table is an amount, a price, a count or a place in a list, and none means anything below
/// zero. Whatever reads one from outside (the settings, a fetch, a stored copy) refuses what this refuses.
template <class Value>
constexpr bool takes(const Value& value) {
    if constexpr (std::same_as<Value, int>) return value >= 0;
    return true;
}
/// What `takes` asks, for messages.
inline constexpr std::string_view taken_amounts = "0 or more";

class preference_store;
class remote_config_client;

/// Replaces the values by the copies that an earlier run stored, then starts the fetch whose answer replaces both.
void restore_and_fetch(remote_values& values, preference_store& store, remote_config_client& client);

}  // namespace we

#pragma once

#include <string>

namespace we {

/// The tunable numbers, texts and switches; remote_fields.def lists them. A fetch may change them at any time, so read
/// a field when it is needed. A number may be zero or negative.
struct remote_values {
#define FETCHED_FIELD(type, name, built_in) type name = built_in;
#define LOCAL_FIELD(type, name, built_in) type name = built_in;
#include "services/remote_fields.def"

    // What completing a pack of that many levels is worth.
    int get_amount_of_reward_coins(int pack_levels) const;
    int get_amount_of_reward_gems(int pack_levels) const;
};

class preference_store;
class remote_config_client;

/// Replaces the values by the copies that an earlier run stored, then starts the fetch whose answer replaces both.
void restore_and_fetch(remote_values& values, preference_store& store, remote_config_client& client);

}  // namespace we

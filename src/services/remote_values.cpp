/*
 * Keeps the fetched fields in step with their stored copies. At start each copy is read over the
 * built-in value; when a remote answer arrives, its values are assigned and every fetched field is
 * stored again for the next run. Both directions use `assign`, so a value of the wrong type or
 * below zero never replaces a good one. The reward methods compute from whatever the fields hold
 * at the time of the call.
 */
#include "services/remote_values.h"

#include "base/log.h"
#include "platform/remote_config.h"
#include "services/prefs_x.h"
#include "services/saturating.h"

namespace we {
namespace {

// Expands the field table into one call per fetched field, with its name as the key; local fields
// expand to nothing. The visitor must be generic, since the fields differ in type.
void for_each_fetched(remote_values& values, auto visit) {
#define FETCHED_FIELD(type, name, built_in) visit(#name, values.name);
#define LOCAL_FIELD(type, name, built_in)
#include "services/remote_fields.def"
}

/// False, leaving the field as it is, for a value of another type or one that the field does not take. A whole
/// number will do for a float.
template <class Value>
bool assign(Value& field, const stored_value& value) {
    if constexpr (std::same_as<Value, float>) {
        if (std::holds_alternative<int>(value)) return assign(field, static_cast<float>(std::get<int>(value)));
    }
    // The type is tested first because std::get throws on a mismatch.
    if (!std::holds_alternative<Value>(value) || !takes(std::get<Value>(value))) return false;
    field = std::get<Value>(value);
    return true;
}

template <class Value>
void restore_copy(const preference_store& store, const char* name, Value& field) {
    // Booleans are stored as integers, which `assign` would refuse for a bool field.
    if constexpr (std::same_as<Value, bool>) {
        field = prefs_x::get_bool(store, name, field);
    } else if (const auto copy = store.get(name); copy && !assign(field, *copy)) {
        const auto belongs = stored_value(field).index();
        // The same type here means that `takes` was what refused it.
        const auto fault = copy->index() == belongs
                               ? fmt::format("it is not {}", taken_amounts)
                               : fmt::format("it holds {} where {} belongs", stored_type_words[copy->index()],
                                             stored_type_words[belongs]);
        log_error("the stored \"{}\" is damaged: {}; {} is used", name, fault, field);
    }
}

template <class Value>
void store_copy(preference_store& store, const char* name, const Value& field) {
    if constexpr (std::same_as<Value, bool>) {
        prefs_x::set_bool(store, name, field);
    } else {
        store.set(name, field);
    }
}

void apply_remote_settings(remote_values& values, preference_store& store, const remote_answer& answer) {
    switch (answer.origin) {
    case config_origin::defaults:
        return log_info("No settings loaded this session; using default values.");
    case config_origin::cached:
        return log_info("No settings loaded this session; using cached values from a previous session.");
    case config_origin::remote:
        log_info("New settings loaded this session; update values accordingly.");
        for_each_fetched(values, [&](const char* name, auto& field) {
            const auto given = answer.values.find(name);
            if (given != answer.values.end() && !assign(field, given->second)) {
                log_warning("the remote value {} has the wrong type or is not {}", name, taken_amounts);
            }
            // Runs even if the answer lacks the field or its value was refused; the current value
            // is stored then.
            store_copy(store, name, field);
        });
    }
}

}  // namespace

int remote_values::get_amount_of_reward_coins(int pack_levels) const {
    // Widened before multiplying: 50,000 levels at 50,000 coins overflow an int, but here give
    // 2,147,483,647.
    return saturated(std::int64_t{pack_levels} * pack_reward_for_1_level);
}

int remote_values::get_amount_of_reward_gems(int pack_levels) const {
    // Not a clamp: remote bounds may cross, and then the maximum holds.
    const int gems = saturated(std::int64_t{pack_levels} * pack_reward_for_1_level_gem);
    // With 7 gems, a minimum of 10 and a maximum of 5, this gives 10 and then 5.
    return std::min(std::max(gems, minimum_pack_reward_gem), maximum_pack_reward_gem);
}

// The callback holds references, so `values` and `store` must outlive the fetch.
void restore_and_fetch(remote_values& values, preference_store& store, remote_config_client& client) {
    for_each_fetched(values, [&](const char* name, auto& field) { restore_copy(store, name, field); });
    client.fetch([&values, &store](const remote_answer& answer) { apply_remote_settings(values, store, answer); });
}

}  // namespace we

/*
 * Reads and writes one preference key as a typed value, choosing at compile time between the
 * store's own types and the prefs_x functions. Reading gives the fallback for an absent key, and
 * also for a whole number outside the range of its key. Since add works through get and set, it
 * counts from the fallback in those cases.
 */
#include "services/stored_key.h"

#include "base/log.h"
#include "services/prefs_x.h"
#include "services/saturating.h"
#include "services/stored_ranges.h"

namespace we {

namespace {

// A key without a row in the table takes any number. Both ends belong to the range: with a least
// of 1, a stored 1 passes and a 0 does not.
bool in_range(std::string_view key, int value) {
    const auto* range = range_of(key);
    return !range || (value >= range->least && value <= range->most);
}

}  // namespace

template <class Value, encoding Encoding>
Value stored_key<Value, Encoding>::get() const {
    if constexpr (Encoding == encoding::native) {
        auto stored = store_->get_as<Value>(name_);
        if (!stored) return fallback_;
        if constexpr (std::same_as<Value, int>) {
            if (!in_range(name_, *stored)) {
                // Never null here, since in_range refuses a value only after finding a row.
                const auto& range = *range_of(name_);
                log_error("the stored \"{}\" is damaged: {} is not from {} to {}; {} is used", name_, *stored,
                          range.least, range.most, fallback_);
                return fallback_;
            }
        }
        return std::move(*stored);
    } else if constexpr (std::same_as<Value, bool>) {
        return prefs_x::get_bool(*store_, name_, fallback_);
    } else if constexpr (std::same_as<Value, std::vector<bool>>) {
        return exists() ? prefs_x::get_bool_array(*store_, name_) : fallback_;
    } else {
        return exists() ? prefs_x::get_string_array(*store_, name_) : fallback_;
    }
}

template <class Value, encoding Encoding>
bool stored_key<Value, Encoding>::damaged() const {
    if constexpr (std::same_as<Value, int> && Encoding == encoding::native) {
        // Reads the raw value, because get would already have put the fallback in its place.
        const auto stored = store_->get(name_);
        return stored && std::holds_alternative<int>(*stored) && !in_range(name_, std::get<int>(*stored));
    }
    return false;
}

template <class Value, encoding Encoding>
void stored_key<Value, Encoding>::set(const Value& value) const {
    if constexpr (Encoding == encoding::native) {
        store_->set(name_, value);
    } else if constexpr (std::same_as<Value, bool>) {
        prefs_x::set_bool(*store_, name_, value);
    } else if constexpr (std::same_as<Value, std::vector<bool>>) {
        prefs_x::set_bool_array(*store_, name_, value);
    } else {
        prefs_x::set_string_array(*store_, name_, value);
    }
}

template <class Value, encoding Encoding>
template <std::same_as<Value> Amount>
Amount stored_key<Value, Encoding>::add(Amount amount) const {
    // Added in 64 bits, where two ints cannot overflow, and then cut back: 2147483647 plus 1 stays
    // 2147483647.
    const int sum = saturated(std::int64_t{get()} + amount);
    set(sum);
    return sum;
}

// The templates' bodies are in this source file, so a new combination of type and encoding must be
// instantiated here or its users will not link.
template class stored_key<int, encoding::native>;
template int stored_int::add(int) const;
template class stored_key<std::string, encoding::native>;
template class stored_key<bool, encoding::native>;
template class stored_key<bool, encoding::prefs_x>;
template class stored_key<std::vector<bool>, encoding::prefs_x>;
template class stored_key<std::vector<std::string>, encoding::prefs_x>;

int stored_frontier::add(int amount) const {
    // A stored -3 is lifted to 1 first, so adding 1 gives 2 and not -2.
    if (key_.get() < 1) key_.set(1);
    return key_.add(amount);
}

}  // namespace we

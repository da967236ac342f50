#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/preference_store.h"

namespace we {

/// Which of the two encodings of a boolean, or of anything else, a key uses.
enum class encoding { native, prefs_x };

/// One key of the preference store, with its encoding and the value that it has while absent.
template <class Value, encoding Encoding>
class stored_key {
public:
    stored_key(preference_store& store, std::string name, Value fallback = {})
        : store_(&store), name_(std::move(name)), fallback_(std::move(fallback)) {}

    const std::string& name() const { return name_; }
    Value get() const;
    void set(const Value& value) const;
    bool exists() const { return store_->has_key(name_); }
    /// Holds a number outside what its kind may be (see stored_ranges.h), which reads as absent.
    bool damaged() const;
    void erase() const { store_->delete_key(name_); }

    /// The same key with another value for when it is absent.
    stored_key or_else(Value fallback) const { return {*store_, name_, std::move(fallback)}; }
    /// Stops at the ends of the integer range. Returns the new value.
    template <std::same_as<Value> Amount>
    Amount add(Amount amount) const;

private:
    preference_store* store_;
    std::string name_;
    Value fallback_;
};

using stored_int = stored_key<int, encoding::native>;
using stored_text = stored_key<std::string, encoding::native>;
using stored_bool = stored_key<bool, encoding::native>;
/// A boolean kept as the integer 1 or 0.
using stored_flag = stored_key<bool, encoding::prefs_x>;
using stored_bools = stored_key<std::vector<bool>, encoding::prefs_x>;
using stored_texts = stored_key<std::vector<std::string>, encoding::prefs_x>;

/// The newest open pack or level. A stored value below 1 reads as 1, as the lists show it, and moves on from there.
class stored_frontier {
public:
    stored_frontier(preference_store& store, std::string name, int first) : key_(store, std::move(name), first) {}

    const std::string& name() const { return key_.name(); }
    int get() const { return std::max(1, key_.get()); }
    void set(int value) const { key_.set(value); }
    bool exists() const { return key_.exists(); }
    void erase() const { key_.erase(); }
    /// Stops at the end of the integer range. Returns the new value.
    int add(int amount) const;

private:
    stored_int key_;
};

}  // namespace we

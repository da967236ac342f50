#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/log.h"

namespace we {

using stored_value = std::variant<int, float, std::string, bool>;

/// What each of stored_value's alternatives is called in the log.
inline constexpr const char* stored_type_words[] = {"a whole number", "a number", "a text", "a switch"};

/// Why a store's writes do not last, as far as it can tell; `none` while they do.
enum class save_trouble {
    none,
    file_in_place,
    folder_not_made,
    read_only,  ///< the folder
    file_read_only,
    held_elsewhere,  ///< for the rest of the run
    disk_full,
    locked,   ///< by another program
    refused,  ///< the store refuses what is written, as a newer version's may
    disk_failing
};

/// What the game remembers between runs. A key that is absent reads as the fallback, and so does one that holds another
/// type, which is damaged and logged with its key.
/// Writes return false when they fail.
class preference_store {
public:
    virtual ~preference_store() = default;

    virtual std::optional<stored_value> get(std::string_view key) const = 0;
    virtual bool set(std::string_view key, stored_value value) = 0;
    virtual bool delete_key(std::string_view key) = 0;
    virtual bool delete_all() = 0;
    /// Makes the writes since the last commit last, all or none. The game calls it once a frame.
    virtual bool commit() = 0;
    /// Commits, and looks at the disk as a commit with writes waiting does even when none are: what it answers is
    /// true of the disk as it stands, as leaving the game needs.
    virtual bool flush() { return commit(); }
    /// The file in which a store that could not be read was kept when it was opened; empty when it was sound.
    virtual std::string damaged_copy() const { return {}; }
    /// The file in which the progress in play is kept, once the store can no longer take it; empty until then.
    virtual std::string kept_aside() const { return {}; }
    /// The folder that holds the store and nothing but the player's files; empty for a store in memory.
    virtual std::string where() const { return {}; }
    /// Since the last commit that failed, until one succeeds.
    virtual save_trouble trouble() const { return save_trouble::none; }

    bool has_key(std::string_view key) const { return get(key).has_value(); }
    /// The value, if the key holds one of that type; one of another type is logged and reads as absent.
    template <class Value>
    std::optional<Value> get_as(std::string_view key) const {
        auto stored = get(key);
        if (!stored) return std::nullopt;
        if (auto* held = std::get_if<Value>(&*stored)) return std::move(*held);
        log_error("the stored \"{}\" is damaged: it holds {} where {} belongs, and reads as absent", key,
                  stored_type_words[stored->index()], stored_type_words[stored_value(Value{}).index()]);
        return std::nullopt;
    }
    int get_int(std::string_view key, int fallback = 0) const { return get_or(key, fallback); }
    float get_float(std::string_view key, float fallback = 0) const { return get_or(key, fallback); }
    bool get_bool(std::string_view key, bool fallback = false) const { return get_or(key, fallback); }
    std::string get_text(std::string_view key, std::string fallback = {}) const { return get_or(key, fallback); }

    bool set_int(std::string_view key, int value) { return set(key, value); }
    bool set_float(std::string_view key, float value) { return set(key, value); }
    bool set_bool(std::string_view key, bool value) { return set(key, value); }
    bool set_text(std::string_view key, std::string_view value) { return set(key, std::string(value)); }

private:
    template <class Value>
    Value get_or(std::string_view key, const Value& fallback) const {
        return get_as<Value>(key).value_or(fallback);
    }
};

/// A store that lasts as long as the object.
class memory_store final : public preference_store {
public:
    std::optional<stored_value> get(std::string_view key) const override {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional{found->second};
    }
    bool set(std::string_view key, stored_value value) override {
        values.insert_or_assign(std::string(key), std::move(value));
        return true;
    }
    bool delete_key(std::string_view key) override {
        values.erase(std::string(key));
        return true;
    }
    bool delete_all() override {
        values.clear();
        return true;
    }
    bool commit() override { return true; }

    std::map<std::string, stored_value, std::less<>> values;
};

}  // namespace we

#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/paint.h"
#include "platform/preference_store.h"

// Values that the preference store has no type for. Players' saved games hold these encodings, so they never change.
// An absent array reads as empty; so does a corrupt one, which is logged. A write that fails returns false.
namespace we::prefs_x {

/// As the integer 1 or 0. Any other integer reads as false.
bool set_bool(preference_store& store, std::string_view key, bool value);
bool get_bool(const preference_store& store, std::string_view key, bool fallback = false);

bool set_bool_array(preference_store& store, std::string_view key, const std::vector<bool>& values);
std::vector<bool> get_bool_array(const preference_store& store, std::string_view key);

/// Stores nothing if a text is longer than 255 UTF-16 units.
bool set_string_array(preference_store& store, std::string_view key, const std::vector<std::string>& texts);
std::vector<std::string> get_string_array(const preference_store& store, std::string_view key);

struct quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    bool operator==(const quaternion&) const = default;
};

/// For int, float, vec2, glm::vec3, quaternion and color.
template <class Element>
bool set_array(preference_store& store, std::string_view key, const std::vector<Element>& elements);
template <class Element>
std::vector<Element> get_array(const preference_store& store, std::string_view key);

/// Any kind of array, or `default_size` copies of `default_value` while the key is absent.
template <class Element>
std::vector<Element> get_array(const preference_store& store, std::string_view key, const Element& default_value,
                               std::size_t default_size) {
    if (!store.has_key(key)) return std::vector<Element>(default_size, default_value);
    if constexpr (std::same_as<Element, bool>) {
        return get_bool_array(store, key);
    } else if constexpr (std::same_as<Element, std::string>) {
        return get_string_array(store, key);
    } else {
        return get_array<Element>(store, key);
    }
}

/// One vec2, glm::vec3, quaternion or color, as an array of floats. With too few of them stored it reads as all
/// zeros, or as the quaternion that does not turn.
template <class Value>
bool set_value(preference_store& store, std::string_view key, const Value& value);
template <class Value>
Value get_value(const preference_store& store, std::string_view key);
template <class Value>
Value get_value(const preference_store& store, std::string_view key, const Value& fallback) {
    return store.has_key(key) ? get_value<Value>(store, key) : fallback;
}

/// As two integers, under the key with "_lowBits" and with "_highBits".
bool set_long(preference_store& store, const std::string& key, std::int64_t value);
std::int64_t get_long(const preference_store& store, const std::string& key, std::int64_t fallback = 0);

/// Logs which kind of array the key holds.
void show_array_type(const preference_store& store, std::string_view key);

}  // namespace we::prefs_x

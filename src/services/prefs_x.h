#pragma once

#include <string>
#include <string_view>
#include <vector>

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

}  // namespace we::prefs_x

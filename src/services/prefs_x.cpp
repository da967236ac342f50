#include "services/prefs_x.h"

#include "base/log.h"
#include "base/text.h"
#include "services/base64.h"

namespace we::prefs_x {
namespace {

// The byte that opens a stored array.
constexpr std::uint8_t bool_array_type = 2;
constexpr std::uint8_t string_array_type = 3;

// A boolean array: the type, a 32-bit count with its low byte first, and the elements from the lowest bit up.
constexpr std::size_t count_size = 4;
constexpr std::size_t bits_start = 1 + count_size;
constexpr std::uint32_t most_elements = 1'000'000;

// A text array: Base64 of the type and a length byte for each text, this separator, and the texts run together.
constexpr char header_end = '|';
constexpr int longest_text = 255;

int utf16_units(char32_t code_point) {
    return code_point > 0xFFFF ? 2 : 1;
}

int utf16_length(std::string_view text) {
    int units = 0;
    for (const auto code_point : to_code_points(text)) units += utf16_units(code_point);
    return units;
}

/// Takes that many UTF-16 units off the front; nothing if there are too few or the cut would split a character.
std::optional<std::string> take_units(std::u32string_view& text, int units) {
    std::size_t count = 0;
    while (units > 0 && count < text.size()) units -= utf16_units(text[count++]);
    if (units != 0) return std::nullopt;
    auto taken = to_utf8(text.substr(0, count));
    text.remove_prefix(count);
    return taken;
}

template <class Element>
std::vector<Element> corrupt(std::string_view key) {
    log_error("Corrupt preference file for {}", key);
    return {};
}

}  // namespace

bool set_bool(preference_store& store, std::string_view key, bool value) {
    return store.set_int(key, value ? 1 : 0);
}

bool get_bool(const preference_store& store, std::string_view key, bool fallback) {
    return store.get_int(key, fallback ? 1 : 0) == 1;
}

bool set_bool_array(preference_store& store, std::string_view key, const std::vector<bool>& values) {
    byte_list bytes(bits_start + (values.size() + 7) / 8);
    bytes[0] = bool_array_type;
    for (std::size_t index = 0; index < count_size; ++index) bytes[1 + index] = values.size() >> 8 * index & 0xFF;
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (values[index]) bytes[bits_start + index / 8] |= 1 << index % 8;
    }
    return store.set_text(key, to_base64(bytes));
}

std::vector<bool> get_bool_array(const preference_store& store, std::string_view key) {
    if (!store.has_key(key)) return {};
    const auto bytes = from_base64(store.get_text(key)).value_or(byte_list{});
    if (bytes.size() < bits_start) return corrupt<bool>(key);
    if (bytes[0] != bool_array_type) {
        log_error("{} is not a boolean array", key);
        return {};
    }

    std::uint32_t count = 0;
    for (std::size_t index = 0; index < count_size; ++index) count |= std::uint32_t{bytes[1 + index]} << 8 * index;
    if (count > most_elements) return corrupt<bool>(key);

    std::vector<bool> values(count);
    for (std::size_t index = 0; index < count && bits_start + index / 8 < bytes.size(); ++index) {
        values[index] = bytes[bits_start + index / 8] >> index % 8 & 1;
    }
    return values;
}

bool set_string_array(preference_store& store, std::string_view key, const std::vector<std::string>& texts) {
    byte_list header{string_array_type};
    for (const auto& text : texts) {
        const int length = utf16_length(text);
        if (length > longest_text) {
            log_error("Strings cannot be longer than 255 characters when setting {}", key);
            return false;
        }
        header.push_back(static_cast<std::uint8_t>(length));
    }
    return store.set_text(key, to_base64(header) + header_end + join(texts, ""));
}

std::vector<std::string> get_string_array(const preference_store& store, std::string_view key) {
    if (!store.has_key(key)) return {};
    const auto stored = store.get_text(key);
    const auto separator = stored.find(header_end);
    if (separator == stored.npos) return corrupt<std::string>(key);
    const auto header = from_base64(stored.substr(0, separator)).value_or(byte_list{});
    if (header.empty()) return corrupt<std::string>(key);
    if (header[0] != string_array_type) {
        log_error("{} is not a string array", key);
        return {};
    }

    const auto joined = to_code_points(stored.substr(separator + 1));
    std::u32string_view rest = joined;
    std::vector<std::string> texts;
    for (std::size_t index = 1; index < header.size(); ++index) {
        auto text = take_units(rest, header[index]);
        if (!text) return corrupt<std::string>(key);
        texts.push_back(std::move(*text));
    }
    return texts;
}

}  // namespace we::prefs_x

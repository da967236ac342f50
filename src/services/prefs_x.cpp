/*
 * Encodes arrays, small float structs, booleans and 64-bit integers as the texts and integers that
 * a preference store can hold, and decodes them again. An array becomes Base64 of a kind byte and
 * its data; string arrays keep their characters as plain text behind that header. Single structs
 * take the route of float arrays, through set_array and get_array. Array readers first look for
 * the key, then check the shape of the data and its kind byte, and only then build elements. No
 * state lives here, so everything depends on writer and reader agreeing about the layout.
 */
#include "services/prefs_x.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "services/base64.h"

namespace we::prefs_x {
namespace {

// The byte that opens a stored array.
enum array_type : std::uint8_t { floats, integers, booleans, texts, vectors_2, vectors_3, quaternions, colors };
// Indexed by array_type, so the names must stay in the order of the enumerators.
constexpr const char* array_type_names[] = {"Float",   "Int32",   "Bool",       "String",
                                            "Vector2", "Vector3", "Quaternion", "Color"};

// These overloads turn an element type into its kind byte at compile time. Callers pass a
// default-constructed element merely to select one; its value is ignored.
constexpr array_type type_of(float) {
    return floats;
}
constexpr array_type type_of(int) {
    return integers;
}
constexpr array_type type_of(vec2) {
    return vectors_2;
}
constexpr array_type type_of(glm::vec3) {
    return vectors_3;
}
constexpr array_type type_of(quaternion) {
    return quaternions;
}
constexpr array_type type_of(color) {
    return colors;
}

// Counts and numbers are 32-bit words with the low byte first.
constexpr std::size_t word_size = 4;

/// The members of a value, in their order.
template <class Member, class Value>
using members_of = std::array<Member, sizeof(Value) / word_size>;

// A boolean array: the type, the count, and the elements from the lowest bit up.
constexpr std::size_t bits_start = 1 + word_size;
// Checked before get_bool_array allocates, since a garbled 32-bit count could otherwise ask for
// about four billion elements.
constexpr std::uint32_t most_elements = 1'000'000;

// A text array: Base64 of the type and a length byte for each text, this separator, and the texts run together.
constexpr char header_end = '|';
// The length of a text has to fit in one header byte.
constexpr int longest_text = 255;

// Appends the low byte first whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
void append_word(byte_list& bytes, std::uint32_t word) {
    for (std::size_t index = 0; index < word_size; ++index) bytes.push_back(word >> 8 * index & 0xFF);
}

// The caller must have made sure that four bytes exist from `start` on. Each byte is widened to
// unsigned before the shift, because a promoted int shifted by 24 could run into the sign bit.
std::uint32_t word_at(const byte_list& bytes, std::size_t start) {
    std::uint32_t word = 0;
    for (std::size_t index = 0; index < word_size; ++index) word |= std::uint32_t{bytes[start + index]} << 8 * index;
    return word;
}

/// Empty for a text that is not Base64.
byte_list decoded(std::string_view text) {
    // The empty list needs no check of its own in the readers: it fails their size tests and is
    // reported as corrupt there.
    return from_base64(text).value_or(byte_list{});
}

// UTF-16 writes a code point above 0xFFFF as a surrogate pair.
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
    // Units above zero mean that the text ran out; below zero, that a pair was cut. Taking 1 unit
    // from a character of 2 leaves -1. The view is still whole in both cases, as it is shortened
    // only after success.
    if (units != 0) return std::nullopt;
    auto taken = to_utf8(text.substr(0, count));
    text.remove_prefix(count);
    return taken;
}

// The shared exit for malformed data: it logs the key and gives the empty array that callers also
// get for an absent one.
template <class Element>
std::vector<Element> corrupt(std::string_view key) {
    log_error("Corrupt preference file for {}", key);
    return {};
}

}  // namespace

bool set_bool(preference_store& store, std::string_view key, bool value) {
    return store.set_int(key, value ? 1 : 0);
}

// The fallback makes the trip as an integer too, so an absent key compares equal to 1 exactly when
// the fallback is true.
bool get_bool(const preference_store& store, std::string_view key, bool fallback) {
    return store.get_int(key, fallback ? 1 : 0) == 1;
}

bool set_bool_array(preference_store& store, std::string_view key, const std::vector<bool>& values) {
    byte_list bytes{array_type::booleans};
    append_word(bytes, static_cast<std::uint32_t>(values.size()));
    // Rounds up to whole bytes and fills them with zeros, so that only true elements need writing.
    // Ten elements take (10 + 7) / 8 = 2 bytes after the 5 of the header, and element 9 is bit 1
    // of the second.
    bytes.resize(bits_start + (values.size() + 7) / 8);
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (values[index]) bytes[bits_start + index / 8] |= 1 << index % 8;
    }
    return store.set_text(key, to_base64(bytes));
}

std::vector<bool> get_bool_array(const preference_store& store, std::string_view key) {
    if (!store.has_key(key)) return {};
    const auto bytes = decoded(store.get_text(key));
    if (bytes.size() < bits_start) return corrupt<bool>(key);
    if (bytes[0] != array_type::booleans) {
        log_error("{} is not a boolean array", key);
        return {};
    }

    const auto count = word_at(bytes, 1);
    if (count > most_elements) return corrupt<bool>(key);

    std::vector<bool> values(count);
    // Stops at the count or at the end of the data, whichever comes first; elements whose bits are
    // missing stay false.
    for (std::size_t index = 0; index < count && bits_start + index / 8 < bytes.size(); ++index) {
        values[index] = bytes[bits_start + index / 8] >> index % 8 & 1;
    }
    return values;
}

bool set_string_array(preference_store& store, std::string_view key, const std::vector<std::string>& texts) {
    byte_list header{array_type::texts};
    for (const auto& text : texts) {
        const int length = utf16_length(text);
        // Tested while the header is still being built, so a refusal leaves the key's earlier
        // value untouched.
        if (length > longest_text) {
            log_error("Strings cannot be longer than 255 characters when setting {}", key);
            return false;
        }
        header.push_back(static_cast<std::uint8_t>(length));
    }
    // For "ab" and "c" the header bytes are 3, 2, 1 and the stored text is "AwIB|abc".
    return store.set_text(key, to_base64(header) + header_end + join(texts, ""));
}

std::vector<std::string> get_string_array(const preference_store& store, std::string_view key) {
    if (!store.has_key(key)) return {};
    const auto stored = store.get_text(key);
    // The first separator is the right one even if a text contains the same character, because
    // Base64 does not use it.
    const auto separator = stored.find(header_end);
    if (separator == stored.npos) return corrupt<std::string>(key);
    const auto header = decoded(stored.substr(0, separator));
    if (header.empty()) return corrupt<std::string>(key);
    if (header[0] != array_type::texts) {
        log_error("{} is not a string array", key);
        return {};
    }

    // `rest` is a view into `joined`, which therefore has to be a named variable that outlives the
    // loop.
    const auto joined = to_code_points(stored.substr(separator + 1));
    std::u32string_view rest = joined;
    std::vector<std::string> texts;
    // Byte 0 is the kind, so the lengths start at 1. A length of 0 gives an empty text.
    for (std::size_t index = 1; index < header.size(); ++index) {
        auto text = take_units(rest, header[index]);
        if (!text) return corrupt<std::string>(key);
        texts.push_back(std::move(*text));
    }
    return texts;
}

// Copies the bits of each element as 32-bit words, so an element must consist of 4-byte members
// without padding. The array {1} of int is stored as 01 01 00 00 00: the kind, then the word. No
// count is stored; the reader derives it from the size.
template <class Element>
bool set_array(preference_store& store, std::string_view key, const std::vector<Element>& elements) {
    byte_list bytes{type_of(Element{})};
    for (const auto& element : elements) {
        for (const auto word : std::bit_cast<members_of<std::uint32_t, Element>>(element)) append_word(bytes, word);
    }
    return store.set_text(key, to_base64(bytes));
}

template <class Element>
std::vector<Element> get_array(const preference_store& store, std::string_view key) {
    if (!store.has_key(key)) return {};
    const auto bytes = decoded(store.get_text(key));
    // One kind byte plus whole elements leaves a remainder of 1: two vec2 take 17 bytes, and 17 %
    // 8 is 1. An empty array is the kind byte alone and passes. Undecodable text has size 0 and
    // fails, which is what lets the next line read bytes[0].
    if (bytes.size() % sizeof(Element) != 1) return corrupt<Element>(key);
    if (const auto expected = type_of(Element{}); bytes[0] != expected) {
        log_error("{} is not a {} array", key, array_type_names[expected]);
        return {};
    }

    std::vector<Element> elements;
    for (std::size_t next = 1; next < bytes.size();) {
        members_of<std::uint32_t, Element> words;
        // The exchange yields the current position and moves `next` on by a word, which is why the
        // outer loop has no step. The size test above ensures that the last element is complete.
        for (auto& word : words) word = word_at(bytes, std::exchange(next, next + word_size));
        elements.push_back(std::bit_cast<Element>(words));
    }
    return elements;
}

// The result carries the kind byte of floats, not of Value, so it has to be read with get_value;
// get_array<vec2> would refuse it.
template <class Value>
bool set_value(preference_store& store, std::string_view key, const Value& value) {
    const auto members = std::bit_cast<members_of<float, Value>>(value);
    return set_array<float>(store, key, {members.begin(), members.end()});
}

template <class Value>
Value get_value(const preference_store& store, std::string_view key) {
    const auto stored = get_array<float>(store, key);
    members_of<float, Value> members{};
    // Floats beyond those that the value needs are ignored.
    if (stored.size() >= members.size()) {
        std::copy_n(stored.begin(), members.size(), members.begin());
    } else if constexpr (std::same_as<Value, quaternion>) {
        // Zeroed members would give w = 0; the default quaternion has w = 1.
        return {};
    }
    return std::bit_cast<Value>(members);
}

// The halves are separate writes, and the high one is not tried if the low one fails.
bool set_long(preference_store& store, const std::string& key, std::int64_t value) {
    return store.set_int(key + "_lowBits", static_cast<int>(value)) &&
           store.set_int(key + "_highBits", static_cast<int>(value >> 32));
}

// The low half goes through an unsigned type so that it is not sign-extended over the high half.
// 4294967295 is stored as low -1 and high 0; without that step it would read back as -1. Each
// absent half is taken from the fallback by itself.
std::int64_t get_long(const preference_store& store, const std::string& key, std::int64_t fallback) {
    const std::uint32_t low = store.get_int(key + "_lowBits", static_cast<int>(fallback));
    const std::int64_t high = store.get_int(key + "_highBits", static_cast<int>(fallback >> 32));
    return high << 32 | low;
}

void show_array_type(const preference_store& store, std::string_view key) {
    const auto stored = store.get_text(key);
    // Without a separator find returns npos and substr keeps the whole text, so one line serves
    // both array layouts.
    const auto bytes = decoded(stored.substr(0, stored.find(header_end)));
    if (!bytes.empty() && bytes[0] < std::size(array_type_names)) {
        log_info("{} is a {} array", key, array_type_names[bytes[0]]);
    }
}

// The template bodies are visible only in this source, so each supported element type is
// instantiated here. A new one needs a pair of lines here and a type_of overload.
template bool set_array(preference_store&, std::string_view, const std::vector<int>&);
template std::vector<int> get_array(const preference_store&, std::string_view);
template bool set_array(preference_store&, std::string_view, const std::vector<float>&);
template std::vector<float> get_array(const preference_store&, std::string_view);
template bool set_array(preference_store&, std::string_view, const std::vector<vec2>&);
template std::vector<vec2> get_array(const preference_store&, std::string_view);
template bool set_array(preference_store&, std::string_view, const std::vector<glm::vec3>&);
template std::vector<glm::vec3> get_array(const preference_store&, std::string_view);
template bool set_array(preference_store&, std::string_view, const std::vector<quaternion>&);
template std::vector<quaternion> get_array(const preference_store&, std::string_view);
template bool set_array(preference_store&, std::string_view, const std::vector<color>&);
template std::vector<color> get_array(const preference_store&, std::string_view);

// These types must be made up of floats alone, as set_value casts them to an array of float.
template bool set_value(preference_store&, std::string_view, const vec2&);
template vec2 get_value(const preference_store&, std::string_view);
template bool set_value(preference_store&, std::string_view, const glm::vec3&);
template glm::vec3 get_value(const preference_store&, std::string_view);
template bool set_value(preference_store&, std::string_view, const quaternion&);
template quaternion get_value(const preference_store&, std::string_view);
template bool set_value(preference_store&, std::string_view, const color&);
template color get_value(const preference_store&, std::string_view);

}  // namespace we::prefs_x

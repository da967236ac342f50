/*
 * Parses JSON, reads its single values with a check of their type, and writes it back in a layout
 * for people. A json_place travels along with each value as a chain of steps back to the file, and
 * is only put into words when something fails. The read_value overloads here are the leaves that
 * the templates for lists, tables and records end in.
 */
#include "content/json_fields.h"

#include <fmt/core.h>

#include <limits>

#include "base/files.h"
#include "base/input_error.h"
#include "base/text.h"

namespace we {
namespace {

constexpr int line_width = 120;
// The functions that walk a parsed value recurse with its nesting, so this bounds how deep they
// go.
constexpr int deepest_nesting = 64;

std::string plain_text(const json& value) {
    // Letters outside ASCII stay readable instead of becoming escapes, and malformed UTF-8 is
    // replaced where the library would otherwise throw.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

/// Each member of an object or list as `write(member)` gives it, behind its key if it has one.
std::vector<std::string> member_texts(const json& value, auto write) {
    std::vector<std::string> texts;
    for (auto member = value.begin(); member != value.end(); ++member) {
        const auto key = value.is_object() ? plain_text(member.key()) + ": " : "";
        // The width of the key goes along because it takes up room on the line that the member
        // starts on.
        texts.push_back(key + write(*member, code_point_count(key)));
    }
    return texts;
}

std::string enclosed(const json& value, const std::string& inside) {
    return value.is_object() ? "{" + inside + "}" : "[" + inside + "]";
}

std::string single_line(const json& value) {
    if (!value.is_structured()) return plain_text(value);
    return enclosed(value,
                    join(member_texts(value, [](const json& member, int) { return single_line(member); }), ", "));
}

std::string indented(const json& value, int indent, int key_width) {
    auto line = single_line(value);
    // Strictly less, which leaves a column for the comma that may follow. With an indent of 4 and
    // the key "name", 8 wide with its quotes, colon and blank, a value of 107 stays on the line
    // and one of 108 is broken up.
    if (!value.is_structured() || value.empty() || indent + key_width + code_point_count(line) < line_width)
        return line;
    const auto members =
        member_texts(value, [&](const json& member, int width) { return indented(member, indent + 2, width); });
    const auto new_line = "\n" + std::string(indent, ' ');
    return enclosed(value, new_line + "  " + join(members, "," + new_line + "  ") + new_line);
}

}  // namespace

std::string json_place::text() const {
    if (!outer_) return step_;
    const char* separator = !outer_->outer_ ? ": " : step_.starts_with('[') ? "" : ".";
    return outer_->text() + separator + step_;
}

void json_place::fail(std::string_view problem) const {
    const json_place* file = this;
    while (file->outer_) file = file->outer_;
    // input_error takes the file apart from the message, so the file and the ": " behind it are
    // cut off: "topics.json: [0].rtl" leaves "[0].rtl". A fault of the file itself has no inner
    // place to name.
    const auto inside = outer_ ? text().substr(file->step_.size() + 2) + ": " : std::string();
    throw input_error(file->step_, on_one_line(inside + std::string(problem)));
}

void json_place::expect(bool holds, std::string_view what) const {
    if (!holds) fail(fmt::format("expected {}", what));
}

json parse_json(std::string_view text, const json_place& place) {
    const auto limit_depth = [&](int depth, json::parse_event_t, json&) {
        if (depth > deepest_nesting) place.fail("nested too deeply");
        return true;
    };
    try {
        return json::parse(text, limit_depth);
    } catch (const json::exception& failure) {
        // The library's messages open with an identifier in brackets that means nothing to an author.
        const std::string_view message = failure.what();
        place.fail(message.substr(message.find("] ") + 2));
    }
}

json read_json_file(const std::filesystem::path& file) {
    return parse_json(read_file(file), json_place(file.string()));
}

std::string to_readable_text(const json& value) {
    return indented(value, 0, 0) + "\n";
}

void read_value(const json& from, bool& value, const json_place& place) {
    place.expect(from.is_boolean(), "true or false");
    value = from.get<bool>();
}

void read_value(const json& from, int& value, const json_place& place) {
    using limits = std::numeric_limits<int>;
    // The type is tested first, as get would throw an error without a place on a text. The range
    // is compared as double because get<int> would silently cut a number that is too large:
    // 2147483648 is refused here.
    place.expect(from.is_number_integer() && from.get<double>() >= limits::min() && from.get<double>() <= limits::max(),
                 "a whole number");
    value = from.get<int>();
}

void read_value(const json& from, float& value, const json_place& place) {
    // Whole numbers are welcome too; 1e39 is refused, being beyond what a float holds.
    place.expect(from.is_number() && std::abs(from.get<double>()) <= std::numeric_limits<float>::max(), "a number");
    value = from.get<float>();
}

void read_value(const json& from, std::string& value, const json_place& place) {
    place.expect(from.is_string(), "a text");
    value = from.get<std::string>();
}

void read_value(const json& from, picture& value, const json_place& place) {
    place.expect(from.is_string(), "the name of a picture");
    value = picture(from.get_ref<const std::string&>());
}

}  // namespace we

#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/picture.h"

// Records to and from JSON that a person can edit. A record takes part by listing its fields once:
//
//     void describe(is_record<pack> auto& record, auto&& field) { field("code", record.code); ... }
//
// Reading keeps the present value of a field that the JSON leaves out, and refuses unknown fields and wrong types
// with an input_error that names the place. Writing leaves out fields that have their default value.
//
// The JSON library is slow to compile: include this from source files only.
namespace we {

using json = nlohmann::ordered_json;

template <class Given, class Record>
concept is_record = std::same_as<std::remove_const_t<Given>, Record>;

template <class Record>
concept described = requires(Record& record) {
    describe(record, [](const char*, auto&) {});
};

/// Where a value stands, for messages: "topics.json: [0].packs_Series_[2].name".
class json_place {
public:
    explicit json_place(std::string file) : step_(std::move(file)) {}

    json_place member(std::string_view name) const { return {this, std::string(name)}; }
    json_place element(std::size_t index) const { return {this, "[" + std::to_string(index) + "]"}; }
    [[noreturn]] void fail(std::string_view problem) const;
    void expect(bool holds, std::string_view what) const;

private:
    json_place(const json_place* outer, std::string step) : outer_(outer), step_(std::move(step)) {}
    std::string text() const;

    const json_place* outer_ = nullptr;
    std::string step_;
};

json parse_json(std::string_view text, const json_place& place);
json read_json_file(const std::filesystem::path& file);
/// Indented, with whatever fits on a line kept on one.
std::string to_readable_text(const json& value);

void read_value(const json& from, bool& value, const json_place& place);
void read_value(const json& from, int& value, const json_place& place);
void read_value(const json& from, float& value, const json_place& place);
void read_value(const json& from, std::string& value, const json_place& place);
void read_value(const json& from, picture& value, const json_place& place);

inline json write_value(bool value) {
    return value;
}
inline json write_value(int value) {
    return value;
}
inline json write_value(float value) {
    return value;
}
inline json write_value(const std::string& value) {
    return value;
}
inline json write_value(const picture& value) {
    return value.name();
}

template <class Element>
void read_value(const json& from, std::vector<Element>& list, const json_place& place) {
    place.expect(from.is_array(), "a list");
    list.assign(from.size(), Element{});
    for (std::size_t index = 0; index < list.size(); ++index)
        read_value(from[index], list[index], place.element(index));
}

template <class Element>
void read_value(const json& from, std::map<std::string, Element>& table, const json_place& place) {
    place.expect(from.is_object(), "an object");
    for (auto entry = from.begin(); entry != from.end(); ++entry) {
        read_value(entry.value(), table[entry.key()], place.member(entry.key()));
    }
}

template <described Record>
void read_fields(const json& from, Record& record, const json_place& place) {
    place.expect(from.is_object(), "an object");
    for (auto entry = from.begin(); entry != from.end(); ++entry) {
        bool known = false;
        describe(record, [&](const char* name, auto& field) {
            if (entry.key() != name) return;
            known = true;
            read_value(entry.value(), field, place.member(name));
        });
        if (!known) place.member(entry.key()).fail("there is no such field");
    }
}

template <described Record>
void read_value(const json& from, Record& record, const json_place& place) {
    read_fields(from, record, place);
}

template <described Record>
json write_value(const Record& record);

template <class Element>
json write_value(const std::vector<Element>& list) {
    json result = json::array();
    for (const auto& element : list) result.push_back(write_value(element));
    return result;
}

template <described Record>
json write_fields(const Record& record) {
    json result = json::object();
    describe(record, [&](const char* name, const auto& field) { result[name] = write_value(field); });
    const Record defaults{};
    describe(defaults, [&](const char* name, const auto& field) {
        if (result[name] == write_value(field)) result.erase(name);
    });
    return result;
}

template <described Record>
json write_value(const Record& record) {
    return write_fields(record);
}

/// Reads a whole file over `value`.
template <class Value>
void read_json_file(const std::filesystem::path& file, Value& value) {
    read_value(read_json_file(file), value, json_place(file.string()));
}

}  // namespace we

/*
 * Moves values between a tool's fields and their JSON form, at the start and the end of a run. The
 * fields hold pointers into the tool, so reading a value sets the tool itself. The constructor
 * applies the file, then the assignments, and only then notes each value; changed_files compares
 * with those notes after the run. A change is kept only in a named file and only for a field that
 * was not assigned.
 */
#include "tools/settings_file.h"

#include <algorithm>

#include "base/input_error.h"
#include "base/text.h"
#include "tools/libraries_json.h"

namespace we {
namespace {

// The last line relies on fail not returning, since it would otherwise dereference the end of the
// list. The result refers into the given list and lives no longer than it.
const setting& field_named(const setting_list& fields, const std::string& name, const json_place& place) {
    const auto found = std::ranges::find(fields, name, &setting::name);
    if (found == fields.end()) place.member(name).fail("there is no such field");
    return *found;
}

// The type behind the pointer in the variant picks how the value is read.
void read_field(const json& from, const setting& field, const json_place& place) {
    std::visit([&](auto* value) { read_value(from, *value, place.member(field.name)); }, field.value);
}

json value_of(const setting& field) {
    return std::visit([](const auto* value) { return write_value(*value); }, field.value);
}

// Such a field takes its value as typed, so 12 or true stays a text although it would also parse
// as JSON.
bool is_text(const setting& field) {
    return std::holds_alternative<std::string*>(field.value) || std::holds_alternative<picture*>(field.value);
}

}  // namespace

settings_file::settings_file(setting_list fields, std::filesystem::path file,
                             const std::vector<std::string>& assignments)
    : fields_(std::move(fields)), file_(std::move(file)) {
    if (!file_.empty()) {
        const json_place place(file_.string());
        // The raw text is kept because changed_files starts from it, so that only changed fields
        // are replaced.
        text_ = read_file(file_);
        const auto contents = parse_json(text_, place);
        place.expect(contents.is_object(), "an object");
        for (const auto& [name, value] : contents.items()) read_field(value, field_named(fields_, name, place), place);
    }
    for (const auto& assignment : assignments) assign(assignment);
    // Noted after the assignments, so a value given with --set does not itself count as a change
    // made by the run.
    for (const auto& field : fields_) values_at_start_[field.name] = to_readable_text(value_of(field));
}

void settings_file::assign(const std::string& assignment) {
    const json_place place("--set");
    // Only the first "=" divides, so the value may contain more of them.
    const auto equals = assignment.find('=');
    place.expect(equals != std::string::npos, "field=value");
    const auto path = split(assignment.substr(0, equals), '.');
    const auto text = assignment.substr(equals + 1);
    const auto& field = field_named(fields_, path.front(), place);

    // Texts need no quotes.
    json value = is_text(field) || !json::accept(text) ? json(text) : parse_json(text, place);
    // Wraps from the innermost member outwards. For "a.b.c=3" the value 3 becomes {"c":3}, then
    // {"b":{"c":3}}, which is read into the field a; path[0] is the field and is not wrapped.
    for (auto member = path.size() - 1; member > 0; --member) value = json::object({{path[member], value}});
    read_field(value, field, place);
    assigned_.insert(field.name);
}

file_contents settings_file::changed_files() const {
    auto contents = file_.empty() ? json::object() : parse_json(text_, json_place(file_.string()));
    bool changed = false;
    for (const auto& field : fields_) {
        const auto value = value_of(field);
        // Values are compared in their written form, so the field types need no comparison of
        // their own. An assigned field that the run left alone goes no further and is not refused.
        if (to_readable_text(value) == values_at_start_.at(field.name)) continue;
        if (assigned_.contains(field.name)) {
            // Saving it would put what was meant for one run in the place of the author's library, and dropping it
            // would lose what the run booked there: the next run would hand the same entries out again.
            throw input_error("this operation changes " + field.name +
                              ": give it in the settings file, not with --set");
        }
        if (file_.empty()) {
            throw input_error("this operation changes " + field.name + ": name a settings file to keep it in");
        }
        contents[field.name] = value;
        changed = true;
    }
    return changed ? file_contents{{file_, to_readable_text(contents)}} : file_contents{};
}

}  // namespace we

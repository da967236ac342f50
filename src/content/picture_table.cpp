/*
 * Builds the table of picture names from the JSON files below assets/pictures. The constructor
 * reads each file into entries, has drawing_of check and convert each one, and stores the result
 * under its name and those of its quarters. Faults in an entry are reported through its
 * json_place, which ties them to the table and the name. The lookups then only read the two maps.
 */
#include "content/picture_table.h"

#include <charconv>

#include "base/files.h"
#include "base/input_error.h"
#include "base/text.h"
#include "content/json_fields.h"

namespace we {
namespace {

struct picture_entry {
    std::string emoji;
    std::string file;
    bool quartered = false;
};

void describe(is_record<picture_entry> auto& record, auto&& field) {
    field("emoji", record.emoji);
    field("file", record.file);
    field("quartered", record.quartered);
}

std::u32string parse_code_points(const std::string& text, const json_place& place) {
    std::u32string code_points;
    for (const auto& digits : split(text, ' ')) {
        unsigned value = 0;
        const char* end = digits.data() + digits.size();
        // Parsing stops at the first character that is not a hexadecimal digit, so "1F34G" is not
        // whole. An empty piece, as from two blanks in a row, or an overflowing one leaves the
        // value 0 and is refused too.
        const bool whole = std::from_chars(digits.data(), end, value, 16).ptr == end;
        place.expect(whole && value > 0 && value <= 0x10FFFF, "code points in hexadecimal, such as \"1F34E\"");
        code_points.push_back(value);
    }
    return code_points;
}

std::filesystem::path picture_file(const std::filesystem::path& folder, const std::string& name,
                                   const json_place& place) {
    std::filesystem::path file;
    try {
        // path_inside knows nothing of the entry, so its error is raised again through `place`.
        file = path_inside(folder, name);
    } catch (const input_error& failure) {
        place.fail(failure.what());
    }
    if (std::error_code unreadable; !is_regular_file(file, unreadable)) place.fail(file.string() + " is missing");
    return file;
}

drawing drawing_of(const picture_entry& entry, const std::filesystem::path& folder, const json_place& place) {
    // Exactly one must be given: both or neither makes the two sides equal and fails.
    place.expect(entry.emoji.empty() != entry.file.empty(), "either \"emoji\" or \"file\"");
    if (entry.file.empty()) return {.emoji = parse_code_points(entry.emoji, place)};
    return {.file = picture_file(folder, entry.file, place)};
}

}  // namespace

picture_table::picture_table(const std::filesystem::path& assets) {
    const auto folder = assets / "pictures";
    const auto files = files_below(folder, ".json");
    if (files.empty()) throw input_error(folder, "there is no picture table");
    for (const auto& file : files) {
        std::map<std::string, picture_entry> entries;
        read_json_file(file, entries);
        const json_place table(file);
        for (const auto& [name, entry] : entries) {
            const auto place = table.member(name);
            auto drawn = drawing_of(entry, folder, place);
            // The quarter starts at 0, so a plain entry runs once, while a quartered "apple" also
            // adds "apple-1" to "apple-4".
            for (; drawn.quarter <= (entry.quartered ? 4 : 0); ++drawn.quarter) {
                const picture named(drawn.quarter ? name + "-" + std::to_string(drawn.quarter) : name);
                // A name already present keeps its first drawing, and repeating the same one is
                // allowed. An "apple-1" entry of its own beside a quartered "apple" fails, as its
                // quarter is 0, not 1.
                if (drawings_.emplace(named, drawn).first->second != drawn) place.fail("already names another drawing");
                tables_.emplace(named, file);
            }
        }
    }
}

// The pointer leads into the table's own map, so it must not outlive the table.
const drawing* picture_table::find(const picture& image) const {
    const auto found = drawings_.find(image);
    return found == drawings_.end() ? nullptr : &found->second;
}

// A table made from the program's own drawings has no files, so this is empty even for names that
// `find` knows.
std::filesystem::path picture_table::table_of(const picture& image) const {
    const auto found = tables_.find(image);
    return found == tables_.end() ? std::filesystem::path() : found->second;
}

std::vector<picture> picture_table::pictures() const {
    std::vector<picture> all;
    for (const auto& [image, drawn] : drawings_) all.push_back(image);
    return all;
}

}  // namespace we

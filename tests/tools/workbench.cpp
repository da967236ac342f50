/*
 * Runs the level tool inside the test process on a temporary folder and turns its exit status,
 * output and files into test expectations. A test first calls use to choose the tool and write its
 * settings, and may store levels with put; run then builds the command line, and findings, apply,
 * refusal and expect_caught judge its outcome in their own ways. Levels and settings live on disk
 * between runs, so get and saved see what the last run wrote. The free functions build levels from
 * short texts and make the edits that spoil them.
 */
#include "workbench.h"

#include <sstream>

#include "base/text.h"
#include "content/level_json.h"
#include "content/level_library.h"
#include "tools/command_line.h"

namespace we::test {

std::vector<level_part> parts(std::string_view words) {
    std::vector<level_part> list;
    for (const auto& word : split(words, ' ')) {
        if (word.starts_with('@')) {
            // The added colon makes sure that there is a second half: "sun" becomes "sun:" and
            // splits into "sun" and an empty text, while "sun:SUN" gives both names.
            const auto halves = split(word.substr(1) + ":", ':');
            list.push_back({picture(halves[0]), halves[1]});
        } else {
            list.push_back({.word_part = word == "_" ? "" : word});
        }
    }
    return list;
}

level_ level_from(std::string_view json_text) {
    level_ level;
    const json_place place("test");
    read_value(parse_json(json_text, place), level, place);
    return level;
}

level_ cat_and_dog() {
    return {.correct_word_equations = {{"CAT", {}, parts("CA T @cat")}, {"DOG", {}, parts("D OG @dog")}},
            .parts_for_word_equaition = parts("@cat @dog CA T D OG")};
}

level_ hidden_cat() {
    // The grid of five by two has a cell for each of the ten offered pieces. The answer is in the
    // single equation, not in the list of equations that cat_and_dog fills.
    return {.correct_word_equation = parts("CA T @cat_1"),
            .parts_for_word_equaition = parts("@dog @cat_1 @cow @fox @bee CA T D X Y"),
            .dimension_of_grid_for_word_equation = {5, 2}};
}

workbench::workbench() {
    // The game's own catalogues say which files there have to be.
    for (const auto& file : files_below(shipped_assets() / "catalogues", ".json")) write_catalogue(file.stem(), "[]");
}

// A second call replaces the settings file, and with it whatever earlier runs saved there.
void workbench::use(std::string tool, std::optional<std::string_view> settings) {
    tool_ = std::move(tool);
    has_settings_file_ = settings.has_value();
    if (settings) folder.write("settings.json", *settings);
}

void workbench::put(const std::string& name, const level_& level) {
    // The library is opened anew, so that saving it does not bring back levels from before the
    // last run.
    level_library library(folder.path());
    *library.find_or_create(name) = level;
    library.save();
}

level_ workbench::get(const std::string& name) {
    const auto level = level_library(folder.path()).find(name);
    // EXPECT lets the test go on after a missing level, so the return below needs a default level
    // instead of a null pointer.
    EXPECT_TRUE(level) << name;
    return level ? *level : level_{};
}

void workbench::write_catalogue(const std::string& name, std::string_view contents) {
    folder.write("catalogues/" + name + ".json", contents);
}

std::string workbench::saved(const std::string& pointer) {
    const auto settings = read_json_file(folder.path() / "settings.json");
    const json::json_pointer place(pointer);
    // A string keeps its quotes in the dump, so a saved empty text gives two quote characters and
    // differs from a missing place.
    return settings.contains(place) ? settings[place].dump() : "";
}

workbench::outcome workbench::run(const std::string& operation, const lines& arguments) {
    // The seed is read at each run, so a test can change it between two operations.
    lines all{tool_, operation, "--assets", folder.path(), "--seed", std::to_string(seed)};
    if (has_settings_file_) all.insert(all.end(), {"--settings", folder.path() / "settings.json"});
    for (const auto& argument : arguments) {
        if (argument.find('=') != argument.npos) all.push_back("--set");
        all.push_back(argument);
    }
    std::ostringstream out;
    std::ostringstream errors;
    const auto status = run_level_tool(all, out, errors);
    auto printed = split(out.str(), '\n');
    // Output ends in a line break, so splitting "a\nb\n" leaves an empty third piece to drop.
    // Silent output splits into one empty piece, and dropping it leaves no lines.
    printed.pop_back();
    return {static_cast<int>(status), printed, errors.str()};
}

void workbench::apply(const lines& operations, const lines& arguments) {
    for (const auto& operation : operations) EXPECT_EQ(findings(operation, arguments), lines{}) << operation;
}

lines workbench::findings(const std::string& operation, const lines& arguments) {
    const auto result = run(operation, arguments);
    // Status and output have to agree: 1 with lines, 0 without. A refusal, with status 2,
    // therefore fails here and shows its error text.
    EXPECT_EQ(result.status, result.out.empty() ? 0 : 1) << operation << ": " << result.errors;
    return result.out;
}

std::string workbench::refusal(const std::string& operation, const lines& arguments) {
    // The snapshot has to come before the run; comparing contents afterwards reveals a file that
    // was added, removed or changed.
    const auto before = all_files();
    const auto result = run(operation, arguments);
    EXPECT_EQ(result.status, 2) << operation;
    EXPECT_EQ(result.out, lines{});
    EXPECT_EQ(all_files(), before);
    return result.errors;
}

void workbench::expect_caught(const std::string& operation, const std::string& name, const level_& good,
                              const std::vector<breakage>& breakages) {
    for (const auto& [what, spoil, expected] : breakages) {
        // Each breakage starts from a fresh copy, so faults do not add up.
        auto level = good;
        spoil(level);
        put(name, level);
        EXPECT_EQ(findings(operation), expected) << what;
    }
    // The good level goes last and stays stored, so a caller can go on to run other checks on it.
    put(name, good);
    EXPECT_EQ(findings(operation), lines{}) << "the good level";
}

file_contents workbench::all_files() const {
    file_contents files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (entry.is_regular_file()) files[entry.path()] = read_file(entry.path());
    }
    return files;
}

std::function<void(level_&)> offering(std::string words) {
    // The words are captured by copy because the edit runs after this function has returned.
    return [=](level_& level) { level.parts_for_word_equaition = parts(words); };
}

std::function<void(level_&)> also_offering(std::string words) {
    return [=](level_& level) { std::ranges::copy(parts(words), back_inserter(level.parts_for_word_equaition)); };
}

std::function<void(level_&)> last_equation(std::string word, std::string items) {
    return [=](level_& level) {
        // The level needs at least one equation, as back() has no meaning on an empty list.
        auto& equation = level.correct_word_equations.back();
        equation.word = word;
        // Empty items are handled apart, because parts would turn an empty text into one blank
        // part instead of none.
        equation.correct_word_equation = items.empty() ? std::vector<level_part>() : parts(items);
    };
}

}  // namespace we::test

/*
 * Damages a private copy of the shipped assets, starts the game on it and checks that the message
 * names the file at fault. A test removes, cuts or rewrites something, then calls told, which
 * follows a few given taps, or told_on_every_way_in, which walks the menus in one language. Both
 * clear the saved data first and return the text of an input_error, or nothing when all went well.
 * Where a test goes on to another damage, it first puts the kept contents back or writes the file
 * anew, so that one message cannot stand in for another.
 */
#include <SDL_image.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "base/files.h"
#include "base/input_error.h"
#include "base/log.h"
#include "base/text.h"
#include "content/json_fields.h"
#include "platform/sdl/handles.h"
#include "platform/sqlite_store.h"
#include "play/every_way_in.h"
#include "playtest/driver.h"
#include "services/keys.h"
#include "support/environment.h"
#include "support/folders.h"

namespace we {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

/// A copy of the shipped assets with one kind of file taken away or cut, as a player's install may be.
struct damaged_install : testing::Test {
    // The copy is made for each test, because the framework builds a new fixture every time.
    // Damage left at the end of a test therefore reaches no other test.
    damaged_install() { fs::copy(test::shipped_assets(), assets, fs::copy_options::recursive); }

    /// What the player is told, at the start or on the way from the main menu through those taps: a file's
    /// input_error, which the program shows in its notice window. Empty when the taps all went through.
    std::string told(const std::vector<std::string_view>& taps) {
        // Progress saved by an earlier call would change what the same taps lead to, so each call
        // starts as a new player. The assets lie beside this folder and stay as the test left
        // them.
        fs::remove_all(folder.path() / "data");
        try {
            // The driver is built inside the try because a damaged file may already be refused
            // while the game starts, before the first tap. With no taps given, the start alone is
            // tested.
            driver game({{.data_dir = folder.path() / "data", .assets = assets}});
            game.settle();
            for (const auto target : taps) {
                game.tap(target);
                game.settle();
            }
        } catch (const input_error& failure) {
            return failure.what();
        }
        return {};
    }

    /// What the player is told on every way in from the main menu, playing in that language: a file's input_error, or
    /// the ways that lead nowhere. Empty when all went through.
    std::string told_on_every_way_in(const std::string& language) {
        fs::remove_all(folder.path() / "data");
        // The language goes into the store before the driver opens the same folder, so the game
        // finds it saved when it starts. Written later, it would miss whatever is loaded at the
        // start.
        key_catalogue::language_name(*open_sqlite_store(folder.path() / "data", {}), {}).set(language);
        try {
            driver game({{.data_dir = folder.path() / "data", .assets = assets}});
            game.settle();
            // The faults come back one to a line. An input_error thrown during the walk ends it,
            // and then its text is returned without the faults gathered until then.
            return join(every_way_in(game).walk(), "\n");
        } catch (const input_error& failure) {
            return failure.what();
        }
    }

    /// Rewrites a JSON file of the copy, changed.
    void change(const fs::path& file, const std::function<void(json&)>& damage) const {
        // The file must still parse at this point, so a test that changes it again after breaking
        // its syntax has to restore it first. The change is not undone here: a caller that needs
        // the old contents keeps them beforehand.
        auto contents = read_json_file(assets / file);
        damage(contents);
        write_file_atomically(assets / file, contents.dump());
    }

    log_capture log;
    test::temporary_folder folder;
    // Declared after folder because its initialiser reads folder.path(), and members are built in
    // the order of their declaration.
    fs::path assets = folder.path() / "assets";
};

TEST_F(damaged_install, a_missing_level_file_is_told_with_its_name_at_the_latest_when_its_pack_opens) {
    ASSERT_THAT(told({"play_button", "item 1", "play"}), IsEmpty()) << "the undamaged copy plays";
    // The first three packs of PLAY, which are open from the start, and the way to the first level of each.
    const std::pair<const char*, std::vector<std::string_view>> packs[] = {
        {"equation_diverse.json", {"play_button", "item 1", "play"}},
        {"equation_photo.json", {"play_button", "item 2", "item 2", "play"}},
        {"equation_puzz.json", {"play_button", "item 3", "item 3", "play"}},
    };
    for (const auto& [name, taps] : packs) {
        SCOPED_TRACE(name);
        const auto file = assets / "levels/english" / name;
        const auto kept = read_file(file);
        fs::remove(file);
        // An EXPECT that fails does not leave the loop, so the file is written back either way and
        // the next pack is tried with only its own file missing.
        EXPECT_THAT(told(taps), HasSubstr(file.string() + ": is missing"));
        write_file_atomically(file, kept);
    }
}

// The baseline for the tests that walk every way in: if the walk found a fault on an undamaged
// copy, the messages they look for would prove little.
TEST_F(damaged_install, every_way_in_leads_where_it_should_on_an_undamaged_copy) {
    for (const char* language : {"english", "farsi"}) {
        EXPECT_THAT(told_on_every_way_in(language), IsEmpty()) << language;
    }
}

/// A file of levels or catalogues, by its place in the assets.
struct each_file_damaged : damaged_install, testing::WithParamInterface<std::string> {};

TEST_P(each_file_damaged, is_told_with_its_name_at_the_start_or_on_the_way_that_needs_it) {
    const auto file = assets / GetParam();
    // A file of one language's levels is reached by playing in it.
    const auto language = fs::path(GetParam()).begin()->string() == "levels" ? file.parent_path().filename().string()
                                                                             : std::string("english");
    const auto kept = read_file(file);
    const struct {
        const char* damage;
        // No value means that the file stays away, while an empty string means that it is there
        // with nothing in it. The two have to be kept apart, as the loop below writes the file
        // only when there is a value.
        std::optional<std::string_view> contents;
    } damages[] = {{"removed", std::nullopt}, {"an empty object", "{}"}, {"an empty list", "[]"}, {"emptied", ""}};
    // The single-equation levels, which only the screens that no menu leads to play, and those only when told to.
    const bool on_no_way = file.filename() == "equation_single.json";
    for (const auto& [damage, contents] : damages) {
        SCOPED_TRACE(damage);
        // Removing first clears the damage of the round before, and for the "removed" case it is
        // the whole damage.
        fs::remove(file);
        if (contents) write_file_atomically(file, *contents);
        const auto told = told_on_every_way_in(language);
        // Silence is accepted for this file alone. If something is told all the same, it still has
        // to name the file.
        if (on_no_way && told.empty()) continue;
        EXPECT_THAT(told, HasSubstr(file.string() + ": "));
    }
    write_file_atomically(file, kept);
}

std::vector<std::string> levels_and_catalogues() {
    std::vector<std::string> files;
    for (const char* folder : {"levels", "catalogues"}) {
        for (const auto& file : files_below(test::shipped_assets() / folder, ".json")) {
            // The paths are kept relative to the shipped assets, so that the test can append them
            // to its own copy. For example, levels/english/daily.json is then damaged below the
            // temporary folder and not in the shipped one.
            files.push_back(file.lexically_relative(test::shipped_assets()).string());
        }
    }
    return files;
}

INSTANTIATE_TEST_SUITE_P(shipped, each_file_damaged, testing::ValuesIn(levels_and_catalogues()),
                         [](const testing::TestParamInfo<std::string>& file) {
                             auto name = file.param;
                             // GoogleTest takes only letters, digits and underscores in the name
                             // of a parameter, so levels/english/daily.json becomes
                             // levels_english_daily_json.
                             std::ranges::replace_if(
                                 name, [](char letter) { return !std::isalnum(letter); }, '_');
                             return name;
                         });

TEST_F(damaged_install, a_missing_folder_of_levels_is_told_at_the_start) {
    for (const char* language : {"english", "farsi"}) {
        const auto levels = assets / "levels" / language;
        // The folder is parked beside the assets, where the game does not look for levels. Since
        // told clears nothing but the data folder, it is still there to be moved back.
        fs::rename(levels, folder.path() / language);
        EXPECT_THAT(told({}), HasSubstr(levels.string() + ": is missing")) << language;
        fs::rename(folder.path() / language, levels);
    }
}

TEST_F(damaged_install, a_level_without_a_part_that_it_needs_is_told_at_the_start) {
    // Every file's first level that has equations, each in turn.
    int damaged = 0;
    for (const auto& file : files_below(assets / "levels", ".json")) {
        const auto kept = read_file(file);
        auto levels = parse_json(kept, json_place(file.string()));
        for (auto& [name, level] : levels.items()) {
            // A level holds either a list of equations, of which the first is taken, or a single
            // equation of its own. With neither, needed stays an empty array and the level is
            // passed over below.
            const auto equations = level.value("correct_word_equations", json::array());
            const auto needed = equations.empty() ? level.value("correct_word_equation", json::array())
                                                  : equations[0].value("correct_word_equation", json::array());
            auto& parts = level["parts_for_word_equaition"];
            // With nothing needed, the search is for a JSON null. It finds no part in a list of
            // ordinary parts, so the same test for the end skips levels without an equation and
            // levels whose part is not in the list.
            const auto part = std::find(parts.begin(), parts.end(), needed.empty() ? json() : needed[0]);
            if (part == parts.end()) continue;
            parts.erase(part);
            write_file_atomically(file, levels.dump());
            SCOPED_TRACE(name);
            EXPECT_THAT(told({}), HasSubstr(file.string() + ": " + name + ": "));
            ++damaged;
            // One damaged level is enough for a file. Stopping here also means that the message
            // can be about no other level, as the rest of the file is unchanged.
            break;
        }
        write_file_atomically(file, kept);
    }
    // Guards against passing without testing anything: if the field names above no longer matched
    // the files, every level would be skipped and no expectation would ever run.
    EXPECT_GT(damaged, 40);
}

TEST_F(damaged_install, a_picture_that_a_level_or_a_pack_shows_missing_from_its_table_is_told_at_the_start) {
    const auto table = read_file(assets / "pictures/english.json");
    for (const char* image : {"rainbow", "snowman", "fish", "sunflower"}) {
        change("pictures/english.json", [&](json& pictures) { pictures.erase(image); });
        EXPECT_THAT(told({}), HasSubstr(fmt::format("the picture \"{}\", which no picture table names", image)));
        // The whole table is put back before the next picture is erased, so each round lacks
        // exactly one name and the message has to be about that one.
        write_file_atomically(assets / "pictures/english.json", table);
    }
    // Named by the catalogues alone.
    change("catalogues/series.json", [](json& series) {
        series[0]["packs_Series_"][0]["packs_properties_and_levels_count_"][0]["pack_image"] = "no such picture";
    });
    EXPECT_THAT(told({}), HasSubstr("series.json: series english series1: it shows the picture \"no such picture\""));
}

TEST_F(damaged_install, a_daily_list_that_gives_no_level_to_play_is_told_at_the_start) {
    const auto catalogue = assets / "catalogues/daily.json";
    const auto levels = assets / "levels/english/daily.json";
    const struct {
        const char* damage;
        std::function<void(json& lists, json& levels)> change;
        // The text is matched as a part of the message, so it may stop early: the last case gives
        // the file and the level but leaves the reason open.
        std::string told;
    } cases[] = {
        {"no list", [](json& lists, json&) { lists.erase(0); },
         catalogue.string() + ": has nothing for the language english"},
        {"an empty list", [](json& lists, json&) { lists[0]["levels"] = json::array(); },
         catalogue.string() + ": lists no daily level for the language english"},
        {"a level that is not there",
         [](json& lists, json&) { lists[0]["levels"].push_back("daily/english daily 49"); },
         catalogue.string() +
             ": english, level 32 of the list: the level \"english daily 49\" that it names is not "
             "there (" +
             levels.string() + ": has no level of that name)"},
        {"a level in a missing file",
         [](json& lists, json&) { lists[0]["levels"].push_back("daily/english weekly 1"); },
         (assets / "levels/english/weekly.json").string() + ": is missing"},
        {"a level that the daily screen refuses",
         [](json&, json& levels) { levels["english daily 3"]["correct_word_equation"] = json::array(); },
         levels.string() + ": english daily 3: "},
    };
    const auto kept_lists = read_file(catalogue);
    const auto kept_levels = read_file(levels);
    for (const auto& [damage, change, expected] : cases) {
        SCOPED_TRACE(damage);
        // Both files are parsed again from the kept text and both are written in each case, even
        // if the case changes one of them. That wipes out the damage of the case before without a
        // separate restore.
        auto lists = parse_json(kept_lists, json_place(catalogue.string()));
        auto daily = parse_json(kept_levels, json_place(levels.string()));
        change(lists, daily);
        write_file_atomically(catalogue, lists.dump());
        write_file_atomically(levels, daily.dump());
        EXPECT_THAT(told({}), HasSubstr(expected));
    }
}

TEST_F(damaged_install, a_catalogue_that_names_a_level_past_the_end_of_its_pack_is_told_by_the_catalogue_and_entry) {
    const auto catalogues = assets / "catalogues";
    // The first topic, and the second, which the way in finishes for its bonus level.
    const auto topic = [](json& entries, int index) -> json& {
        // The return type has to be a reference. A lambda with a plain deduced type would return a
        // copy, and the cases below would change that copy while the catalogue stayed whole.
        return entries[0]["packs_Series_"][0]["packs_properties_and_levels_count_"][index];
    };
    const struct {
        const char* catalogue;
        std::function<void(json&)> change;
        std::string told;
    } cases[] = {
        {"daily.json", [](json& lists) { lists[0]["levels"].push_back("daily/english daily 99"); },
         "daily.json: english, level 32 of the list: the level \"english daily 99\" that it names is not there (" +
             (assets / "levels/english/daily.51.json").string() + ": is missing)"},
        {"topics.json", [&](json& topics) { topic(topics, 0)["levels_count"] = 7; },
         "topics.json: english, pack 1 \"animals\", 7 levels: the level \"english = animals 6\" that it names is not "
         "there (" +
             (assets / "levels/english/equation_animals.json").string() + ": has no level of that name)"},
        {"topics.json", [&](json& topics) { topic(topics, 1)["bonus_number"] = 99; },
         "topics.json: english, pack 2 \"fruit\", bonus level 99: the level \"english = bonus__ 99\""},
        {"mixed.json",
         [](json& mixed) { mixed[0]["packs_Series"][0]["packs_properties_and_levels"][0]["levels_count"] = 70; },
         "mixed.json: english all, pack 1 \"diverse\", 70 levels: the level \"english "},
        {"a_clue_levels.json", [](json& lists) { lists[0]["game_type_and_levels_count_"][0]["levels_count"] = 60; },
         "a_clue_levels.json: english, normal, 60 levels: the level \"english "},
    };
    for (const auto& [catalogue, damage, expected] : cases) {
        SCOPED_TRACE(expected);
        const auto kept = read_file(catalogues / catalogue);
        change(fs::path("catalogues") / catalogue, damage);
        // Each expected text begins with the catalogue's file name, so joining it to the folder
        // gives the full path that the message has to contain, followed by the rest of the text.
        EXPECT_THAT(told_on_every_way_in("english"), HasSubstr((catalogues / expected).string()));
        write_file_atomically(catalogues / catalogue, kept);
    }
}

TEST_F(damaged_install, a_picture_that_cannot_be_drawn_is_told_at_the_start) {
    // A scene that levels show, and a theme's background.
    for (const char* name : {"scenes/beach.svg", "themes/candy.svg"}) {
        const auto file = assets / "pictures" / name;
        const auto kept = read_file(file);
        // Nothing at all, text that is no SVG, and a well-formed SVG with nothing in it: all three
        // must be refused with the same message.
        for (const char* contents : {"", "not a picture", "<svg></svg>"}) {
            SCOPED_TRACE(fmt::format("{} holding \"{}\"", name, contents));
            write_file_atomically(file, contents);
            test::with_svg_refusals_kept(
                [&] { EXPECT_THAT(told({}), HasSubstr(file.string() + ": cannot be read as a picture")); });
        }
        write_file_atomically(file, kept);
    }
    // Cut in half, as a copy that stopped: a decoder would draw the top of it.
    const auto lagoon = assets / "pictures/themes/lagoon.svg";
    const auto whole = read_file(lagoon);
    write_file_atomically(lagoon, whole.substr(0, whole.size() / 2));
    EXPECT_THAT(told({}), HasSubstr(lagoon.string() + ": cannot be read as a picture"));
    // The next expectation is about the emoji, so the cut background is made whole first;
    // otherwise the start could stop at it.
    write_file_atomically(lagoon, whole);
    // A flag, an emoji that the emoji font lacks.
    change("pictures/english.json", [](json& pictures) { pictures["argentina"]["emoji"] = "E000"; });
    EXPECT_THAT(told({}), HasSubstr("english.json: argentina: the emoji font has no E000"));
}

TEST_F(damaged_install, a_theme_photo_starts_with_bytes_after_its_end_and_is_told_when_cut_short) {
    // The JPEG is made here from one plain colour, and the picture table is then pointed at it in
    // place of the SVG.
    const surface_handle drawn(SDL_CreateRGBSurfaceWithFormat(0, 90, 195, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(drawn.get(), nullptr, SDL_MapRGB(drawn->format, 0x12, 0xA5, 0xA0));
    const auto lagoon = assets / "pictures/themes/lagoon.jpg";
    ASSERT_EQ(IMG_SaveJPG(drawn.get(), lagoon.c_str(), 90), 0) << IMG_GetError();
    change("pictures/services.json", [](json& pictures) { pictures["theme_lagoon"]["file"] = "themes/lagoon.jpg"; });
    const auto photo = read_file(lagoon);
    // As phones and editors leave them: the picture that the theme shows is all there.
    for (const auto& after : {std::string(4096, '\0'), std::string("\xFF\xD8\xFF\xE1 a second picture"), photo}) {
        write_file_atomically(lagoon, photo + after);
        EXPECT_THAT(told({"theme_button", "lagoon"}), IsEmpty()) << after.size() << " bytes after its end";
    }
    // A JPEG ends with a two-byte end marker, so losing the last 40 bytes takes away that marker
    // and some of the picture data before it.
    write_file_atomically(lagoon, photo.substr(0, photo.size() - 40));
    EXPECT_THAT(told({}), HasSubstr(lagoon.string() + ": cannot be read as a picture"));
}

}  // namespace
}  // namespace we

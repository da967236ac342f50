#include <fmt/core.h>
#include <gmock/gmock.h>

#include <optional>

#include "base/files.h"
#include "base/input_error.h"
#include "base/log.h"
#include "content/json_fields.h"
#include "playtest/driver.h"
#include "support/folders.h"

namespace we {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

/// A copy of the shipped assets with one kind of file taken away or cut, as a player's install may be.
struct damaged_install : testing::Test {
    damaged_install() { fs::copy(test::shipped_assets(), assets, fs::copy_options::recursive); }

    /// What the player is told, at the start or on the way from the main menu through those taps: a file's
    /// input_error, which the program shows in its notice window. Empty when the taps all went through.
    std::string told(const std::vector<std::string_view>& taps) {
        fs::remove_all(folder.path() / "data");
        try {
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

    /// Rewrites a JSON file of the copy, changed.
    void change(const fs::path& file, const std::function<void(json&)>& damage) const {
        auto contents = read_json_file(assets / file);
        damage(contents);
        write_file_atomically(assets / file, contents.dump());
    }

    log_capture log;
    test::temporary_folder folder;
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
        EXPECT_THAT(told(taps), HasSubstr(file.string() + ": is missing"));
        write_file_atomically(file, kept);
    }
}

TEST_F(damaged_install, a_missing_folder_of_levels_is_told_at_the_start) {
    for (const char* language : {"english", "farsi"}) {
        const auto levels = assets / "levels" / language;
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
            const auto equations = level.value("correct_word_equations", json::array());
            const auto needed = equations.empty() ? level.value("correct_word_equation", json::array())
                                                  : equations[0].value("correct_word_equation", json::array());
            auto& parts = level["parts_for_word_equaition"];
            const auto part = std::find(parts.begin(), parts.end(), needed.empty() ? json() : needed[0]);
            if (part == parts.end()) continue;
            parts.erase(part);
            write_file_atomically(file, levels.dump());
            SCOPED_TRACE(name);
            EXPECT_THAT(told({}), HasSubstr(file.string() + ": " + name + ": "));
            ++damaged;
            break;
        }
        write_file_atomically(file, kept);
    }
    EXPECT_GT(damaged, 40);
}

TEST_F(damaged_install, a_picture_that_a_level_or_a_pack_shows_missing_from_its_table_is_told_at_the_start) {
    const auto table = read_file(assets / "pictures/english.json");
    for (const char* image : {"rainbow", "snowman", "fish", "sunflower"}) {
        change("pictures/english.json", [&](json& pictures) { pictures.erase(image); });
        EXPECT_THAT(told({}), HasSubstr(fmt::format("the picture \"{}\", which no picture table names", image)));
        write_file_atomically(assets / "pictures/english.json", table);
    }
    // Named by the catalogues alone.
    change("catalogues/series.json", [](json& series) {
        series[0]["packs_Series_"][0]["packs_properties_and_levels_count_"][0]["pack_image"] = "no such picture";
    });
    EXPECT_THAT(told({}), HasSubstr("series.json: series english series1: it shows the picture \"no such picture\""));
}

}  // namespace
}  // namespace we

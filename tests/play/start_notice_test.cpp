/*
 * Spoils one thing at a time, in a copy of the assets or in settings laid over them, and checks
 * the notice that cannot_start makes of the input_error thrown by checked_assets.
 * build_start_notice then lays that notice out on a stage, whose panel is read back for its words
 * and the size of its letters. What is written goes into the fixture's temporary folder, so the
 * paths expected in a notice are built from that folder. The last test runs the built program in a
 * shell instead, and judges it by its exit status and error output.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "app/running_game.h"
#include "app/start_notices.h"
#include "base/files.h"
#include "base/input_error.h"
#include "base/text.h"
#include "engine/stage.h"
#include "platform/rtl_text.h"
#include "platform/text_sizes.h"
#include "play/small_letters.h"
#include "support/environment.h"
#include "support/folders.h"

namespace we {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The failures that stop a start, as a player who started from the desktop's menu is told of them.
struct start_notice_test : testing::Test {
    /// A copy of the shipped assets, spoilt.
    fs::path assets_with(const fs::path& file, std::string_view contents) const {
        const auto assets = folder.path() / "assets";
        // The copy goes first because fs::copy without an overwrite option throws on a file that
        // already exists, and a file spoilt for the case before would otherwise stay spoilt for
        // this one.
        fs::remove_all(assets);
        fs::copy(test::shipped_assets(), assets, fs::copy_options::recursive);
        folder.write(assets / file, contents);
        return assets;
    }

    /// What a start says with those settings laid over the shipped ones.
    start_notice refused_with(const fs::path& settings) const {
        // The assets here are the shipped ones, so a refusal can come only from the settings or
        // the data folder.
        const launch_options options{
            .data_dir = folder.path() / "data", .assets = test::shipped_assets(), .settings = settings};
        try {
            // Constructing the object is the whole check. An exception other than input_error
            // passes through and fails the test by itself.
            const checked_assets refused(options);
        } catch (const input_error& failure) {
            return cannot_start(failure, options);
        }
        // ADD_FAILURE rather than FAIL, which returns without a value and so cannot stand in a
        // function that returns a notice. The caller goes on with an empty notice.
        ADD_FAILURE() << "started";
        return {};
    }

    /// The notice's panel, built on that stage.
    static node panel_of(stage& scene, const start_notice& notice) {
        build_start_notice(scene, notice, [] {});
        return scene.root().child("start_notice/panel");
    }

    test::temporary_folder folder;
};

// Takes each row from a spoilt file to the refusal, from there to the notice's three texts, and on
// to the panel that shows them.
TEST_F(start_notice_test, names_the_file_what_is_wrong_and_what_to_do) {
    struct failure {
        const char* what;
        const char* file;  ///< in the assets, or the settings laid over them
        const char* contents;
        const char* problem;
        const char* advice;
    };
    const failure failures[] = {
        {"a damaged settings file in --assets", "assets/settings.json", "{\"language\": ", "parse error", "--assets"},
        {"a damaged level in --assets", "assets/levels/english/clue.json", "[{\"x\":", "parse error", "--assets"},
        {"a daily list of levels that are not there", "assets/catalogues/daily.json",
         R"([{"language": "english", "levels": ["daily/english daily 99"]},
             {"language": "farsi", "levels": ["daily/farsi daily 1"]}])",
         "english, level 1 of the list: the level \"english daily 99\" that it names is not there", "--assets"},
        {"a scene that cannot be drawn", "assets/pictures/scenes/beach.svg", "", "cannot be read as a picture",
         "--assets"},
        {"a catalogue without the language", "assets/catalogues/topics.json", "[]",
         "has nothing for the language english", "--assets"},
        {"an emoji that the font lacks", "assets/pictures/more.json", R"({"a flag": {"emoji": "1F1E6 E000"}})",
         "a flag: the emoji font has no E000", "--assets"},
        {"a price below zero in --settings", "mine.json", R"({"themes": [{"name_of_theme": "x", "coin_amount": -1}]})",
         "0 or more", "--settings"},
        {"an unknown language in --settings", "mine.json", R"({"language": "klingon"})", "language: expected",
         "--settings"},
        {"a missing sound in --settings", "mine.json", R"({"sounds": [{"name": "click", "sound": "none.wav"}]})",
         "sounds[0].sound: expected", "--settings"},
        {"a sound outside the sounds in --settings", "mine.json",
         R"({"sounds": [{"name": "click", "sound": "../settings.json"}]})", "sounds[0].sound:", "--settings"},
    };
    const picture_table pictures(test::shipped_assets());
    small_letters letters(pictures);
    for (const auto& each : failures) {
        SCOPED_TRACE(each.what);
        launch_options options{.data_dir = folder.path() / "data", .assets = test::shipped_assets()};
        const fs::path file = each.file;
        // The first part of the path chooses the case. "assets/settings.json" begins with
        // "assets", so "settings.json" is spoilt in a fresh copy; "mine.json" begins with itself
        // and is written as settings over the shipped assets.
        if (*file.begin() == "assets") {
            options.assets = assets_with(file.lexically_relative("assets"), each.contents);
        } else {
            options.settings = folder.write(file, each.contents);
        }
        start_notice notice;
        // Held in a lambda so that the same start can run either plainly or inside the wrapper
        // that the .svg row needs.
        const auto start = [&] { const checked_assets refused(options); };
        try {
            file.extension() == ".svg" ? test::with_svg_refusals_kept(start) : start();
            ADD_FAILURE() << "started";
            // Without a refusal there is no notice to compare, so the remaining rows still get
            // their turn.
            continue;
        } catch (const input_error& failure) {
            notice = cannot_start(failure, options);
        }
        // One expression serves both cases, because the copied assets stand in the folder under
        // the same "assets" that begins the row's path.
        EXPECT_EQ(notice.file, (folder.path() / each.file).string());
        EXPECT_THAT(notice.problem, HasSubstr(each.problem));
        EXPECT_THAT(notice.advice, HasSubstr(each.advice));

        stage scene;
        build_start_notice(scene, notice, [] {});
        const node panel = scene.root().child("start_notice/panel");
        // The panel breaks long lines with newlines. With those taken out the text must equal the
        // notice's, so a break may neither drop a letter nor add a hyphen.
        EXPECT_EQ(replace_all(panel.child("file").text(), "\n", ""), notice.file);
        EXPECT_EQ(replace_all(panel.child("problem").text(), "\n", ""), notice.problem);
        letters.look_at(scene.root(), each.what);
    }
    // Asked once after the loop: the findings gather over all rows, each under its own
    // description.
    EXPECT_EQ(letters.found(), "");
}

TEST_F(start_notice_test, breaks_a_long_path_between_letters_and_sets_every_line_alike) {
    const auto pictures = notice_pictures();
    const text_sizes sizes(pictures);
    for (const char* contents : {"{\"language\": ", R"({"language": "klingon"})"}) {
        SCOPED_TRACE(contents);
        // The folder's name is one Latin letter and then a long run of Persian ones without a
        // space, so the path has to break inside the name. Each of those letters takes two bytes
        // in UTF-8, where a break counted in bytes could fall in the middle of one.
        const auto settings = folder.write("aبازیمعادلههایکلمهایمنوشما/mine.json", contents);
        stage scene;
        const node panel = panel_of(scene, refused_with(settings));
        const auto lines = split(panel.child("file").text(), '\n');
        EXPECT_GT(lines.size(), 2u);
        for (const auto& line : lines) EXPECT_EQ(to_utf8(to_code_points(line)), line) << "a letter cut in two";
        // The Farsi is shown joined and from the right, so that only the count of its letters stays.
        EXPECT_EQ(code_point_count(join(lines, "")), code_point_count(settings.string()));

        // In the window that the notice opens in on a laptop.
        constexpr int window_height = 700;
        // The message sets the measure: the other three rows must come within 0.05 of its height
        // in pixels, so a long path may not be fitted in by shrinking its letters.
        const float message = sizes.pixels(panel.child("message"), window_height);
        for (const char* row : {"file", "problem", "advice"}) {
            EXPECT_NEAR(sizes.pixels(panel.child(row), window_height), message, 0.05f) << row;
        }
    }
}

TEST_F(start_notice_test, lays_a_path_and_what_it_quotes_out_from_the_left_each_persian_name_from_its_right) {
    stage scene;
    const node panel =
        panel_of(scene, refused_with(folder.write("abcبازی\u200cها/mine.json", "{\"language\": \"کلی\n")));
    const auto on_one_line = [&](const char* row) { return replace_all(panel.child(row).text(), "\n", ""); };
    // The expected text is written in the order drawn from the left: "/abc" stays in front, and
    // the Persian part of the folder's name follows with its last letter first.
    // with_joined_letters gives both sides the same joined shapes.
    EXPECT_THAT(on_one_line("file"), testing::EndsWith(with_joined_letters("/abcاه\u200cیزاب/mine.json")));
    EXPECT_THAT(on_one_line("problem"), HasSubstr(with_joined_letters("last read: '\"یلک")));
}

TEST_F(start_notice_test, names_the_installed_settings_where_they_were_looked_for) {
    // The installed settings have gone. Whole assets beside the program are some other folder's, not the game's.
    const auto program = folder.path() / "bin/word-equations";
    // With the program in bin, the settings are expected under share/word-equations beside bin,
    // which this test leaves out.
    fs::create_directories(program.parent_path());
    fs::copy_file(test::build_folder() / "word-equations", program);
    fs::copy(test::shipped_assets(), folder.path() / "assets", fs::copy_options::recursive);
    const auto answer = folder.path() / "answer";
    // Starting from / keeps the working directory from leading to the copied assets, and the empty
    // DISPLAY names no X display. The error output goes to a file for the check below.
    const auto command = fmt::format("cd / && DISPLAY= {} --data-dir {} 2>{}", program.string(),
                                     (folder.path() / "data").string(), answer.string());
    // std::system returns a wait status, not the exit code: on Linux an exit with 2 comes back as
    // 512, from which WEXITSTATUS takes the 2.
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 2);
    EXPECT_THAT(read_file(answer),
                HasSubstr((folder.path() / "share/word-equations/settings.json").string() + ": cannot be read"));
}

}  // namespace
}  // namespace we

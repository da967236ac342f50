/*
 * Runs the tools the way a command line does: a case writes a settings file with use, stores
 * levels with put, starts an operation through run, apply, refusal or findings, and then looks at
 * the printed lines, the saved settings or the stored levels. Order matters, because a run works
 * with the tool and settings of the latest use, and levels put earlier stay for later runs of the
 * same case. Two cases walk the whole toolbox, so a tool added there is covered without a change
 * here.
 */
#include <cstdlib>

#include "tools/toolbox.h"
#include "tools/words.h"
#include "workbench.h"

namespace we::test {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

using command_line = workbench;

TEST_F(command_line, help_lists_every_tool_with_its_operations_and_fields) {
    workshop shop(folder.path(), 0);
    for (const auto& kind : toolbox) {
        use("", "{}");
        EXPECT_THAT(run("--help").out, Contains(HasSubstr(std::string(kind.name))));
        use(std::string(kind.name), "{}");
        const auto help = run("--help").out;
        const auto made = kind.make(shop);
        // The blank after the name keeps a longer name from passing for a shorter one, as
        // packs_levels_checker_new would for packs_levels_checker.
        for (const auto& operation : made->operations()) EXPECT_THAT(help, Contains(HasSubstr(operation.name + " ")));
        for (const auto& field : made->settings()) EXPECT_THAT(help, Contains(HasSubstr(field.name + " ")));
    }
}

TEST_F(command_line, every_operation_copes_with_empty_levels_and_libraries) {
    put("a 1", {});
    const std::map<std::string, std::string> values{
        {"levels", R"(["a 1"])"}, {"main_levels_game_object", R"(["a 1"])"}, {"end_level", "1"}, {"last", "1"}};
    workshop shop(folder.path(), 0);
    for (const auto& kind : toolbox) {
        const auto made = kind.make(shop);
        lines given;
        for (const auto& field : made->settings()) {
            // A field the tool does not have would be refused, so a value is passed on just where
            // the tool's settings name it.
            if (values.contains(field.name)) given.push_back(field.name + "=" + values.at(field.name));
        }
        use(std::string(kind.name), "{}");
        for (const auto& operation : made->operations()) {
            const auto result = run(operation.name, given);
            // Status 2 has to come with error text, and any other status without it.
            EXPECT_EQ(result.status == 2, !result.errors.empty()) << operation.name;
            EXPECT_THAT(result.errors, Not(HasSubstr("unknown")));
        }
    }
}

TEST_F(command_line, a_password_from_the_environment_guards_its_own_tool) {
    put("a 1", hidden_cat());
    const std::string fill = "make_text_of_word_of_equation_of_level_if_be_empty";
    use("level_changer", R"({"levels": ["a 1"], "first": 1, "last": 1})");
    EXPECT_THAT(refusal(fill, {"--password", "guess"}), HasSubstr("wrong password"));

    setenv("LEVEL_TOOL_PASSWORD_LEVEL_CHANGER", "Sesame", 1);
    EXPECT_THAT(refusal(fill), Not(HasSubstr("Sesame")));
    refusal(fill, {"--password", "sesame"});
    refusal(fill, {"--password", "Sesame "});
    apply({fill}, {"--password", "Sesame"});
    // The environment belongs to the whole process, so a value left set would reach the cases that
    // run after this one.
    unsetenv("LEVEL_TOOL_PASSWORD_LEVEL_CHANGER");
    EXPECT_EQ(get("a 1").word_of_equation, "cat");

    write_catalogue("topics", R"([{"language": "en"}])");
    use("packs_display", R"({"language": "en"})");
    refusal("packs_levels_checker", {"--password", "guess"});
    // The guess that is refused for packs_levels_checker does not stop this operation: whether a
    // password is asked for depends on the operation, not on the tool alone.
    apply({"packs_bonus_number_check"}, {"--password", "guess"});
}

TEST_F(command_line, bad_input_is_refused_with_its_place) {
    put("a 1", {});
    const char* tool = "master_levels_maker";
    use(tool, R"({"levels": ["a 1", "a 2"], "start_level": 1, "end_level": 2})");
    EXPECT_THAT(refusal("make_levels_must_be_return"), HasSubstr("no level \"a 2\""));
    EXPECT_THAT(refusal("make_tea"), HasSubstr("unknown operation"));
    EXPECT_THAT(refusal("images_is_same", {"--colour"}), HasSubstr("--colour"));
    EXPECT_THAT(refusal("images_is_same", {"end_level=two"}), HasSubstr("end_level: expected a whole number"));
    EXPECT_THAT(refusal("images_is_same", {"ned_level=2"}), HasSubstr("ned_level: there is no such field"));
    // In turn: text that breaks off, an array in place of an object, a number in place of a level
    // name, and a password, which is not accepted from the settings file.
    for (const char* settings : {"{", "[]", R"({"levels": [1]})", R"({"password": "x"})"}) {
        use(tool, settings);
        EXPECT_THAT(refusal("images_is_same"), HasSubstr("settings.json"));
    }
}

TEST_F(command_line, a_file_that_cannot_be_written_keeps_the_others_as_they_were) {
    put("a 1", {});
    // A plain file called z stands where the second level needs a folder, so one of the two levels
    // could be written and the other could not.
    folder.write("levels/z", "a file where the folder of z's levels belongs");
    use("master_levels_maker", R"({"levels": ["a 1", "z pack 1"], "start_level": 1, "end_level": 2})");
    EXPECT_THAT(refusal("make_levels_number"), HasSubstr("cannot be written"));
}

TEST_F(command_line, saves_changed_libraries_and_never_what_was_set_for_one_run) {
    const std::string pool = R"([{"images_and_levels": [{"image": "cat"}, {"image": "cat_2"}]}])";
    use("diverse_levels_maker", R"({"end_level": 3, "images_for_deverse_levels": )" + pool + "}");
    const auto untouched = all_files();
    apply({"images_is_same"});
    EXPECT_EQ(all_files(), untouched);
    EXPECT_THAT(refusal("images_name_is_same", {"images_for_deverse_levels=" + pool}), HasSubstr("settings file"));

    // cat_2 and cat count as the same name, so the later entry is marked with -10 and the mark is
    // saved. The two range values hold for this run alone: end_level stays 3 in the file and
    // start_level is not added.
    findings("images_name_is_same", {"end_level=9", "start_level=2"});
    EXPECT_EQ(saved("/images_for_deverse_levels/0/images_and_levels/1/level_number"), "-10");
    EXPECT_EQ(saved("/end_level"), "3");
    EXPECT_EQ(saved("/start_level"), "");

    // Without a settings file a library's bookings would be lost, and the next run would hand its entries out again.
    use("diverse_levels_maker");
    EXPECT_THAT(refusal("images_name_is_same", {"images_for_deverse_levels=" + pool}), HasSubstr("settings file"));
    apply({"images_is_same"}, {"images_for_deverse_levels=" + pool});
}

TEST_F(command_line, each_tool_counts_its_range_in_its_own_way) {
    // The pro tool counts from 0 and includes the end, so 1 to 1 is the second level; by that rule
    // -2 to 2 would reach all three levels, yet the first tool stops after the second. The master
    // tool counts from 1, and a start of 0 is cut to the first level. The two extreme values are
    // the ends of a 32-bit int, where one step further would overflow.
    const struct {
        const char* tool;
        const char* operation;
        lines range;
        const char* visited;
    } cases[] = {
        {"levels_maker_and_changer_and_checker_new", "selected_be_false", {"start_index=-2", "end_index=2"}, "12"},
        {"levels_maker_and_changer_and_checker_new", "selected_be_false", {"end_index=-2147483648"}, ""},
        {"pro_levels_maker_and_changer_and_checker", "selected_be_false", {"start_index=1", "end_index=1"}, "2"},
        {"a_clue_levels_maker_and_changer_and_checker", "selected_be_false", {"end_index=2147483647"}, "123"},
        {"master_levels_maker", "make_levels_not_must_be_return", {"start_level=0", "end_level=2"}, "12"},
        {"diverse_levels_maker", "make_levels_not_must_be_return", {"start_level=3", "end_level=2"}, ""},
    };
    for (const auto& [tool, operation, range, expected] : cases) {
        // Both flags are set afresh for each case, so whichever of them the operation clears shows
        // which levels it visited.
        for (const char* name : {"a 1", "a 2", "a 3"}) put(name, {.return_ = true, .selected = true});
        use(tool, R"({"levels": ["a 1", "a 2", "a 3"]})");
        apply({operation}, range);
        std::string visited;
        for (const std::string number : {"1", "2", "3"}) {
            if (const auto level = get("a " + number); !level.return_ || !level.selected) visited += number;
        }
        EXPECT_EQ(visited, expected) << tool;
    }
}

TEST_F(command_line, queries_answer_about_their_argument_without_a_password) {
    const struct {
        const char* tool;
        const char* query;
        const char* argument;
        const char* answer;
    } cases[] = {
        {"level_changer", "name_of_image", "ice cream_2-b", "ice creamb"},
        {"tile_total_levels_maker", "name_of_image_without_space", "ice cream 3", "icecream"},
        {"tile_total_levels_maker", "name_of_image_with_space", "ice-cream_3", "ice cream"},
        {"packs_display", "pack_position_with_pack_code", "sea", "Nature with index: 1"},
        {"packs_display__", "pack_position_with_pack_sort_number", "7", "Mixed with index: 0"},
    };
    write_catalogue("topics", R"([{"language": "en", "packs_Series_": [{"name": "Nature",
        "packs_properties_and_levels_count_": [{"pack_code": "sky"}, {"pack_code": "sea"}]}]}])");
    // An entry is named by language, a blank and the type of game. No type is set for
    // packs_display__, so the name it looks for ends with the blank.
    write_catalogue("mixed", R"([{"language": "en ", "packs_Series": [{"name": "Mixed",
        "packs_properties_and_levels": [{"pack_sort_number": 7}]}]}])");
    for (const auto& [tool, query, argument, answer] : cases) {
        const bool of_catalogue = std::string_view(tool).starts_with("packs");
        use(tool, of_catalogue ? R"({"language": "en", "packs_count_for_check_sort": 1})" : "{}");
        EXPECT_EQ(run(query, {argument, "--password", "guess"}).out, lines{answer});
        EXPECT_THAT(refusal(query), HasSubstr("needs an argument"));
    }
    EXPECT_THAT(refusal("pack_position_with_pack_sort_number", {"7th"}), HasSubstr("not a whole number"));
    EXPECT_THAT(refusal("packs_name_check", {"all"}), HasSubstr("takes no argument"));

    auto level = hidden_cat();
    // DO and G spell dog, whose picture is offered too, so the level has a second answer besides
    // cat.
    offering("@ant @bee @cow @elk @dog CA T DO G")(level);
    put("a 1", level);
    EXPECT_EQ(findings("there_is_not_another_answer", {"a 1"}), lines{"level: a 1 image: dog is another answer "});
}

TEST(picture_words, read_hyphens_as_blanks_or_drop_them) {
    // One leading hyphen is dropped when more follows, so "--ab" keeps a single blank, while a
    // lone hyphen turns into a blank. The digits 0 to 9 vanish, but the Persian digit stays.
    for (const auto& [name, word] : std::map<std::string, std::string>{
             {"-ice-cream_3", "ice cream"}, {"-", " "}, {"--ab", " ab"}, {"1-2", " "}, {"سیب۲-4", "سیب۲ "}}) {
        EXPECT_EQ(name_of_image_with_space(picture(name)), word);
    }
    EXPECT_EQ(bare_word("Ice-Cream 2_"), "ICECREAM");
}

}  // namespace we::test

/*
 * Runs one tool's operations by name on a small library of entries and a level or two, then
 * compares the printed findings and the saved files with what they should be. use_library writes
 * the entries, and the pools that pieces are drawn from, into a settings file, and put stores a
 * level. Operations share their state through those files, so the order inside apply matters:
 * entries are handed to levels before levels are built from them. Broken data goes through
 * expect_caught or findings, and builds that cannot succeed through refusal.
 */
#include <fmt/core.h>

#include "base/text.h"
#include "workbench.h"

namespace we::test {

using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

constexpr const char* pro_tool = "pro_levels_maker_and_changer_and_checker";

class pro_builder : public workbench {
protected:
    /// The library holds these entries in one group, "g".
    void use_library(const std::string& entries) {
        // The pools leave little to chance. The sunflower entry asks for three pictures and brings
        // two, sun and sunflower_1; with the blank and the repeated sun ruled out, moon is the one
        // picture left to draw. Of its four texts it brings fl and ower, so two come from a, b, c
        // and d.
        use(pro_tool, R"({"levels": ["a 1"], "check_signs": true, "check_equation_text": true,
            "main_image_part_is_in_last": true, "hardness_maximum": 1,
            "word_Parts_for_use_in_levels": [{"word_parts_for_use_in_levels__": ["fl", "", "a", "b", "c", "d", "OWER"]}],
            "image_Parts_for_use_in_levels": [{"image_parts_for_use_in_levels__": ["sun", "", "sun", "moon"]}],
            "pro_Levels_Info___": {"pro_levels_info__": [{"name": "g", "pro_level_base_info_": [)" +
                          entries + "]}]}}");
    }

    // The result is compact JSON: "1" for the number 1, and an empty string when the entry has no
    // level_number.
    std::string holder_of(int entry) {
        return saved(
            fmt::format("/pro_Levels_Info___/pro_levels_info__/0/pro_level_base_info_/{}/level_number", entry));
    }

    /// An entry of equations that have only these main pictures.
    static std::string entry_of(lines names, const std::string& fields = R"("hardness": 0)") {
        // The list is taken by value, so its names can be overwritten with their JSON objects
        // before they are joined. An empty list gives an entry with no equations.
        for (auto& name : names) name = R"({"main_image_name": ")" + name + "\"}";
        return "{" + fields + R"(, "pro_Level_equations_": [)" + join(names, ",") + "]}";
    }

    const std::string sunflower =
        R"({"hardness": 1, "images_amount": 3, "word_parts_amount": 4, "signs": ["+", "+", "="],
        "pro_Level_equations_": [{"equation_text": "sun+fl+ower=Sunflower", "main_image_name": "flower",
            "correct_word_equation": [{"image": "sun"}, "fl", "ower", {"image": "sunflower_1"}]}]})";
};

TEST_F(pro_builder, goes_from_the_library_to_a_checked_level_and_back) {
    use_library(sunflower);
    apply({"base_info_is_true", "make_levels_number", "select_base_info_for_levels", "levels_base_info_checker"});
    EXPECT_EQ(holder_of(0), "1");
    // Several seeds, because the drawn letters and the mixing may differ while the checked result
    // may not.
    for (seed = 1; seed <= 5; ++seed) {
        apply({"make_levels"});
        auto offered = get("a 1").parts_for_word_equaition;
        ASSERT_EQ(offered.size(), 7u);
        // Seven pieces are three pictures and four texts. The first five have a fixed order, and
        // the two cut off here are the drawn letters.
        offered.resize(5);
        EXPECT_EQ(offered, parts("@sun @sunflower_1 @moon FL OWER"));
        // Mixing comes after the comparison above, which depends on the order; the next round's
        // make_levels lays the pieces out afresh.
        apply({"mix_levels_pics", "mix_levels_word_parts", "levels_checker_new"});
    }
    EXPECT_EQ(get("a 1").correct_word_equations[0].word, "sun+fl+ower=Sunflower");

    apply({"make_levels_must_be_return", "unselect_base_info_for_levels"});
    EXPECT_EQ(holder_of(0), "");
    // Giving the entry back clears its signs, equations and hardness in the level, but the two
    // amounts stay.
    EXPECT_EQ(get("a 1").pro_level_base_info_, (pro_level_base_info{.images_amount = 3, .word_parts_amount = 4}));
}

TEST_F(pro_builder, a_bonus_level_has_plus_signs_six_texts_and_its_pictures_name) {
    use_library(sunflower);
    put("a 1", {.level_number = 4, .selected = true});
    apply({"select_base_info_for_bonus_levels", "make_bonus_levels_selected", "bonus_levels_checker_new"});
    const auto level = get("a 1");
    // Four items have three gaps, and in a bonus level each gap gets a plus, so the entry's "=" is
    // gone.
    EXPECT_EQ(level.pro_level_base_info_.signs, lines(3, "+"));
    EXPECT_EQ(level.correct_word_equations[0].word, "flower");
    EXPECT_THAT(level.parts_for_word_equaition,
                UnorderedElementsAreArray(parts("@sun @sunflower_1 @moon FL OWER A B C D")));
    EXPECT_FALSE(level.selected);

    // Nine pieces and ten more make nineteen, one above the eighteen that pass. In the last case
    // the pictures stand between the texts and nothing is reported, because only fl and ower spell
    // the word.
    const std::vector<breakage> breakages{
        {"misspelt", last_equation("flowers", "@sun fl ower @sunflower_1"), {"a 1"}},
        {"nineteen parts", also_offering("1 2 3 4 5 6 7 8 9 10"), {"a 1"}},
        {"picture anywhere", last_equation("flower", "fl @sun @moon ower"), {}},
    };
    expect_caught("bonus_levels_checker_new", "a 1", level, breakages);
}

TEST_F(pro_builder, refuses_to_build_without_distractors_or_room) {
    use_library(sunflower);
    apply({"make_levels_number", "select_base_info_for_levels"});
    // The entry needs four texts and brings two, so an empty pool cannot supply the rest.
    EXPECT_THAT(refusal("make_levels", {"word_Parts_for_use_in_levels=[]"}), HasSubstr("a 1: word_parts_amount"));
    EXPECT_THAT(refusal("make_levels", {"image_Parts_for_use_in_levels=[]"}), HasSubstr("pools are empty"));
    auto level = get("a 1");
    // One picture is fewer than the two that the equation itself uses, so no draw could meet the
    // amount.
    level.pro_level_base_info_.images_amount = 1;
    put("a 1", level);
    EXPECT_THAT(refusal("make_levels"), HasSubstr("images_amount is 1"));
}

TEST_F(pro_builder, selection_obeys_the_filters) {
    const std::string marks = R"("correct_with_voice": true, "less_than_4_letters": true)";
    // With both filters on, each entry fails for one reason: entry 0 is harder than the maximum of
    // 1, entry 1 is held by level 9, entry 2 has no equations, entry 3 lacks less_than_4_letters
    // and entry 4 lacks correct_with_voice.
    use_library(
        join({entry_of({"hard"}, marks + R"(, "hardness": 2)"), entry_of({"held"}, marks + R"(, "level_number": 9)"),
              entry_of({}, marks), entry_of({"voice"}, R"("correct_with_voice": true)"),
              entry_of({"short"}, R"("less_than_4_letters": true)")},
             ","));
    apply({"make_levels_number"});
    apply({"select_base_info_for_levels"}, {"correct_with_voice=true", "less_than_4_letters=true"});
    EXPECT_EQ(get("a 1"), level_{.level_number = 1});
    apply({"select_base_info_for_levels"}, {"less_than_4_letters=true"});
    // No filter is given here, yet entry 3 stays free: the level already has its entry and takes
    // no second one.
    apply({"select_base_info_for_levels"});
    EXPECT_EQ(holder_of(3), "");
    EXPECT_EQ(holder_of(4), "1");
}

TEST_F(pro_builder, matches_entries_by_their_main_pictures_in_either_order) {
    use_library(join({entry_of({"DOG", "cat"}), entry_of({"cat", "dog"}), entry_of({"cat"}, R"("level_number": 8)"),
                      entry_of({"a", "b", "c"}), entry_of({"a", "b", "c"})},
                     ","));
    // A pair is reported from both sides, each time with the pictures of the entry named first.
    // Entries 3 and 4 also match each other, but with three pictures they are not reported.
    EXPECT_EQ(findings("base_info_is_same"),
              (lines{"image from series: g index: 0 is same with image from series: g index: 1", "DOG", "CAT",
                     "image from series: g index: 1 is same with image from series: g index: 0", "CAT", "DOG"}));
    // The joined text stands for "-10", "-10" and nothing: the run marks both entries of the pair
    // and leaves entry 3 unmarked.
    EXPECT_EQ(holder_of(0) + holder_of(1) + holder_of(3), "-10-10");

    use_library(join({entry_of({"DOG", "cat"}), entry_of({"cat", "dog"}, R"("level_number": -10)"),
                      entry_of({"cat"}, R"("level_number": 8)")},
                     ","));
    put("a 1", level_from(R"({"level_number": 5, "pro_level_base_info_": )" + entry_of({"cat", "dog"}) + "}"));
    apply({"define_selected_base_info_level_number"});
    // Entry 0 gets the level's 5 although its pictures differ in order and case. Entry 1 matches
    // as well but keeps its -10, and entry 2, which matches no level, loses its 8.
    EXPECT_EQ((lines{holder_of(0), holder_of(1), holder_of(2)}), (lines{"5", "-10", ""}));
}

TEST_F(pro_builder, checks_signs_then_texts_then_repeats_of_entries) {
    const auto entry = [](const std::string& signs, const std::string& text, const std::string& items) {
        // Doubled braces come out as single ones. Signs and items are pasted in as JSON, so they
        // bring their own quotes.
        return fmt::format(R"({{"signs": [{}], "pro_Level_equations_": [{{"equation_text": "{}",
                            "correct_word_equation": [{}]}}]}})",
                           signs, text, items);
    };
    const auto repeated = entry(R"("+")", "ab+ab", R"("AB", "ab")");
    use_library(join({entry(R"("x", "=")", "?", R"("A", "A")"), entry(R"("-")", "a - b", R"({"image": "a 1"}, "b c")"),
                      repeated, "{}"},
                     ","));
    // Entry 0 has two signs for two items, where one belongs, and "x" is no sign: two lines, and
    // its text and repeated A are not looked at. Entry 1 has a valid sign, but its items spell A-B
    // C, not A - B. Entry 2 spells its text correctly and gets a line for each of its two equal
    // items. The empty entry is silent.
    EXPECT_EQ(findings("base_info_is_true"), (lines{
                                                 "from index: 0with name: g from index: 0 is wrong",
                                                 "wrong signs from index: 0with name: g from index: 0 is wrong",
                                                 "A-B C and A - B",
                                                 "wrong equation from index: 0with name: g from index: 1 is wrong",
                                                 "wrong equation from index: 0with name: g from index: 2 is wrong",
                                                 "wrong equation from index: 0with name: g from index: 2 is wrong",
                                             }));
    put("a 1", level_from(R"({"pro_level_base_info_": )" + repeated + "}"));
    EXPECT_EQ(findings("levels_base_info_checker"), lines(2, "a 1"));
}

TEST_F(pro_builder, checker_catches_broken_levels) {
    use_library("");
    // Lower-case "a" has to match the offered "A", so the good level also shows that case does not
    // count.
    const level_ good{.pro_level_base_info_ = {.signs = {"+", "="}},
                      .correct_word_equations = {{"A+B=C", {}, parts("a B @c")}, {"B+A=C", {}, parts("B A @c")}},
                      .parts_for_word_equaition = parts("@c A B")};
    const lines once{"a 1"};
    // Three offered pieces plus fifteen make eighteen, which pass; sixteen more make nineteen. In
    // "runs out of signs" the message has equal sides because the fourth item is glued on without
    // a sign: B+A=C and A spell the word B+A=CA, but two signs cannot join four items. "Shorter
    // alternative" spells its text correctly and is caught for having two items beside an equation
    // of three.
    const std::vector<breakage> breakages{
        {"signs too few and wrong", [](level_& level) { level.pro_level_base_info_.signs = {"*"}; }, {"a 1", "a 1"}},
        {"text differs", last_equation("b-a=c", "B A @c"), {"a 1", "B+A=C and B-A=C"}},
        {"runs out of signs", last_equation("B+A=CA", "B A @c A"), {"a 1", "B+A=CA and B+A=CA"}},
        {"word twice", last_equation("A+B=C", "A B @c"), {"a 1", "a 1"}},
        {"empty alternative", last_equation("", ""), once},
        {"shorter alternative", last_equation("A+C", "A @c"), once},
        {"part needed twice", last_equation("A+A=C", "A A @c"), once},
        {"part offered twice", also_offering("b"), once},
        {"eighteen parts", also_offering("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"), {}},
        {"nineteen parts", also_offering("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16"), once},
        {"ends in a text", last_equation("C+A=B", "@c A B"), once},
    };
    expect_caught("levels_checker_new", "a 1", good, breakages);
    // expect_caught has left the good level stored, so the setting is the one thing changed, and a
    // picture in last place now counts as a finding.
    EXPECT_EQ(findings("levels_checker_new", {"main_image_part_is_in_last=false"}), once);
}

TEST_F(pro_builder, words_keep_the_blanks_and_non_joiners_they_are_read_with) {
    use_library("");
    // The picture ice_cream reads as ICECREAM, yet it matches "ICE CREAM": blanks do not count in
    // the comparison, while a changed letter does. The second equation is the one last_equation
    // spoils.
    const level_ sum{.pro_level_base_info_ = {.signs = {"+", "="}},
                     .correct_word_equations = {{"گوش+ماهی=گوش\u200cماهی", {}, parts("@گوش @ماهی @گوش\u200cماهی")},
                                                {"ICE+CREAM=ICE CREAM", {}, parts("ICE CREAM @ice_cream")}},
                     .parts_for_word_equaition = parts("@گوش @ماهی @گوش\u200cماهی @ice_cream ICE CREAM")};
    expect_caught("levels_checker_new", "a 1", sum,
                  {{"other letters",
                    last_equation("ICE+CREAM=ICE CRAM", "ICE CREAM @ice_cream"),
                    {"a 1", "ICE+CREAM=ICECREAM and ICE+CREAM=ICE CRAM"}}});

    const level_ bonus{.pro_level_base_info_ = {.signs = {"+", "="}},
                       .correct_word_equations = {{"ice cream", {}, parts("ICE CREAM @ice_cream")}},
                       .parts_for_word_equaition = parts("@ice_cream ICE CREAM")};
    expect_caught("bonus_levels_checker_new", "a 1", bonus,
                  {{"other letters", last_equation("ice crams", "ICE CREAM @ice_cream"), {"a 1"}}});
}

TEST_F(pro_builder, harvests_a_pool_for_every_twenty_levels_and_trims_them) {
    put("a 1", {.parts_for_word_equaition = parts("@x")});
    put("a 2", {.parts_for_word_equaition = parts("@y abc abcd سیب")});
    // Twenty mentions of "a 1" fill one batch, and "a 2" as the twenty-first starts another.
    use(pro_tool, R"({"diverse_levels": [)" + join(lines(20, R"("a 1")"), ",") + R"(, "a 2"],
        "word_Parts_for_use_in_levels": [{"alphabet": true, "word_parts_for_use_in_levels__": ["A"]},
                                         {"name": "old", "word_parts_for_use_in_levels__": ["B"]}],
        "image_Parts_for_use_in_levels": [{"name": "old", "image_parts_for_use_in_levels__": ["z"]}]})");
    apply({"make_word_parts_for_use_in_levels", "make_image_parts_for_use_in_levels",
           "remove_word_parts_3_plus_for_use_in_levels"});
    // The pool marked alphabet keeps its A, while "old" keeps its name and loses its B. The trim
    // drops abcd but keeps سیب, which has three letters in six UTF-8 bytes, so length has to be
    // counted in letters.
    EXPECT_EQ(saved("/word_Parts_for_use_in_levels"),
              R"([{"alphabet":true,"word_parts_for_use_in_levels__":["A"]},{"name":"old"},{},)"
              R"({"word_parts_for_use_in_levels__":["abc","سیب"]}])");
    EXPECT_EQ(saved("/image_Parts_for_use_in_levels/0/image_parts_for_use_in_levels__/0"), R"("x")");
    EXPECT_EQ(saved("/image_Parts_for_use_in_levels/1"), R"({"image_parts_for_use_in_levels__":["y"]})");
    EXPECT_EQ(saved("/image_Parts_for_use_in_levels/2"), "{}");
}

}  // namespace we::test

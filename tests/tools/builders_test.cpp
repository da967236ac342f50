/*
 * Runs the operations of several level builders on small levels and compares what they save and
 * report. A fixture or test configures a tool with JSON, puts levels in, applies operations by
 * name, then reads the levels back or collects the checker's findings. Settings such as
 * "end_index=2" go with a single call and take the place of the configured ones. For the checkers,
 * tables of breakages start from a good level and pair one change with the findings it must bring.
 */
#include <set>

#include "workbench.h"

namespace we::test {

using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

// A level built from these offers six parts: both pictures and the four pieces of the words.
constexpr const char* cat_and_dog_entries = R"({"correct_word_equations_base": [
    {"image": "cat", "word": "CAT", "word_parts": ["CA", "T"]},
    {"image": "dog", "word": "DOG", "word_parts": ["D", "OG"]}]})";

class multi_equation_builder : public workbench {
protected:
    multi_equation_builder() {
        // The end index is exclusive in this tool: with 1, a call works on "a 1" alone unless it
        // passes another end.
        use("levels_maker_and_changer_and_checker_new",
            R"({"levels": ["a 1", "a 2", ""], "end_index": 1, "check_word_name": true})");
    }
};

// One level is built from base entries while the other, which has none, must come through
// unchanged. The checker runs again after both shuffles, since moving the offered parts must not
// break a level.
TEST_F(multi_equation_builder, builds_levels_that_pass_its_checker) {
    put("a 1", level_from(cat_and_dog_entries));
    put("a 2", hidden_cat());
    apply({"make_levels", "check_levels"}, {"end_index=2"});
    EXPECT_EQ(get("a 1").correct_word_equations, cat_and_dog().correct_word_equations);
    EXPECT_EQ(get("a 1").parts_for_word_equaition, parts("@cat @dog CA T D OG"));
    EXPECT_EQ(get("a 2"), hidden_cat()) << "it has no base entries";
    apply({"mix_levels_pics", "mix_levels_word_parts", "levels_checker_new"}, {"end_index=2"});

    // The list has three entries, so 3 is the largest end allowed and takes in index 2; an end of
    // 4 is refused outright.
    EXPECT_EQ(findings("levels_checker_new", {"end_index=3"}), lines{"index: 2 is null"});
    EXPECT_THAT(refusal("levels_checker_new", {"end_index=4"}), HasSubstr("outside the list"));
    refusal("levels_checker_new", {"start_index=-1"});
}

// Both levels start with the same entries and parts and differ only in the mark, so a change to "a
// 1" would show that an operation ignored it.
TEST_F(multi_equation_builder, selected_forms_leave_other_levels_alone) {
    auto plain = level_from(cat_and_dog_entries);
    // These ten stale parts are unlike the six that building gives, which shows whether they were
    // replaced.
    plain.parts_for_word_equaition = parts("@a @b @c @d @e A B C D E");
    auto marked = plain;
    marked.selected = true;
    put("a 1", plain);
    put("a 2", marked);
    apply({"make_selected_levels", "mix_levels_pics_selected", "mix_levels_word_parts_selected"}, {"end_index=2"});
    EXPECT_EQ(get("a 1"), plain);
    // The shuffles ran after the building, so only the set of parts is known, not their order.
    EXPECT_THAT(get("a 2").parts_for_word_equaition, UnorderedElementsAreArray(parts("@cat @dog CA T D OG")));
    EXPECT_TRUE(get("a 2").selected);
}

// Texts stand at the first, third and fifth places and pictures between them. Shuffling one kind
// must leave the other where it is.
TEST_F(multi_equation_builder, shuffles_reach_every_order_and_keep_kinds_in_place) {
    const auto shuffled = [&](const std::string& operation) {
        // The level is put back in its starting order each time, so that the result depends on the
        // operation and the seed alone.
        put("a 1", {.selected = true, .parts_for_word_equaition = parts("? @a _ @b B @c")});
        apply({operation});
        std::string order;
        // Each part adds its picture's name or its text, then a comma; the blank part shows as two
        // commas in a row.
        for (const auto& [image, text] : get("a 1").parts_for_word_equaition) order += image.name() + text + ",";
        return order;
    };
    const auto orders = [&](const std::string& operation) {
        std::set<std::string> seen;
        // A fair shuffle misses a given one of six orders in all thirty tries with a chance of
        // (5/6)^30, about 0.4 percent. The seeds are fixed, so a set that is complete once stays
        // so while the shuffle is unchanged.
        for (seed = 1; seed <= 30; ++seed) seen.insert(shuffled(operation));
        return seen;
    };
    using order_set = std::set<std::string>;
    // Three pictures have 3! = 6 orders, and all of them must turn up.
    EXPECT_EQ(orders("mix_levels_pics"),
              (order_set{"?,a,,b,B,c,", "?,a,,c,B,b,", "?,b,,a,B,c,", "?,b,,c,B,a,", "?,c,,a,B,b,", "?,c,,b,B,a,"}));
    EXPECT_EQ(orders("mix_levels_word_parts").size(), 6u) << "the blank part joins in";
    // Unlike the form above, the selected one leaves the blank in place, so only "?" and "B" can
    // trade places: two orders instead of six.
    EXPECT_EQ(orders("mix_levels_word_parts_selected"), (order_set{"?,a,,b,B,c,", "B,a,,b,?,c,"}));
    // The same seed must give the same order again, or a build could not be repeated.
    for (seed = 1; seed <= 4; ++seed) EXPECT_EQ(shuffled("mix_levels_pics"), shuffled("mix_levels_pics"));
}

TEST_F(multi_equation_builder, checker_catches_broken_levels) {
    const lines once{"a 1"};
    // CAT already uses the only T on offer. The picture and DO are added to the offer so that T is
    // all that the new equation lacks.
    const auto needs_t_twice = [](level_& level) {
        level.correct_word_equations.push_back({"DOT", {}, parts("DO T @dot")});
        also_offering("@dot DO")(level);
    };
    const auto picture_before_answer = [](level_& level) {
        // The extra picture is offered as well, which leaves its place before the answer as the
        // one thing wrong.
        last_equation("DOG", "D @x OG @dog")(level);
        also_offering("@x")(level);
    };
    const auto spaced_out = [](level_& level) {
        // The word has a non-joiner and a space where the picture's name has a non-joiner and an
        // underscore, and the pieces have neither. The checker must take all three as the same
        // spelling.
        last_equation("D\u200cO G", "D OG @d\u200co_g")(level);
        also_offering("@d\u200co_g")(level);
    };
    // Each row gives a name, a change and the findings expected, with an empty list where the
    // checker must stay silent. The full grid is the limit: 2 + 3 = 5 pictures and 4 + 11 = 15
    // texts pass, while a sixth picture or a sixteenth text is caught. Case counts here: "og" does
    // not serve for "OG".
    const std::vector<breakage> breakages{
        {"word is not its picture", last_equation("Dig", "D OG @dog_2"), {"a 1", "DIG and DOG"}},
        {"blank and non-joiner only for reading", spaced_out, {}},
        {"empty equation", last_equation("DOG", ""), {"a 1", "DOG and "}},
        {"same word and picture", last_equation("CAT", "D OG @cat"), lines(4, "a 1")},
        {"only an answer", last_equation("DOG", "@dog"), once},
        {"part of neither kind", also_offering("_"), once},
        {"part of both kinds", also_offering("@cow:COW"), once},
        {"part not offered", offering("@cat @dog CA T D og"), once},
        {"one part for two equations", needs_t_twice, once},
        {"text twice", also_offering("T"), once},
        {"picture twice", also_offering("@cat"), once},
        {"picture before the answer", picture_before_answer, once},
        {"full grid", also_offering("@a @b @c 1 2 3 4 5 6 7 8 9 10 11"), {}},
        {"six pictures", also_offering("@a @b @c @d"), once},
        {"sixteen texts", also_offering("1 2 3 4 5 6 7 8 9 10 11 12"), once},
        {"misspelt", last_equation("DOG", "OG D @dog"), once},
        {"not built yet", [](level_& level) { level.correct_word_equations.clear(); }, {}},
    };
    expect_caught("levels_checker_new", "a 1", cat_and_dog(), breakages);

    auto level = cat_and_dog();
    // The last part of an equation is its answer. D spells the word, and OG stands where a picture
    // belongs, so with the name check off this is the one finding left.
    last_equation("D", "D OG")(level);
    put("a 1", level);
    EXPECT_EQ(findings("levels_checker_new", {"check_word_name=false"}), once) << "the answer is a text";
}

class one_clue_builder : public workbench {
protected:
    one_clue_builder() {
        // Only "pets" is fit to be taken. Of the other five clues, one has a hardness of 3 over
        // the maximum of 2, one carries a level number already, and three lack a picture or
        // answers. Unlike in the builder above, operations run with an end index of 1 still reach
        // "a 2".
        use("a_clue_levels_maker_and_changer_and_checker", R"({
            "levels": ["a 1", "a 2"], "end_index": 1, "hardness_maximum": 2,
            "a_clue_Levels_Info___": {"a_clue_levels_info__": [
                {"name": "home", "a_clue_level_base_info_": [
                    {"main_image": "pets", "hardness": 2, "answers_": [
                        {"word": "CAT", "word_parts": ["CA", "T"]}, {"word": "DOG", "word_parts": ["D", "OG"]}]},
                    {"main_image": "hard", "hardness": 3, "answers_": [{"word": "A"}]}]},
                {"name": "wild", "a_clue_level_base_info_": [
                    {"main_image": "pets_2", "level_number": -10, "answers_": [{"word_parts": ["A", "B", "A"]}]},
                    {"main_image": "hard"}, {"answers_": [{"word": "A"}]}, {}]}]}})");
    }

    // Gives the saved number of the level that holds a clue. Group and clue are places counted
    // from 0, so "0", "0" is "pets" and "1", "0" is "pets_2".
    std::string holder_of(const std::string& group, const std::string& clue) {
        return saved("/a_clue_Levels_Info___/a_clue_levels_info__/" + group + "/a_clue_level_base_info_/" + clue +
                     "/level_number");
    }
};

// Follows one clue from being taken by "a 1", through losing and regaining its mark, to being
// given back once the level is emptied.
TEST_F(one_clue_builder, takes_a_clue_builds_from_it_and_gives_it_back) {
    put("a 1", {.level_number = 7, .selected = true});
    // Numbers come first, because a taken clue is marked with its level's number. "a 1" keeps its
    // 7, while "a 2", which had none, gets 2.
    apply({"make_levels_number", "select_base_info_for_levels", "make_levels_selected"});
    EXPECT_EQ(get("a 1").main_image, picture("pets"));
    EXPECT_EQ(get("a 1").parts_for_word_equaition, parts("CA T D OG"));
    EXPECT_FALSE(get("a 1").selected);
    EXPECT_EQ(get("a 2"), level_{.level_number = 2}) << "no other clue will do";
    EXPECT_EQ(holder_of("0", "0"), "7");
    apply({"mix_levels_word_parts", "levels_checker_new"});

    // Starting at index 1 leaves out "a 1", the one level that uses the clue, so the marks are
    // drawn up without its 7.
    apply({"define_selected_base_info_level_number"}, {"start_index=1"});
    EXPECT_EQ(holder_of("0", "0"), "");
    // Over the whole range the mark comes back, and the unselecting spares it because "a 1" still
    // uses the clue. The -10 from the fixture, which is neither level's number, stays too.
    apply({"define_selected_base_info_level_number", "unselect_base_info_for_levels"});
    EXPECT_EQ(holder_of("0", "0"), "7");
    EXPECT_EQ(holder_of("1", "0"), "-10");

    // The level is stripped down to its number first; with no level using the clue any more, the
    // unselecting can release it.
    apply({"make_levels_must_be_return", "unselect_base_info_for_levels"});
    EXPECT_EQ(get("a 1"), level_{.level_number = 7});
    EXPECT_EQ(holder_of("0", "0"), "");
}

TEST_F(one_clue_builder, checks_its_base) {
    // The clue at fault, the first of "wild", has an answer without a word that lists the part A
    // twice.
    EXPECT_EQ(findings("base_info_is_true"), lines(3, "wrong equation from index: 1with name: wild from index: 0"));
    // Each pair is reported from both sides. "pets" and "pets_2" are different pictures that count
    // as one name, giving two lines; "hard" is the same picture in both groups and gives two lines
    // from each side, six in all.
    EXPECT_EQ(findings("base_info_is_same"), (lines{
                                                 "names of images is same in: home in index: 0and wild in index: 0",
                                                 "images is same in: home in index: 1and wild in index: 1",
                                                 "names of images is same in: home in index: 1and wild in index: 1",
                                                 "names of images is same in: wild in index: 0and home in index: 0",
                                                 "images is same in: wild in index: 1and home in index: 1",
                                                 "names of images is same in: wild in index: 1and home in index: 1",
                                             }));
}

TEST_F(one_clue_builder, checker_catches_broken_levels) {
    // This empty level is within the checker's reach and must add nothing to the findings.
    put("a 2", {});
    // "Ca" is offered for the piece "CA": this checker passes over case, unlike that of the
    // builder above. For the same reason a further "og" below counts as a second "OG".
    const level_ good{.correct_word_equations = {{"CAT", {}, parts("CA T")}, {"DOG", {}, parts("D OG")}},
                      .parts_for_word_equaition = parts("Ca T D OG")};
    const lines once{"a 1"};
    // Four parts are on offer already, so eleven more make the fifteen allowed and twelve make one
    // too many.
    const std::vector<breakage> breakages{
        {"word twice", last_equation("CAT", "D OG"), {"a 1", "a 1"}},
        {"word without parts", last_equation("DOG", ""), once},
        {"fifteen parts", also_offering("1 2 3 4 5 6 7 8 9 10 11"), {}},
        {"sixteen parts", also_offering("1 2 3 4 5 6 7 8 9 10 11 12"), once},
        {"blank part", also_offering("_"), once},
        {"part not offered", offering("CA T D"), once},
        {"one part for two words", last_equation("DOT", "D T"), once},
        {"part twice in another case", also_offering("og"), once},
    };
    expect_caught("levels_checker_new", "a 1", good, breakages);
}

using tile_builder = workbench;

// The first entry has no word and must get one from its picture's name, with the hyphen turned
// into a space; the second must keep "Vixen", though its picture is a fox.
TEST_F(tile_builder, builds_and_checks_pictures_in_quarters) {
    use("tile_total_levels_maker", R"({"levels": ["a 1"]})");
    put("a 1", level_from(R"({"correct_word_equations_base": [
        {"image": "old-oak", "image_parts": ["old-oak-1", "old-oak-2", "old-oak-3", "old-oak-4"]},
        {"image": "fox", "word": "Vixen", "image_parts": ["fox-1", "fox-2", "fox-3", "fox-4"]}]})"));
    // The checker gives this line for a level not built yet as well as for a built one that lacks
    // a tile.
    const std::string unbuilt = "index: 0 is null";
    EXPECT_EQ(findings("levels_checker_new"), lines(2, unbuilt));
    // Words are filled in before the equations are made from them. The shuffle moves only the
    // tiles on offer: the equation compared below still has its quarters in order.
    apply({"make_word_of_images_of_levels", "make_levels", "mix_levels_pics"});
    const auto built = get("a 1");
    EXPECT_EQ(built.correct_word_equations[0].word, "old oak");
    EXPECT_EQ(built.correct_word_equations[1],
              (level_equation{"Vixen", picture("fox"), parts("@fox-1 @fox-2 @fox-3 @fox-4")}));
    expect_caught("levels_checker_new", "a 1", built,
                  {{"tile missing", [](level_& level) { level.parts_for_word_equaition.pop_back(); }, {unbuilt}}});

    // Puts other pieces in the last entry, the fox. A part without a picture, written "_", leaves
    // a gap among them.
    const auto pieces = [](std::string words) {
        return [=](level_& level) {
            auto& list = level.correct_word_equations_base.back().image_parts;
            list.clear();
            for (const auto& part : parts(words)) list.push_back(part.image);
        };
    };
    // Faults do not simply add up: three pieces with a stray among them bring one pair of lines,
    // and so does a stray beside two swapped pieces. Two swapped pieces alone bring a pair for
    // each.
    const std::vector<breakage> breakages{
        {"empty entry",
         [](level_& level) { level.correct_word_equations_base[0] = {}; },
         {"a 1", "0", "a 1", "0", "a 1", "0"}},
        {"three pieces", pieces("@cow-2 @fox-2 @fox-3"), {"a 1", "0"}},
        {"stray piece", pieces("@fox-2 @fox-1 @cow-3 @fox-4"), {"a 1", "0"}},
        {"missing piece", pieces("@fox-1 @fox-2 _ @fox-4"), {"a 1", "0"}},
        {"out of order", pieces("@fox-2 @fox-1 @fox-3 @fox-4"), {"a 1", "0", "a 1", "0"}},
    };
    expect_caught("levels_checker_base_info", "a 1", built, breakages);
}

using level_changer = workbench;

TEST_F(level_changer, shuffles_and_names_only_what_it_should) {
    auto named = hidden_cat();
    // A single space already counts as a name, so the naming must leave this level as it is.
    named.word_of_equation = " ";
    put("a 1", named);
    // With only an answer there are no word parts to make a text from, and the name must stay
    // empty.
    put("a 2", {.correct_word_equation = parts("@cat")});
    // Levels are counted from 1 here, not from 0 as in the builders above: "a 1" is among those
    // shuffled below.
    use("level_changer", R"({"levels": ["a 1", "a 2"], "first": 1, "last": 2})");
    apply({"make_text_of_word_of_equation_of_level_if_be_empty"});
    EXPECT_EQ(get("a 1"), named);
    EXPECT_EQ(get("a 2").word_of_equation, "");

    for (const char* shuffle : {"mix_images_of_parts_in_down_of_level", "mix_level_s_word_parts_in_down_of_level"}) {
        // The parts are read anew for each shuffle, as the second starts from the order that the
        // first one left. Each must change the order without losing or adding a part.
        const auto before = get("a 1").parts_for_word_equaition;
        apply({shuffle});
        EXPECT_NE(get("a 1").parts_for_word_equaition, before);
        EXPECT_THAT(get("a 1").parts_for_word_equaition, UnorderedElementsAreArray(before));
    }
}

}  // namespace we::test

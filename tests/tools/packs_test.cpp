/*
 * Checks packs of levels and the catalogues that list them, largely by breaking a good level in
 * one way at a time and comparing the exact lines that come out. A fixture first writes a pack or
 * a catalogue, and the checker then goes from catalogue entry to pack to level. expect_caught
 * takes the operation, a level's name, its good form and a table of changes with their expected
 * lines. The good level is in place again afterwards, and steps that follow such a call rely on
 * that.
 */
#include <fmt/core.h>

#include <set>

#include "base/text.h"
#include "workbench.h"

namespace we::test {

using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

class hard_packs : public workbench {
protected:
    void use_pack(int level_count, int entry_count = 0) {
        lines names;
        for (int number = 1; number <= level_count; ++number) names.push_back(fmt::format(R"("a {}")", number));
        lines entries;
        // The words are the numbers from 0 up, so no two entries are equal and one that is dealt
        // twice can be noticed.
        for (int word = 0; word < entry_count; ++word) entries.push_back(fmt::format(R"({{"word": "{}"}})", word));
        use("hard_pack_maker", fmt::format(R"({{"start_pack": 1, "end_pack": 1, "parents_of_levels_of_packs": [
            {{"levels": [{}], "correct_word_equations_base": [{}]}}]}})",
                                           join(names, ","), join(entries, ",")));
    }
};

TEST_F(hard_packs, deals_every_entry_once_and_no_level_a_single_one) {
    // A level takes at most four entries, so the number of levels has to be the count divided by 4
    // and rounded up. 13 is three fours and one over; the single one is joined by an entry from a
    // full level, which gives 2, 3, 4 and 4.
    for (const auto& [count, shares] :
         std::map<int, std::vector<int>>{{8, {4, 4}}, {10, {2, 4, 4}}, {13, {2, 3, 4, 4}}}) {
        use_pack(static_cast<int>(shares.size()), count);
        // The entries are dealt a second time at the end, and neither the shares nor the number of
        // different words may suffer from it.
        apply(
            {"make_info_of_levels", "make_packs_levels_base_info", "make_packs_levels_amount", "make_info_of_levels"});
        EXPECT_EQ(saved("/parents_of_levels_of_packs/0/levls_amount"), std::to_string(shares.size()));
        std::set<std::string> words;
        for (std::size_t index = 0; index < shares.size(); ++index) {
            const auto entries = get(fmt::format("a {}", index + 1)).correct_word_equations_base;
            EXPECT_EQ(std::ssize(entries), shares[index]);
            for (const auto& entry : entries) words.insert(entry.word);
        }
        // The shares add up to count, so a set of that size proves that no entry was dealt twice
        // or left out.
        EXPECT_EQ(std::ssize(words), count);
    }
    // 9 entries need three levels; 8 fill two and leave a third with nothing; one entry would be
    // alone in its level; and with none there is nothing to deal.
    for (const auto& [levels, entries] : {std::pair{2, 9}, {3, 8}, {1, 1}, {2, 0}}) {
        use_pack(levels, entries);
        EXPECT_THAT(refusal("make_info_of_levels"), HasSubstr("pack 1"));
    }
    refusal("make_packs_levels_amount", {"end_pack=2"});
}

TEST_F(hard_packs, fills_tall_grids_with_texts_from_the_pack) {
    auto tall = hidden_cat();
    tall.return_ = true;
    tall.dimension_of_grid_for_word_equation.y = 3;
    also_offering("OLD")(tall);
    put("a 1", tall);
    // This level lends texts although its own grid of 4 by 6 is rejected. OWN belongs to its
    // equation and is not lent, and CA and X are offered in the first level already, so 1 to 5
    // remain. They join the ten usual parts of that level, and OLD is dropped.
    const level_ source{.correct_word_equation = parts("OWN @own"),
                        .parts_for_word_equaition = parts("OWN CA X 1 2 3 4 5"),
                        .dimension_of_grid_for_word_equation = {4, 6}};
    put("a 2", source);
    use_pack(2);
    EXPECT_EQ(findings("make_hard_levels"), lines{"a 2 have invalid dimension"});
    EXPECT_THAT(get("a 1").parts_for_word_equaition,
                UnorderedElementsAreArray(parts("@dog @cat_1 @cow @fox @bee CA T D X Y 1 2 3 4 5")));
    EXPECT_FALSE(get("a 1").return_);
    EXPECT_EQ(get("a 2"), source);
    // With parentheses this is a list of two equal lines, because the check reports the grid
    // twice.
    EXPECT_EQ(findings("check_hard_levels"), lines(2, "level: a 2 dimension is not correct"));

    use_pack(1);
    // The pack now has this one level, which offers no text to draw from.
    put("a 1", {});
    EXPECT_THAT(refusal("make_hard_levels"), HasSubstr("no text"));
}

TEST_F(hard_packs, finds_every_other_answer) {
    const auto other_answers = [&](const char* equation, const char* offered) {
        put("a 1", {.correct_word_equation = parts(equation),
                    .parts_for_word_equaition = parts(offered),
                    .dimension_of_grid_for_word_equation = {5, 3}});
        return findings("check_hard_levels");
    };
    use_pack(1);
    // FISH and cat spell fish-cat_1, since case, hyphen and number do not count. catcat would need
    // cat twice, and it is offered once.
    EXPECT_EQ(other_answers("A B @ab", "@ab @fish-cat_1 @catcat @x @y A B cat FISH"),
              lines{"level: a 1 image: fish-cat_1 is another answer "});
    // A is offered twice, so A, A and B spell aab, and A with B spells ab. Two lines also mean
    // that ab is not reported again for the other A.
    EXPECT_EQ(other_answers("A B C @z", "@z @aab @ab @x @y A A B").size(), 2u);
    // B alone spells the picture b, but a single text does not count as another answer.
    EXPECT_EQ(other_answers("A @a", "@a @b @c @d @e A B"), lines{});
    // B and A stand in the equation but are not on offer, so ba cannot be spelt.
    EXPECT_EQ(other_answers("A B @ab", "@ba _"), lines{});
    put("a 1", hidden_cat());
    EXPECT_EQ(findings("check_hard_levels"), lines{"pack with index: 0 haven't hard levels"});
}

class catalogue_checks : public workbench {
protected:
    catalogue_checks() {
        // b, c and d share sort number 2, and a, c and d share bonus number 3, so the checks have
        // several pairs to name. The two empty packs at the end have neither number.
        write_catalogue("mixed", R"([{"language": "en"}, {"language": "en all", "packs_count": 1, "packs_Series": [
            {"name": "A", "packs_properties_and_levels": [
                {"pack_code": "a", "pack_sort_number": 1, "bonus_number": 3, "pack_name": "Pack 1", "levels_count": 1},
                {"pack_code": "b", "pack_sort_number": 2, "pack_name": "Pack 02"},
                {"pack_code": "c", "pack_sort_number": 2, "bonus_number": 3}]},
            {"name": "B", "packs_properties_and_levels": [
                {"pack_code": "d", "pack_sort_number": 2, "bonus_number": 3, "levels_count": 1}, {}, {}]}]}])");
    }

    /// The catalogue gets one pack, number 1, of one level: "en = p 1".
    void use_catalogue(const char* tool, const char* catalogue, const std::string& more_fields = "") {
        // more_fields is pasted into the pack's object after its last field, so it has to begin
        // with a comma.
        write_catalogue(catalogue, R"([{"language": "en", "packs_count": 1, "packs_Series_": [{"name": "S",
            "packs_properties_and_levels_count_": [{"pack_code": "p", "pack_sort_number": 1, "levels_count": 1)" +
                                       more_fields + "}]}]}]");
        use(tool, R"({"language": "en", "packs_count_for_check_sort": 1, "check_word_name": true,
                      "start_pack_for_check_sort_number": 1, "last_pack_for_check_sort_number": 1})");
    }

    const std::string name = "en = p 1";
    const std::string failure = "S with index: 0pack: p with sort number: 1 level: 1 is wrong";
    // Members are initialised in the order of their declaration, so this one has to stay below the
    // two it is built from.
    const lines once{name, failure};
};

TEST_F(catalogue_checks, report_numbers_and_names) {
    use("packs_display__", R"({"language": "en", "type_of_game": "all", "packs_count_for_check_sort": 3})");
    const std::string a = "from series: A pack index: 0 with pack code: a";
    const std::string b = "from series: A pack index: 1 with pack code: b";
    const std::string c = "pack index: 2 with pack code: c";
    const std::string d = "from series: B pack index: 0 with pack code: d";
    const std::string unlisted = " is never listed: its sort number 2 is not from 1 to packs_count 1";
    // Three packs with one number give the pairs b-c, b-d and c-d. After them come the packs whose
    // number lies beyond packs_count. The empty packs are passed over.
    EXPECT_EQ(findings("packs_sort_number_check"),
              (lines{"there_is_not_enough_packs_count", b + " sort is same with: " + c + " sort number is: 2",
                     b + " sort is same with: " + d + " sort number is: 2",
                     "from series: A " + c + " sort is same with: " + d + " sort number is: 2", b + unlisted,
                     "from series: A " + c + unlisted, d + unlisted}));
    const std::string no_level = " bonus number names no level: en = bonus__ 3";
    // The lines go pack by pack: first the later packs with the same number, then the level that
    // the number fails to name. b has no bonus number, which is reported by itself, while the
    // empty packs are not mentioned.
    EXPECT_EQ(findings("packs_bonus_number_check"),
              (lines{a + " bonus number is same with: " + c + " bonus number is: 3",
                     a + " bonus number is same with: " + d + " bonus number is: 3", a + no_level,
                     b + " bonus number is wrong ",
                     "from series: A " + c + " bonus number is same with: " + d + " bonus number is: 3",
                     "from series: A " + c + no_level, d + no_level}));
    // "Pack 02", with its leading zero, is reported three times; packs without a name are not.
    EXPECT_EQ(findings("packs_name_check"), lines(3, "from series: A pack index: 1 pack name is wrong"));
    EXPECT_THAT(refusal("packs_name_check", {"type_of_game=word"}), HasSubstr("no entry \"en word\""));

    use_catalogue("series_display", "series");
    // This check prints a line even when all is well, so its output and status are compared one by
    // one.
    const auto complete = run("packs_sort_number_check");
    EXPECT_EQ(complete.out, lines{"there_is_enough_packs_count"});
    EXPECT_EQ(complete.status, 0);
    refusal("packs_bonus_number_check");

    use_catalogue("packs_display", "topics", R"(, "bonus_number": 4)");
    EXPECT_EQ(findings("packs_bonus_number_check"),
              lines{"from series: S pack index: 0 with pack code: p bonus number names no level: en = bonus__ 4"});
    put("en = bonus__ 4", cat_and_dog());
    apply({"packs_bonus_number_check"});
}

TEST_F(catalogue_checks, load_the_levels_of_the_last_pack_with_each_number) {
    // The catalogue entry is picked by interface_language and type_of_game, but the level files by
    // language, so the packs come from "en all" and the level names start with "xx".
    use("packs_display__", R"({"language": "xx", "interface_language": "en", "type_of_game": "all",
        "start_pack_for_check_sort_number": 1, "last_pack_for_check_sort_number": 2})");
    put("xx = a 1", cat_and_dog());
    EXPECT_EQ(findings("packs_levels_checker_new"), lines{"pack: d with sort number: 2 level: 1 is wrong"});
    const auto beyond =
        findings("packs_levels_checker_new", {"last_pack_for_check_sort_number=3", "packs_count_for_check_sort=1"});
    // Stops the case on a wrong count, because reading element 4 of a shorter list would be
    // undefined.
    ASSERT_EQ(beyond.size(), 5u);
    EXPECT_EQ(beyond[0], "B with index: 0pack: d with sort number: 2 level: 1 is wrong");
    EXPECT_EQ(beyond[4], "B with index: 2pack:  with sort number: 0 level: 4 is wrong");
}

TEST_F(catalogue_checks, catch_broken_multi_equation_levels) {
    use_catalogue("packs_display", "topics");
    const std::vector<breakage> breakages{
        {"no equations", [](level_& level) { level = {}; }, once},
        {"word is not its picture", last_equation("DIG", "D OG @dog"), {name, failure, "DIG and DOG"}},
        {"six pictures", also_offering("@a @b @c @d"), once},
    };
    expect_caught("packs_levels_checker_new", name, cat_and_dog(), breakages);
    // No pack has the numbers 2 to 5, and this check passes over them.
    apply({"packs_levels_checker_new"}, {"last_pack_for_check_sort_number=5"});
}

TEST_F(catalogue_checks, catch_broken_single_equation_levels) {
    use_catalogue("series_display", "series");
    const auto equation = [](std::string items) {
        // The text is captured by value: the returned function runs after items is gone, and a
        // reference would dangle.
        return [=](level_& level) { level.correct_word_equation = parts(items); };
    };
    const auto tiny = [](level_& level) {
        offering("@cat_1 CA T")(level);
        // The grid shrinks along with the parts, so it is exactly full and cannot be what the
        // check objects to.
        level.dimension_of_grid_for_word_equation = {3, 1};
    };
    const std::string other = "level: " + name + " image: dog is another answer ";
    // A second answer is printed before the level is named as wrong. In the last row OG is also
    // one part too many for the grid, so the level is named as wrong for that first, then comes
    // the second answer, and the level is named again.
    const std::vector<breakage> breakages{
        {"empty", [](level_& level) { level = {}; }, once},
        {"fewer than five parts", tiny, once},
        {"grid overfull", also_offering("Z"), once},
        {"text among the pictures", offering("@dog @cat_1 @cow @fox Z CA T D X Y"), once},
        {"picture among the texts", offering("@dog @cat_1 @cow @fox @bee CA T D X @ant"), once},
        {"text twice", offering("@dog @cat_1 @cow @fox @bee CA T D X X"), once},
        {"answer is a text", equation("CA T"), once},
        {"picture before the answer", equation("CA T @dog @cat_1"), once},
        {"misspelt", equation("T CA @cat_1"), once},
        {"second answer", offering("@dog @cat_1 @cow @fox @bee CA T D X OG"), {other, name, failure}},
        {"second answer and overfull", also_offering("OG"), {name, failure, other, name, failure}},
    };
    expect_caught("packs_levels_checker", name, hidden_cat(), breakages);
}

TEST_F(catalogue_checks, catch_broken_tile_packs_and_levels) {
    const char* tiles = "@fox-1 @fox-2 @fox-3 @fox-4";
    // The equation of a tile level lists its tiles, its word and picture both say fox, and the
    // offer holds the same four tiles.
    const level_ good{.correct_word_equations = {{"fox", picture("fox"), parts(tiles)}},
                      .parts_for_word_equaition = parts(tiles)};
    use_catalogue("packs_display_tile_puzz", "tiles",
                  R"(, "pack_image": "a", "pack_image_parts": ["1", "2", "3", "4"])");
    const std::vector<breakage> breakages{
        {"no equations", [](level_& level) { level = {}; }, once},
        {"no word, one tile", last_equation("", "@fox-1"), {name, failure, " and FOX", name, failure, " and FOX"}},
        {"a text offered", also_offering("A"), once},
        {"a tile twice", also_offering("@fox-2"), once},
        {"a tile not offered", offering("@fox-1 @fox-2 @fox-3 @cow-4"), once},
    };
    expect_caught("packs_levels_checker_new", name, good, breakages);

    // The pack lacks its own picture and has a gap among the parts, and it is reported twice with
    // no line for a level. No pack has number 2, and this tool, unlike packs_display, reports that
    // as an empty pack with number 0.
    use_catalogue("packs_display_tile_puzz", "tiles", R"(, "pack_image_parts": ["1", "", "3"])");
    const std::string pack = "S with index: 0pack: p with sort number: 1 is wrong";
    EXPECT_EQ(findings("packs_levels_checker_new", {"last_pack_for_check_sort_number=2"}),
              (lines{pack, pack, "pack:  with sort number: 0 is wrong"}));
}

using picture_names = workbench;

TEST_F(picture_names, must_all_be_in_the_picture_tables) {
    use("picture_names", "{}");
    EXPECT_THAT(refusal("pictures_are_in_tables"), testing::HasSubstr("no picture table"));

    // cat is marked as quartered, so cat-1, cat-2 and cat-4 are found through it without entries
    // of their own.
    folder.write("pictures/a.json", R"({"cat": {"emoji": "1F408", "quartered": true}, "dog": {"emoji": "1F415"}})");
    write_catalogue("tiles", R"([{"language": "en", "packs_Series_": [{"name": "S",
        "packs_properties_and_levels_count_": [{"pack_code": "p", "pack_image": "cat",
                                                "pack_image_parts": ["cat-1", "cat-4"]}]}]}])");
    auto level = cat_and_dog();
    level.word_image_parts_ = {{.image = picture("dog"), .image_2 = picture("cat-2")}};
    put("en = p 1", level);
    apply({"pictures_are_in_tables"});

    // A picture renamed in its table, and the names that still point at its old one.
    folder.write("pictures/a.json", R"({"kitten": {"emoji": "1F408", "quartered": true}, "dog": {"emoji": "1F415"}})");
    // dog is still in its table, so the lines name cat and its quarters alone, for the level first
    // and then for the pack.
    EXPECT_EQ(findings("pictures_are_in_tables"),
              (lines{"en = p 1: no picture table has cat", "en = p 1: no picture table has cat-2",
                     "tiles en p: no picture table has cat", "tiles en p: no picture table has cat-1",
                     "tiles en p: no picture table has cat-4"}));
}

using daily_checks = workbench;

TEST_F(daily_checks, catch_misshapen_missing_and_repeated_levels) {
    // Twenty parts fill the grid of 5 by 4: ten pictures first, then ten texts.
    const level_ good{.correct_word_equation = parts("AP PLE @apple_1"),
                      .parts_for_word_equaition = parts("@apple_1 @b @c @d @e @f @g @h @i @j AP PLE 3 4 5 6 7 8 9 10"),
                      .dimension_of_grid_for_word_equation = {5, 4}};
    // A listed name may carry its folder or not: "daily/d 1" and "d 1" lead to the same level.
    write_catalogue("daily", R"([{"language": "en", "levels": ["daily/d 1"]},
                                 {"language": "xx", "levels": ["d 1", "daily/d 8", "d 2", "d 9", "d 1"]}])");
    use("level_for_daily_puzzle", R"({"language_for_check": "en"})");
    const auto swap_kinds = [](level_& level) {
        // Exchanges the last picture with the last text, so there are still ten of each and just
        // their order is wrong.
        std::swap(level.parts_for_word_equaition[9], level.parts_for_word_equaition[19]);
    };
    const std::vector<breakage> breakages{
        {"no rows", [](level_& level) { level.dimension_of_grid_for_word_equation.y = 0; }, {"d 1"}},
        {"ten parts", [](level_& level) { level = hidden_cat(); }, {"d 1"}},
        {"kinds out of order", swap_kinds, {"d 1"}},
        {"misspelt", [](level_& level) { level.correct_word_equation = parts("AP PLE @b"); }, {"d 1"}},
    };
    expect_caught("daily_levels_checker", "d 1", good, breakages);

    put("d 2", good);
    // A missing level is reported under the name in the list, while a broken one is reported
    // without its folder, as above.
    EXPECT_EQ(findings("daily_levels_checker", {"language_for_check=xx"}), (lines{"daily/d 8", "d 9"}));
    // Index 0 is compared with the later ones in turn: d 8 is missing and is named when it is
    // reached, d 2 has the same word, d 9 is missing, and index 4 is d 1 again, so name and word
    // agree. When index 2 takes its turn, the missing d 9 is not named again.
    EXPECT_EQ(findings("no_repeat_in_daily_levels", {"language_for_check=xx"}),
              (lines{"daily/d 8", "level index: 0 equation word is same with level index:2", "d 9",
                     "level index: 0 name is same with level index:4",
                     "level index: 0 equation word is same with level index:4",
                     "level index: 2 equation word is same with level index:4"}));
    refusal("daily_levels_checker", {"language_for_check=zz"});
}

}  // namespace we::test

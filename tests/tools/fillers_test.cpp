/*
 * Checks how levels get their content: copied from entries kept in the settings, given pictures
 * from a pool, or with words cut into parts, and how the rules of a game type judge the result. An
 * entry or picture that is handed out is marked in the saved settings, and clearing the level
 * takes the mark back. The cases therefore run operations in sequence and look at both sides, the
 * level through get and the mark through saved. The rules and the splitter are called directly,
 * without a command line.
 */
#include <fmt/core.h>

#include "base/text.h"
#include "tools/makers/word_splitter.h"
#include "tools/rules/game_type_rules.h"
#include "workbench.h"

namespace we::test {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// A level of words that are their own single parts: "@cat:CAT".
level_ words_level(std::string_view words) {
    // The whole text also names the main picture, so levels made from different words do not share
    // one, and a comparison has to be decided by the words and pictures added below.
    level_ level{.filled = true, .main_image = picture(words), .subject = "things"};
    for (const auto& [image, word] : parts(words)) level.word_image_parts_.push_back({image, {}, word, {word}});
    return level;
}

class level_filler : public workbench {
protected:
    level_filler() {
        // Entry 0 of the first series is complete. Entry 1 has an empty word part and counts as
        // not filled. The entry of the second series holds an equation, which is wrong for game
        // type one, and has no series code. That leaves one usable entry for two levels.
        use("levels_manager", R"({"main_levels_game_object": ["a 1", "a 2"], "game_type": "one",
            "range_for_create": {"series_code": "s", "first_level": 0, "last_level": 9},
            "language_levels_": {"levels_name_prefix": "Fun", "rtl": true, "levels_info_in_base_series": [
                {"name": "first", "levels_info_in_base": [
                    {"series_code": "s", "main_image": "cat", "word_image_parts_": [{"word": "A B", "word_parts": ["A", "B"]}]},
                    {"series_code": "s", "main_image": "cat", "word_image_parts_": [{"word": "A", "word_parts": ["A", ""]}]}]},
                {"name": "second", "levels_info_in_base": [
                    {"main_image": "cat", "correct_word_equation": ["A"], "parts_for_word_equaition": ["A"]}]}]}})");
    }

    std::string entry_field(const std::string& field, int index = 0) {
        return saved(
            fmt::format("/language_levels_/levels_info_in_base_series/0/levels_info_in_base/{}/{}", index, field));
    }

    void apply_to_first(const std::string& operation, const std::string& range) {
        apply({operation}, {range + ".first_level=1", range + ".last_level=1"});
    }
};

TEST_F(level_filler, codes_fills_copies_and_clears) {
    apply({"make_main_level_code_for_levels_info_base"});
    const auto code = entry_field("main_level_code");
    EXPECT_EQ(entry_field("main_level_code", 1), "") << "it is not filled";
    // Another seed would draw another number, so the code found in level 1 below proves that an
    // entry keeps the code it has.
    seed = 2;
    apply({"make_main_level_code_for_levels_info_base"});
    // With no tries allowed neither level is filled. The next run fills level 1 from the one
    // usable entry and has nothing left for level 2. The last_level of 9 reaches past the two
    // levels without an error.
    EXPECT_EQ(findings("create_levels", {"range_for_create.try_number=0"}).size(), 2u);
    EXPECT_EQ(findings("create_levels"), lines{"level 2 is not filled."});
    auto level = get("a 1");
    EXPECT_EQ(std::to_string(level.main_level_code), code);
    EXPECT_EQ(level.level_name, "Fun 1");
    EXPECT_TRUE(level.rtl);
    EXPECT_EQ(entry_field("used"), "true");
    apply({"check_that_main_levels_is_correct"});

    level.subject = "edited";
    put("a 1", level);
    const auto copy_forward = [&] {
        apply_to_first("change_main_levels_with_levels_info_base",
                       "range_for_change_main_levels_levels_info_base_with");
    };
    // This copy must leave the edit alone: the entry does not hold the new subject yet, and the
    // comparison at the end expects it. The step after it carries the edited level back into the
    // entry.
    copy_forward();
    apply_to_first("change_levels_info_base_with_main_levels", "range_for_change_levels_info_base_with_main_levels");
    // The code is all that is left of the level, and it is the link by which its entry is found
    // again. The next copy restores the rest, edited subject included.
    put("a 1", {.main_level_code = level.main_level_code});
    copy_forward();
    EXPECT_EQ(get("a 1"), level);

    apply_to_first("clear_levels", "range_for_clear");
    EXPECT_EQ(get("a 1"), level_{});
    EXPECT_EQ(entry_field("used"), "");
}

TEST_F(level_filler, reports_wrong_and_similar_levels_and_entries) {
    const std::string first = "level info base series: first level info base index: ";
    const std::string second = "level info base series: second level info base index: 0";
    // The unfilled entry is reported here and by neither of the next two checks, although its main
    // picture is cat like that of the others.
    EXPECT_EQ(findings("which_levels_info_base_is_not_filled"), lines{"level with " + first + "1 is not filled"});
    EXPECT_EQ(findings("check_that_levels_info_base_is_correct"), lines{"level with " + second + " is wrong"});
    EXPECT_EQ(findings("check_repeats_in_levels_info_base"), lines{first + "0 similar to " + second});
    // The pair is printed once but stored from both sides, as two records.
    EXPECT_EQ(saved("/repeats_for_levels_info_base"), R"([{"bb":1},{"aa":1}])");

    put("a 1", {.filled = true});
    put("a 2", {.filled = true});
    EXPECT_EQ(findings("check_repeats_in_main_levels"), lines{"level 0 similar to level 1"});
    EXPECT_EQ(saved("/repeats_for_main_levels"), R"([{"b":1},{"a":1}])");
    EXPECT_EQ(findings("check_that_main_levels_is_correct"), (lines{"level: 0 is wrong", "level: 1 is wrong"}));
    // The correctness check empties the list that the search for repeats has saved, so the search
    // must run last if its result is to be kept.
    EXPECT_EQ(saved("/repeats_for_main_levels"), "[]");
    apply({"check_that_main_levels_is_correct", "check_repeats_in_main_levels"}, {"game_type=other"});
}

TEST(game_type_rules, judge_words_and_equations) {
    const auto right_under = [](const level_& level) {
        std::string types;
        for (const std::string type : {"one", "clue", "six", "="}) {
            if (rules_of_game_type(type).level_is_right(level)) types += type + " ";
        }
        return types;
    };
    // Two words of a level may share a picture. The other way round, one word with two pictures,
    // is wrong under all four types.
    auto level = words_level("@a:A @a:B");
    EXPECT_EQ(right_under(level), "one clue six ");
    EXPECT_FALSE(rules_of_game_type("six").entry_is_right(level)) << "an entry needs different pictures";
    EXPECT_EQ(right_under(words_level("@a:A @b:A")), "");
    level.subject.clear();
    EXPECT_EQ(right_under(level), "one ");
    // A part has to spell its word exactly, and "a" does not make "A".
    level.word_image_parts_[0].word_parts = {"a"};
    EXPECT_EQ(right_under(level), "");

    level = hidden_cat();
    level.subject = "pets";
    level.main_image = picture("cat");
    EXPECT_EQ(right_under(level), "= ");
    level.correct_word_equation = parts("CA T T @cat_1");
    EXPECT_EQ(right_under(level), "") << "T is offered once";
}

TEST(game_type_rules, tell_similar_levels) {
    const auto similar = [](const char* type, const level_& one, const level_& other) {
        return rules_of_game_type(type).are_similar(one, other);
    };
    const auto abc = words_level("@a:A @b:B @c:C");
    // For six the pictures count and the words do not: one shared picture is too few, and two are
    // enough in either order.
    EXPECT_FALSE(similar("six", abc, words_level("@a:A @x:B")));
    EXPECT_TRUE(similar("six", abc, words_level("@b:X @a:Y")));
    // For clue the words count: A and B out of three are too few although all the pictures match,
    // while the same three words in reverse are similar without any pictures.
    EXPECT_FALSE(similar("clue", abc, words_level("@a:A @b:B @c:X")));
    EXPECT_TRUE(similar("clue", abc, words_level("C B A")));

    const auto equation = [](const char* items, const char* offered) {
        return level_{.main_image = picture(offered),
                      .correct_word_equation = parts(items),
                      .parts_for_word_equaition = parts(offered)};
    };
    // Two shared pictures on offer are too few, even with the same equation. The next pair shares
    // the picture that opens the equation, which is enough, and the one after it shares three
    // offered pictures. An empty level is not similar to the last one.
    EXPECT_FALSE(similar("=", equation("A @a", "@a @b A"), equation("A @a", "@b @a A")));
    EXPECT_TRUE(similar("=", equation("@a A", "A"), equation("@a B", "B")));
    EXPECT_TRUE(similar("=", equation("A", "@a @b @c"), equation("B", "@c @b @a")));
    EXPECT_FALSE(similar("=", {}, equation("@a", "@a")));
}

TEST(word_splitter, cuts_by_letters_and_never_across_a_blank) {
    random_source random(1);
    // Four parts are required in all. The blank already cuts the first word into ab and cde, so
    // the second has to give two parts, and its five letters go as 2 and 3 or as 3 and 2. These
    // letters take two bytes each in UTF-8, so a cut by bytes could split one.
    word_splitter splitter{.correct_ye = "ی", .wrong_ye = "ي", .min_parts_count_for_game = 4};
    for (int round = 0; round < 20; ++round) {
        const auto words = splitter.split_words({{"ab  cde"}, {"سيبها"}}, random);
        ASSERT_EQ(words.size(), 2u);
        EXPECT_THAT(words[0].word_parts, ElementsAre("ab", "cde"));
        EXPECT_THAT(words[1].word_parts, AnyOf(ElementsAre("سی", "بها"), ElementsAre("سیب", "ها")));
    }
    // The three letters of cat cannot be cut into parts of two or more, so cat would be a part
    // that is a full answer by itself. Once that is allowed, it gives one part and rabbit three
    // parts of two letters, which makes the four.
    EXPECT_TRUE(splitter.split_words({{"cat"}, {"rabbit"}}, random).empty());
    splitter.part_can_be_a_coplete_answer = true;
    EXPECT_FALSE(splitter.split_words({{"cat"}, {"rabbit"}}, random).empty());

    splitter.levels_words_parts_count_be_coefficient_of_5 = true;
    splitter.be_part_with_length_4 = true;
    std::size_t longest = 0;
    // Fourteen letters give at most seven parts of two, so five is the one multiple of 5 within
    // reach. A cut such as 3+3+3+3+2 has no part of four, which is why the longest part is taken
    // over 20 rounds.
    for (int round = 0; round < 20; ++round) {
        const auto cut = splitter.split_words({{"abcdefghijklmn"}}, random).at(0).word_parts;
        EXPECT_EQ(cut.size(), 5u);
        for (const auto& part : cut) longest = std::max(longest, part.size());
    }
    EXPECT_EQ(longest, 4u);
}

class six_word_generator : public workbench {
protected:
    six_word_generator() {
        const auto entry = [](const char* subject, const char* designer, const char* words) {
            lines items;
            for (const auto& word : split(words, ','))
                items.push_back(fmt::format(R"({{"word": "{0}", "image": "{0}"}})", word));
            return fmt::format(R"({{"subject": "{}", "designer": "{}", "words_images": [{}]}})", subject, designer,
                               join(items, ","));
        };
        // Just the first entry qualifies: the second has another designer, and the third has words
        // of six letters where the first has eight or more.
        const lines entries{
            entry("zoo", "me", "elephant,crocodile,kangaroo,polar bear,butterfly,hedgehog"),
            entry("theirs", "you", "elephant,crocodile,kangaroo,polar bear,porcupine,flamingo"),
            entry("too short", "me", "rabbit,monkey,donkey,turtle,spider,badger"),
        };
        use("level_maker", R"({"levels": ["a 1", "a 2"], "language": "en", "designer": "me",
            "range_for_create": {"first_level": 1, "last_level": 2}, "range_for_clear": {"first_level": 1, "last_level": 1},
            "languages_levels": [{"language": "xx"}, {"language": "en", "rtl": true, "levels_parts": [
                {"name": "g", "level_info_basic": [)" +
                               join(entries, ",") + "]}]}]}");
    }

    std::string used(int entry) {
        // The language en stands second in the list, hence the 1 in the path.
        return saved(fmt::format("/languages_levels/1/levels_parts/0/level_info_basic/{}/used", entry));
    }

    lines output_for_both(const std::string& operation, const std::string& range) {
        // The object replaces the whole range for this run. These operations print a closing line
        // even when they find nothing, so the plain output is returned.
        return run(operation, {range + R"(={"first_level": 1, "last_level": 2})"}).out;
    }
};

TEST_F(six_word_generator, makes_a_level_of_each_entry_that_qualifies) {
    // A range that ends past the two levels is refused by this tool, while levels_manager accepts
    // one.
    refusal("create_levels", {"range_for_create.last_level=3"});
    EXPECT_THAT(refusal("create_levels", {"language=zz"}), HasSubstr("zz"));
    EXPECT_EQ(findings("create_levels"), lines{"level: 2 is not filled"});
    const auto level = get("a 1");
    EXPECT_EQ(level.subject + level.series_code, "zoome");
    EXPECT_TRUE(level.filled && level.rtl);
    EXPECT_EQ(output_for_both("define_which_levels_words_parts_is_not_correct", "range_for_check_of_words_parts"),
              (lines{"level 2word parts_in_down is not correct",
                     "defined that which levels words parts_in_down is not correct"}));
    EXPECT_THAT(run("define_which_level_base_info_is_not_used").out,
                ElementsAre("language: enen - level parts_in_down: g- level subject: theirs - number: 2",
                            HasSubstr("too short"), "defined that which level base info is not used"));

    EXPECT_EQ(output_for_both("define_levels_name", "range_for_define_levels_name"), lines{"defined levels name"});
    apply({"clear_levels"});
    // The name and the series code, which came from the designer, outlive the clearing; the rest
    // returns to its defaults.
    EXPECT_EQ(get("a 1"), (level_{.level_name = "en 1", .series_code = "me"}));
    EXPECT_EQ(used(0), "");
}

TEST_F(six_word_generator, compares_levels_and_entries_by_their_pictures) {
    findings("create_levels");
    // These are four of the six pictures of level 1, without words, so the pictures alone have to
    // make the two levels similar.
    put("a 2", words_level("@elephant @crocodile @kangaroo @hedgehog"));
    EXPECT_EQ(output_for_both("which_levels_are_similar_in_images", "range_of_check_for_similar_levels"),
              lines{"level 1 and 2 are similar"});
    const std::string from = "from language en and from level_part :g level with name ";
    // The entry called theirs shares elephant, crocodile and kangaroo with both levels, so it is
    // marked as used although no level was made from it. The third entry shares nothing and stays
    // unmarked.
    EXPECT_EQ(output_for_both("define_which_level_base_info_is_used", "range_for_define_used_level_base_info"),
              (lines{from + "zooand with index 0 is changed", from + "theirsand with index 1 is changed",
                     "defined that which level base info is used"}));
    EXPECT_EQ((lines{used(0), used(1), used(2)}), (lines{"true", "true", ""}));
    // The zoo entry has two of these three pictures but no flamingo, and is not reported.
    EXPECT_EQ(findings("find_similar_level_base_info",
                       {R"(images_for_find_similar_level=["elephant", "kangaroo", "flamingo"])"}),
              lines{from + "theirsand with index 1 is similar"});
}

using picture_assigners = workbench;

TEST_F(picture_assigners, master_levels_get_free_pictures_in_their_first_ten_parts) {
    use("master_levels_maker", R"({"levels": ["a 1"], "start_level": 1, "end_level": 1,
        "images_for_master_levels": [{"images_and_levels": [{"image": "new"}]}]})");
    const std::string holder = "/images_for_master_levels/0/images_and_levels/0/level_number";
    put("a 1", {.parts_for_word_equaition = parts("_ _")});
    EXPECT_THAT(refusal("select_images_for_levels"), HasSubstr("a 1: a master level needs 10"));

    // Two places are free and the pool has one picture, so the third place stays blank. The
    // eleventh part lies outside the ten that the tool fills and clears.
    put("a 1", {.parts_for_word_equaition = parts("@a _ _ @d @e @f @g @h @i @j @k")});
    refusal("select_images_for_levels", {"images_for_master_levels=[]"});
    apply({"make_levels_number", "select_images_for_levels"});
    EXPECT_EQ(get("a 1").parts_for_word_equaition, parts("@a @new _ @d @e @f @g @h @i @j @k"));
    // Bookings are worked out anew from the levels in range: with end_level 0 no level is looked
    // at and the booking goes, and the full range then finds the picture in level 1 again.
    apply({"define_selected_images_level_numer"}, {"end_level=0"});
    EXPECT_EQ(saved(holder), "");
    apply({"define_selected_images_level_numer"});
    EXPECT_EQ(saved(holder), "1");

    // The first operation sets return_, and it is unset again once the second has emptied the ten
    // places.
    apply({"make_levels_must_be_return", "unselect_images_for_levels"});
    EXPECT_EQ(get("a 1"), (level_{.level_number = 1, .parts_for_word_equaition = parts("_ _ _ _ _ _ _ _ _ _ @k")}));
    EXPECT_EQ(saved(holder), "");
}

TEST_F(picture_assigners, the_diverse_pool_keeps_pictures_back) {
    use("diverse_levels_maker", R"({"levels": ["a 1"], "start_level": 1, "end_level": 1, "images_for_deverse_levels": [
        {"name": "A", "images_and_levels": [{"image": "cat", "not_in_first_100": true}, {}]},
        {"name": "B", "images_and_levels": [{"image": "cat"}, {}]}]})");
    const std::string repeat = "image from series: A index: 0 is same with image from series: B index: 0";
    EXPECT_THAT(findings("images_is_same"), ElementsAre(repeat, HasSubstr("B index: 0 is same")));
    // Searching by name also marks the later cat with -10, which keeps it from being selected
    // below.
    EXPECT_EQ(findings("images_name_is_same"), (lines{repeat, "cat"}));

    put("a 1", {.level_number = 3, .correct_word_equations_base = decltype(level_::correct_word_equations_base)(10)});
    const auto cats = [&] {
        return std::ranges::count_if(get("a 1").correct_word_equations_base,
                                     [](const auto& entry) { return !!entry.image; });
    };
    // With this setting the cat of series A is held back for level 3, and the one of series B is
    // marked already, so nothing is left. Without it the first cat fills one of the ten places,
    // and the empty pool entries fill none.
    apply({"select_images_for_levels"}, {"not_use_from_not_in_first_100=true"});
    EXPECT_EQ(cats(), 0);
    apply({"select_images_for_levels", "define_selected_images_level_numer"});
    EXPECT_EQ(cats(), 1);
    EXPECT_EQ(saved("/images_for_deverse_levels/1/images_and_levels/0/level_number"), "-10");
}

}  // namespace we::test

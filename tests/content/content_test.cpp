/*
 * Checks how levels, pictures and catalogues are read from JSON, and how levels are written back.
 * The tests build small asset folders, often with one damaged entry, and look for the file and the
 * field in the message. A level library that has saved is followed by a second one on the same
 * folder, so that what is compared comes from the disk and not from memory.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/input_error.h"
#include "base/log.h"
#include "content/catalogue.h"
#include "content/level_library.h"
#include "content/picture_table.h"
#include "support/folders.h"

namespace we {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Levels are written in the order of their numbers, 2 before 10, though 10 was created first and
// would also come first as text. A part that is just a word becomes a plain string, and a picture
// an object.
TEST(level_library, saves_a_pack_in_one_readable_file_without_defaults) {
    const test::temporary_folder assets;
    level_library authored(assets.path());
    const auto level = authored.find_or_create("english = fruit 10");
    level->correct_word_equation = {{.word_part = "pine"}, {.word_part = "apple"}, {.image = picture("pineapple")}};
    authored.find_or_create("english = fruit 2")->rtl = true;
    authored.save();

    EXPECT_EQ(read_file(assets.path() / "levels/english/equation_fruit.json"), R"({
  "english = fruit 2": {"rtl": true},
  "english = fruit 10": {"correct_word_equation": ["pine", "apple", {"image": "pineapple"}]}
}
)");
    level_library played(assets.path());
    EXPECT_EQ(*played.load("english = fruit 10"), *level);
    // Folders in front of a name make no difference to the level that is found.
    EXPECT_EQ(played.load("some/folder/english = fruit 2"), played.load("english = fruit 2"));
    EXPECT_THAT(played.names(), ElementsAre("english = fruit 2", "english = fruit 10"));
}

// The file six.51.json holds levels 51 and 100 but neither 50 nor 101. Damaging it must therefore
// stop exactly the two in the middle, which shows both where the files are divided and that the
// others are not read along the way.
TEST(level_library, spreads_a_long_pack_over_files_and_reads_only_the_one_it_needs) {
    const test::temporary_folder assets;
    const std::vector<std::string> names{"english six 50", "english six 51", "english six 100", "english six 101"};
    level_library authored(assets.path());
    for (const auto& name : names) authored.find_or_create(name);
    authored.save();
    EXPECT_EQ(authored.names(), names);

    assets.write("levels/english/six.51.json", "damaged");
    level_library played(assets.path());
    EXPECT_TRUE(played.find("english six 50"));
    EXPECT_THROW(played.find("english six 51"), input_error);
    EXPECT_THROW(played.find("english six 100"), input_error);
    EXPECT_TRUE(played.find("english six 101"));
}

// Where `find` throws for a damaged file, `load` returns nothing and logs the problem. The cases
// are broken JSON, a number for a flag, a misspelt field, a number too large for 32 bits, and a
// part that is neither text nor object.
TEST(level_library, names_the_file_and_the_place_of_a_fault) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"english one 1\": {,}}", "line 2"},
        {R"({"english one 1": {"rtl": 1}})", "english one 1.rtl: expected true or false"},
        {R"({"english one 1": {"rlt": true}})", "rlt: there is no such field"},
        {R"({"english one 1": {"level_number": 5000000000}})", "expected a whole number"},
        {R"({"english one 1": {"correct_word_equation": ["a", 7]}})", "correct_word_equation[1]: expected"},
    };
    for (const auto& [contents, message] : cases) {
        const test::temporary_folder assets;
        assets.write("levels/english/one.json", contents);
        // Has to exist before the load, whose one message it collects.
        const log_capture log;
        EXPECT_FALSE(level_library(assets.path()).load("english one 1"));
        EXPECT_THAT(log.problems, ElementsAre(AllOf(HasSubstr("one.json"), HasSubstr(message))));
    }
}

// The leading "../" is dropped as a folder. Of the rest, the language ".." becomes "__", and the
// next ".." is joined to "x" by a further underscore, giving "___x"; the level number has no part
// in it.
TEST(level_library, no_name_leads_out_of_the_folder) {
    EXPECT_EQ(level_library("assets").file_of("../.. .. x 1"), "assets/levels/__/___x.json");
}

// Besides the capitals, the Arabic yeh U+064A must become the Farsi one, U+06CC. The `word` of an
// equation stays as it was, while the parts within it change.
TEST(level, upper_casing_reaches_every_played_text) {
    level_ level{.subject = "a", .word_image_parts_ = {{.word = "b", .word_parts = {"c"}}}};
    level.correct_word_equations = {{.word = "kept", .correct_word_equation = {{.word_part = "d\u064A"}}}};
    upper_case_texts(level, yeh_form::farsi);
    EXPECT_EQ(level.subject + level.word_image_parts_[0].word + level.word_image_parts_[0].word_parts[0], "ABC");
    EXPECT_EQ(level.correct_word_equations[0].correct_word_equation[0].word_part, "D\u06CC");
    EXPECT_EQ(level.correct_word_equations[0].word, "kept");
}

// A picture marked as quartered can be asked for by quarter, as in "apple-3"; there is no fifth.
TEST(picture_table, resolves_quarters_and_refuses_bad_entries) {
    const test::temporary_folder assets;
    assets.write("pictures/a.json", R"({"apple": {"emoji": "1F34E", "quartered": true}})");
    const picture_table table(assets.path());
    EXPECT_EQ(*table.find(picture("apple-3")), (drawing{.emoji = U"\U0001F34E", .quarter = 3}));
    EXPECT_FALSE(table.find(picture("apple-5")));

    // The file has to exist, so that the first entry is refused for leaving the pictures folder
    // and not for naming a missing file.
    assets.write("secret.png", "");
    // The last entry is sound in itself, but "apple" is already defined in a.json, and a name may
    // be defined once across the files.
    for (const char* entry : {R"({"x": {"file": "../secret.png"}})", R"({"x": {"file": "gone.png"}})",
                              R"({"x": {"emoji": "apple"}})", R"({"x": {}})", R"({"apple": {"emoji": "1F34F"}})"}) {
        assets.write("pictures/b.json", entry);
        EXPECT_THAT([&] { picture_table{assets.path()}; }, ThrowsMessage<input_error>(HasSubstr("b.json"))) << entry;
    }
}

TEST(catalogues, an_absurd_count_or_a_price_below_zero_is_refused) {
    const test::temporary_folder assets;
    // Two thousand million still fits an int, so it takes a limit on the count, not an overflow,
    // to refuse it. The index in the message starts at 0.
    assets.write("catalogues/topics.json", R"([{"packs_count": 16}, {"packs_count": 2000000000}])");
    EXPECT_THAT([&] { load_catalogues(assets.path()); }, ThrowsMessage<input_error>(HasSubstr("[1].packs_count")));
    assets.write("catalogues/topics.json", R"([{"packs_count": 0}])");
    // Empty lists are enough here; they let the loading get as far as mixed.json.
    for (const char* file : {"tiles.json", "series.json"}) assets.write(std::string("catalogues/") + file, "[]");
    assets.write("catalogues/mixed.json",
                 R"([{"packs_Series": [{"packs_properties_and_levels": [{"pack_price": -5}]}]}])");
    EXPECT_THAT([&] { load_catalogues(assets.path()); },
                ThrowsMessage<input_error>(HasSubstr("pack_price: expected a number from 0 to")));
}

// A catalogue is recognised by being that very member of `all`: a copy with equal contents is
// refused.
TEST(catalogues, each_names_its_own_file_and_a_list_of_none_is_refused) {
    const catalogues all;
    EXPECT_EQ(catalogue_file(all, all.topics), "topics.json");
    EXPECT_EQ(catalogue_file(all, all.daily), "daily.json");
    const auto copy = all.daily;
    EXPECT_THROW(catalogue_file(all, copy), std::invalid_argument);
}

TEST(catalogues, a_missing_file_is_named) {
    const test::temporary_folder assets;
    EXPECT_THAT([&] { load_catalogues(assets.path()); }, ThrowsMessage<input_error>(HasSubstr("topics.json")));
}

}  // namespace we

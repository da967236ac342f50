/*
 * Pins down the form in which saved values lie in the store, so that existing saved games stay
 * readable. The first group writes through prefs_x, compares the raw stored text, and reads it
 * back, including damaged text, which must be logged and read as empty. A randomised test then
 * spoils sound arrays and checks that whatever they decode to survives another round trip. The
 * last group runs the full services to check key names, what a restart keeps or forgets, and how
 * daily levels are chosen and remembered.
 */
#include "services/prefs_x.h"
#include "services_fixture.h"
#include "support/soak.h"

namespace we {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct encodings : testing::Test {
    log_capture log;
    memory_store store;
};

// The default of true answers only for an absent key: a stored 2 is present, so it reads as false
// and not as the default.
TEST_F(encodings, only_the_integer_one_is_true) {
    EXPECT_TRUE(prefs_x::get_bool(store, "k", true));
    prefs_x::set_bool(store, "k", true);
    EXPECT_EQ(store.get("k"), stored_value{1});
    store.set_int("k", 2);
    EXPECT_FALSE(prefs_x::get_bool(store, "k", true));
}

// The cases cover no values, a few, and nine, one more than the bits of a byte, so the packing has
// to run on into a second byte.
TEST_F(encodings, boolean_arrays_keep_their_bytes) {
    const std::pair<std::vector<bool>, const char*> cases[] = {
        {{}, "AgAAAAA="},
        {{true, false, true}, "AgMAAAAF"},
        {{false, false, false, false, false, false, false, true, true}, "AgkAAACAAQ=="},
    };
    for (const auto& [values, stored] : cases) {
        prefs_x::set_bool_array(store, "k", values);
        EXPECT_EQ(store.get_text("k"), stored);
        EXPECT_EQ(prefs_x::get_bool_array(store, "k"), values);
    }
    // Missing bits read as false and log nothing, unlike the damaged arrays tested further down.
    store.set_text("k", "AgMAAAA=");  // a count of three and no bits
    EXPECT_THAT(prefs_x::get_bool_array(store, "k"), ElementsAre(false, false, false));
    EXPECT_THAT(prefs_x::get_bool_array(store, "absent"), IsEmpty());
    EXPECT_THAT(log.problems, IsEmpty());
}

// The texts are joined after the first bar and cut apart again by their stored lengths. That is
// why an empty text survives between two others, and why "a|b" may hold a bar itself.
TEST_F(encodings, text_arrays_keep_their_bytes_and_count_utf16_units) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "Aw==|"},
        {{"AB", "", "C"}, "AwIAAQ==|ABC"},
        {{"a|b"}, "AwM=|a|b"},
        {{"گل", "🌻"}, "AwIC|گل🌻"},
    };
    for (const auto& [texts, stored] : cases) {
        prefs_x::set_string_array(store, "k", texts);
        EXPECT_EQ(store.get_text("k"), stored);
        EXPECT_EQ(prefs_x::get_string_array(store, "k"), texts);
    }
    EXPECT_THAT(log.problems, IsEmpty());

    // 255 units is the longest text accepted, and the return value tells whether the array was
    // stored.
    EXPECT_TRUE(prefs_x::set_string_array(store, "long", {std::string(255, 'a')}));
    // The flower takes two UTF-16 units, so 254 + 2 = 256 is one too many. The refusal must leave
    // the earlier array in place, as the next check shows.
    EXPECT_FALSE(prefs_x::set_string_array(store, "long", {std::string(254, 'a') + "🌻"}));
    EXPECT_THAT(prefs_x::get_string_array(store, "long"), ElementsAre(std::string(255, 'a')));
    EXPECT_THAT(log.problems, ElementsAre("Strings cannot be longer than 255 characters when setting long"));
}

// The two readers share the corrupt message, but an array of another kind gets a message naming
// the kind that was expected.
TEST_F(encodings, a_damaged_array_is_logged_and_reads_as_empty) {
    const char* corrupt = "Corrupt preference file for k";
    const std::pair<const char*, const char*> boolean_cases[] = {
        {"AgMA", corrupt},      // too short
        {"Ag!AAAAF", corrupt},  // not Base64
        {"Av////8F", corrupt},  // a count of -1
        {"AkFCDwAF", corrupt},  // a count of 1,000,001
        {"AwMAAAAF", "k is not a boolean array"},
    };
    for (const auto& [stored, message] : boolean_cases) {
        store.set_text("k", stored);
        EXPECT_THAT(prefs_x::get_bool_array(store, "k"), IsEmpty()) << stored;
        // Exchanging empties the log, so each case is matched against its own message only.
        EXPECT_THAT(std::exchange(log.problems, {}), ElementsAre(message)) << stored;
    }
    // These lack the bar, hold bad Base64, or have lengths that disagree with the text. In the
    // flower's case a length of one would cut its two units apart.
    const std::pair<const char*, const char*> text_cases[] = {
        {"AwIAAQ==", corrupt}, {"Aw|", corrupt},    {"AwIAAQ==|AB", corrupt},
        {"A?==|", corrupt},    {"AwE=|🌻", corrupt}, {"Ag==|", "k is not a string array"},
    };
    for (const auto& [stored, message] : text_cases) {
        store.set_text("k", stored);
        EXPECT_THAT(prefs_x::get_string_array(store, "k"), IsEmpty()) << stored;
        EXPECT_THAT(std::exchange(log.problems, {}), ElementsAre(message)) << stored;
    }
}

TEST_F(encodings, numeric_arrays_keep_their_bytes) {
    // Checks both directions: the exact text written, then the elements read back from it.
    const auto expect_stored = [&]<class Element>(const std::vector<Element>& elements, const char* text) {
        prefs_x::set_array(store, "k", elements);
        EXPECT_EQ(store.get_text("k"), text);
        // The 9 is the length of the array returned for an absent key. A stored empty array must
        // come back empty, not as nine defaults.
        EXPECT_EQ(prefs_x::get_array<Element>(store, "k", {}, 9), elements) << text;
    };
    expect_stored(std::vector<float>{}, "AA==");
    expect_stored(std::vector<float>{1.5f}, "AAAAwD8=");
    expect_stored(std::vector<int>{1, -2}, "AQEAAAD+////");
    expect_stored(std::vector<vec2>{{1, 2}, {3, 4}}, "BAAAgD8AAABAAABAQAAAgEA=");
    expect_stored(std::vector<glm::vec3>{{1, 2, 3}}, "BQAAgD8AAABAAABAQA==");
    expect_stored(std::vector<prefs_x::quaternion>{{1, 2, 3, 4}}, "BgAAgD8AAABAAABAQAAAgEA=");
    expect_stored(std::vector<color>{{1, 0, 0.5f, 0.25f}}, "BwAAgD8AAAAAAAAAPwAAgD4=");
    EXPECT_THAT(prefs_x::get_array(store, "absent", true, 2), ElementsAre(true, true));
    EXPECT_THAT(log.problems, IsEmpty());

    // "k" still holds the single color, 16 bytes of elements. That is no multiple of the 12 in a
    // vec3, so it counts as corrupt before its kind is looked at.
    EXPECT_THAT(prefs_x::get_array<glm::vec3>(store, "k"), IsEmpty());
    // 16 bytes would make two vec2 of 8 bytes each, so the size passes and the kind is what gets
    // reported.
    EXPECT_THAT(prefs_x::get_array<vec2>(store, "k"), IsEmpty());
    store.set_text("k", "not Base64");
    EXPECT_THAT(prefs_x::get_array<int>(store, "k"), IsEmpty());
    const char* corrupt = "Corrupt preference file for k";
    EXPECT_THAT(log.problems, ElementsAre(corrupt, "k is not a Vector2 array", corrupt));
}

// A single value carries no kind of its own, so it can be read as another type as long as enough
// floats are stored.
TEST_F(encodings, a_single_value_is_an_array_of_floats_and_a_long_number_two_integers) {
    prefs_x::set_value(store, "k", glm::vec3{1, 2, 3});
    EXPECT_THAT(prefs_x::get_array<float>(store, "k"), ElementsAre(1, 2, 3));
    // Takes the first two of the three floats and ignores the rest.
    EXPECT_EQ(prefs_x::get_value<vec2>(store, "k"), vec2(1, 2));
    // Three floats are too few for four components, so 1, 2 and 3 must not show up in the result.
    // The same holds for the quaternion below, which falls back to 0, 0, 0, 1.
    EXPECT_EQ(prefs_x::get_value(store, "k", color{}), (color{0, 0, 0, 0}));
    EXPECT_EQ(prefs_x::get_value<prefs_x::quaternion>(store, "k"), (prefs_x::quaternion{0, 0, 0, 1}));
    EXPECT_EQ(prefs_x::get_value(store, "absent", vec2{7}), vec2{7});

    // In two's complement this is 0xFFFFFFFE'FFFFFFFE, so both halves read as -2. Joining them
    // must not let the sign of the low half spill into the high one, which would give -2 for the
    // whole.
    constexpr std::int64_t number = -0x1'0000'0002;
    EXPECT_EQ(prefs_x::get_long(store, "n", number), number);
    prefs_x::set_long(store, "n", number);
    EXPECT_EQ(store.get_int("n_lowBits"), -2);
    EXPECT_EQ(store.get_int("n_highBits"), -2);
    EXPECT_EQ(prefs_x::get_long(store, "n"), number);
}

// No particular result is expected of a spoilt array, only that reading it ends normally and that
// the outcome, stored again, reads back the same.
TEST(soak, whatever_a_spoilt_array_decodes_to_survives_being_stored_again) {
    const std::string sound_arrays[] = {"AgMAAAAF", "AhEAAAD//wE=", "AwIAAQ==|ABC", "AwIB|🌻س", "AQEAAAD+////"};
    // Mostly characters that matter to the format, plus the bar and lone bytes that break UTF-8.
    const std::string_view letters = "ABCDEgw/+=|\xF0\x9F\xD8\xFF";
    // The seed and the number of rounds come from the soak helpers, and a failure prints the
    // spoilt text, so one case can be repeated alone.
    random_source random(test::soak_seed(0));
    memory_store store;
    for (int round = test::soak_rounds(200'000); round > 0; --round) {
        // New in each round, so problems logged for spoilt input do not pile up over the whole
        // run.
        const log_capture log;
        auto stored = random.pick(sound_arrays);
        for (int edits = random.range(1, 4); edits > 0; --edits) {
            const int place = random.range(0, static_cast<int>(stored.size()));
            const int removed = random.range(0, 2);
            // replace() accepts a place equal to the size and cuts the removed count at the end of
            // the text, so edits near the end stay within bounds.
            stored.replace(place, removed, random.range(0, 2), random.pick(letters));
        }
        store.set_text("spoilt", stored);

        // The same text goes through all three readers, though it can be sound for one kind at
        // most. The others must cope with it too.
        const auto flags = prefs_x::get_bool_array(store, "spoilt");
        prefs_x::set_bool_array(store, "again", flags);
        ASSERT_EQ(prefs_x::get_bool_array(store, "again"), flags) << stored;
        const auto numbers = prefs_x::get_array<int>(store, "spoilt");
        prefs_x::set_array(store, "again", numbers);
        ASSERT_EQ(prefs_x::get_array<int>(store, "again"), numbers) << stored;
        const auto texts = prefs_x::get_string_array(store, "spoilt");
        prefs_x::set_string_array(store, "again", texts);
        ASSERT_EQ(prefs_x::get_string_array(store, "again"), texts) << stored;
    }
}

using stored_keys = services_test;

// Saved games depend on every one of these.
TEST_F(stored_keys, are_spelt_as_saved_games_hold_them) {
    // The pack code ends in its own "!", which is why some names below show two in a row before
    // "pack_reward_is_given".
    context().type_of_game = "all";
    context().pack_code_for_prefs = "animals!";
    const auto& keys = services().keys;
    const date_time day{2024, 1, 5};
    const std::pair<std::string, const char*> cases[] = {
        {keys.level_reward(3).name(), "english!=!animals!3!level_reward_is_given"},
        {keys.level_reward_of("photo", 3).name(), "english!=!photo!3!level_reward_is_given"},
        {keys.bonus_reward(2).name(), "english!=!bonus__!2!level_reward_is_given"},
        {keys.equation_is_answered(keys.level_reward(3), 0).name(),
         "english!=!animals!3!level_reward_is_given!0!equation_is_answered"},
        {keys.level_frontier(1).name(), "english!=!animals!current_level_number"},
        {keys.level_frontier_of("animals").name(), "english!=!animals!current_level_number"},
        {keys.pack_frontier(1).name(), "english!=!current_pack_number"},
        {keys.family_pack_frontier(1).name(), "english!=!all!current_pack_number"},
        {keys.pack_reward(2).name(), "english!=!animals!!pack_reward_is_given"},
        {keys.pack_reward(2).name(), "english!=!animals!!pack_reward_is_given"},
        {keys.pack_unlocked("sea").name(), "english!=!sea!unlocked"},
        {keys.series_unlocked(2).name(), "english!unlocked_pack!2"},
        {keys.show_all_packs("others").name(), "english!others!show all packs"},
        {keys.selected_mixed_pack(1).name(), "1!english!all!selected_pack"},
        {keys.mode_unlocked(game_mode::make_a_word).name(), "make a word unlocked"},
        {keys.tutorial_not_completed("topiced").name(), "topicedenglish!tutorial not completed"},
        {keys.gift_is_given(day).name(), "2024/1/5!gift_is_given"},
        {keys.daily_level(day).name(), "english!2024/1/5"},
        {keys.daily_started(day).name(), "english2024/1/5started"},
        {keys.daily_reward("daily/d 3", day).name(), "d 3!2024/1/5!level_reward_is_given"},
        {keys.played_daily_puzzles_amount().name(), "englishplayed_daily_puzlles_amount"},
        {keys.state_of_asset("N").answered_equation(2).name(), "1!N!answered_equation!2"},
        {keys.state_of_asset("N").answered_equation_parts_hinted(2).name(), "1!N!2!answered_equation_parts_hinted"},
        {keys.state_of_level(4).level_new_start().name(), "1!english!=!animals!4!level_new_start"},
        {keys.state_of_daily("N", day).parts_in_down_hinted().name(), "1!N!2024/1/5!parts_in_down_hinted"},
        {keys.state_of_picture_word(4).parts_text().name(), "1!english!=!4!parts_text"},
        {keys.solved_pic("N").name(), "Nsolved pic"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(name, expected);

    // With the flag off, pack_reward() uses the pack number instead of the pack code, while
    // mixed_pack_reward() keeps the code. The reference taken earlier follows both this and the
    // language, so names are built from the current state at each call.
    context().all_packs_unlocked = false;
    services().language.set_language("farsi");
    EXPECT_EQ(keys.pack_reward(2).name(), "farsi!=!2!pack_reward_is_given");
    EXPECT_EQ(keys.mixed_pack_reward().name(), "farsi!=!animals!!pack_reward_is_given");

    keys.rated().set(true);
    keys.gift_in_first().set(false);
    // Compares the raw stored values, since reading back through the key would not reveal a
    // changed form.
    EXPECT_EQ(store.get("rated"), stored_value{1});
    EXPECT_EQ(store.get("gift_in_first"), stored_value{false});
}

// The frontier is the next level to play: passing level 2 moves it to 3. Passing it again returns
// false and leaves it at 3.
TEST_F(stored_keys, replaying_a_level_leaves_the_frontier) {
    const auto& keys = services().keys;
    EXPECT_TRUE(keys.raise_level_frontier(2, 2));
    EXPECT_FALSE(keys.raise_level_frontier(2, 2));
    EXPECT_EQ(keys.level_frontier(2).get(), 3);
}

TEST_F(stored_keys, a_new_version_code_forgets_only_half_played_levels) {
    services().keys.state_of_asset("N").level_new_start().set(false);
    services().keys.level_reward(1).set(true);
    // Set before restart(), because the new services compare it with what the previous run left in
    // the store.
    options.version_code = "2";
    restart();
    EXPECT_TRUE(services().keys.state_of_asset("N").level_new_start().get());
    EXPECT_TRUE(services().keys.level_reward(1).get());
}

// Plants values that would each show if read before the deletion: the language would be farsi,
// coin_1 would be 1, and the coins could differ from 800.
TEST_F(stored_keys, the_delete_switch_acts_before_anything_is_read) {
    store.set_text("language_name", "farsi");
    store.set_int("coin_1", 1);
    store.set_int("coins_in_flight", 50);
    options.prefs_delete = true;
    restart();
    EXPECT_EQ(services().language.language(), "english");
    EXPECT_EQ(services().remote.coin_1, 300);
    EXPECT_EQ(coins(), 800);
}

TEST_F(stored_keys, daily_levels_come_in_order_once_a_day_and_start_over) {
    services().catalogues.daily = {{"english", {"a", "b", "c"}}, {"farsi", {"b", "x"}}};
    for (const char* path : {"a", "b", "c", "x"}) {
        level_& level = *services().levels.find_or_create(path);
        // Two parts for a grid of 2 by 1 make the level playable; one that is not would be passed
        // over.
        level.correct_word_equation = level.parts_for_word_equaition = {{.word_part = "A"}, {.word_part = "B"}};
        level.dimension_of_grid_for_word_equation = {2, 1};
    }
    const auto level_on = [&](int day) { return services().daily.get_a_level_for_daily_puzzle({2024, 1, day}); };
    std::string picks;
    // Day 1 keeps its "a" when asked twice, and the gap before day 5 skips nothing. By day 6 all
    // three are used, so the round starts over at "a", while day 2 still returns its stored "b".
    for (const int day : {1, 1, 2, 5, 6, 2}) picks += level_on(day);
    EXPECT_EQ(picks, "aabcab");

    services().language.set_language("farsi");
    // Each language stores its own choice for a day, so day 6 is chosen anew. "b" is free because
    // the new round has used only "a", and rereading day 2 did not mark it.
    EXPECT_EQ(level_on(6), "b");
    services().language.set_language("english");
    EXPECT_EQ(level_on(7), "c") << "a path in two lists has one flag";

    services().catalogues.daily.clear();
    // A day already chosen is answered from the store, even with no catalogue left. Day 8 has no
    // choice, gets an empty path, and stores nothing that would block a later one.
    EXPECT_EQ(level_on(7), "c");
    EXPECT_EQ(level_on(8), "");
    EXPECT_FALSE(store.has_key("english!2024/1/8"));
}

TEST_F(stored_keys, a_daily_level_that_cannot_be_played_is_passed_over_and_the_next_one_stored) {
    const char* damaged = "daily/english broken 1";
    const test::temporary_folder assets;
    assets.write("levels/english/broken.json", "{");
    // The first entry is readable but has no grid, the second is complete. So the catalogue below
    // meets a missing file entry, a broken file and an unplayable level before a good one.
    assets.write("levels/english/daily.json", R"({"english daily 1": {},
        "english daily 2": {"correct_word_equation": ["A", "B"], "parts_for_word_equaition": ["B", "A"],
                            "dimension_of_grid_for_word_equation": {"x": 2, "y": 1}}})");
    services().levels = level_library(assets.path());
    services().catalogues.daily = {
        {"english", {"daily/english daily 99", damaged, "daily/english daily 1", "daily/english daily 2"}}};
    const auto level_on = [&](int day) { return services().daily.get_a_level_for_daily_puzzle({2024, 1, day}); };

    EXPECT_EQ(level_on(1), "daily/english daily 2");
    EXPECT_EQ(store.get_text("english!2024/1/1"), "daily/english daily 2");
    // Asserted, not expected, because the indexing below needs all three messages. They follow the
    // order of the catalogue.
    ASSERT_EQ(log.problems.size(), 3u);
    EXPECT_THAT(log.problems[0], HasSubstr(fill_in("\"daily/english daily 99\" in {0}, which does not exist",
                                                   {services().levels.file_of("daily/english daily 99").string()})));
    EXPECT_THAT(log.problems[1], HasSubstr("broken.json"));
    EXPECT_THAT(log.problems[2], HasSubstr("\"daily/english daily 1\" is passed over: its grid needs"));
    log.problems.clear();

    EXPECT_EQ(level_on(2), "daily/english daily 2") << "a new round, which passes over the two again";
    // A stored path whose level cannot be found is not final: the day is chosen again and the
    // stored path replaced.
    store.set_text("english!2024/1/3", "daily/english daily 98");
    EXPECT_EQ(level_on(3), "daily/english daily 2");
    EXPECT_EQ(store.get_text("english!2024/1/3"), "daily/english daily 2");
    log.problems.clear();

    // With nothing playable in the list the search must end with an empty path and leave the day
    // unstored, not start new rounds for ever.
    services().catalogues.daily = {{"english", {damaged}}};
    EXPECT_EQ(level_on(4), "");
    EXPECT_FALSE(store.has_key("english!2024/1/4"));
    log.problems.clear();
}

}  // namespace
}  // namespace we

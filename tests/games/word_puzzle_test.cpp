/*
 * Plays a puzzle in which several words are spelled from one shuffled set of parts, then checks
 * how a half-laid answer is drawn and how long the wait for a video hint lasts. The puzzle tests
 * start from one fixed state and tap parts by index, so the selection, the hints and the spent
 * parts can be followed exactly. The Farsi test runs over the shipped levels instead, and the
 * countdown tests pass the current time in.
 */
#include "games/single/picture_word/word_puzzle.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "content/level_library.h"
#include "games/single/picture_word/picture_word_view.h"
#include "games/single/picture_word/video_countdown.h"
#include "platform/rtl_text.h"
#include "support/environment.h"
#include "support/folders.h"

namespace we {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::vector<word_imag_parts> words{{.word = "SUNSET", .word_parts = {"SUN", "SET"}},
                                         {.word = "BANANA", .word_parts = {"BA", "NA", "NA"}}};
const word_puzzle_state shuffled{{"NA", "SET", "BA", "SUN", "NA"}, {true, true, true, true, true}, {false, false}};
// These are indices into the shuffled texts and must keep their order; the two NA are 0 and 4.
enum { na, set, ba, sun, other_na };

// A tap on a selected part takes it out again, so the same index may be listed more than once.
word_puzzle after_taps(std::initializer_list<int> parts) {
    word_puzzle puzzle(words, shuffled);
    for (const int part : parts) puzzle.toggle(part);
    return puzzle;
}

TEST(word_puzzle, a_word_is_spelled_in_order_and_spends_each_of_its_parts) {
    EXPECT_EQ(after_taps({set, sun}).spelled_word(), std::nullopt);
    // The second tap takes SET out and the third puts it back behind SUN, which mends the order.
    EXPECT_EQ(after_taps({set, sun, set, set}).spelled_word(), 0);
    EXPECT_THAT(after_taps({na, ba, other_na, na}).answer_parts(), ElementsAre("NA", "BA"));

    auto puzzle = after_taps({ba, other_na, na});
    ASSERT_EQ(puzzle.spelled_word(), 1);
    // The parts come back in the order of the word with the lower NA first, not in the order of
    // the taps.
    EXPECT_THAT(puzzle.solve(1), ElementsAre(ba, na, other_na));
    EXPECT_THAT(puzzle.state().parts_enable, ElementsAre(false, true, false, true, false));
    EXPECT_THAT(puzzle.answer_parts(), IsEmpty());
    EXPECT_TRUE(puzzle.state().fits(words));
    EXPECT_FALSE(puzzle.finished());
}

TEST(word_puzzle, hints_reveal_one_word_part_by_part_until_any_word_is_solved) {
    random_source random(1);
    auto puzzle = after_taps({sun, set});
    // With SUNSET solved only BANANA is left to hint at, so the random choice cannot change the
    // test.
    puzzle.solve(0);
    puzzle.toggle(na);
    for (const int pointed : {ba, na, other_na}) {
        ASSERT_TRUE(puzzle.can_hint());
        puzzle.reveal_next_part(random);
        // The part revealed last is pointed at but left for the player to tap; those revealed
        // before it are selected.
        EXPECT_EQ(puzzle.select_revealed_parts(), pointed);
        EXPECT_FALSE(puzzle.is_selected(pointed));
    }
    // The NA tapped before the hints does not stay in front of BA.
    EXPECT_THAT(puzzle.answer_parts(), ElementsAre("BA", "NA"));
    EXPECT_FALSE(puzzle.can_hint());

    puzzle = after_taps({});
    puzzle.reveal_next_part(random);
    // Either word may be drawn here, so the test spells whichever one the hint did not choose.
    const int other = 1 - puzzle.word_for_hint().value();
    for (const int part : other == 0 ? std::vector<int>{sun, set} : std::vector<int>{ba, na, other_na}) {
        puzzle.toggle(part);
    }
    puzzle.solve(other);
    EXPECT_EQ(puzzle.word_for_hint(), std::nullopt);
}

TEST(word_puzzle, the_tutorial_follows_the_answer_and_points_at_a_free_twin) {
    EXPECT_EQ(after_taps({}).tutorial_part(), sun);
    EXPECT_EQ(after_taps({ba, na}).tutorial_part(), other_na);
    // No word begins with SET, so the tutorial has nothing to point at.
    EXPECT_EQ(after_taps({set}).tutorial_part(), std::nullopt);
    EXPECT_EQ(after_taps({set}).next_correct_part(), set);
}

TEST(word_puzzle, a_saved_state_that_play_cannot_reach_does_not_fit) {
    void (*const damages[])(word_puzzle_state&) = {
        [](word_puzzle_state& state) { state.parts_text.clear(); },
        [](word_puzzle_state& state) { state.parts_text[0] = "NO"; },
        [](word_puzzle_state& state) { state.parts_enable.pop_back(); },
        [](word_puzzle_state& state) { state.parts_enable[sun] = false; },
        [](word_puzzle_state& state) { state.image_is_answerd.clear(); },
        [](word_puzzle_state& state) { state.image_is_answerd[0] = true; },
    };
    // The state must fit before it is damaged, or every refusal below would be empty.
    ASSERT_TRUE(shuffled.fits(words));
    for (const auto damage : damages) {
        auto state = shuffled;
        damage(state);
        EXPECT_FALSE(state.fits(words));
    }
}

TEST(picture_word_view, the_answer_line_marks_that_more_is_to_come) {
    // The dash follows the last part as well, since the word is not complete yet.
    EXPECT_EQ(answer_line({"AB", "CD"}, false), "AB<color=red>-</color>CD<color=red>-</color>");
    // Farsi reads from the right: a stretch follows a letter that joins the next one, and ا never does.
    EXPECT_EQ(answer_line({"ک", "تا"}, true), "\uFE8E\uFE98\u0640\uFB90");
    // The expected text is in display order, so its first character stands at the left end, where
    // the reading stops. The stretch there follows ب, and none stands between the parts.
    EXPECT_EQ(answer_line({"تا", "ب"}, true), "\u0640\uFE91\uFE8E\uFE97");
}

bool joined_in_the_word(char32_t letter, char32_t next) {
    const std::string pair = to_utf8(letter) + to_utf8(next);
    // Shapes the two letters together and apart. The separate letters are put in reverse order to
    // match right-to-left display, so a difference can only come from joining.
    return to_display_order(pair) != to_display_order(to_utf8(next)) + to_display_order(to_utf8(letter));
}

// Each letter of a Farsi word being laid takes the form that the word gives it: a stretch stands after a part
// exactly where the word joins its last letter to the next part's first.
TEST(picture_word_view, a_farsi_word_being_laid_joins_its_parts_as_the_word_does) {
    level_library library{test::shipped_assets()};
    int words_seen = 0;
    for (const char* game_type : {"one", "six", "clue"}) {
        // Numbers run from 1 until the library finds no further level.
        for (int number = 1; const auto level = library.find(level_asset_name("farsi", game_type, "", number));
             ++number) {
            for (const auto& entry : level->word_image_parts_) {
                ++words_seen;
                std::vector<std::string> laid;
                std::string expected;
                // Stops before the last part, which has no next one to join. Adding 1 to the
                // index, rather than taking 1 from the size, also keeps an empty list from
                // wrapping round.
                for (std::size_t part = 0; part + 1 < entry.word_parts.size(); ++part) {
                    const auto& text = entry.word_parts[part];
                    laid.push_back(text);
                    const bool joined = joined_in_the_word(to_code_points(text).back(),
                                                           to_code_points(entry.word_parts[part + 1]).front());
                    expected += text + (joined ? "\u0640" : "");
                    // The line is given only the parts laid so far, so it must judge the join from
                    // the last letter without seeing the next part.
                    EXPECT_EQ(answer_line(laid, true), to_display_order(expected))
                        << entry.word << " laid as far as " << text << " in " << game_type << ' ' << number;
                }
            }
        }
    }
    // If no level were found, the loops above would check nothing and still pass.
    EXPECT_GT(words_seen, 0);
}

TEST(video_countdown, runs_for_a_quarter_of_an_hour_from_the_stored_moment) {
    const char* const noon = "638772048000000000";  // 2025-03-10 12:00:00
    // Two of the fifteen minutes have gone, so 13:00 is left; at exactly fifteen there is no wait.
    EXPECT_EQ(minutes_and_seconds(video_hint_wait(noon, {2025, 3, 10, 12, 2}).value()), "13:00");
    EXPECT_EQ(minutes_and_seconds(video_hint_wait(noon, {2025, 3, 10, 12, 14, 59}).value()), "00:01");
    EXPECT_EQ(video_hint_wait(noon, {2025, 3, 10, 12, 15}), std::nullopt);
    // Text that is no number, has something after it or is too large for 64 bits gives no wait
    // rather than a wrong one.
    for (const char* damaged : {"", "noon", "638772048000000000x", "99999999999999999999"}) {
        EXPECT_EQ(video_hint_wait(damaged, {2025, 3, 10, 12, 2}), std::nullopt) << damaged;
    }
}

TEST(video_countdown, a_moment_in_universal_time_is_read_in_the_local_zone) {
    // A TZ value counts westward, so -3 means three hours ahead of universal time. The variable is
    // named so that it lasts until the call below.
    const test::scoped_variable three_hours_east("TZ", "EAST-3");
    // 15:02 local is 12:02 universal, and 13 of the 15 minutes are 780 s.
    EXPECT_EQ(video_hint_wait("-8584599988854775808", {2025, 3, 10, 15, 2}), 780);
}

}  // namespace
}  // namespace we

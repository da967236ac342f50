#include "platform/rtl_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "base/text.h"

namespace we {

TEST(rtl_text, converts_reading_order_to_display_order) {
    const std::string flower = "\uFEDE\uFB94";  // گل, joined and reversed
    const std::string water = "\uFE8F\uFE81";   // آب
    const std::pair<std::string, std::string> cases[] = {
        {"Level 12 (<color=#FF0000>{0})", "Level 12 (<color=#FF0000>{0})"},
        {"گل آب\nآب\nSUN 1", water + " " + flower + "\n" + water + "\nSUN 1"},
        {"گل 12", "\u06F1\u06F2 " + flower},
        {"گل MP3", "MP3 " + flower},
        {"(گل) آب!", "!" + water + " (" + flower + ")"},
        {"گل\u200cآب!", "!" + water + "\u200c" + flower},  // a compound keeps its non-joiner, in place
        // and its letters do not join across it; a joiner joins the letter before it to nothing
        {"داده\u200cها", "\uFE8E\uFEEB\u200c\uFEE9\uFEA9\uFE8D\uFEA9"},
        {"ه\u200d.ش", "\uFEB5.\u200d\uFEEB"},
        {"گل «{1}»", "«{1}» " + flower},
        {"گل {0} <sprite index=3> آب {1}", "{1} " + water + " <sprite index=3> {0} " + flower},
        {"<color=#00FF00>گل</color> آب", water + " <color=#00FF00>" + flower + "</color>"},
        {"<color=#00FF00>گل\nآب", "<color=#00FF00>" + flower + "</color>\n<color=#00FF00>" + water + "</color>"},
    };
    for (const auto& [read, shown] : cases) EXPECT_EQ(to_display_order(read), shown) << read;
}

TEST(rtl_text, lays_out_a_line_without_letters_in_the_direction_of_its_language) {
    const std::pair<std::string, std::string> cases[] = {
        {"{0} <sprite index=3>", "<sprite index=3> {0}"},
        {"+{0}<sprite index=0> +{1}<sprite index=3>", "<sprite index=3>{1}+ <sprite index=0>{0}+"},
        {"<sprite index=1>{0}", "{0}<sprite index=1>"},
        {"12 <sprite index=0>\nSUN 1", "<sprite index=0> \u06F1\u06F2\nSUN 1"},
    };
    for (const auto& [read, shown] : cases) {
        EXPECT_EQ(to_display_order(read, true), shown) << read;
        EXPECT_EQ(to_display_order(read), read) << "left to right";
    }
    // An amount stands to the same side of its picture with words before it as without.
    EXPECT_TRUE(to_display_order("قیمت: {0}<sprite index=3>", true).starts_with("<sprite index=3>{0}"));
    EXPECT_EQ(to_display_order("PRICE: {0}<sprite index=3>", true), "PRICE: {0}<sprite index=3>");
}

TEST(rtl_text, a_path_reads_folder_after_folder_from_the_left_and_each_name_in_its_own_direction) {
    const std::pair<std::string, std::string> cases[] = {
        {"/home/ana/word-equations", "/home/ana/word-equations"},
        {"/داده/بازی/mine.json", "/هداد/یزاب/mine.json"},  // the folders keep their order
        {"~/بازی", "~/یزاب"},
        {"/tmp/abcبازی/mine.json", "/tmp/abcیزاب/mine.json"},  // a name read from its first letter
        {"/tmp/بازیabc/mine.json", "/tmp/abcیزاب/mine.json"},
        {"/srv/بازی 12/سطح3/2024", "/srv/12 یزاب/3حطس/2024"},  // digits stay as they are written
        {"/tmp/بازی (کپی)/x", "/tmp/(یپک) یزاب/x"},
        {"/فِعلی/x", "/یلعِف/x"},  // a mark before the letter that it hangs over
        // A name broken over two lines reads on where it broke.
        {"/tmp/aبازیمعا\nدله/x", "/tmp/aاعمیزاب\nهلد/x"},
        {"/tmp/\nبازی/\nx", "/tmp/\nیزاب/\nx"},
        // What a name holds is kept: a plural's non-joiner, a joiner, a mark of direction.
        {"/tmp/abcبازی\u200cها", "/tmp/abcاه\u200cیزاب"},
        {"/home/داده\u200cها/x", "/home/اه\u200cهداد/x"},
        {"/srv/ه\u200d.ش/x", "/srv/ش.\u200dه/x"},
        {"/tmp/بازی\u200f/x", "/tmp/\u200fیزاب/x"},
    };
    for (const auto& [read, shown] : cases) {
        EXPECT_EQ(path_in_display_order(read), with_joined_letters(shown)) << read;
    }
    // The letters join as written: not across the non-joiner, and into the joiner.
    EXPECT_EQ(path_in_display_order("/داده\u200cها"), "/\uFE8E\uFEEB\u200c\uFEE9\uFEA9\uFE8D\uFEA9");
    EXPECT_EQ(path_in_display_order("/ه\u200d.ش"), "/\uFEB5.\u200d\uFEEB");
}

TEST(rtl_text, no_reordering_drops_a_non_joiner_or_a_joiner) {
    const std::string texts[] = {"داده\u200cها", "می\u200cخواهم ۱۲ تا", "ه\u200d.ش", "abc\u200cبازی\u200d",
                                 "\u200cبازی\u200c"};
    const std::pair<const char*, std::function<std::string(const std::string&)>> ways[] = {
        {"in a left-to-right language", [](const std::string& text) { return to_display_order(text); }},
        {"in a right-to-left language", [](const std::string& text) { return to_display_order(text, true); }},
        {"as a folder", [](const std::string& text) { return path_in_display_order("/a/" + text + "/b"); }},
        {"reversed already", [](const std::string& text) { return with_joined_letters(reversed(text)); }},
    };
    const auto count = [](const std::string& text, char32_t letter) {
        return std::ranges::count(to_code_points(text), letter);
    };
    for (const auto& [way, shown] : ways) {
        for (const auto& text : texts) {
            for (const char32_t letter : {U'\u200c', U'\u200d'}) {
                EXPECT_EQ(count(shown(text), letter), count(text, letter)) << way << ": " << text;
            }
        }
    }
}

TEST(rtl_text, joins_reversed_letters_and_leaves_joined_ones) {
    EXPECT_EQ(with_joined_letters("لگ"), "\uFEDE\uFB94");
    const auto shown = to_display_order("سلام، بازی\u200Cهای پیچیده ژاله کلاه بالا");
    EXPECT_EQ(with_joined_letters(shown), shown);
}

TEST(rtl_text, a_letter_joins_the_next_where_shaping_joins_it) {
    const std::u32string alphabet = U"ءآأؤإئابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهیيكةۀ";
    for (const char32_t letter : alphabet) {
        const std::string alone = to_utf8(letter);
        const bool joined = to_display_order(alone + "\u0640") != "\u0640" + to_display_order(alone);
        EXPECT_EQ(joins_next(letter), joined) << alone;
    }
    for (const char32_t letter : std::u32string_view(U"ادذرزژو")) EXPECT_FALSE(joins_next(letter));
    EXPECT_FALSE(joins_next(U'A'));
    EXPECT_FALSE(joins_next(U' '));
}

TEST(rtl_text, marks_stay_on_their_letters) {
    // kasra, fatha, damma, tashdid and the hamza of an ezafe
    const std::string phrase = "حالتِ «بَچّهٔ» خُوب لاً";
    const auto shown = to_code_points(to_display_order(phrase));
    std::u32string marks;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        EXPECT_FALSE(shown[index] >= U'\uFE70' && shown[index] <= U'\uFE7F') << "a mark as a letter of its own";
        if (!is_combining_mark(shown[index])) continue;
        marks += shown[index];
        // drawn left to right, before the letter that it hangs over
        EXPECT_TRUE(index + 1 < shown.size() && is_right_to_left(shown[index + 1]));
    }
    EXPECT_EQ(marks, U"\u064B\u064F\u0654\u0651\u064E\u0650");

    const std::pair<std::string, std::string> cases[] = {
        {"بِ", "\u0650\uFE8F"},
        {"تِب", "\uFE90\u0650\uFE97"},
        {"لاً", "\u064B\uFEFB"},
        {"هٔ ب", "\uFE8F \u0654\uFEE9"},
    };
    for (const auto& [read, expected] : cases) EXPECT_EQ(to_display_order(read), expected) << read;
    // as the words of a right-to-left level are reversed
    EXPECT_EQ(with_joined_letters(reversed("بَچّه")), "\uFEEA\u0651\uFB7D\u064E\uFE91");
}

}  // namespace we

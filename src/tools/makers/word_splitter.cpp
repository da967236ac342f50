/*
 * Cuts words at random into short parts until a split is accepted or the tries run out.
 * split_words first derives which totals of parts would suit, turns one of them into an average
 * part length and hands it through attempt and split_word to draw_part_length. Lengths and cut
 * positions count code points with the blanks taken out, not bytes, so a cut never falls inside a
 * multi-byte character. An empty list stands for failure at each of these steps.
 */
#include "tools/makers/word_splitter.h"

#include <algorithm>
#include <set>

#include "base/text.h"
#include "tools/words.h"

namespace we {
namespace {

constexpr int parts_per_row = 5;
constexpr float most_jitter = 0.2f;
// With parts of four letters allowed, a long part has three, two or four letters by where a fraction falls.
constexpr float three_letters_below = 0.6f;
constexpr float two_letters_below = 0.8f;

/// The numbers of letters after which a blank stands or the word ends.
std::set<int> required_cuts(const std::string& word) {
    std::set<int> cuts;
    int letters = 0;
    for (const auto& run : split(word, ' ')) {
        // "ab cde" gives the cuts 2 and 5. Empty runs are skipped, as one before the first letter
        // would add a cut at 0, which no split contains.
        if (!run.empty()) cuts.insert(letters += code_point_count(run));
    }
    return cuts;
}

std::vector<std::string> cut_at(const std::u32string& letters, const std::set<int>& cuts) {
    std::vector<std::string> parts;
    int start = 0;
    for (const int end : cuts) {
        parts.push_back(to_utf8(letters.substr(start, end - start)));
        start = end;
    }
    return parts;
}

}  // namespace

int letter_count(const std::vector<shekl_kalame>& words) {
    int letters = 0;
    for (const auto& item : words) letters += code_point_count(without_blanks(item.word));
    return letters;
}

std::string word_splitter::with_letter_fix(std::string_view word) const {
    return replace_all(word, wrong_ye, correct_ye);
}

std::vector<word_imag_parts> word_splitter::split_words(const std::vector<shekl_kalame>& words,
                                                        random_source& random) const {
    const int letters = letter_count(words);
    const auto counts = part_counts_to_aim_at(letters);
    if (counts.empty()) return {};
    // The count drawn only steers the lengths of the parts.
    const float average = static_cast<float>(letters) / static_cast<float>(std::max(random.pick(counts), 1));

    for (int attempts = 0; attempts < try_count_whole; ++attempts) {
        const auto result = attempt(words, average, random);
        int parts = 0;
        for (const auto& item : result) parts += static_cast<int>(item.word_parts.size());
        // With the rule of five the total must be one of the counts aimed at. Without it the total
        // may miss them, and only half the letters, rounded up, is the limit.
        const bool will_do = levels_words_parts_count_be_coefficient_of_5 ? std::ranges::count(counts, parts) > 0
                                                                          : parts <= (letters + 1) / 2;
        if (will_do) return result;
    }
    return {};
}

std::vector<int> word_splitter::part_counts_to_aim_at(int letters) const {
    // For 60 letters the totals run from 20, or from 17 when parts of four are allowed, up to 29.
    // The default limits leave just 24 of these, which makes an average of 60 / 24 = 2.5.
    const int fewest = be_part_with_length_4 ? static_cast<int>(letters / 3.5) : letters / 3;
    const int too_many = (letters + 1) / 2;
    std::vector<int> counts;
    for (int count = std::max(fewest, min_parts_count_for_game); count < too_many; ++count) {
        const bool fills_rows = !levels_words_parts_count_be_coefficient_of_5 || count % parts_per_row == 0;
        if (count <= max_parts_count_for_game && fills_rows) counts.push_back(count);
    }
    return counts;
}

std::vector<word_imag_parts> word_splitter::attempt(const std::vector<shekl_kalame>& words, float average,
                                                    random_source& random) const {
    std::vector<word_imag_parts> result;
    for (const auto& item : words) {
        // The fix comes before the cutting, so the stored word and its parts have the same
        // spelling.
        const auto word = with_letter_fix(item.word);
        result.push_back({item.image, item.image_2, word, split_word(word, average, random)});
        // One word without a split drops those already done, so a result holds all the words or
        // none.
        if (result.back().word_parts.empty()) return {};
    }
    return result;
}

std::vector<std::string> word_splitter::split_word(const std::string& word, float average,
                                                   random_source& random) const {
    const auto letters = to_code_points(without_blanks(word));
    const auto required = required_cuts(word);
    std::set<int> cuts;
    // A split that needs the very last try counts as failed, so that try is not made.
    for (int tries = 1; tries < try_count_for_word; ++tries) {
        // Each pass draws one part, not a whole split, so a long word uses up more of the tries.
        const int end = (cuts.empty() ? 0 : *cuts.rbegin()) + draw_part_length(average, random);
        cuts.insert(end);
        // When the length is right but a blank is crossed, the cuts stay until the next draw,
        // which runs past the end and clears them.
        if (end == std::ssize(letters) && std::ranges::includes(cuts, required)) {
            // Unless part_can_be_a_coplete_answer is set, a split into a single part is thrown
            // away, so a word of two letters then ends in an empty list.
            if (cuts.size() > 1 || part_can_be_a_coplete_answer) return cut_at(letters, cuts);
            cuts.clear();
        } else if (end > std::ssize(letters)) {
            cuts.clear();
        }
    }
    return {};
}

int word_splitter::draw_part_length(float average, random_source& random) const {
    // With an average of 2.5 and no jitter, a fraction of 0.7 sets the threshold to 2.7 and gives
    // 2, while 0.3 sets it to 2.3 and gives a long part.
    const float threshold = 2 + random.fraction();
    const float jitter = (2 * random.fraction() - 1) * most_jitter;
    if (average + jitter <= threshold) return 2;
    if (!be_part_with_length_4) return 3;
    // A draw of 0.5 gives three letters, 0.7 gives two and 0.9 gives four.
    const float draw = random.fraction();
    if (draw < three_letters_below) return 3;
    return draw < two_letters_below ? 2 : 4;
}

}  // namespace we

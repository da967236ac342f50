#pragma once

#include "base/random.h"
#include "tools/libraries.h"

namespace we {

/// Cuts the words of a six-word level into parts of two or three letters, or four, that never cross a blank.
struct word_splitter {
    bool be_part_with_length_4 = false;
    bool part_can_be_a_coplete_answer = false;
    bool levels_words_parts_count_be_coefficient_of_5 = false;
    std::string correct_ye;
    std::string wrong_ye;
    int min_parts_count_for_game = 24;
    int max_parts_count_for_game = 24;
    int try_count_whole = 1000;
    int try_count_for_word = 200;

    /// The words with their pictures and parts; nothing when no split was found.
    std::vector<word_imag_parts> split_words(const std::vector<shekl_kalame>& words, random_source& random) const;
    std::string with_letter_fix(std::string_view word) const;

private:
    std::vector<int> part_counts_to_aim_at(int letters) const;
    std::vector<word_imag_parts> attempt(const std::vector<shekl_kalame>& words, float average,
                                         random_source& random) const;
    std::vector<std::string> split_word(const std::string& word, float average, random_source& random) const;
    int draw_part_length(float average, random_source& random) const;
};

/// Blanks are not letters.
int letter_count(const std::vector<shekl_kalame>& words);

}  // namespace we

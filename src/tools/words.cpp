/*
 * Turns picture names and equation parts into the words that the checks compare. The variants for
 * pictures strip digits and separators from the name, and bare_word goes furthest by dropping
 * blanks and case as well.
 */
#include "tools/words.h"

#include <algorithm>

#include "base/text.h"

namespace we {
namespace {

// Compares directly because std::isdigit is undefined for negative char values, which bytes of
// non-Latin text can be.
bool is_digit(char letter) {
    return letter >= '0' && letter <= '9';
}

}  // namespace

// A picture named "sun-flower_2" gives "sunflower".
std::string name_of_image(const picture& image) {
    std::string word = image.name();
    std::erase_if(word, [](char letter) { return is_digit(letter) || letter == '-' || letter == '_'; });
    return word;
}

std::string name_of_image_without_space(const picture& image) {
    return without_blanks(name_of_image(image));
}

std::string name_of_image_with_space(const picture& image) {
    std::string word = image.name();
    std::erase_if(word, [](char letter) { return is_digit(letter) || letter == '_'; });
    // "-ice-cream_2" is "-ice-cream" by now and ends as "ice cream". A name of just "-" is left
    // alone here and becomes a blank.
    if (word.size() > 1 && word.front() == '-') word.erase(0, 1);
    std::ranges::replace(word, '-', ' ');
    return word;
}

// The text is wrapped in a picture so that words and picture names go through the same stripping.
std::string bare_word(std::string_view text) {
    return to_upper(name_of_image_without_space(picture(text)));
}

std::string without_blanks(std::string_view text) {
    // A non-joiner only keeps two Farsi letters from joining: the word is the same without it.
    return replace_all(replace_all(text, " ", ""), "\u200c", "");
}

picture answer_picture(const std::vector<level_part>& equation) {
    return equation.empty() ? picture() : equation.back().image;
}

std::string spelt_word(const std::vector<level_part>& equation) {
    std::string word;
    // Written as item + 1 because size() - 1 would wrap round for an empty equation.
    for (std::size_t item = 0; item + 1 < equation.size(); ++item) word += equation[item].word_part;
    return word;
}

}  // namespace we

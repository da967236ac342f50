#include "tools/words.h"

#include <algorithm>

#include "base/text.h"

namespace we {

std::string word_of_picture_with_blanks(const picture& image) {
    std::string word = image.name();
    std::erase_if(word, [](char letter) { return (letter >= '0' && letter <= '9') || letter == '_'; });
    if (word.size() > 1 && word.front() == '-') word.erase(0, 1);
    std::ranges::replace(word, '-', ' ');
    return word;
}

std::string bare_word(std::string_view text) {
    return to_upper(word_of_picture_without_blanks(picture(text)));
}

std::string without_blanks(std::string_view text) {
    return replace_all(text, " ", "");
}

picture answer_picture(const std::vector<level_part>& equation) {
    return equation.empty() ? picture() : equation.back().image;
}

std::string spelt_word(const std::vector<level_part>& equation) {
    std::string word;
    for (std::size_t item = 0; item + 1 < equation.size(); ++item) word += equation[item].word_part;
    return word;
}

}  // namespace we

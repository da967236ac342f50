/*
 * Derives a picture's word from its name by dropping digits, hyphens and underscores, so "apple-1"
 * gives "apple"; blanks go only on request.
 */
#include "content/picture.h"

namespace we {

std::string word_of_picture(const picture& image) {
    std::string word = image.name();
    std::erase_if(word, [](char letter) { return (letter >= '0' && letter <= '9') || letter == '-' || letter == '_'; });
    return word;
}

std::string word_of_picture_without_blanks(const picture& image) {
    std::string word = word_of_picture(image);
    std::erase(word, ' ');
    return word;
}

}  // namespace we

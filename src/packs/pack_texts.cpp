/*
 * Turns catalogue names and clues into label texts.
 */
#include "packs/pack_texts.h"

#include "base/text.h"
#include "widgets/display_texts.h"

namespace we {
namespace {

constexpr std::size_t longest_clue = 9;

}  // namespace

std::string item_label(std::string_view name, bool right_to_left) {
    return right_to_left ? convert_to_correct_letters_(name) : std::string(name);
}

std::string shortened_clue(std::string_view clue) {
    // Counting code points, not bytes, keeps a letter from being split: "photograph", with 10, is
    // cut to "photograp" and two dots.
    const auto letters = to_code_points(clue);
    return title_of(letters.size() > longest_clue ? to_utf8(letters.substr(0, longest_clue)) + ".."
                                                  : std::string(clue));
}

}  // namespace we

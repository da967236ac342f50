#include "packs/pack_texts.h"

#include "base/text.h"
#include "platform/rtl_text.h"

namespace we {
namespace {

constexpr std::size_t longest_clue = 9;

}  // namespace

std::string item_label(std::string_view name, bool right_to_left) {
    return right_to_left ? to_display_order(to_upper(with_farsi_yeh(name))) : std::string(name);
}

std::string title_of(std::string_view name) {
    return to_display_order(to_upper(on_one_line(name)));
}

std::string fraction(int count, int total) {
    return fill_in("{0}/{1}", {count, total});
}

std::string numbered(std::string_view word, int number, bool right_to_left) {
    return fill_in(right_to_left ? "{1} {0}" : "{0} {1}", {word, number});
}

std::string shortened_clue(std::string_view clue) {
    const auto letters = to_code_points(clue);
    return title_of(letters.size() > longest_clue ? to_utf8(letters.substr(0, longest_clue)) + ".."
                                                  : std::string(clue));
}

}  // namespace we

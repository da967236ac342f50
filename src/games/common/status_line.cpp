/*
 * Switches between the texts under the row by showing one and hiding the rest. A verdict also
 * swells as it appears, while a return to the instruction is immediate; only open() animates that.
 */
#include "games/common/status_line.h"

#include "base/text.h"
#include "games/common/animations.h"
#include "platform/rtl_text.h"

namespace we {

void status_line::open(bool first_level) {
    first_level_ = first_level;
    show_instruction();
    routines_.start(pop_up(instruction()));
}

void status_line::show_instruction() {
    show_only(instruction());
}

void status_line::show_wrong() {
    do_text_animator(texts_.text_for_wrong);
}

void status_line::show_correct(const std::string& word) {
    // The case is changed while the word is still in reading order; the conversion for display
    // comes last.
    do_text_animator(texts_.text_for_correct.set_text(to_display_order(to_upper(word))));
}

void status_line::show_only(node text) const {
    for (const node& each :
         {texts_.text_for_doing, texts_.text_for_doing_level_1, texts_.text_for_wrong, texts_.text_for_correct}) {
        each.set_visible(each == text);
    }
}

void status_line::do_text_animator(node text) {
    show_only(text);
    routines_.start(swell(text, 1.1f, 0.5s));
}

}  // namespace we

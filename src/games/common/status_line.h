#pragma once

#include <string>

#include "engine/routine_scope.h"

namespace we {

struct status_texts {
    node text_for_doing;
    node text_for_doing_level_1;
    node text_for_wrong;
    node text_for_correct;
};

/// The line under the row. It shows one text at a time: what to do, that the row is wrong, or the word just solved.
class status_line {
public:
    status_line(node screen, status_texts texts) : texts_(texts), routines_(screen) {}

    /// Pops the instruction in. A first level has its own wording of it.
    void open(bool first_level);
    void show_instruction();
    void show_wrong();
    /// With the text that it has.
    void show_correct() { do_text_animator(texts_.text_for_correct); }
    /// `word` is in reading order.
    void show_correct(const std::string& word);

private:
    node instruction() const { return first_level_ ? texts_.text_for_doing_level_1 : texts_.text_for_doing; }
    void show_only(node text) const;
    void do_text_animator(node text);

    status_texts texts_;
    routine_scope routines_;
    bool first_level_ = false;
};

}  // namespace we

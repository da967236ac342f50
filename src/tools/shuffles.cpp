/*
 * Redeals the pictures or the texts among the offered parts that qualify, leaving the other parts
 * alone. Both public functions choose who takes part and which member moves, and leave the dealing
 * to one template.
 */
#include "tools/shuffles.h"

#include "tools/rules/part_rules.h"

namespace we {
namespace {

template <class Content>
void shuffle_among(level_& level, auto takes_part, Content level_part::*content, random_source& random) {
    // The pointers stay valid because the list of parts is not resized, only written to.
    std::vector<level_part*> parts;
    std::vector<Content> pool;
    for (auto& part : level.parts_for_word_equaition) {
        if (!takes_part(part)) continue;
        parts.push_back(&part);
        pool.push_back(part.*content);
    }
    random.shuffle(pool);
    // The pool was filled in the same order as the pointers, so both have the same length and each
    // content is dealt out once.
    for (std::size_t index = 0; index < parts.size(); ++index) parts[index]->*content = pool[index];
}

}  // namespace

void shuffle_offered_pictures(level_& level, random_source& random) {
    shuffle_among(level, has_picture, &level_part::image, random);
}

void shuffle_offered_texts(level_& level, text_part_test test, random_source& random) {
    const auto is_text_part = [test](const level_part& part) {
        return test == text_part_test::no_picture ? !has_picture(part) : has_text(part);
    };
    shuffle_among(level, is_text_part, &level_part::word_part, random);
}

}  // namespace we

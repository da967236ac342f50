/*
 * Makes small changes to levels that already exist: it shuffles their offered pictures or texts,
 * or fills in a missing answer word. The range picks the levels, counted from one, and runs the
 * chosen change on each of them.
 */
#include "tools/level_range.h"
#include "tools/toolbox.h"
#include "tools/words.h"

namespace we {
namespace {

// Keeps a word that is already there, so it can be run again without overwriting work done by
// hand. An equation of fewer than two parts is passed over, since the word comes from its answer
// picture.
void name_answer_after_picture(level_& level) {
    if (level.word_of_equation.empty() && level.correct_word_equation.size() >= 2) {
        level.word_of_equation = name_of_image(answer_picture(level.correct_word_equation));
    }
}

class level_changer : public tool {
public:
    explicit level_changer(workshop& shop) : random_(shop.random), range_(shop, positions_from_one("first", "last")) {}

    setting_list settings() override {
        const setting_list own{{"parts_in_down_15", &parts_in_down_15_, "has no effect"}};
        return range_.settings() + range_.marker_setting() + own;
    }

    operation_list operations() override {
        return {
            range_.for_each("mix_images_of_parts_in_down_of_level", "shuffles the offered pictures",
                            [this](level_& level) { shuffle_offered_pictures(level, random_); }),
            range_.for_each("mix_level_s_word_parts_in_down_of_level", "shuffles the offered texts",
                            [this](level_& level) { shuffle_offered_texts(level, text_part_test::has_text, random_); }),
            range_.for_each("make_text_of_word_of_equation_of_level_if_be_empty",
                            "fills an empty answer word from the name of the answer picture",
                            name_answer_after_picture),
        };
    }

private:
    // Borrowed from the workshop, which must outlive this tool.
    random_source& random_;
    level_range range_;
    bool parts_in_down_15_ = false;
};

}  // namespace

std::unique_ptr<tool> make_level_changer(workshop& shop) {
    return std::make_unique<level_changer>(shop);
}

}  // namespace we

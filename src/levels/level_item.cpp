/*
 * Dresses one cell of a level grid to match the level's number, game type and solved state.
 * fill_level_item loads the level and runs an item_filler on it. A number beyond the frontier gets
 * a locked look; an open level is drawn by game type, and equation levels branch again on the
 * list's item_style. The steps only reveal template children and do not hide others, so the item
 * must arrive with them hidden.
 */
#include "levels/level_item.h"

#include "levels/listed_levels.h"
#include "platform/rtl_text.h"
#include "services/game_language.h"
#include "widgets/display_texts.h"

namespace we {
namespace {

constexpr float locked_opacity = 0.45f;

// The last picture of the equation counts as its answer. Without pictures the result is empty,
// which show_icons skips and show_solution replaces.
picture answer_of(const level_equation& equation) {
    return equation.correct_word_equation.empty() ? picture{} : equation.correct_word_equation.back().image;
}

picture first_item_of(const level_equation& equation) {
    return equation.correct_word_equation.empty() ? picture{} : equation.correct_word_equation.front().image;
}

picture own_picture_of(const level_equation& equation) {
    return equation.image;
}

using picture_choice = picture (*)(const level_equation&);

// Keeps references to the list, level and language, so it must not outlive them.
struct item_filler {
    node item;
    const listed_levels& levels;
    const level_& level;
    int number;
    const game_language& language;

    void fill() const {
        // Checked before the game type, so a locked level never reaches the looks below: with a
        // frontier of 4, levels 1 to 4 go on and 5 is locked.
        if (number > levels.frontier()) return fill_locked();
        switch (levels.type()) {
        case game_type::equation:
            return fill_equation();
        case game_type::six_pictures:
            show_picture("Image", level.main_image);
            return show_subject("Text", levels.rtl() ? convert_to_correct_letters_(level.subject) : level.subject);
        case game_type::one_picture:
            show_picture("one picture", level.main_image);
            return show_subject("Text one picture", level_title(language, number));
        case game_type::one_clue:
            return show_subject("Text clue", convert_to_correct_letters_(level.subject));
        }
    }

    void fill_locked() const {
        const auto style = levels.kind().items;
        if (style == item_style::master) {
            show_master_teaser();
            show_as_locked();
        } else if (style == item_style::one_clue && number == levels.frontier() + 1) {
            // Only the first locked level gets here: with a frontier of 4 that is 5, while 6 falls
            // to the plain lock.
            show_picture("picture", level.main_image);
            show_as_locked();
        } else {
            show("Lock");
            show("Text number").set_text(language.number(levels.printed_number(number)));
        }
        if (levels.type() == game_type::six_pictures) {
            show_picture(levels.rtl() ? "Image mini rtl" : "Image mini ltr", level.main_image);
        }
    }

    /// Fades what the item shows so far.
    void show_as_locked() const {
        for (const node& child : item.children()) child.set_opacity(locked_opacity);
        // Set after the loop, which could otherwise dim the lock text with its siblings.
        show("Text lock").set_opacity(1);
    }

    void fill_equation() const {
        const auto caption = levels.profile().item_caption;
        const int printed = levels.printed_number(number);
        // A caption such as "Level {0}" takes the printed number in its placeholder; an empty one
        // falls back to the language's own title.
        show("Text =").set_text(caption.empty() ? level_title(language, printed)
                                                : language.caption(caption, {printed}));

        const auto style = levels.kind().items;
        // One-clue items show their picture as soon as they are open, solved or not.
        if (levels.solved(number) || style == item_style::one_clue) {
            show_keepsake();
        } else if (style == item_style::master) {
            show_master_teaser();
        } else {
            show("sign");
        }
    }

    /// What the player remembers the level by.
    void show_keepsake() const {
        switch (levels.kind().items) {
        case item_style::answers:
            return show_icons(answer_of);
        case item_style::equation_pictures:
            return show_icons(own_picture_of);
        case item_style::solving_answer:
            return show_solution(answer_of);
        case item_style::word_icon:
            return show_picture("Image", picture("ui word"));
        case item_style::main_picture:
        case item_style::one_clue:
            return show_picture("picture", level.main_image);
        case item_style::clue:
            show("clue").set_text(to_display_order(level.clue));
            return;
        case item_style::master:
            // A solved picture equation shows its first item, not its answer. Other master levels
            // look the same before and after solving.
            return level.picture_equation ? show_solution(first_item_of) : show_master_teaser();
        }
    }

    void show_master_teaser() const {
        if (level.picture_equation) {
            show("sign");
        } else {
            show_icons(answer_of);
        }
    }

    /// An alternative may end in a text; the level's own picture then stands in.
    void show_solution(picture_choice choose) const {
        // Null when the level has no alternatives; choose is then not called and main_image is
        // shown.
        const auto* equation = levels.solving_equation(level, number);
        const picture chosen = equation ? choose(*equation) : picture{};
        show_picture("Image", chosen ? chosen : level.main_image);
    }

    void show_icons(picture_choice choose) const {
        std::vector<picture> icons;
        for (const auto& equation : level.correct_word_equations) {
            if (const picture icon = choose(equation)) icons.push_back(icon);
        }
        // The template has groups for one to five icons, so with none or more than five no group
        // is asked for.
        if (icons.empty() || icons.size() > most_item_icons) return;
        const auto slots = show(std::to_string(icons.size()) + " icons").children();
        for (std::size_t at = 0; at < icons.size(); ++at) slots.at(at).set_picture(icons[at]);
    }

    void show_subject(std::string_view child, std::string_view text) const {
        show(child).set_text(text).set_font(language.text().font_of_subject_in_level_button);
    }
    void show_picture(std::string_view child, const picture& source) const { show(child).set_picture(source); }
    node show(std::string_view child) const { return item.child(child).show(); }
};

}  // namespace

void fill_level_item(node item, const listed_levels& levels, int number, const game_language& language) {
    // A failed load gives null, and an empty level_ takes its place so that the item still gets
    // its lock or title.
    const auto level = levels.load(number);
    const level_ missing;
    item_filler{item, levels, level ? *level : missing, number, language}.fill();
}

}  // namespace we

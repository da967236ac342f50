/*
 * Plays a level to its end from its record alone. The record is turned into rows of parts, and
 * each part into targets by which the screen is searched for a button still free to tap. The
 * screen is brought to rest before each search, and a rating prompt in the way is closed first. A
 * failure is recorded in the running test and stops the play, but the caller's code goes on.
 */
#include "play/answer_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/text.h"
#include "playtest/targets.h"
#include "services/game_services.h"

namespace we {
namespace {

/// The forms in which a screen may show a text part: upper-cased, perhaps with the Farsi yeh, and reversed in a
/// right-to-left level.
std::set<std::string> shown_forms(const std::string& text, bool rtl) {
    std::set<std::string> forms;
    // A set, since both spellings are the same for text that the yeh does not touch; such a part
    // is then searched for once.
    for (const auto& upper : {to_upper(text), to_upper(with_farsi_yeh(text))})
        forms.insert(rtl ? reversed(upper) : upper);
    return forms;
}

/// The offered part's button around an object that shows it, or an empty handle for a copy elsewhere.
node part_button_of(node shown) {
    // The search starts at the shown object itself, so a button that matches directly is found
    // too.
    for (node object = shown; object; object = object.parent()) {
        if (object.name().starts_with("part ")) return object;
    }
    return {};
}

// Keeps references to the driver and the level, so both must outlive it. One player serves one
// play, since the buttons it has tapped are never forgotten.
class answer_player {
public:
    answer_player(driver& game, const level_& level) : game_(game), record_(level) {}

    void play(const std::function<void()>& before_each_row) {
        for (const auto& row : answer_rows(record_)) {
            close_the_rating_prompt();
            // Skipped once the level has ended, so that the callback never sees a screen without
            // its board; the assertion below then reports the early end.
            if (before_each_row && !ended()) before_each_row();
            for (const auto& part : row) {
                close_the_rating_prompt();
                ASSERT_FALSE(ended()) << "the level ended before its answers were all given";
                ASSERT_TRUE(tap(part));
            }
        }
        close_the_rating_prompt();
        EXPECT_TRUE(ended()) << "the level goes on after its answers, on " << join(game_.shown(), " ");
    }

private:
    bool tap(const level_part& part) {
        std::vector<std::string> targets;
        if (part.image) {
            targets.push_back("picture:" + part.image.name());
        } else {
            for (const auto& form : shown_forms(part.word_part, record_.rtl)) targets.push_back("text:" + form);
        }
        const node button = free_button(targets);
        if (!button) {
            ADD_FAILURE() << "no free part shows " << targets.front() << "; on " << join(game_.shown(), " ");
            return false;
        }
        // Remembered by button, not by text: if a row needs the same text twice, the second tap
        // must find another button.
        tapped_.push_back(button);
        game_.tap(button);
        game_.settle();
        return true;
    }

    /// A part that the player can tap and has not tapped before: used parts are dimmed, chosen ones are not.
    node free_button(const std::vector<std::string>& targets) const {
        for (const auto& target : targets) {
            for (const node& shown : game_.find_all(target)) {
                // The opacity is read from the object that shows the part, while the tap must
                // reach the button around it.
                const node button = part_button_of(shown);
                if (button && seen_opacity(shown) > 0.99f && takes_tap(game_.root(), button) &&
                    std::ranges::find(tapped_, button) == tapped_.end()) {
                    return button;
                }
            }
        }
        return {};
    }

    void close_the_rating_prompt() {
        // Settles first, so that a prompt still on its way is seen, and again after closing it, so
        // that the next tap meets a screen at rest.
        game_.settle();
        if (!game_.services().context.screens.rate.shown()) return;
        game_.back();
        game_.settle();
    }

    bool ended() const {
        const auto& context = game_.services().context;
        return !context.games.showing() || context.screens.daily_puzzle_reward.shown();
    }

    driver& game_;
    const level_& record_;
    std::vector<node> tapped_;
};

}  // namespace

// The order of the cases matters: the first kind of content found decides, and the rest of the
// record is ignored. A record with none of it gives no rows.
std::vector<std::vector<level_part>> answer_rows(const level_& level) {
    std::vector<std::vector<level_part>> rows;
    if (!level.word_image_parts_.empty()) {
        for (const auto& word : level.word_image_parts_) {
            rows.emplace_back();
            for (const auto& text : word.word_parts) rows.back().push_back({.word_part = text});
        }
    } else if (!level.correct_word_equation.empty()) {
        rows.push_back(level.correct_word_equation);
    } else if (!level.pro_level_base_info_.signs.empty() && !level.correct_word_equations.empty()) {
        // With signs present the equations are alternatives, so playing the first is enough;
        // without them each equation becomes a row of its own.
        rows.push_back(level.correct_word_equations.front().correct_word_equation);
    } else {
        for (const auto& equation : level.correct_word_equations) rows.push_back(equation.correct_word_equation);
    }
    return rows;
}

void play_answers(driver& game, const level_& level, const std::function<void()>& before_each_row) {
    answer_player(game, level).play(before_each_row);
}

}  // namespace we

/*
 * Judges pro and bonus levels, and the base entries they are built from. The two level checks run
 * an ordered checklist that stops at the first rule with faults, so later rules can take the first
 * equation and its items for granted. The base entry check has no checklist and keeps the same
 * order by hand: signs, then texts, then repeated parts. Both ways share the sign and text
 * comparisons, and the switches decide which of these run.
 */
#include "tools/rules/pro_checks.h"

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "tools/rules/part_rules.h"
#include "tools/words.h"

namespace we {
namespace {

/// The screen offers three rows of six.
constexpr std::size_t most_offered_parts = 18;

using sign_list = std::vector<std::string>;

// Signs stand between items, so three items need two signs. Each unknown sign is a fault of its
// own: three items with "+" and "*" have the right count and yield one fault, for the "*".
std::vector<base_info_fault> sign_faults(const sign_list& signs, part_span first_equation) {
    std::vector<base_info_fault> found;
    if (first_equation.size() != signs.size() + 1) found.push_back({base_info_flaw::sign_count});
    for (const auto& sign : signs) {
        if (sign != "=" && sign != "+" && sign != "-") found.push_back({base_info_flaw::sign});
    }
    return found;
}

/// The equation written out beside the text that it should read as, unless they agree. The text may space its words
/// out as the pictures' names do. With too few signs they never agree.
std::optional<std::string> text_mismatch(part_span equation, const sign_list& signs, const std::string& expected) {
    // Texts A, B and AB with the signs "+" and "=" are written as "A+B=AB", which agrees with "a +
    // b = ab" once blanks and case are set aside. Picture names go through bare_word, so a "-"
    // inside a name is not taken for a sign.
    std::string written;
    for (std::size_t item = 0; item < equation.size(); ++item) {
        const auto& part = equation[item];
        written += part.image ? bare_word(part.image.name()) : part.word_part;
        if (item + 1 < equation.size() && item < signs.size()) written += signs[item];
    }
    // The length test matters because a missing sign is just left out above: A and B without a
    // sign would read "AB" and could agree with an expected "AB".
    if (equation.size() <= signs.size() + 1 &&
        to_upper(without_blanks(written)) == to_upper(without_blanks(expected))) {
        return std::nullopt;
    }
    return to_upper(written) + " and " + to_upper(expected);
}

// Needs at least one equation, since front() of an empty list is undefined. Both checklists put
// has_equations before it.
faults signs_are_right(const level_& level) {
    const auto& first = level.correct_word_equations.front().correct_word_equation;
    return faults(sign_faults(level.pro_level_base_info_.signs, first).size());
}

// Each equation is read with the level's one list of signs, and one that disagrees adds a line
// showing both texts.
faults equations_read_as_their_words(const level_& level) {
    faults found;
    for (const auto& equation : level.correct_word_equations) {
        const auto& signs = level.pro_level_base_info_.signs;
        if (auto texts = text_mismatch(equation.correct_word_equation, signs, equation.word)) found.push_back(*texts);
    }
    return found;
}

// Joins the texts of all the items, the last one included, unlike spelt_word. Blanks are taken out
// of the word alone, so a blank inside a part's text makes the two differ.
bool first_equation_spells_its_word(const level_& level) {
    const auto& first = level.correct_word_equations.front();
    std::string spelt;
    for (const auto& part : first.correct_word_equation) spelt += part.word_part;
    return to_upper(spelt) == to_upper(without_blanks(first.word));
}

// Each alternative is tested against the whole offer, so two alternatives may use the same offered
// part.
bool each_can_be_built(const level_& level) {
    return std::ranges::all_of(level.correct_word_equations, [&](const level_equation& equation) {
        return can_be_built(equation.correct_word_equation, level.parts_for_word_equaition, letter_case::ignored);
    });
}

bool offered_parts_fit_the_grid(const level_& level) {
    return level.parts_for_word_equaition.size() <= most_offered_parts;
}

/// They all go into the one row of slots.
bool alternatives_are_equally_long(const level_& level) {
    const auto slots = level.correct_word_equations.front().correct_word_equation.size();
    return std::ranges::all_of(level.correct_word_equations,
                               [&](const auto& equation) { return equation.correct_word_equation.size() == slots; });
}

faults is_playable(const level_& level) {
    const checklist rules{
        equations_have_two_items,
        offers_two_parts,
        parts_are_well_formed,
        each_can_be_built,
        offers_nothing_twice(letter_case::ignored),
        offered_parts_fit_the_grid,
        alternatives_are_equally_long,
    };
    return rules.faults_of(level);
}

// Calls front() or back() on the items, so it has to come after is_playable, which ensures two
// items in each equation. The flag is captured by value because the rule is run after this
// function has returned.
rule main_picture_stands(bool last) {
    return [last](const level_& level) {
        return std::ranges::all_of(level.correct_word_equations, [&](const level_equation& equation) {
            const auto& items = equation.correct_word_equation;
            return has_picture(last ? items.back() : items.front());
        });
    };
}

}  // namespace

// The order carries meaning: has_equations guards the uses of front(), the signs are judged before
// the texts that are written with them, and the main picture comes last because it needs non-empty
// equations. A rule that is switched off holds for any level.
faults check_pro_level(const level_& level, const pro_check_switches& switches) {
    const checklist rules{
        has_equations,
        only_if(switches.check_signs, signs_are_right),
        only_if(switches.check_equation_text, equations_read_as_their_words),
        words_are_distinct,
        is_playable,
        main_picture_stands(switches.main_image_part_is_in_last),
    };
    return rules.faults_of(level);
}

// Of the switches only check_signs is read here. Equal words among the alternatives are no fault,
// and the first equation's parts have to spell its word.
faults check_bonus_level(const level_& level, const pro_check_switches& switches) {
    const checklist rules{
        has_equations,
        only_if(switches.check_signs, signs_are_right),
        first_equation_spells_its_word,
        is_playable,
    };
    return rules.faults_of(level);
}

std::vector<base_info_fault> check_pro_base_info(const pro_level_base_info& info, const pro_check_switches& switches) {
    std::vector<base_info_fault> found;
    const auto& equations = info.pro_Level_equations_;
    if (equations.empty()) return found;
    // The number of signs is measured against the first equation only.
    if (switches.check_signs) found = sign_faults(info.signs, equations.front().correct_word_equation);
    // Texts are compared only when the signs raised no fault, as a wrong sign would show up again
    // in the written equations.
    if (found.empty() && switches.check_equation_text) {
        for (const auto& equation : equations) {
            if (auto texts = text_mismatch(equation.correct_word_equation, info.signs, equation.equation_text)) {
                found.push_back({base_info_flaw::text, *texts});
            }
        }
    }
    if (!found.empty()) return found;
    for (const auto& equation : equations) {
        // Adds as many equal faults as repeat_count returns for the equation, and none when its
        // parts all differ.
        found.insert(found.end(), repeat_count(equation.correct_word_equation, letter_case::ignored),
                     {base_info_flaw::repeated_part});
    }
    return found;
}

}  // namespace we

/*
 * Prepares packs of levels in steps, each run over a chosen range of packs. The base entries of
 * the levels are gathered into their pack, counted, and dealt back over the levels in random
 * order; between these steps the pack's own list holds them. The later steps work on the offered
 * parts and grids of the levels: one fills the larger grids with texts borrowed from the same
 * pack, the other reports what is wrong.
 */
#include <algorithm>

#include "base/input_error.h"
#include "tools/rules/part_rules.h"
#include "tools/rules/single_equation_checks.h"
#include "tools/toolbox.h"

namespace we {
namespace {

using pack_info = base_info_of_levels_of_pack;

constexpr int entries_per_level = 4;
constexpr int grid_columns = 5;
constexpr int easy_rows = 2;
constexpr int most_rows = 4;
// Ten parts, a full grid of two rows, and the size to which a marked level is cut back.
constexpr std::size_t easy_parts = grid_columns * easy_rows;
// Ends the search for distractors when the pack has too few different texts to fill a grid.
constexpr int most_draws = 100'000;

// Rounds up: 8 entries fill (8 + 3) / 4 = 2 levels, 9 fill 3, and none fill 0.
int levels_filled_by(int entries) {
    return (entries + entries_per_level - 1) / entries_per_level;
}

/// The first level takes the remainder. A remainder of one would make a poor level, so the second gives it another.
int share_of_level(int index, int entries) {
    const int remainder = entries % entries_per_level;
    // The shares add up to the number of entries: 9 are dealt as 2, 3 and 4, 10 as 2, 4 and 4, and
    // 5 as 2 and 3. A single entry cannot be shared out this way, so deal_entries refuses it
    // beforehand.
    if (remainder == 1 && index < 2) return index == 0 ? 2 : entries_per_level - 1;
    return index == 0 && remainder > 0 ? remainder : entries_per_level;
}

// Works on a copy, so the entry it was given keeps its image parts.
base_entry without_pieces(base_entry entry) {
    entry.image_parts.clear();
    return entry;
}

bool has_part(part_span parts, const std::string& text) {
    return std::ranges::find(parts, text, &level_part::word_part) != parts.end();
}

// Looks only at the parts that before_answer returns, not at the whole equation.
bool is_part_of_answer(const level_& level, const std::string& text) {
    return has_part(before_answer(level.correct_word_equation), text);
}

bool has_valid_rows(const level_& level) {
    const int rows = level.dimension_of_grid_for_word_equation.y;
    return rows >= easy_rows && rows <= most_rows;
}

void cut_back_if_marked(level_& level) {
    // A level with fewer than ten parts is left as it is and keeps its mark.
    if (!level.return_ || level.parts_for_word_equaition.size() < easy_parts) return;
    // Keeps the first ten parts. Distractors are added at the end, so this takes them off again if
    // the level had ten before.
    level.parts_for_word_equaition.resize(easy_parts);
    level.return_ = false;
}

class hard_pack_maker : public tool {
public:
    explicit hard_pack_maker(workshop& shop) : shop_(shop) {}

    setting_list settings() override {
        return {
            {"parents_of_levels_of_packs", &packs_, "the packs: each with its levels and its base entries"},
            {"start_pack", &start_pack_, "first pack, from 1"},
            {"end_pack", &end_pack_, "last pack, included"},
            {"word_parts_for_use", &word_parts_for_use_, "written by make_hard_levels: the last pack's distractors"},
        };
    }

    operation_list operations() override {
        const auto each_pack = [this](void (hard_pack_maker::*work)(int)) {
            // Copies the method pointer, since the parameter is gone by the time the operation
            // runs. The range is worked out inside, so it follows the settings as they are then.
            return [=, this] {
                const auto range = index_range::counted_from_one(start_pack_, end_pack_).required_in(packs_.size());
                for (const int index : range.positions_in(packs_.size())) (this->*work)(index);
            };
        };
        return {
            {"make_packs_levels_base_info", "gathers the base entries of each pack's levels into the pack",
             each_pack(&hard_pack_maker::gather_entries)},
            {"make_packs_levels_amount", "works out how many levels the entries fill at four a level",
             each_pack(&hard_pack_maker::count_levels)},
            {"make_info_of_levels", "deals the pack's entries over its levels, creating those that are new",
             each_pack(&hard_pack_maker::deal_entries)},
            {"make_hard_levels", "fills grids of three and four rows with distractors from the pack",
             each_pack(&hard_pack_maker::make_hard)},
            {"check_hard_levels", "reports second answers, wrong grids and packs without a hard level",
             each_pack(&hard_pack_maker::check)},
        };
    }

private:
    // Refuses missing levels unless told otherwise; only dealing asks for them to be created.
    std::vector<listed_level> levels_of(int pack, if_missing missing = if_missing::refuse) {
        return shop_.levels(packs_[pack].levels, missing);
    }

    int entry_count(int pack) const { return static_cast<int>(packs_[pack].correct_word_equations_base.size()); }

    void gather_entries(int pack) {
        auto& entries = packs_[pack].correct_word_equations_base;
        // Emptied first, so that a second run does not double the entries.
        entries.clear();
        for (const auto& listed : levels_of(pack)) {
            std::ranges::transform(listed.level->correct_word_equations_base, back_inserter(entries), without_pieces);
        }
    }

    // Only records the figure: deal_entries works it out again from the entries and does not read
    // it.
    void count_levels(int pack) { packs_[pack].levls_amount = levels_filled_by(entry_count(pack)); }

    void deal_entries(int pack) {
        const auto levels = levels_of(pack, if_missing::create);
        const int count = entry_count(pack);
        if (count == 1) throw input_error(fmt::format("pack {} has one base entry, and a level needs two", pack + 1));
        if (std::ssize(levels) != levels_filled_by(count)) {
            throw input_error(fmt::format("the {} base entries of pack {} fill {} levels, and it lists {}", count,
                                          pack + 1, levels_filled_by(count), levels.size()));
        }
        // Comes after the checks, so a pack that is refused keeps the entries its levels had.
        for (const auto& listed : levels) listed.level->correct_word_equations_base.clear();

        // Shuffles a copy, which leaves the pack's own list in its order.
        auto deck = packs_[pack].correct_word_equations_base;
        shop_.random.shuffle(deck);
        auto next = deck.begin();
        for (const auto& listed : levels) {
            for (int share = share_of_level(listed.index, count); share > 0; --share) {
                // The iterator cannot pass the end, because the number of levels was checked above
                // and their shares add up to the size of the deck.
                listed.level->correct_word_equations_base.push_back(without_pieces(*next++));
            }
        }
    }

    void make_hard(int pack) {
        const auto levels = levels_of(pack);
        // Emptied for each pack, so that distractors never come from another pack.
        word_parts_for_use_.clear();
        for (const auto& listed : levels) {
            // Has to come before the texts are collected, or the distractors cut from this level
            // would still be gathered as its own.
            cut_back_if_marked(*listed.level);
            for (const auto& [image, text] : listed.level->parts_for_word_equaition) {
                // A text is added for each time it is offered, so common texts are drawn more
                // often.
                if (!text.empty() && !is_part_of_answer(*listed.level, text)) word_parts_for_use_.push_back(text);
            }
        }
        if (!levels.empty() && word_parts_for_use_.empty()) {
            throw input_error(fmt::format("the levels of pack {} offer no text to use as a distractor", pack + 1));
        }
        // A second pass, so that every level can draw on the texts of the whole pack and none that
        // this run adds are collected.
        for (const auto& listed : levels) {
            if (has_valid_rows(*listed.level)) {
                add_distractors(*listed.level);
            } else {
                shop_.report.finding("{} have invalid dimension", listed.name);
            }
        }
    }

    void add_distractors(level_& level) {
        const int rows = level.dimension_of_grid_for_word_equation.y;
        if (rows == easy_rows) return;
        auto& offered = level.parts_for_word_equaition;
        // The goal is 15 parts for three rows and 20 for four. If the draws run out first, the
        // level keeps what it has.
        for (int draws = 0; draws < most_draws && std::ssize(offered) < rows * grid_columns; ++draws) {
            const auto& text = shop_.random.pick(word_parts_for_use_);
            // Texts of the equation are kept out, as are those already offered; a draw that is
            // turned down still counts.
            if (!is_part_of_answer(level, text) && !has_part(offered, text)) offered.push_back({.word_part = text});
        }
    }

    void check(int pack) {
        bool has_hard_level = false;
        for (const auto& [index, name, level] : levels_of(pack)) {
            there_is_not_another_answer(*level, name, shop_.report);
            const auto [columns, rows] = level->dimension_of_grid_for_word_equation;
            // Tests columns and rows separately, so a level that is wrong in both is reported
            // twice.
            for (const bool right : {columns == grid_columns, has_valid_rows(*level)}) {
                if (!right) shop_.report.finding("level: {} dimension is not correct", name);
            }
            has_hard_level |= rows != easy_rows;
        }
        // A pack without levels ends up here too. The index counts from 0, while the messages of
        // refused packs count from 1.
        if (!has_hard_level) shop_.report.finding("pack with index: {} haven't hard levels", pack);
    }

    workshop& shop_;
    std::vector<pack_info> packs_;
    std::vector<std::string> word_parts_for_use_;
    int start_pack_ = 0;
    int end_pack_ = 0;
};

}  // namespace

std::unique_ptr<tool> make_hard_pack_maker(workshop& shop) {
    return std::make_unique<hard_pack_maker>(shop);
}

}  // namespace we

#pragma once

#include "tools/ledger.h"
#include "tools/rules/pro_checks.h"
#include "tools/workshop.h"

namespace we {

/// A bonus level joins all its parts with "+", and answers to the name of its main picture.
enum class pro_form { pro, bonus };

bool has_pro_equations(const level_& level);
/// Empties what a level took from the library. The numbers of parts to offer stay.
void clear_pro_base_info(level_& level);

/// The equations that pro and bonus levels are made from, and the filters on which of them a level may be given.
struct pro_library {
    pro_levels_info pro_Levels_Info___;
    bool correct_with_voice = false;
    bool less_than_4_letters = false;
    int hardness_maximum = 0;

    /// Copies a free entry that passes the filters into a level that has no equations yet, if one is drawn.
    void give_entry(level_& level, pro_form form, random_source& random);
    void take_entry_back(level_& level);
    /// Works out from the levels' main pictures which entries are taken.
    void rebook(const std::vector<listed_level>& levels);

    void check_entries(const pro_check_switches& switches, tool_report& report);
    /// Reports and keeps back each free entry whose main pictures are those of another.
    void keep_back_repeats(tool_report& report);

private:
    ledger<pro_entry> entries() { return ledger_of(pro_Levels_Info___.pro_levels_info__); }
};

}  // namespace we

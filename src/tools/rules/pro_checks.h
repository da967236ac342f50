#pragma once

#include "tools/rules/rule.h"

// The checks of pro and bonus levels, whose equations are alternatives of one another.
namespace we {

struct pro_check_switches {
    bool check_signs = false;
    bool check_equation_text = false;
    bool main_image_part_is_in_last = false;
};

faults check_pro_level(const level_& level, const pro_check_switches& switches);
faults check_bonus_level(const level_& level, const pro_check_switches& switches);

enum class base_info_flaw { sign_count, sign, text, repeated_part };

struct base_info_fault {
    base_info_flaw flaw;
    std::string detail;  ///< for a wrong text, the two that differ
};

/// The signs and equations that a pro or bonus level is built from. Without equations there is nothing to find.
std::vector<base_info_fault> check_pro_base_info(const pro_level_base_info& info, const pro_check_switches& switches);

}  // namespace we

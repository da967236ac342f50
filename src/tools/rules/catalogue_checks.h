#pragma once

#include "content/catalogue.h"
#include "tools/ledger.h"
#include "tools/report.h"

// The checks of one entry of a pack catalogue.
namespace we {

using catalogue_pack = pack_properties_and_levels_count;

/// The numbers 1 to `packs_count` are all there, and no two packs share one.
void packs_sort_number_check(const ledger<catalogue_pack>& packs, int packs_count, tool_report& report);
/// Every numbered pack has a bonus number, and no two share one.
void packs_bonus_number_check(const ledger<catalogue_pack>& packs, tool_report& report);
/// Reports the first pack that is not named after its number, once for each of `packs_count`.
void packs_name_check(const ledger<catalogue_pack>& packs, int packs_count, tool_report& report);

}  // namespace we

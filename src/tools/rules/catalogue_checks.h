#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "content/catalogue.h"
#include "tools/ledger.h"
#include "tools/report.h"

// The checks of one entry of a pack catalogue.
namespace we {

using catalogue_pack = pack_properties_and_levels_count;

/// The numbers 1 to `packs_count` are all there, no two packs share one, and none is past `listed_count`, the
/// entry's own count, beyond which the game lists no pack.
void packs_sort_number_check(const ledger<catalogue_pack>& packs, int packs_count, int listed_count,
                             tool_report& report);
/// Every numbered pack has a bonus number, no two share one, and each names a level that `exists`.
void packs_bonus_number_check(const ledger<catalogue_pack>& packs, std::string_view language,
                              const std::function<bool(const std::string& level_name)>& exists, tool_report& report);
/// Reports the first pack that is not named after its number, once for each of `packs_count`.
void packs_name_check(const ledger<catalogue_pack>& packs, int packs_count, tool_report& report);

}  // namespace we

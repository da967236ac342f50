/*
 * Checks the numbers and names of the packs in a catalogue and writes the outcome to the report.
 * Sort and bonus numbers share one search for duplicates, report_later_twins, which learns from a
 * pack_number which field to read and how to word its line. A number of 0 stands for none, so it
 * is neither a duplicate nor out of range. A pack that has a sort number but a bonus number of 0
 * is reported all the same.
 */
#include "tools/rules/catalogue_checks.h"

#include <algorithm>
#include <set>
#include <span>

#include "content/level_library.h"

namespace we {
namespace {

using placed_pack = placed<catalogue_pack>;

/// A number that no two packs may share, and what the reports call it.
struct pack_number {
    // A pointer to a member, so that one search can read either number from a pack.
    int catalogue_pack::*field;
    const char* subject;
    const char* label;
};

constexpr pack_number sort_number{&catalogue_pack::pack_sort_number, "sort", "sort number"};
constexpr pack_number bonus_number{&catalogue_pack::bonus_number, "bonus number", "bonus number"};

std::string place_in_series(const placed_pack& pack) {
    return fmt::format("pack index: {} with pack code: {}", pack.index, pack.entry.pack_code);
}

std::string full_place(const placed_pack& pack) {
    return fmt::format("from series: {} {}", pack.group_name, place_in_series(pack));
}

void report_later_twins(std::span<const placed_pack> packs, std::size_t index, const pack_number& kind,
                        tool_report& report) {
    const auto& pack = packs[index];
    const int number = pack.entry.*kind.field;
    if (number == 0) return;
    // Looking only at later packs reports each pair once. Three packs with one number give three
    // lines: first with second, first with third, and second with third.
    for (const auto& later : packs.subspan(index + 1)) {
        if (later.entry.*kind.field != number) continue;
        // A twin in the same series is named without the series, which the line has already given
        // for the first pack.
        const auto twin = later.group_index == pack.group_index ? place_in_series(later) : full_place(later);
        report.finding("{} {} is same with: {} {} is: {}", full_place(pack), kind.subject, twin, kind.label, number);
    }
}

}  // namespace

void packs_sort_number_check(const ledger<catalogue_pack>& packs, int packs_count, int listed_count,
                             tool_report& report) {
    std::set<int> present;
    for (const auto& pack : packs) {
        // Numbers outside the range are left out so that they cannot make up for a gap. With a
        // count of 3, the numbers 1, 2 and 7 leave a set of two, and so do 1, 2 and 2.
        if (const int number = pack.entry.pack_sort_number; number >= 1 && number <= packs_count)
            present.insert(number);
    }
    if (std::ssize(present) == packs_count) {
        report.note("there_is_enough_packs_count");
    } else {
        report.finding("there_is_not_enough_packs_count");
    }
    for (std::size_t index = 0; index < packs.size(); ++index) report_later_twins(packs, index, sort_number, report);
    for (const auto& pack : packs) {
        // The limit here is listed_count, not packs_count, so a number can help to complete the
        // run above and still be reported.
        if (const int number = pack.entry.pack_sort_number; number != 0 && (number < 1 || number > listed_count)) {
            report.finding("{} is never listed: its sort number {} is not from 1 to packs_count {}", full_place(pack),
                           number, listed_count);
        }
    }
}

void packs_bonus_number_check(const ledger<catalogue_pack>& packs, std::string_view language,
                              const std::function<bool(const std::string& level_name)>& exists, tool_report& report) {
    for (std::size_t index = 0; index < packs.size(); ++index) {
        report_later_twins(packs, index, bonus_number, report);
        const auto& pack = packs[index];
        if (pack.entry.bonus_number == 0) {
            if (pack.entry.pack_sort_number != 0) report.finding("{} bonus number is wrong ", full_place(pack));
        } else if (const auto level = level_asset_name(language, "=", "bonus__", pack.entry.bonus_number);
                   !exists(level)) {
            report.finding("{} bonus number names no level: {}", full_place(pack), level);
        }
    }
}

void packs_name_check(const ledger<catalogue_pack>& packs, int packs_count, tool_report& report) {
    const auto misnamed = std::ranges::find_if(packs, [](const placed_pack& pack) {
        // The match is exact: sort number 3 needs "Pack 3", and a pack without a sort number needs
        // "Pack 0".
        return pack.entry.pack_name != fmt::format("Pack {}", pack.entry.pack_sort_number);
    });
    if (misnamed == packs.end()) return;
    for (int pass = 0; pass < packs_count; ++pass) {
        report.finding("from series: {} pack index: {} pack name is wrong", misnamed->group_name, misnamed->index);
    }
}

}  // namespace we

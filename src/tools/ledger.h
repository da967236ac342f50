#pragma once

#include <string>
#include <vector>

#include "base/random.h"
#include "tools/libraries.h"

// Who has which entry of a library. An entry's `level_number` is that of the level holding it, or one of these two.
namespace we {

constexpr int free_entry = 0;
constexpr int kept_back = -10;

/// An entry and where it stands in its library.
template <class Entry>
struct placed {
    int group_index;
    const std::string& group_name;
    int index;
    Entry& entry;
};

/// All the entries of a library in one sequence, group by group.
template <class Entry>
using ledger = std::vector<placed<Entry>>;

template <class Entry>
ledger<Entry> ledger_of(entry_groups<Entry>& groups) {
    ledger<Entry> entries;
    for (int group = 0; group < std::ssize(groups); ++group) {
        auto& [name, members] = groups[group];
        for (int index = 0; index < std::ssize(members); ++index)
            entries.push_back({group, name, index, members[index]});
    }
    return entries;
}

/// Draws with replacement until `accept` takes an entry. It gives up, so it can miss one that would do.
template <class Entry>
Entry* draw_entry(const ledger<Entry>& entries, int draws_per_entry, random_source& random, auto accept) {
    for (auto draws = std::ssize(entries) * draws_per_entry; draws > 0; --draws) {
        if (auto& entry = random.pick(entries).entry; accept(entry)) return &entry;
    }
    return nullptr;
}

/// Draws a free entry that `suits`, and books it to the level.
template <class Entry>
Entry* take_entry(const ledger<Entry>& entries, int level_number, int draws_per_entry, random_source& random,
                  auto suits) {
    auto* taken = draw_entry(entries, draws_per_entry, random,
                             [&](const Entry& entry) { return entry.level_number == free_entry && suits(entry); });
    if (taken) taken->level_number = level_number;
    return taken;
}

template <class Entry>
void free_entries_of(const ledger<Entry>& entries, int level_number) {
    for (const auto& place : entries) {
        if (place.entry.level_number == level_number) place.entry.level_number = free_entry;
    }
}

/// Books each entry that is not kept back to the last of the levels that `holds` it, and frees the others.
template <class Entry>
void rebook_entries(const ledger<Entry>& entries, const auto& levels, auto holds) {
    for (const auto& place : entries) {
        if (place.entry.level_number == kept_back) continue;
        place.entry.level_number = free_entry;
        for (const auto& listed : levels) {
            if (holds(*listed.level, place.entry)) place.entry.level_number = listed.level->level_number;
        }
    }
}

/// The report of two entries that show the same picture.
template <class Entry>
void report_same_image(auto& report, const placed<Entry>& one, const placed<Entry>& other) {
    report.finding("image from series: {} index: {} is same with image from series: {} index: {}", one.group_name,
                   one.index, other.group_name, other.index);
}

}  // namespace we

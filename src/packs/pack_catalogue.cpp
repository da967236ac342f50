/*
 * Flattens the catalogue entries for one key into a vector with pack n at index n - 1, and
 * combines it with the stored keys to tell the player's progress. The constructors take different
 * record types but share read, which picks the info_of overload that fits. Completion, counts and
 * the offered blocks are all derived from level_frontier, the number of the newest playable level.
 * The keys and remote values are held by pointer and must outlive the catalogue.
 */
#include "packs/pack_catalogue.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"

namespace we {
namespace {

// All packs cost the same remote price here, and being free depends on the pack's place: with a
// first_amount_of_unlocked_topics of 3, packs 1 to 3 are free.
pack_info info_of(const pack_properties_and_levels_count& record, const remote_values& remote) {
    return {.pack_code = record.pack_code,
            .pack_name = record.pack_name,
            .pack_name_for_reward = record.pack_name_for_reward,
            .name_in_offer = record.pack_name_for_reward,
            .levels_count = record.levels_count,
            .level_number_for_start = record.level_number_for_start,
            .bonus_number = record.bonus_number,
            .pack_price = remote.gem_for_unlock,
            .free = record.pack_sort_number <= remote.first_amount_of_unlocked_topics,
            .pack_image = record.pack_image,
            .pack_image_parts = record.pack_image_parts};
}

// Here the price comes from the record itself. The unused parameter lets read call both overloads
// alike.
pack_info info_of(const pack_properties_and_levels_& record, const remote_values& /*remote*/) {
    return {.pack_code = record.pack_code,
            .pack_name = record.pack_name,
            .pack_name_for_reward = record.pack_name,
            .name_in_offer = on_one_line(record.pack_name),
            .levels_count = record.levels_count,
            .level_number_for_start = 1,
            .bonus_number = record.bonus_number,
            .pack_price = record.pack_price,
            .free = record.pack_price == 0,
            .kind = record.type_of_game,
            .clues = record.clues_of_pack_clue};
}

// Both ends are included, and a last below first gives 0. With a yes-or-no amount_of it counts the
// packs that pass.
int sum_over(int first, int last, auto&& amount_of) {
    int sum = 0;
    for (int number = first; number <= last; ++number) sum += amount_of(number);
    return sum;
}

}  // namespace

pack_catalogue::pack_catalogue(const std::vector<language_packs>& entries, std::string_view language,
                               const key_catalogue& keys, const remote_values& remote)
    : keys_(&keys), remote_(&remote) {
    read(entries, language, &language_packs::packs_Series_, &packs_series::packs_properties_and_levels_count_);
}

// blank_ is set before read copies it into every place, so a number without a record still gets a
// level_number_for_start of 1, as recorded packs do.
pack_catalogue::pack_catalogue(const std::vector<mixed_language_packs>& entries, std::string_view language,
                               std::string_view family, const key_catalogue& keys, const remote_values& remote)
    : keys_(&keys), remote_(&remote), mixed_(true), blank_(info_of(pack_properties_and_levels_{}, remote)) {
    read(entries, fill_in("{0} {1}", {language, family}), &mixed_language_packs::packs_Series,
         &packs_series_::packs_properties_and_levels);
}

/// Of several entries for the key, and of several records with one number, the last holds.
template <class Entry, class Series, class Record>
void pack_catalogue::read(const std::vector<Entry>& entries, std::string_view key, std::vector<Series> Entry::*series,
                          std::vector<Record> Series::*records) {
    key_ = key;
    // Records are gathered first and placed after the loop, because each matching entry sets
    // packs_ up afresh. With entries of 10 and then 8 packs, 8 remain: the first entry's pack 9 is
    // dropped, while its pack 3 stays unless the second has one too.
    std::vector<const Record*> found;
    for (const auto& entry : entries) {
        if (entry.language != key) continue;
        packs_.assign(static_cast<std::size_t>(std::max(0, entry.packs_count)), blank_);
        rtl_ = entry.rtl;
        pack_number_for_start_ = entry.pack_number_for_start;
        for (const auto& group : entry.*series) {
            for (const auto& record : group.*records) found.push_back(&record);
        }
    }
    for (const auto* record : found) {
        const int number = record->pack_sort_number;
        if (number >= 1 && number <= all_packs_count()) packs_[number - 1] = info_of(*record, *remote_);
    }
}

const pack_info& pack_catalogue::get_pack_info(int number) const {
    return number >= 1 && number <= all_packs_count() ? packs_[number - 1] : blank_;
}

std::string pack_catalogue::place_of(int number) const {
    return fmt::format("{}, pack {} \"{}\"", key_, number, get_pack_info(number).pack_code);
}

int pack_catalogue::get_previous_packs_levels_count_(int number) const {
    return sum_over(1, number - 1, [this](int each) { return get_pack_info(each).levels_count; });
}

// Progress is stored under the pack's code, not its number, so it follows a pack that moves within
// the catalogue.
int pack_catalogue::level_frontier(int number) const {
    return keys_->level_frontier_of(get_pack_info(number).pack_code).get();
}

bool pack_catalogue::is_unlocked(int number) const {
    return keys_->pack_unlocked(get_pack_info(number).pack_code).get();
}

void pack_catalogue::unlock(int number) const {
    keys_->pack_unlocked(get_pack_info(number).pack_code).set(true);
}

bool pack_catalogue::is_completed(int number) const {
    return level_frontier(number) > get_pack_info(number).levels_count;
}

// The frontier passes the last level on completion, hence the cap: in a pack of 4, a frontier of 3
// means 2 levels done and one of 5 means 4.
int pack_catalogue::completed_levels(int number) const {
    return std::min(level_frontier(number) - 1, get_pack_info(number).levels_count);
}

int pack_catalogue::current_level_number(int number) const {
    return std::min(level_frontier(number), get_pack_info(number).levels_count);
}

// Nothing in this class locks a pack again, so a pack that was free once stays unlocked when fewer
// are free later.
void pack_catalogue::unlock_free_packs() const {
    for (int number = 1; number <= all_packs_count(); ++number) {
        if (get_pack_info(number).free) unlock(number);
    }
}

int pack_catalogue::open_packs_count() const {
    return sum_over(1, all_packs_count(), [this](int number) { return is_unlocked(number); });
}

int pack_catalogue::completed_packs_count() const {
    return sum_over(1, all_packs_count(), [this](int number) { return is_completed(number); });
}

int pack_catalogue::completed_levels_count() const {
    return sum_over(1, all_packs_count(), [this](int number) { return completed_levels(number); });
}

int pack_catalogue::all_levels_count() const {
    const int offered = offered_packs_count();
    // Mixed packs count 4 levels each whatever their records say, so 10 offered packs make 40. For
    // the others, the + 1 takes in the last offered pack itself.
    return mixed_ ? offered * levels_of_a_mixed_pack : get_previous_packs_levels_count_(offered + 1);
}

int pack_catalogue::first_open_pack() const {
    for (int number = 1; number <= all_packs_count(); ++number) {
        if (!is_completed(number)) return number;
    }
    return 0;
}

std::vector<int> pack_catalogue::open_packs(int last) const {
    std::vector<int> numbers;
    for (int number = 1; number <= std::min(last, all_packs_count()); ++number) {
        if (is_unlocked(number) && !is_completed(number)) numbers.push_back(number);
    }
    return numbers;
}

// A mixed pack of 6 levels is through at a frontier of 5, though is_completed asks for 7.
bool pack_catalogue::is_through(int number) const {
    return mixed_ ? level_frontier(number) > levels_of_a_mixed_pack : is_completed(number);
}

// Take blocks of 10 in a list of 23 packs. With 12 through, before is 10 and the block is 11 to
// 20; with 20 through it is 21 to 23. The size is kept at 1 or more because it is a divisor.
std::pair<int, int> pack_catalogue::newest_block() const {
    const int block = std::max(1, remote_->levels_amount_for_access);
    // Only the unbroken run from pack 1 counts; the first pack that is not through ends it.
    int through = 0;
    while (through < all_packs_count() && is_through(through + 1)) ++through;
    const int before = through / block * block;
    return {before + 1, before + std::min(block, all_packs_count() - before)};
}

int pack_catalogue::offered_packs_count() const {
    return remote_->some_levels_have_access ? count_of_all_packs_for_play() : all_packs_count();
}

bool pack_catalogue::have_access_to_new_packs() const {
    const auto [first, last] = newest_block();
    return sum_over(first, last, [this](int number) { return is_through(number); }) == 0;
}

}  // namespace we

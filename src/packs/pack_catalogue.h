#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/catalogue.h"
#include "services/keys.h"
#include "services/remote_values.h"

namespace we {

/// A pack as the lists see it, whichever catalogue it comes from.
struct pack_info {
    std::string pack_code;
    std::string pack_name;
    std::string pack_name_for_reward;
    std::string name_in_offer;
    int levels_count = 0;
    int level_number_for_start = 0;
    int bonus_number = 0;
    int pack_price = 0;  ///< gems
    bool free = false;

    // Topic and tile packs.
    picture pack_image;
    std::vector<picture> pack_image_parts;

    // Mixed packs.
    pack_kind kind = pack_kind::pic_eq;
    std::vector<std::string> clues;
};

/// The mixed catalogue's totals, rewards and access blocks take every pack to be this long.
constexpr int levels_of_a_mixed_pack = 4;

/// The packs of one language, and how far the player has got in them. Progress is read from the store at every call.
class pack_catalogue {
public:
    /// Of the topic, tile or series catalogue.
    pack_catalogue(const std::vector<language_packs>& entries, std::string_view language, const key_catalogue& keys,
                   const remote_values& remote);
    /// Of one menu family in the mixed catalogue.
    pack_catalogue(const std::vector<mixed_language_packs>& entries, std::string_view language, std::string_view family,
                   const key_catalogue& keys, const remote_values& remote);

    int all_packs_count() const { return static_cast<int>(packs_.size()); }
    bool rtl() const { return rtl_; }
    int pack_number_for_start() const { return pack_number_for_start_; }
    /// A blank pack for a number that no record carries.
    const pack_info& get_pack_info(int number) const;
    /// Where its catalogue names it: "english all, pack 3 \"icon\"".
    std::string place_of(int number) const;
    /// The levels of the packs before that one.
    int get_previous_packs_levels_count_(int number) const;

    // One pack.
    bool is_unlocked(int number) const;
    void unlock(int number) const;
    bool is_completed(int number) const;
    int completed_levels(int number) const;
    /// The newest playable level; of a completed pack, its last.
    int current_level_number(int number) const;

    // All packs.
    void unlock_free_packs() const;
    /// The unlocked ones, completed or not.
    int open_packs_count() const;
    int completed_packs_count() const;
    bool there_is_not_open_and_not_completed_pack() const { return completed_packs_count() == open_packs_count(); }
    int completed_levels_count() const;
    /// Of the offered packs.
    int all_levels_count() const;
    /// The first that is not completed, locked or not; 0 if there is none.
    int first_open_pack() const;
    /// Those up to `last` that are unlocked and not completed.
    std::vector<int> open_packs(int last) const;

    // With `some_levels_have_access`, packs are offered in blocks: getting through one brings the next.
    int count_of_all_packs_for_play() const { return newest_block().second; }
    /// That many with `some_levels_have_access`, else all.
    int offered_packs_count() const;
    /// Whether the player has yet to get through any pack of the newest block.
    bool have_access_to_new_packs() const;

private:
    template <class Entry, class Series, class Record>
    void read(const std::vector<Entry>& entries, std::string_view key, std::vector<Series> Entry::*series,
              std::vector<Record> Series::*records);
    int level_frontier(int number) const;
    bool is_through(int number) const;
    /// The first pack of the newest block and its last, which comes before the first once all are through.
    std::pair<int, int> newest_block() const;

    const key_catalogue* keys_;
    const remote_values* remote_;
    bool mixed_ = false;
    pack_info blank_;
    std::string key_;  ///< of its entry
    std::vector<pack_info> packs_;
    bool rtl_ = false;
    int pack_number_for_start_ = 0;
};

}  // namespace we

/*
 * Collects the texts and pictures that existing levels offer and builds from them the parts that a
 * new level offers around its equation. The harvests fill the pools and the removal of long texts
 * thins them. Building the offer only reads them, and it joins all pools into one supply, so the
 * division into pools does not limit what can be drawn.
 */
#include "tools/makers/distractor_pools.h"

#include <algorithm>

#include "base/input_error.h"
#include "base/text.h"

namespace we {
namespace {

constexpr int levels_per_pool = 20;
constexpr int longest_short_text = 3;
constexpr int most_removals_per_pool = 500;
/// Far more than any screen shows: such an amount is a slip of the hand.
constexpr int absurd_amount = 1000;

using part_list = std::vector<level_part>;

/// Tops the parts up from the pool. The checker turns down a part offered twice, so none is while the pool has another.
void top_up(part_list& parts, int amount, const part_list& pool, std::string_view amount_name, random_source& random) {
    // An amount equal to the equation's own parts is allowed and adds nothing. The signed size
    // lets a negative amount be refused too.
    if (amount < std::ssize(parts) || amount >= absurd_amount) {
        throw input_error(fmt::format("{} is {} and the equation needs {}", amount_name, amount, parts.size()));
    }
    auto unused = pool;
    // Removes every copy of the part: with A, A and B in the pool and A in the equation, only B is
    // left to draw.
    for (const auto& part : parts) std::erase(unused, part);
    while (std::ssize(parts) < amount) {
        // Tested inside the loop, so empty pools do no harm when nothing has to be added.
        if (pool.empty())
            throw input_error(fmt::format("{} calls for distractors and their pools are empty", amount_name));
        // Repeats begin only when the unused parts run out: three parts from a pool of A and B
        // give both of them, then one of the two again.
        parts.push_back(unused.empty() ? random.pick(pool) : random.pick(unused));
        std::erase(unused, parts.back());
    }
}

}  // namespace

void distractor_pools::harvest_texts(const std::vector<listed_level>& sources) {
    auto& pools = word_Parts_for_use_in_levels;
    for (auto& pool : pools) {
        // Pools marked as alphabet keep their texts; the others are emptied but stay in place.
        if (!pool.alphabet) pool.word_parts_for_use_in_levels__.clear();
    }
    for (const auto& source : sources) {
        // Indices 0, 20 and 40 each open a pool at the back, and texts go to the newest one, so
        // the sources have to come in index order.
        if (source.index % levels_per_pool == 0) pools.emplace_back();
        for (const auto& part : source.level->parts_for_word_equaition) {
            if (!part.image) pools.back().word_parts_for_use_in_levels__.push_back(part.word_part);
        }
    }
}

void distractor_pools::harvest_pictures(const std::vector<listed_level>& sources) {
    auto& pools = image_Parts_for_use_in_levels;
    for (auto& pool : pools) pool.entries.clear();
    for (const auto& source : sources) {
        if (source.index % levels_per_pool == 0) pools.emplace_back();
        for (const auto& part : source.level->parts_for_word_equaition) {
            // Here the pool is chosen by position instead: index 45 goes to pool 45 / 20 = 2.
            if (part.image) pools[source.index / levels_per_pool].entries.push_back(part.image);
        }
    }
}

void distractor_pools::remove_long_texts() {
    for (auto& pool : word_Parts_for_use_in_levels) {
        std::vector<std::string> kept;
        int removed = 0;
        for (const auto& text : pool.word_parts_for_use_in_levels__) {
            // Length is counted in code points, not bytes, so letters outside ASCII are not taken
            // for several. Once 500 are removed from a pool, the long texts after them are kept.
            if (removed < most_removals_per_pool && code_point_count(text) > longest_short_text) {
                ++removed;
            } else {
                kept.push_back(text);
            }
        }
        pool.word_parts_for_use_in_levels__ = kept;
    }
}

std::vector<level_part> distractor_pools::parts_to_offer(const pro_level_base_info& info, random_source& random) const {
    part_list spare_pictures;
    for (const auto& pool : image_Parts_for_use_in_levels) {
        for (const auto& image : pool.entries) {
            if (image) spare_pictures.push_back({.image = image});
        }
    }
    part_list spare_texts;
    for (const auto& pool : word_Parts_for_use_in_levels) {
        for (const auto& text : pool.word_parts_for_use_in_levels__) {
            if (!text.empty()) spare_texts.push_back({.word_part = to_upper(text)});
        }
    }

    part_list offered;
    part_list texts;
    // Only the first equation counts, and there must be one. Its texts are put in upper case like
    // those of the pools; otherwise "cat" in the equation would not rule out "CAT" as a
    // distractor.
    for (const auto& part : info.pro_Level_equations_.front().correct_word_equation) {
        if (part.image) {
            offered.push_back({.image = part.image});
        } else {
            texts.push_back({.word_part = to_upper(part.word_part)});
        }
    }
    // Pictures and texts are topped up separately, each to its own amount, so a lack of one is not
    // made up with the other.
    top_up(offered, info.images_amount, spare_pictures, "images_amount", random);
    top_up(texts, info.word_parts_amount, spare_texts, "word_parts_amount", random);
    offered.insert(offered.end(), texts.begin(), texts.end());
    return offered;
}

}  // namespace we

/*
 * Keeps painted sprites in a list ordered by last use, with a hash index of iterators into it. A
 * successful find moves its entry to the front, so trimming can start at the back. Adding or
 * removing an entry must change the list, the index and `bytes_` together.
 */
#include "platform/raster/sprite_cache.h"

#include <algorithm>
#include <glm/common.hpp>
#include <unordered_set>
#include <utility>

#include "base/log.h"

namespace we {
namespace {

std::size_t bytes_of(const sprite& painted) {
    constexpr std::size_t bookkeeping = 512;
    return painted.image.pixels.size() * sizeof(pixel) + bookkeeping;
}

// Boxes that share a fill collide here, and the comparison of whole keys tells them apart.
std::size_t hash_of(const box& shape) {
    return to_pixel(shape.fill);
}

std::size_t hash_of(const image& shown) {
    return std::hash<std::string>{}(shown.source.name());
}

std::size_t hash_of(const label& shown) {
    return std::hash<std::string>{}(shown.text);
}

}  // namespace

ivec2 pixel_size(const sprite_key& key) {
    // The 0.01 absorbs small excesses: 10.005 pixels give 10, not 11, while 10.2 still gives 11.
    return glm::max(glm::ceil(key.size * key.density - 0.01f), 1.0f);
}

std::size_t sprite_cache::key_hash::operator()(const sprite_key& key) const {
    std::size_t hash = std::visit([](const auto& paint) { return hash_of(paint); }, key.paint);
    for (const float measure : {key.size.x, key.size.y, key.density}) hash = hash * 31 + std::hash<float>{}(measure);
    return hash;
}

std::shared_ptr<const sprite> sprite_cache::find(const sprite_key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    // Splicing moves the entry without invalidating iterators, so the index stays right.
    newest_first_.splice(newest_first_.begin(), newest_first_, found->second);
    return found->second->painted;
}

std::shared_ptr<const sprite> sprite_cache::add(const sprite_key& key, sprite painted) {
    if (const auto held = index_.find(key); held != index_.end()) {
        if (!std::exchange(reported_twice_, true)) log_fault("a sprite is painted twice for the same key");
        return held->second->painted;
    }
    // Counted before the move below, which takes the pixels away.
    bytes_ += bytes_of(painted);
    newest_first_.push_front({key, std::make_shared<const sprite>(std::move(painted))});
    index_.emplace(key, newest_first_.begin());
    return newest_first_.front().painted;
}

std::pair<std::shared_ptr<const sprite>, float> sprite_cache::find_at_any_density(const sprite_key& key) {
    // The index hashes the density too, so this has to walk the list.
    const auto found = std::ranges::find_if(
        newest_first_, [&](const entry& held) { return held.key.paint == key.paint && held.key.size == key.size; });
    if (found == newest_first_.end()) return {nullptr, 0};
    newest_first_.splice(newest_first_.begin(), newest_first_, found);
    return {found->painted, found->key.density};
}

void sprite_cache::trim(std::size_t most_bytes, const std::vector<sprite_key>& on_show) {
    const std::unordered_set<sprite_key, key_hash> kept(on_show.begin(), on_show.end());
    // Erasing yields the entry behind, so the next step back reaches the one before it. If the
    // sprites on show exceed the limit by themselves, the cache stays above it.
    for (auto oldest = newest_first_.end(); bytes_ > most_bytes && oldest != newest_first_.begin();) {
        --oldest;
        if (kept.contains(oldest->key)) continue;
        bytes_ -= bytes_of(*oldest->painted);
        index_.erase(oldest->key);
        oldest = newest_first_.erase(oldest);
    }
}

}  // namespace we

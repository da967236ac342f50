#pragma once

#include <list>
#include <unordered_map>

#include "engine/draw_list.h"
#include "platform/raster/sprite.h"

namespace we {

/// Everything that decides a sprite's pixels.
struct sprite_key {
    decltype(draw_item::paint) paint;
    vec2 size{0};       ///< in units
    float density = 1;  ///< pixels to a unit

    bool operator==(const sprite_key&) const = default;
};

/// Its size in pixels, rounded up so that objects that touch leave no gap.
ivec2 pixel_size(const sprite_key& key);

/// The sprites drawn lately.
class sprite_cache {
public:
    /// Null when it is not held. It counts as a use.
    std::shared_ptr<const sprite> find(const sprite_key& key);
    bool holds(const sprite_key& key) const { return index_.contains(key); }
    /// A key that it holds already is a fault of the caller's bookkeeping: reported once, and the sprite held is
    /// kept and returned, so that the game goes on.
    std::shared_ptr<const sprite> add(const sprite_key& key, sprite painted);
    /// The newest that differs from the key in density alone, and its density; null when there is none. Like `find`,
    /// it counts as a use.
    std::pair<std::shared_ptr<const sprite>, float> find_at_any_density(const sprite_key& key);
    std::size_t bytes() const { return bytes_; }
    /// Forgets the sprites unused for longest until the rest fit, passing over those on show.
    void trim(std::size_t most_bytes, const std::vector<sprite_key>& on_show);

private:
    struct entry {
        sprite_key key;
        std::shared_ptr<const sprite> painted;
    };
    struct key_hash {
        std::size_t operator()(const sprite_key& key) const;
    };

    std::list<entry> newest_first_;
    std::unordered_map<sprite_key, std::list<entry>::iterator, key_hash> index_;
    std::size_t bytes_ = 0;
    bool reported_twice_ = false;
};

}  // namespace we

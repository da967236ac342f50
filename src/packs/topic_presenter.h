#pragma once

#include "packs/pack_presenter.h"

namespace we {

struct topic_look {
    bool offers_bonus_levels;
};

constexpr topic_look look_of_topics{true};
constexpr topic_look look_of_tile_packs{false};

/// Topic and tile packs, which have a picture of their own. `one_picture` holds an "Image", and for tile packs "tiles".
class topic_presenter : public pack_presenter {
public:
    topic_presenter(game_services& services, topic_look look, pack_preview_objects objects)
        : services_(services), look_(look), objects_(std::move(objects)) {}

    void show_progress(const pack_catalogue& packs) const override;
    void fill_item(node item, const pack_catalogue& packs, int number, bool reached) const override;
    void show_pack(const pack_catalogue& packs, int number) const override;
    void show_prompt(const pack_catalogue& packs) const override;

private:
    bool bonus_is_waiting(const pack_info& completed_pack) const;

    game_services& services_;
    topic_look look_;
    pack_preview_objects objects_;
};

}  // namespace we

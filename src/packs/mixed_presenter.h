#pragma once

#include <memory>

#include "content/level.h"
#include "packs/pack_presenter.h"

namespace we {

struct mixed_preview_objects {
    node title_subject_2;  ///< the invitation to choose, while no pack is selected
    node sample_square, sample_sign;
    /// Of the items of kinds that have no picture of their own.
    picture pic_eq_icon, tile_puzzle_icon, a_word_icon;
};

/// Mixed packs, which show something of the level that the player has reached. `one_picture` holds a panel for each
/// way of doing that: "picture", "pro" with "equation", "master", "a clue" and "clue".
class mixed_presenter : public pack_presenter {
public:
    mixed_presenter(game_services& services, pack_preview_objects objects, mixed_preview_objects mixed)
        : services_(services), objects_(std::move(objects)), mixed_(std::move(mixed)) {}

    void show_progress(const pack_catalogue& packs) const override;
    void fill_item(node item, const pack_catalogue& packs, int number, bool reached) const override;
    void show_pack(const pack_catalogue& packs, int number) const override;
    void show_prompt(const pack_catalogue& packs) const override;

private:
    /// Throws input_error if it is missing.
    std::shared_ptr<const level_> current_level(const pack_catalogue& packs, int number) const;
    void fill_art(node art, const pack_catalogue& packs, int number) const;
    void show_level(pack_kind kind, const level_& level) const;
    void make_equation_signs_and_squares(node equation, const level_& level) const;

    game_services& services_;
    pack_preview_objects objects_;
    mixed_preview_objects mixed_;
};

}  // namespace we

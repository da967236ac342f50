#pragma once

#include "engine/node.h"
#include "packs/pack_catalogue.h"

namespace we {

/// The objects above a pack list that tell of the selected pack, and its counters.
struct pack_preview_objects {
    node one_picture;
    node title_subject, title_pack_details, pack_details, middle_text;
    node play, go_to_bonus_button;
    node completed_packs, open_packs, play_more;
};

/// The pictures and words in which one catalogue's packs differ from another's. It is called after whatever all pack
/// lists show alike has been set.
class pack_presenter {
public:
    virtual ~pack_presenter() = default;

    /// Reports the score and fills the counters, each time the list is shown.
    virtual void show_progress(const pack_catalogue& packs) const = 0;
    /// A pack that is not `reached` lies beyond the pack frontier.
    virtual void fill_item(node item, const pack_catalogue& packs, int number, bool reached) const = 0;
    virtual void show_pack(const pack_catalogue& packs, int number) const = 0;
    /// In place of a pack, while none is selected.
    virtual void show_prompt(const pack_catalogue& packs) const = 0;
};

struct game_services;

/// How far the player is in a pack, and its rewards, which go by `rewarded_levels`.
std::string details_text(const game_services& services, bool unlocked, int level, int levels_count,
                         int rewarded_levels);
/// Gives the "Image" of each child the next picture, and hides those left over.
void show_pictures(node slots, const std::vector<picture>& pictures);

}  // namespace we

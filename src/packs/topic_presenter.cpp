/*
 * Presents topic and tile packs in the list and in the preview, drawing on the catalogue it is
 * handed at each call. A pack is treated as locked, open or completed, and a completed one may
 * still have a bonus level waiting. The look decides whether bonus levels exist at all. Showing
 * the progress also reports the score to the leaderboards and stores the number of completed
 * packs.
 */
#include "packs/topic_presenter.h"

#include "packs/pack_texts.h"
#include "services/game_services.h"
#include "widgets/display_texts.h"

namespace we {

void topic_presenter::show_progress(const pack_catalogue& packs) const {
    services_.leaderboards.add_score_of_topics_and_tiles(services_.context.lists);
    const int completed = packs.completed_packs_count();
    services_.keys.completed_topics().set(completed);

    const auto show_counter = [&](node counter, const char* caption, int count) {
        // Both counters disappear when the remote values give access to only some levels, but the
        // score and the stored count above are still updated.
        counter.set_visible(!services_.remote.some_levels_have_access);
        counter.set_text(
            services_.language.caption(caption, {services_.language.progress(count, packs.all_packs_count())}));
    };
    show_counter(objects_.completed_packs, "COMPLETED: {0}", completed);
    show_counter(objects_.open_packs, "OPEN TOPICS: {0}", packs.open_packs_count());
}

void topic_presenter::fill_item(node item, const pack_catalogue& packs, int number, bool reached) const {
    const auto& pack = packs.get_pack_info(number);
    // All three must hold: a pack whose levels are done shows no check mark while it is locked or
    // not yet reached. The check mark takes the place of the picture.
    const bool completed = reached && packs.is_unlocked(number) && packs.is_completed(number);
    item.child("art/Image").set_picture(pack.pack_image).set_visible(!completed);
    item.child("check").set_visible(completed);
    item.child("selected/play mark").set_visible(packs.is_unlocked(number));
    item.child("bonus").set_visible(completed && bonus_is_waiting(pack));
    item.child("progress")
        .set_text(services_.language.caption(
            "{0} LvL", {services_.language.progress(packs.completed_levels(number), pack.levels_count)}));
}

void topic_presenter::show_pack(const pack_catalogue& packs, int number) const {
    const auto& language = services_.language;
    const auto& pack = packs.get_pack_info(number);
    const bool unlocked = packs.is_unlocked(number);
    const bool completed = unlocked && packs.is_completed(number);
    // Builds on `completed`, which in turn requires an unlocked pack, so a locked pack never
    // offers its bonus.
    const bool bonus = completed && bonus_is_waiting(pack);

    objects_.one_picture.child("Image").set_picture(pack.pack_image);
    // Only the tile packs show their picture in tiles.
    show_pictures(objects_.one_picture.find_child("tiles"), pack.pack_image_parts);
    const std::string name = title_of(pack.pack_name);
    objects_.title_subject.set_text(completed  ? language.caption("{0} (COMPLETED)", {name})
                                    : unlocked ? name
                                               : language.caption("{0} (LOCK)", {name}));
    objects_.pack_details.set_visible(!completed)
        .set_text(
            details_text(services_, unlocked, packs.completed_levels(number), pack.levels_count, pack.levels_count));
    // Exactly one of the next three parts is visible: play for a locked pack, the bonus button for
    // a completed pack with a bonus waiting, and the middle text for other unlocked packs.
    objects_.play.set_visible(!unlocked);
    objects_.go_to_bonus_button.set_visible(bonus);
    objects_.middle_text.set_visible(unlocked && !bonus).set_text(language.text().tap_again_to_unlock);
}

void topic_presenter::show_prompt(const pack_catalogue& packs) const {
    // The prompt asks for an unlock only when the catalogue has no open pack left to finish.
    const bool nothing_to_play = packs.there_is_not_open_and_not_completed_pack();
    objects_.title_subject.set_text(
        services_.language.caption(nothing_to_play ? "Select a topic to unlock!" : "Select a topic for play!"));
}

// Doesn't check completion itself, so callers must do that first. The look is tested before the
// key, so tile packs never consult a bonus reward. Once the reward is stored, the bonus is no
// longer offered.
bool topic_presenter::bonus_is_waiting(const pack_info& completed_pack) const {
    return look_.offers_bonus_levels && !services_.keys.bonus_reward(completed_pack.bonus_number).get();
}

}  // namespace we

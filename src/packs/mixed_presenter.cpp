/*
 * Draws a list of packs whose kinds of game differ: the small art and progress of each item, and
 * the large panel and texts for one chosen pack. Both views pick their drawing by the pack's kind,
 * and where that needs level content they get it from current_level, so they show the level the
 * pack has reached. The panel side hides all its panels before showing those of the kind, and the
 * titles for a chosen pack and for the prompt replace each other.
 */
#include "packs/mixed_presenter.h"

#include "packs/pack_texts.h"
#include "services/game_services.h"
#include "widgets/display_texts.h"
#include "widgets/part_tile.h"

namespace we {
namespace {

/// In the order of `pack_kind`.
constexpr const char* kind_titles[] = {"MAKE AN AMAZING EQUATION",      "MAKE RELATED WORDS OF ICON",
                                       "MAKE RELATED WORDS OF PHOTO",   "MAKE WORDS OF ICONS",
                                       "MAKE RELATED WORDS OF CARTOON", "A CLUE",
                                       "MAKE A WORD TOTAL WITH BLOCKS", "TILE PUZZLE"};

// Parts without an image are skipped, so the result can be shorter than the list of parts, but it
// keeps their order.
std::vector<picture> offered_pictures(const level_& level) {
    std::vector<picture> pictures;
    for (const auto& part : level.parts_for_word_equaition) {
        if (part.image) pictures.push_back(part.image);
    }
    return pictures;
}

// Parts fill the slots in order: with 3 parts and 5 slots the last two slots are hidden. Parts
// beyond the last slot are not shown.
void show_offered_parts(node slots, const level_& level) {
    auto next = level.parts_for_word_equaition.begin();
    for (const node& slot : slots.children()) {
        slot.set_visible(next != level.parts_for_word_equaition.end());
        // Tests the visibility set just above, so the iterator is not read once the parts have run
        // out.
        if (slot.visible()) show_part(slot, *next++, level.rtl);
    }
}

// Labels left over are blanked, not hidden, which also wipes the text of a pack shown there
// before.
void show_clues(node labels, const std::vector<std::string>& clues) {
    auto next = clues.begin();
    for (const node& label : labels.children()) label.set_text(next == clues.end() ? "" : shortened_clue(*next++));
}

}  // namespace

void mixed_presenter::show_progress(const pack_catalogue& packs) const {
    services_.leaderboards.add_score_to_leaderboard_completed_levels__(packs.completed_levels_count(),
                                                                       services_.context.type_of_game);
}

void mixed_presenter::fill_item(node item, const pack_catalogue& packs, int number, bool /*reached*/) const {
    item.child("progress")
        .set_text(
            services_.language.progress(packs.current_level_number(number), packs.get_pack_info(number).levels_count));
    // The progress text is set for any item, but the art only once all packs are unlocked.
    if (services_.context.all_packs_unlocked) fill_art(item.child("art"), packs, number);
}

// No case hides what another one shows, so an item is expected to keep its kind. The three picture
// clue kinds show the current level's own image, while the equation, tile and word kinds use a
// fixed icon and load no level.
void mixed_presenter::fill_art(node art, const pack_catalogue& packs, int number) const {
    const auto& pack = packs.get_pack_info(number);
    const node image = art.child("Image");
    switch (pack.kind) {
    case pack_kind::a_clue_icon:
    case pack_kind::a_clue_photo:
    case pack_kind::a_clue_cartoon:
        image.set_picture(current_level(packs, number)->main_image);
        break;
    case pack_kind::pic_eq:
        image.set_picture(mixed_.pic_eq_icon);
        break;
    case pack_kind::tile_puzz:
        image.set_picture(mixed_.tile_puzzle_icon);
        break;
    case pack_kind::a_word:
        image.set_picture(mixed_.a_word_icon);
        break;
    case pack_kind::no_topic_icons:
        // The level pointer is a temporary that lasts until the end of this statement, which is
        // enough because offered_pictures returns its own vector.
        show_pictures(art.child("4 icons packs").show().set_layout_right_to_left(packs.rtl()),
                      offered_pictures(*current_level(packs, number)));
        break;
    case pack_kind::a_clue:
        // Clues and check mark exclude each other: the clues show until the pack is completed,
        // then the check, which hangs under the art's parent, takes their place.
        show_clues(art.child("3 clues").set_visible(!packs.is_completed(number)), pack.clues);
        art.parent().child("check").set_visible(packs.is_completed(number));
        break;
    }
}

void mixed_presenter::show_pack(const pack_catalogue& packs, int number) const {
    const auto& pack = packs.get_pack_info(number);
    services_.context.type_of_game_ = kind_text(pack.kind);
    show_level(pack.kind, *current_level(packs, number));
    mixed_.title_subject_2.hide();
    // A right-to-left pack is titled by its own name, any other by its kind. The kind's number is
    // the index, so value 5 gives "A CLUE"; a new kind needs a title at its own position, as
    // nothing checks the range.
    objects_.title_subject.show().set_text(
        packs.rtl() ? title_of(pack.pack_name) : services_.language.caption(kind_titles[static_cast<int>(pack.kind)]));
    objects_.pack_details.set_text(details_text(services_, packs.is_unlocked(number),
                                                packs.current_level_number(number), pack.levels_count,
                                                levels_of_a_mixed_pack));
}

// Reverses the title swap of show_pack, so only one of the two titles is visible.
void mixed_presenter::show_prompt(const pack_catalogue& /*packs*/) const {
    objects_.title_subject.hide();
    mixed_.title_subject_2.show().set_text(services_.language.caption("SELECT A GAME MODE..."));
}

// The level is found by a name built from language, game type, kind and level number, so all four
// must match the stored asset. The shared pointer keeps the level alive while the caller draws it.
std::shared_ptr<const level_> mixed_presenter::current_level(const pack_catalogue& packs, int number) const {
    const int level = packs.current_level_number(number);
    const auto& all = services_.catalogues;
    return services_.levels.listed(
        level_asset_name(services_.language.language(), services_.context.game_type,
                         kind_text(packs.get_pack_info(number).kind), level),
        {catalogue_file(all, all.mixed), fmt::format("{}, level {}", packs.place_of(number), level)});
}

void mixed_presenter::show_level(pack_kind kind, const level_& level) const {
    // Clears the panels of the last pack, since the kinds use different ones and some use two.
    for (const node& each : objects_.one_picture.children()) each.hide();
    // Looking a panel up also shows it, which is why the a_clue case below needs no more than the
    // call.
    const auto panel = [this](const char* name) { return objects_.one_picture.child(name).show(); };
    switch (kind) {
    case pack_kind::a_clue_icon:
    case pack_kind::a_clue_photo:
    case pack_kind::a_clue_cartoon:
        panel("picture").child("Image").set_picture(level.main_image);
        break;
    case pack_kind::pic_eq:
    case pack_kind::a_word:
        make_equation_signs_and_squares(panel("equation"), level);
        show_offered_parts(panel("pro"), level);
        break;
    case pack_kind::tile_puzz:
        show_pictures(panel("master"), offered_pictures(level));
        break;
    case pack_kind::no_topic_icons:
        show_pictures(panel("a clue"), offered_pictures(level));
        break;
    case pack_kind::a_clue:
        panel("clue");
        break;
    }
}

void mixed_presenter::make_equation_signs_and_squares(node equation, const level_& level) const {
    // Done before the early return, so a level without equations leaves an empty row and not the
    // previous one.
    equation.destroy_children();
    if (level.correct_word_equations.empty()) return;
    // Only the first equation sets the number of squares.
    const auto squares = static_cast<int>(level.correct_word_equations.front().correct_word_equation.size());
    auto signs = level.pro_level_base_info_.signs;
    // Resized on a copy, leaving the level untouched, so that there is one sign entry for each
    // square: 4 signs for 5 squares gain a default fifth, and surplus ones are cut.
    signs.resize(squares);
    build_row(equation, mixed_.sample_square, mixed_.sample_sign,
              equation_row(squares, equation.size().x, equation.size().y), signs,
              lettering_of(services_.language, level.rtl));
}

}  // namespace we

/*
 * Lays out the screen of the picture word game: heading and clue, answer bar, panel of word parts,
 * and hint buttons. The helpers fill one picture_word_objects by reference, and the finished set
 * is moved into a game_controller. That step has to come last, as the controller gets whatever
 * nodes are set by then.
 */
#include "games/single/picture_word/game_controller.h"
#include "scene/builders.h"
#include "scene/reading_direction.h"
#include "scene/single/single_games.h"
#include "services/game_services.h"

namespace we {
namespace {

void add_heading(node game, picture_word_objects& objects) {
    objects.level_text = add_label(game, "level_text", {{0, style::title_y}, {900, 90}}, style::heading);
    objects.subject_text =
        add_label(game, "subject_text", {{0, style::subtitle_y}, {1000, 60}}, style::detail, style::soft_ink);

    // The single picture, the group for six and the clue card take up the same area of the screen.
    // They are created visible, so choosing between them is left to the code that gets the
    // objects.
    objects.one_picture = add_tile(game, "one_picture", {{0, 590}, {540, 552}});
    objects.six_picture = add_group(game, "six_picture", {{0, 510}, {1030, 610}});
    const node card = add_box(game, "clue_card", {{0, 590}, {900, 460}}, style::card);
    add_icon(card, "icon", {0, 130}, 110, icon::lightbulb, style::orange);
    objects.clue_text = add_label(card, "clue_text", {{0, -56}, {800, 240}}, 110, style::violet);
    objects.how_many_words_for_solve = add_group(game, "how_many_words_for_solve", {.at = {0, 240}});
}

/// The picture being named, its answer and the button that confirms it, in reading order.
void add_answer(game_language& language, node game, picture_word_objects& objects) {
    const node answer = add_box(game, "answer", {{0, 70}, {1030, 180}}, style::sheet);
    objects.answer_text = add_label(answer, "answer_text", {.size = {660, 130}}, style::heading);
    objects.active_image = add_tile(answer, "active_image", {{-420, 0}, {136, 142}});
    // Hidden at first, yet still mirrored below with the picture. The two stand at 420 and -420
    // and so trade places, while the answer between them stays in the middle.
    objects.confirm_button = add_icon_button(answer, "confirm_button", {420, 0}, icon::check).hide();
    mirror_places(language, {objects.active_image, objects.confirm_button});
}

void add_parts(node game, picture_word_objects& objects) {
    const node panel = add_box(game, "parts_panel", {{0, -483}, {1089, 844}}, style::sheet);
    // These three groups have the same parent and the same frame, so a position in one means the
    // same spot in the others.
    objects.words_parts_ = add_group(panel, "words_parts_", {});
    objects.word_parts_animator = add_group(panel, "word_parts_animator", {});
    objects.word_parts_animator_tutorial = add_group(panel, "word_parts_animator_tutorial", {});
    // A child of the game, not of the panel, and placed a full canvas width to the right.
    objects.fake_word_parts_ = add_group(game, "fake_word_parts_", {.at = {canvas_size.x, 0}});
}

void add_hints(game_language& language, node game, picture_word_objects& objects) {
    // At 185 to either side of the middle, a width of 340 leaves 30 between the two buttons.
    const vec2 size{340, 216};
    objects.hint_button =
        add_stacked_button(game, "hint_button", {{-185, style::hint_bar_y}, size}, style::orange, icon::lightbulb);
    language.bind(objects.hint_button.child("Text"), "HINT");

    const node video =
        add_stacked_button(game, "hint_with_video_button", {{185, style::hint_bar_y}, size}, style::teal, icon::video);
    // The caption hangs from the icon, and so moves up with it to make room for the time.
    const node symbol = video.child("icon");
    // Copied before the original is renamed and moved below. The copy is the one bound to the
    // language; the original becomes the label for the time and stays unbound.
    const node caption = video.child("Text").copy_to(symbol).set_anchored_position({0, -84});
    language.bind(caption, "FREE HINT");
    video.child("Text").set_name("Time").set_anchored_position({0, -68});
    // Two groups without content that mark heights for the icon. With the icon at 62 its caption
    // stands at -22, clear of the time at -68; at 39 the caption stands at -45.
    add_group(video, "icon up", {.at = {0, 62}});
    add_group(video, "icon middle", {.at = {0, 39}});
    objects.hint_with_video_button = video;
    mirror_places(language, {objects.hint_button, video});
}

}  // namespace

void build_picture_word_game(game_services& services, scene_parts& parts, node game) {
    // The samples are hidden nodes, and the colours beside them are plain values that travel to
    // the controller in the same set.
    picture_word_objects objects{
        .sample_part = add_tile(game, "sample_part", {.size = vec2{188}}).hide(),
        .sample_frame = add_tile(game, "sample_frame", {}).hide(),
        .sample_dot = add_box(game, "sample_dot", {.size = vec2{52}}, {.radius = 26}).hide(),
        .color_of_not_answered_image = style::white,
        .color_of_answerd_image = style::b_c,
        .color_of_hinted_image = style::a_c,
        .solved_words = style::green,
        .not_solved_words = style::ink.with_alpha(0.2f),
    };
    add_heading(game, objects);
    add_answer(services.language, game, objects);
    add_parts(game, objects);
    add_hints(services.language, game, objects);
    parts.make<game_controller>(services, game, std::move(objects));
}

}  // namespace we

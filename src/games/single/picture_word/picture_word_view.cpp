/*
 * Draws one picture-word level from copies of sample nodes, and keeps them in step with a puzzle
 * that it reads but does not change. open() has to come first: it builds a button per part and a
 * frame and a dot per word, so the puzzle's indices also serve for the lists of buttons and
 * images. After a change in the puzzle, refresh() recolours those nodes, and one of the show_
 * methods sets the answer line and the active picture.
 */
#include "games/single/picture_word/picture_word_view.h"

#include <algorithm>

#include "base/text.h"
#include "engine/component.h"
#include "games/common/animations.h"
#include "games/common/hint_bar.h"
#include "games/single/picture_word/video_countdown.h"
#include "platform/rtl_text.h"
#include "services/game_language.h"
#include "widgets/display_texts.h"
#include "widgets/part_tile.h"

namespace we {
namespace {

constexpr float panel_height = 790;
constexpr float gap = 20;
constexpr color white{1, 1, 1, 1};
constexpr color blue = rgb(0x4F6BED);
constexpr float used_opacity = 0.5f;
constexpr const char* dash = "<color=red>-</color>";
constexpr const char* farsi_stretch = "\u0640";

int lines_for(int items, int per_line) {
    return (items + per_line - 1) / per_line;
}

/// Replaces the container's children by named copies of the sample, in centred lines from the top.
std::vector<node> fill_lines(node container, node sample, const std::string& name, int count, int per_line, vec2 size,
                             bool rtl) {
    container.destroy_children();
    const vec2 pitch = (size + gap) * mirroring(rtl);
    std::vector<node> copies;
    for (int index = 0; index < count; ++index) {
        const int line = index / per_line;
        const int in_line = std::min(per_line, count - line * per_line);
        // Counted in half pitches around 0, which centres a short line in whole numbers. With 7
        // copies at 5 per line the second line holds 2: their x is -1 and 1, while y is 1 for the
        // first line and -1 for the second.
        const vec2 half_steps{2 * (index % per_line) - (in_line - 1), lines_for(count, per_line) - 1 - 2 * line};
        copies.push_back(sample.copy_to(container).set_name(fill_in("{0} {1}", {name, index})).show());
        copies.back().set_size(size).set_anchored_position(half_steps * pitch / 2.f);
    }
    return copies;
}

void paint_selected(node part) {
    box look = part.box_look();
    look.fill = blue;
    look.edge_color = blue.darkened(0.7f);
    part.set_box(look).set_opacity(1).child("Text").set_text_color(white);
}

// Combining marks at the end are skipped, since the letter under them decides the joining. A part
// with nothing but marks counts as not joining.
bool ends_joining(std::string_view part) {
    const auto letters = to_code_points(part);
    const auto last = std::find_if_not(letters.rbegin(), letters.rend(), is_combining_mark);
    return last != letters.rend() && joins_next(*last);
}

/// Farsi parts as a hand lays them: a part that ends in a letter that joins the next one ends in the stretch that
/// would join it, and one that ends in ا, د, ر or the like ends as it is.
std::string farsi_line(const std::vector<std::string>& answer_parts, bool more_to_come) {
    std::string line;
    for (std::size_t part = 0; part < answer_parts.size(); ++part) {
        line += answer_parts[part];
        const bool open = more_to_come || part + 1 < answer_parts.size();
        if (open && ends_joining(answer_parts[part])) line += farsi_stretch;
    }
    // Reordering for display comes last because each stretch has to be added in reading order,
    // right after the letter that it extends.
    return to_display_order(line);
}

/// A whole answer, waiting to be confirmed: its parts still apart, with nothing more to come.
std::string whole_answer_line(const std::vector<std::string>& answer_parts, bool rtl) {
    return rtl ? farsi_line(answer_parts, false) : join(answer_parts, dash);
}

}  // namespace

// Each line takes a button's height plus one gap, and together they fill the panel: 2 lines give
// 790 / 2 - 20 = 375. `parts` must be above 0, which build_parts() checks, or this divides by zero
// lines.
float part_button_height(int parts) {
    return panel_height / static_cast<float>(lines_for(parts, parts_per_row)) - gap;
}

std::string answer_line(const std::vector<std::string>& answer_parts, bool rtl) {
    if (rtl) return farsi_line(answer_parts, true);
    std::string line;
    for (const auto& part : answer_parts) line += part + dash;
    return line;
}

// `puzzle` and `language` are kept by reference and must outlive the view. The pointer is made
// from the member `objects_`, which is declared before it, because the parameter has been moved
// from by then.
picture_word_view::picture_word_view(node game, picture_word_objects objects, const word_puzzle& puzzle,
                                     const game_language& language)
    : objects_(std::move(objects)),
      puzzle_(puzzle),
      language_(language),
      pointer_(objects_.word_parts_animator_tutorial),
      routines_(game) {}

// The order counts: `rtl_` is set before the builders that lay out by it, and refresh() indexes
// the buttons and frames that they make. The answer's scale goes back to 1 because
// show_solved_word() swells that label.
void picture_word_view::open(const level_& level, std::string_view game_type, int level_number) {
    rtl_ = level.rtl;
    pointer_.clear();
    objects_.word_parts_animator.destroy_children();
    objects_.answer_text.set_font(language_.text().font_of_answer_text).set_scale(1);
    show_heading(level, game_type, level_number);
    build_parts();
    build_pictures();
    refresh();
    show_answer();
    first_animation();
}

void picture_word_view::show_heading(const level_& level, std::string_view game_type, int level_number) const {
    const auto& text = language_.text();
    const font title_font = text.font_of_subject_of_level_and_level_number;
    const std::string subject = to_display_order(on_one_line(level.subject));
    objects_.level_text.set_font(title_font)
        .set_text(numbered(text.word_for_level, language_.number(level_number), rtl_));
    objects_.subject_text.set_font(title_font).set_text(subject).set_visible(game_type == "six");
    objects_.six_picture.set_visible(game_type == "six");
    objects_.how_many_words_for_solve.set_visible(game_type != "six");
    objects_.one_picture.set_visible(game_type == "one").child("Image").set_picture(level.main_image);
    objects_.clue_text.set_font(text.font_of_clue_text).set_text(subject).parent().set_visible(game_type == "clue");
}

void picture_word_view::build_parts() {
    const int count = puzzle_.part_count();
    const vec2 size{objects_.sample_part.size().x, count > 0 ? part_button_height(count) : 0};
    parts_button_ = fill_lines(objects_.words_parts_, objects_.sample_part, "part", count, parts_per_row, size, rtl_);
    const auto& text = language_.text();
    for (int part = 0; part < count; ++part) {
        show_part(parts_button_[part], {.word_part = puzzle_.state().parts_text[part]}, rtl_);
        parts_button_[part]
            .child("Text")
            .set_font(text.font_of_parts_of_words)
            .set_max_text_size(static_cast<float>(text.font_size_of_parts_of_words));
    }
    widen_long_words(parts_button_, parts_per_row, gap);
}

// Frames are built for every game type, even where they stay hidden, because refresh() and
// show_solved_word() index them regardless.
void picture_word_view::build_pictures() {
    const int count = static_cast<int>(puzzle_.words().size());
    // At least 3 to a line, and otherwise enough for two lines: 6 words give 3 a line, 7 give 4
    // and 10 give 5.
    const int per_line = std::max(3, lines_for(count, 2));
    // One gap is added before dividing because n frames have only n - 1 gaps between them. Across
    // a width of 640, 3 frames get (640 + 20) / 3 - 20 = 200 each. The smaller of the two sides
    // then makes the frame square.
    const vec2 room = (objects_.six_picture.size() + gap) / vec2{per_line, 2} - gap;
    images_of_level_.clear();
    for (const node& frame : fill_lines(objects_.six_picture, objects_.sample_frame, "frame", count, per_line,
                                        vec2{std::min(room.x, room.y)}, rtl_)) {
        images_of_level_.push_back(frame.child("Image"));
    }
    // Here the container itself is mirrored, so its dots are laid out with rtl false; mirroring
    // both would cancel out.
    fill_lines(objects_.how_many_words_for_solve.set_scale(mirroring(rtl_)), objects_.sample_dot, "dot", count,
               word_puzzle::most_words, objects_.sample_dot.size(), false);
}

void picture_word_view::first_animation() {
    for (const node& each : {objects_.hint_button, objects_.hint_with_video_button, objects_.answer_text.parent()}) {
        routines_.start(pop_up(each));
    }
    const node panel = objects_.words_parts_.parent();
    panel.set_local_position({objects_.fake_word_parts_.local_position().x, panel.local_position().y});
    tweens_of(panel).move_local_x(panel, 0, 0.4s);
}

void picture_word_view::refresh() const {
    for (int part = 0; part < puzzle_.part_count(); ++part) {
        const node button = parts_button_[part];
        if (puzzle_.is_selected(part)) {
            paint_selected(button);
            continue;
        }
        const bool used = puzzle_.is_used(part);
        // Sets again all that paint_selected() changes, so a button that has been deselected gets
        // the sample's look back.
        button.set_box(objects_.sample_part.box_look()).set_opacity(used ? used_opacity : 1);
        button.child("Text").set_text_color(used ? white : objects_.sample_part.child("Text").label_look().ink);
    }

    const auto dots = objects_.how_many_words_for_solve.children();
    for (int word = 0; word < std::ssize(puzzle_.words()); ++word) {
        const auto& entry = puzzle_.words()[word];
        const bool answered = puzzle_.word_is_answered(word);
        const color open_colour =
            word == puzzle_.word_for_hint() ? objects_.color_of_hinted_image : objects_.color_of_not_answered_image;
        images_of_level_[word].set_picture(answered && entry.image_2 ? entry.image_2 : entry.image);
        images_of_level_[word].parent().set_fill(answered ? objects_.color_of_answerd_image : open_colour);
        // The dots count solved words and do not stand for particular ones: with words 0 and 2
        // solved, dots 0 and 1 are filled.
        dots[word].set_fill(word < puzzle_.solved_count() ? objects_.solved_words : objects_.not_solved_words);
    }
}

void picture_word_view::show_answer() const {
    const auto& parts = puzzle_.answer_parts();
    objects_.answer_text.set_text(parts.empty() ? language_.text().text_for_make_an_answer : answer_line(parts, rtl_));
    objects_.confirm_button.hide();
    show_active_image(puzzle_.word_for_hint());
}

void picture_word_view::show_answer_to_confirm() const {
    // Has to come first, since it hides the confirm button and writes the line with its trailing
    // mark; both are then replaced.
    show_answer();
    objects_.answer_text.set_text(whole_answer_line(puzzle_.answer_parts(), rtl_));
    objects_.confirm_button.show();
}

void picture_word_view::show_solved_word(int word) {
    objects_.answer_text.set_text(to_display_order(puzzle_.words().at(word).word));
    objects_.confirm_button.hide();
    show_active_image(word);
    routines_.start(swell(objects_.answer_text, 1.1f, 0.5s));
    // Lifts the frame over its neighbours while its picture jolts. This changes the order of the
    // container's children but not of `images_of_level_`, which stays in word order.
    images_of_level_[word].parent().bring_to_front();
    routines_.start(jolt(images_of_level_[word], 1.2f, {6, 12}));
}

void picture_word_view::show_active_image(std::optional<int> word) const {
    const picture image = word ? puzzle_.words()[*word].image : picture{};
    objects_.active_image.set_opacity(image ? 1 : 0).child("Image").set_picture(image);
}

// `parts` is taken by value because the routine can go on after the caller's vector is gone. The
// copies are made in reverse but popped in the order given: parts 4, 1, 7 are copied as 7, 1, 4
// and popped as 4, 1, 7.
routine picture_word_view::do_word_parts_animator(std::vector<int> parts) {
    std::vector<node> copies;
    // Last first, so that the one that swells lies over those that wait.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        copies.insert(copies.begin(), parts_button_[*part].copy_to(objects_.word_parts_animator).set_name("spent"));
        paint_selected(copies.front());
    }
    for (const node& copy : copies) {
        co_await swell(copy, 1.5f, 0.25s);
        copy.destroy();
    }
}

bool picture_word_view::pictures_at_rest() const {
    return std::ranges::all_of(images_of_level_, [](node image) { return image.scale().x == 1; });
}

void picture_word_view::point_at(std::optional<int> part) {
    pointer_.point_at(part ? parts_button_.at(*part) : node{}, pointer_magenta, rtl_)
        .child("Text")
        .set_text_color(white);
}

// Full opacity needs both a ready video and no wait. The time shows only for a ready video that
// still rests, whereas the icon's place depends on the wait alone.
void picture_word_view::show_hint_with_video_button_content(bool video_ready, std::optional<long long> wait) const {
    const node button = objects_.hint_with_video_button.set_opacity(video_ready && !wait ? 1 : hint_bar::dimmed);
    button.child("Time")
        .set_visible(video_ready && wait)
        .set_text(wait ? language_.digits(minutes_and_seconds(*wait)) : "");
    button.child("icon").set_local_position(button.child(wait ? "icon up" : "icon middle").local_position());
}

}  // namespace we

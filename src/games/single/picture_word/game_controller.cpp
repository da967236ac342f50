/*
 * Runs a level in which the player taps parts to spell several words, from loading to the reward.
 * Taps and hints change puzzle_, and view_ is then told to redraw, so a change to the puzzle needs
 * a refresh to be seen. Progress is stored when a level opens and after each solved word, not
 * after each tap. A finished puzzle goes through record_win(), which stores the result at once,
 * and then level_finished(), which animates, shows the booked reward and leaves.
 */
#include "games/single/picture_word/game_controller.h"

#include "base/log.h"
#include "games/common/animations.h"
#include "games/common/rate_prompt.h"
#include "games/single/picture_word/video_countdown.h"
#include "services/game_services.h"

namespace we {
namespace {

// Levels 1 to 4 never ask for a rating; from level 5 on, each opening asks with a chance of one
// half until the player has rated.
constexpr int levels_without_rating = 4;
constexpr float rating_chance = 0.5f;
/// Once a word is solved, the tutorial leaves the player to try for this long.
constexpr seconds tutorial_patience = 7s;

}  // namespace

// The tap handlers capture this object's address, so it has to stay in place for as long as the
// buttons can be tapped.
game_controller::game_controller(game_services& services, node object, picture_word_objects objects)
    : component(object),
      services_(services),
      view_(object, std::move(objects), puzzle_, services.language),
      reward_(services) {
    services.context.games.add(*this);
    services.context.games.picture_word = this;
    view_.objects().hint_button.on_tap([this] { show_hint_request(); });
    view_.objects().hint_with_video_button.on_tap([this] { show_hint_with_video_request(); });
    view_.objects().confirm_button.on_tap([this] { do_confirm(); });
}

// Opening and leaving a level.

void game_controller::on_show() {
    const auto& context = services_.context;
    // Cleared before loading, so that a level that fails to load does not leave the previous
    // puzzle behind.
    puzzle_ = {};
    hinted_part_.reset();
    there_is_hint_in_progress_ = false;
    tutorial_time_for_pause_ = 0s;

    const auto level = services_.levels.load(context.level.asset_name);
    if (!level) return start(give_up());
    if (!word_puzzle::is_playable(level->word_image_parts_)) {
        log_error("level \"{}\" cannot be played: it needs 1 to {} words, each with parts, and at most {} parts",
                  context.level.asset_name, word_puzzle::most_words, word_puzzle::most_parts);
        return start(give_up());
    }
    // Has to run before the puzzle is built and the saved state is checked, as both use the
    // level's parts in upper case.
    upper_case_texts(*level, yeh_form::farsi);
    puzzle_ = {level->word_image_parts_, state_to_play(*level)};
    // Stores a freshly drawn state straight away, so that reopening an unfinished level resumes
    // the same parts instead of drawing new ones.
    save();

    view_.open(*level, context.game_type, level_number());
    for (int part = 0; part < puzzle_.part_count(); ++part) {
        view_.parts_button()[part].on_tap([this, part] { part_button_click(part); });
    }
    start_ambient(define_video_hint_statue());
    // A saved puzzle can be complete already, for instance if the program ended between save() and
    // record_win(). It is recorded now, with no last parts to animate.
    if (puzzle_.finished()) {
        record_win();
        return start(level_finished({}));
    }
    start_ambient(show_rate_message());
    if (level_number() == 1) start_ambient(define_tutorial_word_part());
}

int game_controller::level_number() const {
    return services_.context.level.level_number;
}

level_state_keys game_controller::state_keys() const {
    return services_.keys.state_of_picture_word(level_number());
}

// Resumes the saved state unless the level is marked for a new start or the state no longer fits
// the level's words; both cases draw a fresh one.
word_puzzle_state game_controller::state_to_play(const level_& level) {
    const level_state_keys keys = state_keys();
    if (!keys.level_new_start().get()) {
        word_puzzle_state saved{keys.parts_text().get(), keys.parts_enabled().get(), keys.images_status().get()};
        if (saved.fits(level.word_image_parts_)) return saved;
    }
    return word_puzzle_state::fresh(level.word_image_parts_, services_.random);
}

// Clears the new-start mark, so record_win() has to come after it; the other order would reopen a
// won level in its finished state.
void game_controller::save() const {
    const level_state_keys keys = state_keys();
    keys.parts_text().set(puzzle_.state().parts_text);
    keys.parts_enabled().set(puzzle_.state().parts_enable);
    keys.images_status().set(puzzle_.state().image_is_answerd);
    keys.level_new_start().set(false);
}

routine game_controller::give_up() {
    view_.open({}, {}, level_number());
    // Whatever is opening this screen has yet to hide itself.
    co_await next_frame();
    go_back();
}

routine game_controller::show_rate_message() {
    co_await delay(1s);
    co_await until_no_popup_is_open(&services_);
    if (!services_.keys.rated().get() && level_number() > levels_without_rating &&
        services_.random.fraction() < rating_chance) {
        services_.context.navigation->show_message_("rate");
    }
}

void game_controller::go_back() {
    services_.context.screens.game.hide();
    services_.context.level.list_screen().show();
}

// Playing.

node game_controller::next_correct_tap() const {
    // While a hinted part is waiting, it is the only one that part_button_click() accepts, so it
    // takes precedence over the puzzle's own answer.
    const auto part = hinted_part_ ? hinted_part_ : puzzle_.next_correct_part();
    return part ? view_.parts_button()[*part] : node{};
}

void game_controller::part_button_click(int part) {
    // After a hint the other parts are ignored until the hinted one is tapped. That tap lifts the
    // restriction and ends the hint.
    if (hinted_part_ && part != hinted_part_) return;
    hinted_part_.reset();
    there_is_hint_in_progress_ = false;
    if (puzzle_.is_used(part)) return;

    services_.sound.play_a_sound("click3");
    puzzle_.toggle(part);
    view_.point_at({});
    // Only selecting a part restarts the wait for the pointer; taking one back lets the time run
    // on.
    if (puzzle_.is_selected(part)) tutorial_time_for_pause_ = 0s;
    convert_answer_part_to_answer_text();
}

void game_controller::convert_answer_part_to_answer_text() {
    if (const auto word = puzzle_.spelled_word()) return new_word_is_correct(*word);

    play_times("click 2", puzzle_.answer_parts().size());
    view_.refresh();
    view_.show_answer();
}

void game_controller::new_word_is_correct(int word) {
    // solve() hands back the parts that made up the word, and these are what the animation needs
    // afterwards.
    const std::vector<int> parts = puzzle_.solve(word);
    save();
    services_.sound.play_a_sound("new word is correct");
    play_times("click3", parts.size());
    services_.sound.play_a_sound("click 3");

    view_.refresh();
    view_.show_solved_word(word);
    if (puzzle_.finished()) record_win();
    // level_finished() plays the same animation itself, so only one of the two routines is
    // started.
    start(puzzle_.finished() ? level_finished(parts) : view_.do_word_parts_animator(parts));
}

void game_controller::play_times(const char* sound, std::size_t times) const {
    for (; times > 0; --times) services_.sound.play_a_sound(sound);
}

// Marks the level for a new start, so the next opening draws a fresh state. The reward is booked
// only on the first win and appears later, when level_finished() shows it.
void game_controller::record_win() {
    state_keys().level_new_start().set(true);
    services_.keys.raise_level_frontier(level_number(), services_.context.level.level_number_for_start);
    const stored_flag level_reward = services_.keys.level_reward(level_number());
    if (level_reward.get()) return;
    level_reward.set(true);
    reward_.book("level reward");
}

routine game_controller::level_finished(std::vector<int> last_parts) {
    // Kept in a local so that it lives until the routine ends, through the animation, the wait and
    // the return to the list.
    const auto blocked = services_.context.cover.raise();
    co_await view_.do_word_parts_animator(last_parts);
    if (services_.context.game_type == "six") {
        // Waits 0.2 seconds before asking for the first time, then asks again at that interval
        // until the pictures rest.
        do {
            co_await delay(0.2s);
        } while (!view_.pictures_at_rest());
    }
    co_await next_frame();
    reward_.show();
    go_back();
}

// Hints.

int game_controller::add_hint_price() const {
    return hint_price;
}

void game_controller::show_hint_request() {
    there_is_hint_in_progress_ = true;
    if (!puzzle_.can_hint()) return;
    if (services_.wallet.get_amount_of_player_coins() >= hint_price) {
        open_request(services_.context.screens.request_for_hint);
    } else {
        services_.context.navigation->show_message_("shop");
        // No hint popup follows here, so the pointer's clock may run again.
        there_is_hint_in_progress_ = false;
    }
}

void game_controller::show_hint_with_video_request() {
    if (!services_.ads.available()) return services_.context.navigation->show_message_("no ad");
    if (video_wait()) return;
    there_is_hint_in_progress_ = true;
    if (!puzzle_.can_hint()) return;
    services_.ads.which_reward_name = "hint";
    open_request(services_.context.screens.watch_a_video_for_hint);
}

void game_controller::open_request(node popup) {
    // The scale goes back to 1 first, so the popup starts its swell from normal size whatever
    // scale it was left at.
    start(swell(popup.set_scale(1).show(), 1.1f, 0.25s));
}

// Reveals a part but leaves the tap to the player: the part kept in hinted_part_ is pointed at and
// blocks the others until it is tapped. Coins are charged only if with_coin is set and a part can
// still be revealed.
void game_controller::do_hint_second_version(bool with_coin) {
    if (!showing()) return;
    if (puzzle_.can_hint()) {
        const node button = services_.context.screens.request_for_hint.child("panel/hint_button");
        if (with_coin) services_.flights.lost_some_coins(-hint_price, button);
        services_.sound.play_a_sound("hint");
        puzzle_.reveal_next_part(services_.random);
    }
    hinted_part_ = puzzle_.select_revealed_parts();
    tutorial_time_for_pause_ = 0s;
    view_.refresh();
    view_.show_answer();
    view_.point_at(hinted_part_);
}

void game_controller::do_hint() {
    if (!showing()) return;
    if (puzzle_.can_hint() && services_.wallet.get_amount_of_player_coins() > hint_price) {
        puzzle_.reveal_next_part(services_.random);
    }
    // Unlike do_hint_second_version(), this selects the last revealed part itself, so no tap is
    // awaited and hinted_part_ is cleared.
    if (const auto last = puzzle_.select_revealed_parts()) puzzle_.toggle(*last);
    hinted_part_.reset();
    tutorial_time_for_pause_ = 0s;
    view_.point_at({});
    view_.refresh();

    const auto selected = puzzle_.answer_parts().size();
    const bool whole = puzzle_.hint_answer_parts_is_complete();
    play_times("click3", selected);
    // With 4 selected parts, a whole answer plays "click 2" 3 times and ends on one "click 3"; an
    // incomplete one plays it 4 times. A whole answer must have at least one part, or the unsigned
    // subtraction would wrap round.
    play_times("click 2", whole ? selected - 1 : selected);
    if (!whole) return view_.show_answer();
    services_.sound.play_a_sound("click 3");
    view_.show_answer_to_confirm();
}

void game_controller::do_confirm() {
    if (puzzle_.hint_answer_parts_is_complete()) convert_answer_part_to_answer_text();
}

std::optional<long long> game_controller::video_wait() const {
    // Until a first hint has been recorded there is no stored time to count from, so there is no
    // wait.
    if (!services_.keys.first_hinted_is_done().get()) return std::nullopt;
    return video_hint_wait(services_.keys.hinted_time().get(), services_.device.local_time());
}

routine game_controller::define_video_hint_statue() {
    // The loop has no exit of its own; it asks for both the advert and the wait again every half
    // second.
    while (true) {
        view_.show_hint_with_video_button_content(services_.ads.available(), video_wait());
        co_await delay(0.5s);
    }
}

// The pointer of the first level.

void game_controller::on_frame(seconds elapsed) {
    if (!there_is_hint_in_progress_) tutorial_time_for_pause_ += elapsed;
}

// Gives the time left until the pointer falls due: 3 seconds after the last selection, 4 remain.
// There is nothing to wait for before the first solved word, when the pointer is due at once, nor
// after the patience has run out.
std::optional<seconds> game_controller::due_in() const {
    if (level_number() != 1 || puzzle_.finished() || there_is_hint_in_progress_) return std::nullopt;
    if (puzzle_.solved_count() == 0 || tutorial_time_for_pause_ >= tutorial_patience) return std::nullopt;
    return tutorial_patience - tutorial_time_for_pause_;
}

bool game_controller::tutorial_pointer_is_due() const {
    const bool is_due = puzzle_.solved_count() == 0 || tutorial_time_for_pause_ >= tutorial_patience;
    // A part already pointed at is left alone; a tap on a free part clears the pointer, which can
    // then fall due again.
    return is_due && !there_is_hint_in_progress_ && !view_.a_part_is_in_tutorial();
}

routine game_controller::define_tutorial_word_part() {
    co_await delay(1s);
    for (;;) {
        co_await until{[this] { return puzzle_.finished() || tutorial_pointer_is_due(); }};
        if (puzzle_.finished()) co_return;
        // The loop relies on this call making a_part_is_in_tutorial() true; otherwise the
        // condition above would hold again at once.
        view_.point_at(puzzle_.tutorial_part());
    }
}

}  // namespace we

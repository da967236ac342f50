/*
 * Runs a level list from its showing to the start of a game. Each showing builds a new
 * listed_levels from the context, then fills the grid and previews the current level. A tap on
 * another open level selects it; a tap on the selected one, or the play button, starts a coroutine
 * that animates the exit, hands the level to the context and swaps screens. The flag opening_
 * blocks further taps from then until the next showing.
 */
#include "levels/level_list_screen.h"

#include "levels/level_item.h"
#include "services/game_services.h"

namespace we {

level_list_screen::level_list_screen(game_services& services, const level_list_profile& profile,
                                     const level_list_view& view, list_transitions transitions)
    : component(view.screen),
      services_(services),
      profile_(profile),
      view_(view),
      transitions_(std::move(transitions)),
      grid_(view.levels_items_part.parent(), view.item_template),
      preview_(services, view.preview),
      pass_panel_(services, view.pass),
      full_grid_size_(grid_.object().size()) {
    // The context keeps this bare pointer and the tap handler captures it too, so the screen must
    // stay at its address while either is in use.
    services.context.lists.*profile.entry = this;
    view.play.on_tap([this] { do_play_button(); });
}

void level_list_screen::show_remaining_pass_videos(int remaining) {
    pass_panel_.show_remaining_videos(remaining);
    services_.ads.do_punch_scale_text(view_.pass.pass_pack_ads_count);
}

void level_list_screen::on_show() {
    opening_ = false;
    // Must precede the steps below, which all read the list or its selection. The pass panel comes
    // before the grid, because its visibility decides the grid's height.
    levels_.emplace(services_, profile_);
    services_.ads.bannerad_show_controller();
    report_completed_levels();
    pass_panel_.offer_for(*levels_);
    view_.play.set_visible(levels_->count() > 0);
    build_grid();
    level_be_selected(levels_->current_level());
    grid_.scroll_to(selected_level_number_);
    start(transitions_.enter());
}

void level_list_screen::report_completed_levels() const {
    const int completed = packs() ? packs()->completed_levels_count() : levels_->completed_count();
    if (view_.completed_levels) {
        view_.completed_levels.set_text(
            services_.language.caption("COMPLETED: {0}/{1} LvL", {completed, levels_->count()}));
    }
    const bool icons = profile_.icon_board && levels_->kind_name() == "icon";
    const auto board = icons ? profile_.icon_board : profile_.leaderboard;
    // No board counts picture-word levels.
    if (!board || levels_->type() != game_type::equation) return;
    // The local variable hides the enumeration's name, but a name before :: is looked up without
    // regard to variables, so board::topiced still works.
    if (packs() && (board == board::topiced || board == board::tile_puzz)) {
        services_.leaderboards.add_score_of_topics_and_tiles(services_.context.lists);
    } else {
        services_.leaderboards.add_score_to_leaderboard(*board, completed);
    }
}

void level_list_screen::build_grid() {
    const node pass_pack = view_.pass.pass_pack;
    // Starts from the size saved at construction, so repeated showings don't shrink the grid
    // further: a height of 900 with a panel of 120 gives 780 each time.
    grid_.object().set_size(full_grid_size_ - vec2{0, pass_pack.visible() ? pass_pack.size().y : 0});
    grid_.reset({
        .count = levels_->count(),
        .right_to_left = levels_->rtl(),
        .fill =
            [this](node item, int number) {
                fill_level_item(item, *levels_, number, services_.language);
                if (number == levels_->current_level()) item.set_fill(view_.color_of_current_level);
            },
        .on_tap = [this](int number) { on_item_tapped(number); },
    });
}

void level_list_screen::level_be_selected(int number) {
    selected_level_number_ = number;
    preview_.show(*levels_, number);
    grid_.select(number);
}

void level_list_screen::on_item_tapped(int number) {
    if (opening_ || number > levels_->frontier()) return;
    if (number == selected_level_number_) return open_selected_level(grid_.item(number));
    level_be_selected(number);
    services_.sound.play_a_sound("wrong answer");
    start(be_selected_animation(services_.context.cover, grid_.item(number)));
}

void level_list_screen::open_selected_level(node item) {
    if (opening_ || !object().shown()) return;
    // Loaded before opening_ is set, so a missing level leaves the list responsive.
    const auto level = levels_->load(selected_level_number_);
    if (!level) return;
    opening_ = true;
    start(leave_for(levels_->game_screen_for(*level), item));
}

routine level_list_screen::leave_for(node game_screen, node item) {
    // Lives in the coroutine's frame, and so is held through both animations and the change of
    // screens.
    const auto blocked = services_.context.cover.raise();
    co_await bounce(item);
    services_.sound.play_a_sound("click");
    co_await transitions_.leave();
    open_level_game(game_screen);
}

void level_list_screen::open_level_game(node game_screen) {
    services_.context.level = levels_->hand_over(selected_level_number_, *this);
    // In this order, because a screen that cannot play its level comes straight back.
    object().hide();
    game_screen.show();
    services_.ads.bannerad_show_controller();
}

}  // namespace we

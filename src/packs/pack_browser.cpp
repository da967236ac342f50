/*
 * Drives a scrolling list that has two views, one of the whole listing and one of the open packs.
 * The selection is kept as a pack number, while the grid counts positions in the current view;
 * pack_at and position_of translate between the two, so listing_ and only_open_ must be set before
 * either is used. show fills that state and has to come first. A tap selects a pack or, on the
 * selected one, opens it, and do_leave then plays the way out before the screen changes.
 */
#include "packs/pack_browser.h"

#include <algorithm>

#include "services/game_services.h"

namespace we {
namespace {

constexpr float dimmed = 0.5f;

void show_tab(node tab, bool chosen, const std::string& caption) {
    tab.child("ul").set_visible(chosen).child("Text").set_text(caption);
    tab.child("nr").set_visible(!chosen).child("Text").set_text(caption);
}

}  // namespace

// grid_ and routines_ are built from objects_, not from the moved parameter, so objects_ has to
// stay declared before them. The tap handlers capture this, which ties the browser to its address.
pack_browser::pack_browser(game_services& services, browsed_packs& packs, pack_browser_objects objects, float reach)
    : services_(services),
      packs_(packs),
      objects_(std::move(objects)),
      grid_(objects_.packs_items_part.parent(), objects_.item_template, reach),
      routines_(objects_.screen) {
    objects_.play.on_tap([this] { open_selected({}); });
    objects_.all_button.on_tap([this] { all_button_(); });
    objects_.own_button.on_tap([this] { own_button_(); });
    objects_.hide_show_lock_packs.on_tap([this] { show_hide_lock_packs(); });
    objects_.leaderboard_button.on_tap([this] {
        routines_.start(bounce(objects_.leaderboard_button));
        services_.leaderboards.show_leaderboard();
    });
}

void pack_browser::show(listing fresh, int selected, bool only_open) {
    listing_ = std::move(fresh);
    only_open_ = only_open;
    services_.ads.bannerad_show_controller();
    select(std::clamp(selected, 0, listing_.count));
    show_view();
    objects_.hide_show_lock_packs.set_scale(1);  // hiding may have cut a bounce short
    objects_.leaderboard_button.set_scale(1);
    routines_.start(objects_.transitions.enter());
}

// The choice is stored through show_all_packs, which must therefore hold a value in a listing
// whose view can be switched. show itself stores nothing.
void pack_browser::choose_view(node button, bool only_open) {
    routines_.start(bounce(button));
    only_open_ = only_open;
    listing_.show_all_packs->set(!only_open);
    show_view();
}

void pack_browser::show_hide_lock_packs() {
    choose_view(objects_.hide_show_lock_packs, !only_open_);
}

void pack_browser::all_button_() {
    if (only_open_) choose_view(objects_.all_button, false);
}

void pack_browser::own_button_() {
    if (only_open_ || listing_.open.empty()) return;
    choose_view(objects_.own_button, true);
    // Only after the switch does position_of tell whether the open view has the selected pack.
    // With packs 2 and 5 open and 3 selected it gives 0, and 2 is selected instead.
    if (listing_.open_tab_selects && position_of(selected_) == 0) select(listing_.open.front());
}

void pack_browser::show_view() {
    grid_.reset({.count = only_open_ ? static_cast<int>(listing_.open.size()) : listing_.count,
                 .right_to_left = listing_.right_to_left,
                 .fill = [this](node item, int position) { packs_.fill_item(item, pack_at(position)); },
                 .on_tap = [this](int position) { tap_item(position); }});
    // The same pack can sit at a different position in each view, so the selection is placed anew
    // after the reset.
    grid_.select(position_of(selected_));
    go_to_pack_position(selected_);
    show_tabs();
}

void pack_browser::go_to_pack_position(int number) {
    grid_.scroll_to(number == 0 && !only_open_ ? listing_.in_view_without_selection : position_of(number));
}

void pack_browser::show_tabs() const {
    const auto& language = services_.language;
    show_tab(objects_.all_button, !only_open_, language.text().all_packs_text);
    show_tab(objects_.own_button, only_open_, language.text().own_packs_text);
    objects_.own_button.set_opacity(only_open_ || !listing_.open.empty() ? 1 : dimmed);
    const std::string unlocked =
        listing_.of_series ? language.text().unlocked_series_text : language.caption("UNLOCKED PACKS");
    objects_.hide_show_lock_packs.child("Text").set_text(only_open_ ? language.caption("ALL PACKS") : unlocked);
}

// Positions start at 1 and must lie within the view: with packs 2 and 5 open, position 2 is pack
// 5.
int pack_browser::pack_at(int position) const {
    return only_open_ ? listing_.open[position - 1] : position;
}

int pack_browser::position_of(int number) const {
    if (!only_open_) return number;
    const auto found = std::ranges::find(listing_.open, number);
    return found == listing_.open.end() ? 0 : static_cast<int>(found - listing_.open.begin()) + 1;
}

void pack_browser::select(int number) {
    selected_ = number;
    grid_.select(position_of(number));
    packs_.pack_be_selected(number);
}

void pack_browser::tap_item(int position) {
    const int number = pack_at(position);
    // The open view skips this test, as its packs are picked by whoever fills listing_.open.
    if (!only_open_ && number > listing_.last_reachable) return;
    if (number == selected_) return open_selected(grid_.item(position));
    select(number);
    services_.sound.play_a_sound("wrong answer");
    routines_.start(be_selected_animation(services_.context.cover, grid_.item(position)));
}

void pack_browser::open_selected(node item) {
    if (!packs_.is_unlocked(selected_)) return packs_.offer_unlock();
    routines_.start(do_leave(item, [this] { packs_.open_pack_levels(); }));
}

// The parameters are taken by value so that they live on in the coroutine after the caller has
// returned. open_next runs last, because it may hide the screen that is still sliding out.
routine pack_browser::do_leave(node item, std::function<void()> open_next) {
    const auto blocked = services_.context.cover.raise();
    co_await bounce(item);
    services_.sound.play_a_sound("click");
    co_await slide_out();
    open_next();
}

void pack_browser::give_way_to(node next_screen) const {
    next_screen.show();
    objects_.screen.hide();
    services_.ads.bannerad_show_controller();
}

}  // namespace we

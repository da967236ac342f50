#pragma once

#include <optional>
#include <vector>

#include "services/stored_key.h"
#include "widgets/lazy_grid.h"
#include "widgets/list_transitions.h"

namespace we {

struct game_services;

/// What a `pack_browser` lists: packs or series, numbered from 1.
class browsed_packs {
public:
    virtual void fill_item(node item, int number) const = 0;
    /// Previews it; 0 is none.
    virtual void pack_be_selected(int number) = 0;
    virtual bool is_unlocked(int number) const = 0;
    // Of the selected one.
    virtual void offer_unlock() = 0;
    virtual void open_pack_levels() = 0;

protected:
    ~browsed_packs() = default;
};

struct pack_browser_objects {
    node screen;
    node packs_items_part;  ///< the content of the scroll list
    node item_template;
    node play;
    /// A tab has two looks, each with a "Text": "ul" while it is chosen and "nr" otherwise.
    node all_button, own_button;
    node hide_show_lock_packs, leaderboard_button;
    list_transitions transitions;
};

/// What all pack lists and the series screen do alike: the grid with its views of all packs and of the open ones,
/// one tap to select and another to open, and the animations on the way.
class pack_browser {
public:
    struct listing {
        int count = 0;
        bool right_to_left = false;
        int last_reachable = 0;  ///< taps on later packs are ignored
        std::vector<int> open;
        int in_view_without_selection = 0;
        bool open_tab_selects = false;  ///< choosing it moves the selection to an open pack
        std::optional<stored_bool> show_all_packs;
        bool of_series = false;  ///< the toggle names series, not packs
    };

    /// `reach` is the grid's.
    pack_browser(game_services& services, browsed_packs& packs, pack_browser_objects objects, float reach);

    /// Builds the list anew and slides it in. A `selected` beyond the list becomes its last pack.
    void show(listing fresh, int selected, bool only_open);
    int selected() const { return selected_; }
    bool only_open() const { return only_open_; }

    routine slide_out() const { return objects_.transitions.leave(); }
    /// Slides out under `cover`, then lets `open_next` change the screen.
    void leave(std::function<void()> open_next) { routines_.start(do_leave({}, std::move(open_next))); }
    void give_way_to(node next_screen) const;

private:
    void choose_view(node button, bool only_open);
    void show_hide_lock_packs();
    void all_button_();
    void own_button_();
    void show_view();
    void go_to_pack_position(int number);
    void show_tabs() const;

    int pack_at(int position) const;
    /// 0 if the view lacks it.
    int position_of(int number) const;

    void select(int number);
    void tap_item(int position);
    /// `item` bounces first; it is empty for the play button.
    void open_selected(node item);
    routine do_leave(node item, std::function<void()> open_next);

    game_services& services_;
    browsed_packs& packs_;
    pack_browser_objects objects_;
    lazy_grid grid_;
    routine_scope routines_;
    listing listing_;
    int selected_ = 0;
    bool only_open_ = false;
};

}  // namespace we

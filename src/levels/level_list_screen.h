#pragma once

#include <optional>

#include "context/lists.h"
#include "levels/level_preview.h"
#include "levels/listed_levels.h"
#include "levels/pass_pack_panel.h"
#include "widgets/lazy_grid.h"
#include "widgets/list_transitions.h"

namespace we {

struct level_list_view {
    node screen;
    node levels_items_part;  ///< the content of a scroll list that hangs from its top edge
    node item_template;
    color color_of_current_level;
    node play;
    node completed_levels;  ///< only the lists of the mode menus have it
    level_preview_view preview;
    pass_pack_view pass;
};

/// A grid of levels under a preview of the selected one. It builds itself anew each time it is shown.
class level_list_screen final : public component, public level_list {
public:
    /// Enters itself in the context's lists.
    level_list_screen(game_services& services, const level_list_profile& profile, const level_list_view& view,
                      list_transitions transitions);

    node screen() const override { return object(); }
    routine slide_out() override { return transitions_.leave(); }
    void do_play_button() override { open_selected_level({}); }
    int selected_level_number() const override { return selected_level_number_; }
    int levels_count() const override { return levels_ ? levels_->count() : 0; }
    pack_list* packs() const override { return levels_ ? levels_->packs() : nullptr; }
    void show_remaining_pass_videos(int remaining) override;
    routine first_animation_for_pass_pack() { return pass_panel_.first_animation_for_pass_pack(); }

private:
    void on_show() override;
    void report_completed_levels() const;
    void build_grid();
    void level_be_selected(int number);
    void on_item_tapped(int number);
    /// `item` bounces first, unless it is empty.
    void open_selected_level(node item);
    routine leave_for(node game_screen, node item);
    void open_level_game(node game_screen);

    game_services& services_;
    const level_list_profile& profile_;
    level_list_view view_;
    list_transitions transitions_;
    lazy_grid grid_;
    level_preview preview_;
    pass_pack_panel pass_panel_;
    vec2 full_grid_size_;

    std::optional<listed_levels> levels_;  ///< none until the first showing
    int selected_level_number_ = 0;
    bool opening_ = false;
};

}  // namespace we

#pragma once

#include <memory>

#include "context/navigation_context.h"
#include "packs/pack_browser.h"
#include "packs/pack_presenter.h"

namespace we {

struct pack_list_profile {
    level_origin origin;
    pack_list* list_registry::*entry;
    node screen_objects::*level_list;
    stored_frontier (key_catalogue::*pack_frontier)(int) const;
    stored_int (key_catalogue::*last_opened_pack)(int) const;
    const char* unlock_message;
};

constexpr pack_list_profile topic_packs{level_origin::topics,
                                        &list_registry::packs,
                                        &screen_objects::levels,
                                        &key_catalogue::pack_frontier,
                                        &key_catalogue::selected_topic_pack,
                                        "unlock with gem"};
constexpr pack_list_profile tile_packs{
    level_origin::tiles,           &list_registry::tile_puzz_packs,         &screen_objects::levels_tile_puzz,
    &key_catalogue::pack_frontier, &key_catalogue::selected_tile_puzz_pack, "unlock with gem"};
constexpr pack_list_profile mixed_packs{level_origin::mixed,
                                        &list_registry::packs__,
                                        &screen_objects::levels__,
                                        &key_catalogue::family_pack_frontier,
                                        &key_catalogue::selected_mixed_pack,
                                        "unlock with gem packs"};

/// The topic, tile or mixed pack list. A pack that is not free costs gems. Without `all_packs_unlocked` it must also
/// have been reached, by finishing or passing the packs before it.
class packs_display : public component, public pack_list, private browsed_packs {
public:
    packs_display(game_services& services, const pack_list_profile& profile, pack_browser_objects browser,
                  pack_preview_objects preview, std::unique_ptr<pack_presenter> presenter);

    node screen() const override { return object(); }
    routine slide_out() override { return browser_.slide_out(); }
    int selected_pack_number() const override { return browser_.selected(); }
    int pack_number_for_start() const override { return catalogue().pack_number_for_start(); }
    int get_previous_packs_levels_count() const override;
    bool has_next_pack() const override { return browser_.selected() < catalogue().offered_packs_count(); }
    picture pack_image(int pack_number) const override { return catalogue().get_pack_info(pack_number).pack_image; }
    int completed_levels_count(std::string_view family) const override;
    int all_levels_count(std::string_view family) const override { return catalogue(family).all_levels_count(); }
    bool have_access_to_new_packs() const override { return catalogue().have_access_to_new_packs(); }
    void do_unlock() override;
    level_source selected_pack_source() const override;

    /// Watches the pack frontier until it can point the player to the daily puzzle or to the master levels. Each
    /// notice comes once for a language and game type.
    routine show_go_to_message();

private:
    void on_show() override;

    void fill_item(node item, int number) const override;
    void pack_be_selected(int number) override;
    bool is_unlocked(int number) const override { return listed_.is_unlocked(number); }
    void offer_unlock() override;
    void open_pack_levels() override;

    bool mixed() const { return profile_.origin == level_origin::mixed; }
    /// In the current language. No `family` is the one chosen in the menu.
    pack_catalogue catalogue(std::string_view family = {}) const;
    /// The catalogue of a list that is not the mixed one.
    const std::vector<language_packs>& topics_or_tiles() const;
    /// Where the catalogue names the selected pack, and the `what` of it: "bonus level 4".
    level_source source_of_selected(std::string_view what) const;
    const pack_info& selected_pack() const { return listed_.get_pack_info(browser_.selected()); }
    int pack_frontier() const;
    int first_selection() const;
    void hand_over(const pack_info& pack) const;
    std::string bonus_asset_name() const;
    void do_bonus_button();
    void open_pack_bonus();
    void leave_for(node next_screen) const;
    routine playing_time_manager();
    routine do_punch_rotation_gift_icon();
    /// Returns whether one was due.
    bool send_due_notice() const;

    game_services& services_;
    const pack_list_profile& profile_;
    pack_preview_objects preview_;
    std::unique_ptr<pack_presenter> presenter_;
    pack_browser browser_;
    pack_catalogue listed_;  ///< as of the last showing
    int last_reached_ = 0;
};

}  // namespace we

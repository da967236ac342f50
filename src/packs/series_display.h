#pragma once

#include "context/lists.h"
#include "packs/pack_browser.h"
#include "packs/series_rules.h"

namespace we {

struct series_preview_objects {
    node one_picture;  ///< holds an "Image" and a "Text" for each topic
    node title_subject, title_pack_name, title_pack_details, middle_text;
    node play;
    node completed_levels, completed_packs, open_packs;
};

/// Shows how far the player is in each series of topics. Choosing an open one leads to the whole topic list.
/// To the player a series is a "pack".
class series_display : public component, public series_list, private browsed_packs {
public:
    series_display(game_services& services, pack_browser_objects browser, series_preview_objects preview);

    int selected_pack_number() const override { return browser_.selected(); }
    int get_unlocked_packs_amount() const override { return current_rules().get_unlocked_packs_amount(); }

private:
    void on_show() override;

    void fill_item(node item, int series) const override;
    void pack_be_selected(int series) override;
    bool is_unlocked(int series) const override { return rules_.is_unlocked(series); }
    void offer_unlock() override {}  // only playing opens a series
    void open_pack_levels() override;

    pack_catalogue catalogue_of(const std::vector<language_packs>& entries) const;
    series_rules current_rules() const;
    void show_counters() const;
    void show_topics(node slots, int series) const;
    std::string progress_text(int levels, int of) const;

    game_services& services_;
    series_preview_objects preview_;
    pack_browser browser_;
    // As of the last showing.
    series_rules rules_;
    pack_catalogue names_;
};

}  // namespace we

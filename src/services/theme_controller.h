#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "services/settings.h"

namespace we {

struct game_services;

struct theme_objects {
    node bg;
    node ok_btn;
    node buy_btn;
    node content;
    /// One for each theme of the settings, in their order, with an outline and a label "lock/Text" for the price.
    std::vector<node> buttons;
};

/// The background themes: choosing, previewing and buying them. The theme "none" is no picture at all.
class theme_controller {
public:
    explicit theme_controller(game_services& services) : services_(services) {}

    /// Binds the theme buttons and the buy button.
    void attach(theme_objects objects);

    /// Makes the popup ready to open: locks, prices, the outline and the list at its top.
    void define_theme_btns();
    /// Shows the stored theme, which drops any preview.
    void set_bg();

    /// Backgrounds that are shown and hidden with the theme's picture.
    std::vector<node> down_bg_main;

private:
    void btn_click(const std::string& theme_name);
    void select_theme(const std::string& theme_name);
    void select_theme_fake(const std::string& theme_name);
    void do_buy();
    void mark(const std::string& theme_name, bool for_sale) const;
    void show_background(const std::string& theme_name) const;
    const bg_and_name_of_themes* find(const std::string& theme_name) const;

    game_services& services_;
    theme_objects objects_;
    std::string selected_theme_name_;  ///< the locked theme under preview
};

}  // namespace we

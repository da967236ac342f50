#pragma once

#include "context/messages.h"
#include "engine/component.h"
#include "navigation/navigator.h"

namespace we {

/// The navigation controller: starts the game, and opens and closes its popups and screens. It enters itself in the
/// context, through which everything else reaches it.
class panel_controller final : public component, public messages {
public:
    explicit panel_controller(game_services& services);

    /// Gives a button of the menus the listener that goes with its name, and returns it.
    node bind(node button);
    void set_bottom_panels(bottom_panel_look look) { nav_.bottom_panels = std::move(look); }

    void show_message_(std::string key) override;
    void hide_message_(std::string key) override;
    void promise_reward(std::string key) override;
    void do_back() override;
    void do_button(std::string action, node button) override;
    void change_language(std::string language) override;

private:
    void on_start() override;
    routine show_splash();

    navigator nav_;
};

}  // namespace we

#pragma once

#include <string>

#include "engine/node.h"

namespace we {

/// How everything below the navigation controller opens and closes popups and screens. Unlisted keys are ignored.
class messages {
public:
    virtual void show_message_(std::string key) = 0;
    virtual void hide_message_(std::string key) = 0;
    /// Stores the coins of the reward popup that the key opens, at the moment they are won: they are paid once even
    /// if the game ends before that popup closes, and the popup that the key opens later only shows them.
    virtual void promise_reward(std::string key) = 0;
    virtual void do_back() = 0;
    /// Carries out a named action, such as "daily puzzle" or "classified", for the button that was pressed.
    virtual void do_button(std::string action, node button) = 0;
    /// Switches the interface to that language and closes the picker.
    virtual void change_language(std::string language) = 0;

protected:
    ~messages() = default;
};

}  // namespace we

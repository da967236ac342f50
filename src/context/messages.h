#pragma once

#include <string>

namespace we {

/// How everything below the navigation controller opens and closes popups and screens. Unlisted keys are ignored.
class messages {
public:
    virtual void show_message_(std::string key) = 0;
    virtual void hide_message_(std::string key) = 0;
    virtual void do_back() = 0;

protected:
    ~messages() = default;
};

}  // namespace we

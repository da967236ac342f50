#pragma once

#include <string>

#include "base/date.h"

namespace we {

/// The machine that the game runs on.
class device {
public:
    virtual ~device() = default;

    virtual date_time local_time() const = 0;
    virtual double seconds_since_start() const = 0;
    /// Hands an http, https or app-store address to the system. Anything else, or an empty one, is only logged.
    virtual void open_address(const std::string& address) = 0;
    virtual void keep_display_awake() = 0;
    /// Ends the game after this frame.
    virtual void quit() = 0;
};

}  // namespace we

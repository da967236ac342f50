#pragma once

#include "navigation/navigator.h"

// The popups that pay no reward. Both return nothing for a key that is not theirs.
namespace we {

std::optional<routine> popup_opening(navigator& nav, std::string_view key);
std::optional<routine> popup_closing(navigator& nav, std::string_view key);

// The parts of a popup that its opening fills.
void set_message(node popup, std::string_view text);
/// A pack without a picture of its own shows a trophy.
void set_pack_picture(node popup, const picture& pack_image);

}  // namespace we

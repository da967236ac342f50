#pragma once

#include <functional>

#include "engine/routine.h"

namespace we {

struct game_services;

/// The rating prompt never opens over another popup: this ends once none is open.
routine until_no_popup_is_open(const game_services* services);
/// Three seconds into a level, or once no popup is open after that, pauses play and asks for a rating, if none has
/// been given and `is_due` agrees.
routine show_rate_message(game_services* services, std::function<bool()> is_due);

// The two ways in which screens space their prompts.
/// Enough time has passed since the last one.
bool rating_is_due_by_time(const game_services& services);
/// `progress`, a count of levels or packs, is above the minimum, luck has it, and two minutes have passed.
bool rating_is_due_by_chance(game_services& services, int progress);

}  // namespace we

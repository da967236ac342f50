#pragma once

#include <functional>
#include <vector>

#include "content/level.h"
#include "playtest/driver.h"

namespace we {

/// What a level's own record says the player fills in, row after row: the words of a picture-word level, the one
/// equation of a single-equation level, the first alternative of a bonus or pro level, or every equation in turn.
std::vector<std::vector<level_part>> answer_rows(const level_& level);

/// Plays the level showing by tapping its answer rows' parts, by `text:` and `picture:` targets, without asking the
/// game what is right. Fails the test when a part cannot be tapped, or the level does not end once they all are.
/// `before_each_row` sees the screen at rest, with the rows solved so far in their places.
void play_answers(driver& game, const level_& level, const std::function<void()>& before_each_row = {});

}  // namespace we

#pragma once

#include "play/play_test.h"
#include "support/soak.h"

namespace we {

/// A random test that is cut into numbered parts, so that the cores can share it.
struct soak_test : play_test, testing::WithParamInterface<int> {
    /// Plays this part's share of the rounds, each with its own seed and a new data folder, until one fails.
    void play_rounds(int in_full, const std::function<void()>& round);
    /// Moves every pack and list of the running game's language to somewhere near its end, and fills the wallet.
    void advance_the_save();
    bool one_in(int chances) { return random.range(0, chances) == 0; }

    random_source random{0};
};

}  // namespace we

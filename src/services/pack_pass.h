#pragma once

#include "engine/node.h"

namespace we {

struct game_services;

/// Skipping the pack whose level list is showing, for coins or for videos.
class pack_pass {
public:
    explicit pack_pass(game_services& services) : services_(services) {}

    /// The price has been paid: marks the pack as rewarded, opens the next one and returns to the pack list. It may
    /// set `unlocked_message_daily`, but sends no message.
    void pass_pack();

    /// The videos still to watch; never more than a whole pass takes.
    int remaining_videos() const;
    /// Counts a watched video, which passes the pack if it was the last.
    void count_video();

    /// The message of the pass-by-video popup, rewritten after each video. The scene fills it in.
    node videos_message;

private:
    game_services& services_;
};

}  // namespace we

#pragma once

#include <optional>

#include "engine/routine_scope.h"

namespace we {

struct game_services;

/// Which explanation the add dialog gives.
enum class add_hint_message { word_equation, word_total, tile_puzzle };

/// Fills and opens the three dialogs that sell hints, and pauses play. Their buttons belong to navigation.
class hint_dialogs {
public:
    hint_dialogs(game_services& services, node screen) : services_(services), routines_(screen) {}

    // With `video_allowed` and a video ready the dialog offers it. A player who can pay in no way gets the shop.
    void show_hint_add_request(int price, add_hint_message message, bool video_allowed);
    void show_hint_remove_request(int remove_count, bool video_allowed);
    /// A pass that completes a pack says what the pack pays.
    void show_hint_pass_request(std::optional<int> pack_coins);

private:
    void offer(node dialog, int price, bool video_allowed);
    void open(node dialog);

    game_services& services_;
    routine_scope routines_;
};

}  // namespace we

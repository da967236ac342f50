#pragma once

#include "app/launch_options.h"
#include "content/picture_table.h"
#include "engine/stage.h"
#include "scene/scene_parts.h"
#include "services/game_services.h"

namespace we {

/// What is read before the store is opened, so that a damaged file stops the game with the player's data untouched.
struct checked_assets {
    /// Throws input_error.
    explicit checked_assets(const launch_options& options);

    we::settings settings;
    picture_table pictures;
};

struct platform_parts {
    preference_store& store;
    audio_output& audio;
    http_client& http;
    we::device& device;
    /// With the fonts that draw the game.
    text_widths measure;
};

/// The whole game but for its window.
class running_game {
public:
    running_game(const launch_options& options, const checked_assets& assets, platform_parts platform,
                 std::uint64_t seed);

    /// Everything between a frame's input and its drawing.
    void frame(seconds elapsed);
    /// How long until a frame is due, by the stage or the network; none until the player does something.
    std::optional<seconds> due_in() const;

    stage scene;
    navigation_context context{scene.root()};
    game_services services;

private:
    http_client& http_;
    scene_parts parts_;
};

}  // namespace we

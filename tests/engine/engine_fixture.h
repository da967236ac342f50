/*
 * Gives each test a stage of its own, moved on by hand in frames of a sixtieth of a second.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/component.h"
#include "engine/stage.h"

namespace we {

struct engine_fixture : testing::Test {
    void run_frames(int count) {
        for (int frame = 0; frame < count; ++frame) scene.update(seconds(1.f / 60));
    }
    void tap(vec2 place) {
        scene.input().press(place);
        scene.input().release(place);
    }

    // Comes first because `root` and `tweens` are initialised from it.
    stage scene;
    node root = scene.root();
    tweener& tweens = scene.tweens();
    std::vector<std::string> events;
};

}  // namespace we

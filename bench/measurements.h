#pragma once

// Each prints its figures beside their goals. They need a display.
namespace we::bench {

/// The real program, from its launch to its first picture.
void measure_start();
/// The real program, left alone and tapped.
void measure_real_play();
void measure_level_at_rest();
/// The first click after a silence, through a sound device that is open only while sounds play.
void measure_sound();
/// The cost of each frame in the busiest animations.
void measure_frames();
/// Whether each frame of those animations shows what it should, as read back from the display.
void measure_whole_frames();
/// The memory of this process while it plays 200 levels.
void measure_memory();
/// Opening a very long level list and a short one.
void measure_lists();

}  // namespace we::bench

#include "app/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace we {
namespace {

using frame_clock = std::chrono::steady_clock;

/// After a stall, animations go on from where they were in place of jumping to their ends.
constexpr seconds longest_frame = 0.1s;

}  // namespace

bool answer_input(running_game& game, seconds rested, const std::function<bool()>& input) {
    const seconds last_frame = std::min(rested, frame_time);
    if (rested > last_frame) game.frame(rested - last_frame);
    if (!input()) return false;
    game.frame(last_frame);
    return true;
}

void run_frames(running_game& game, window& screen, const desktop_device& machine, summons_listener& summons) {
    auto frame_start = frame_clock::now();
    auto frame_due = frame_start;
    bool resting = false;
    while (!machine.quit_requested()) {
        const bool woken = resting;
        seconds rested{0};
        const auto events = [&] { return screen.handle_events(game.scene, 0s); };
        if (woken) {
            // Asleep until the player does something or a timer is due.
            screen.wait_for_event(game.due_in());
            const auto now = frame_clock::now();
            rested = now - std::exchange(frame_start, now);
            if (!answer_input(game, rested, events)) break;
        } else if (!events()) {
            break;
        }
        const auto now = frame_clock::now();
        const seconds elapsed = now - std::exchange(frame_start, now);
        if (summons.summoned()) screen.bring_forward();
        if (!woken) game.frame(std::min(elapsed, longest_frame));
        resting = !screen.present(game.scene) && game.due_in() != 0s;
        // A press or a timer is answered at once, but the mouse, which reports far more often, keeps to the frame rate.
        if (resting && (!woken || rested >= frame_time)) continue;

        // Keeps to the frame rate however often the mouse reports, and to the beat unless a whole frame was missed.
        if (now - frame_due > frame_time) frame_due = now;
        frame_due += duration_cast<frame_clock::duration>(frame_time);
        std::this_thread::sleep_until(frame_due);
    }
}

}  // namespace we

#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/launch_options.h"
#include "base/date.h"
#include "engine/node.h"
#include "engine/routine.h"

namespace we {

struct game_services;

/// A command that could not be carried out.
struct play_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct driver_options : launch_options {
    std::uint64_t seed = 1;
    date_time date{2025, 3, 10, 12};  ///< of the device and the world alike
};

/// The whole game without a window, on a clock that moves only when told, 60 frames a second.
///
/// A target is a name, the tail of a path ("shop/coins_00003", in which steps may be skipped), "text:SUN" or
/// "picture:sunflower".
class driver {
public:
    explicit driver(const driver_options& options);
    ~driver();

    /// Presses and releases at the centre of a visible object, through real hit-testing, and runs one frame.
    void tap(std::string_view target);
    void tap(node target);
    void back();
    /// Drags the topmost list by that many units; positive reveals what is further down.
    void scroll(float distance);
    void wait(seconds duration);
    /// Runs until the splash, `cover`, test adverts and every animation that ends have ended.
    void settle();
    /// Plays the level showing to its end by taps, then settles.
    void solve();
    /// Shows a game screen directly, on that level.
    void open(std::string_view screen, std::string_view asset_name);
    /// Random taps, backs, scrolls and waits; then the game must settle and find its way back to the main menu.
    void monkey(int actions);
    /// Presses the back key until only the main menu shows.
    void return_to_menu();
    void shot(const std::filesystem::path& file);
    /// Calls the handler where the real game would draw.
    void after_each_frame(std::function<void()> handler);

    /// The names of the screens and popups showing, bottom first.
    std::vector<std::string> shown() const;
    /// The shown objects that fit the target, topmost first.
    std::vector<node> find_all(std::string_view target) const;
    /// The topmost of them, or an empty handle.
    node find(std::string_view target) const;

    stage& scene() const;
    node root() const;
    game_services& services() const;
    /// The file names, without extension, of the clips played so far.
    std::vector<std::string> sounds_played() const;
    /// How often the sound device was told to go once its clips end.
    int sound_device_closings() const;
    const std::vector<std::string>& opened_addresses() const;
    bool has_quit() const;

private:
    struct machine;
    /// Settles, and fails unless one screen shows, with it and its popups filled and in place.
    void come_to_rest();
    /// `skill` is the percentage of actions that wait for `cover` and, in a level, make the right move.
    void random_action(int skill);

    std::unique_ptr<machine> machine_;
};

}  // namespace we

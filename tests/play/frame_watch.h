#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/picture_table.h"
#include "platform/sdl/rasteriser.h"
#include "platform/window_place.h"
#include "playtest/driver.h"
#include "support/whole_frame.h"

namespace we {

/// Looks at every frame of a game as the window paints and draws it, with a worker, and notes what a player should
/// never see: an item showing another text or picture, or nothing, or out of its place, against the same frame drawn
/// whole, and a dim that leaves part of the screen undimmed or vanishes without having faded.
class frame_watch {
public:
    /// Watches from the next frame on. `game` must outlive it.
    frame_watch(driver& game, const std::filesystem::path& assets);

    /// Small, so that painting costs little, but with the smallest words some pixels high.
    static inline const ivec2 frame_size = frame_size_for(600);

    /// Each kind of fault once, with the first frame that showed it.
    std::vector<std::string> faults;
    /// Puts other sprites in each frame, in place of those painted for it, so that a test can plant a fault.
    std::function<std::vector<quad>(const draw_list& items, std::vector<quad> painted)> plant;

private:
    void look(const draw_list& items);
    void note(const std::string& fault);

    picture_table pictures_;
    /// Before the worker starts, as no font may be opened while it runs.
    test::whole_frame_judge judge_{pictures_};
    rasteriser sprites_{pictures_, rasteriser::scaling::quick, rasteriser::painting::in_background};
    compositor shown_{frame_size};
    std::vector<float> last_dims_;
    int frame_ = 0;
};

}  // namespace we

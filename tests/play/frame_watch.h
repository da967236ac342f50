#pragma once

#include <string>
#include <vector>

#include "content/picture_table.h"
#include "platform/sdl/rasteriser.h"
#include "playtest/driver.h"

namespace we {

/// Looks at every frame of a game as the window paints it, with a worker, and notes what a player should never see:
/// an item showing another text or picture or nothing, and a dim that leaves part of the screen undimmed or vanishes
/// without having faded.
class frame_watch {
public:
    /// Watches from the next frame on. `game` must outlive it.
    frame_watch(driver& game, const std::filesystem::path& assets);

    /// Each kind of fault once, with the first frame that showed it.
    std::vector<std::string> faults;

private:
    void look(const draw_list& items);
    void note(const std::string& fault);

    picture_table pictures_;
    rasteriser sprites_{pictures_, rasteriser::scaling::quick, rasteriser::painting::in_background};
    std::vector<float> last_dims_;
    int frame_ = 0;
};

}  // namespace we

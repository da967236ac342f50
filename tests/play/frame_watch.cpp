#include "play/frame_watch.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/stage.h"

namespace we {
namespace {

/// A dim fainter than this is as good as gone.
constexpr float faded = 0.25f;

bool covers_canvas(const draw_item& item) {
    return intersection(item.covered(), canvas_rect()) == canvas_rect();
}

}  // namespace

frame_watch::frame_watch(driver& game, const std::filesystem::path& assets) : pictures_(assets) {
    game.after_each_frame([this, &game] { look(game.scene().draw()); });
}

void frame_watch::look(const draw_list& items) {
    ++frame_;
    auto quads = sprites_.quads_for(items, frame_size);
    if (plant) quads = plant(items, std::move(quads));
    shown_.draw(std::move(quads));
    for (const auto& found : judge_.differences(items, shown_.frame(), sprites_.blurred())) {
        note(judge_.item_at(items, found) + " did not show as it is");
    }

    std::vector<float> dims;
    for (const auto& item : items) {
        if (!test::is_dim(item)) continue;
        if (item.opacity > 0.02f && !covers_canvas(item)) note("a dim covered only part of the screen");
        // A popup's dim is far larger than the screen; the enlarged picture's, which comes and goes at a tap, is not.
        if (item.covered().size().x > 2 * canvas_size.x) dims.push_back(item.opacity);
    }
    if (dims.size() < last_dims_.size() && std::ranges::min(last_dims_) > faded) {
        note(fmt::format("a dim vanished at opacity {:.2f}", std::ranges::min(last_dims_)));
    }
    last_dims_ = std::move(dims);
}

void frame_watch::note(const std::string& fault) {
    const bool known = std::ranges::any_of(faults, [&](const std::string& seen) { return seen.ends_with(fault); });
    if (!known) faults.push_back(fmt::format("frame {}: {}", frame_, fault));
}

}  // namespace we

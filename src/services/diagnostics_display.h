#pragma once

#include "engine/component.h"

namespace we {

struct game_services;

struct diagnostics_objects {
    node fps_meter;
    node status_text;    ///< of the fallback advert network
    node datetime_text;  ///< the world clock
};

/// Labels for developers. Two settings say which of them show.
class diagnostics_display final : public component {
public:
    diagnostics_display(const game_services& services, node holder, const diagnostics_objects& objects);

    /// Nothing until the world clock has had its answer.
    void show_date_time() const;

private:
    void on_frame(seconds elapsed) override;

    const game_services& services_;
    diagnostics_objects objects_;
    float delta_time_ = 0;  ///< the smoothed length of a frame
};

}  // namespace we

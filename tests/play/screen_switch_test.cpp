#include <fmt/core.h>

#include <set>
#include <string_view>

#include "base/text.h"
#include "engine/draw_list.h"
#include "play/every_way_in.h"
#include "play/play_test.h"

namespace we {
namespace {

std::string described(const draw_item& item) {
    if (const auto* text = std::get_if<label>(&item.paint)) return "\"" + text->text + "\"";
    if (const auto* shown = std::get_if<image>(&item.paint)) return "a picture of " + shown->source.name();
    return fmt::format("a box at {:.0f}, {:.0f}", item.to_world.origin.x, item.to_world.origin.y);
}

/// Looks at every frame for what a player should never see as the screens change: an item of a screen under the
/// coin and gem counters, which stand over every screen, or a frame of sky alone, with nothing of any screen or popup.
struct screen_watch {
    explicit screen_watch(driver& game) : game_(game) {
        game.after_each_frame([this] { look(); });
    }

    void look() {
        const auto& screens = game_.services().context.screens;
        if (screens.splash.shown() && screens.splash.opacity() > 0) return;
        std::vector<rect> counters;
        for (const char* name : {"shop_button_1", "gem_shop_button_1"}) {
            if (const node counter = screens.top_bar.child(name); counter.shown()) {
                counters.push_back(counter.world_rect());
            }
        }
        // What lies wholly off the canvas is not in a draw list.
        const auto shown = make_draw_list(screens.screen_layer, {});
        for (const draw_item& item : shown) {
            const rect seen = intersection(item.covered(), item.clip);
            for (const rect& counter : counters) {
                if (!intersection(seen, counter).empty()) note("an item under a counter", described(item));
            }
        }
        if (shown.empty() && make_draw_list(screens.popup_layer, {}).empty()) note("a frame of sky alone", "the sky");
    }

    /// Each kind of fault once for each set of screens showing, with the first item that showed it.
    void note(std::string_view fault, const std::string& example) {
        const auto kind = fmt::format("{} on {}", fault, join(game_.shown(), " "));
        if (seen_.insert(kind).second) faults.push_back(kind + ", first " + example);
    }

    std::vector<std::string> faults;

private:
    driver& game_;
    std::set<std::string> seen_;
};

using screen_switches = play_test;

TEST_F(screen_switches, pass_nothing_under_the_counters_and_show_a_screen_in_every_frame) {
    for (const char* language : {"english", "farsi"}) {
        SCOPED_TRACE(language);
        start_in(language, R"({"remote": {"daily_gift": false}})");
        screen_watch watch(*game);
        every_way_in ways(*game);
        EXPECT_THAT(ways.walk(), testing::IsEmpty());
        EXPECT_THAT(watch.faults, testing::IsEmpty());
    }
}

}  // namespace
}  // namespace we

#include "support/read_back.h"

#include <map>

#include "engine/stage.h"
#include "platform/window.h"
#include "play/play_test.h"
#include "support/environment.h"

namespace we {
namespace {

/// The game in its real window, painting with its worker, on the driver's clock. Each frame that the window draws is
/// read back from the display and compared with the same frame drawn whole, so that a fault of one frame shows.
struct read_back : play_test {
    void SetUp() override {
        start();
        screen.emplace(pictures);
        game->after_each_frame([this] {
            if (!screen->handle_events(game->scene(), seconds(0))) FAIL() << "the window closed";
            if (!screen->present(game->scene())) return;
            ++frames;
            const draw_list items = game->scene().draw();
            for (const auto& found : judge.differences(items, screen->blurred())) {
                faults.try_emplace(judge.item_at(items, found) + " did not show as it is", frames);
            }
        });
        game->settle();
    }

    const test::virtual_display display{"1000x700"};
    const picture_table pictures{test::shipped_assets()};
    /// Made before the window, as no font may be opened while its worker runs.
    test::read_back_judge judge{pictures};
    std::optional<window> screen;
    int frames = 0;
    /// Each kind of fault, with the first frame that showed it.
    std::map<std::string, int> faults;
};

/// New backgrounds that show as drafts first, popups over a dim, a balance that changes, and every text anew in
/// another language.
TEST_F(read_back, shows_each_frame_whole_through_themes_the_shop_and_farsi) {
    press({"theme_button", "lagoon", "winter", "meadow", "ok_btn"});
    press("shop_button_1");
    services().wallet.change(currency::coins, 20);  // as a purchase would
    press("close");
    press({"language_button", "farsi", "select_language", "play_button", "item 1"});
    for (int drag = 0; drag < 10; ++drag) game->scroll(50);
    game->settle();
    EXPECT_GT(frames, 100);
    EXPECT_THAT(faults, testing::IsEmpty());
}

}  // namespace
}  // namespace we

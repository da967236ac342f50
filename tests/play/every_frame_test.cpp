/*
 * Takes long tours through the game with a frame_watch attached and expects it to have found no
 * fault by the end. SetUp starts the game on empty settings, attaches the watch and only then lets
 * the game settle. The tests then simply press, scroll and go back, because faults gather in the
 * watch while frames go by.
 */
#include "play/frame_watch.h"
#include "play/play_test.h"

namespace we {
namespace {

/// The game as a new player first meets it, watched frame by frame from its first frame on.
struct every_frame : play_test {
    void SetUp() override {
        options.settings = folder.write("settings.json", "{}");
        game.emplace(options);
        // The watch has to be there before the first settle, or the opening frames would pass
        // unseen.
        watch.emplace(*game, options.assets);
        game->settle();
    }

    void open(const std::string& key) {
        services().context.navigation->show_message_(key);
        game->settle();
    }

    std::optional<frame_watch> watch;
};

TEST_F(every_frame, shows_each_item_whole_through_languages_themes_lists_levels_and_photos) {
    press({"theme_button", "none", "ok_btn"});
    press({"theme_button", "meadow", "ok_btn", "theme_button", "lagoon", "winter", "none", "meadow", "ok_btn"});
    press({"play_button", "item 1"});
    // Twenty short drags of 60 instead of one of 1200 give the watch frames with items at many
    // positions.
    for (int drag = 0; drag < 20; ++drag) game->scroll(60);
    game->settle();
    press({"play", "play"});
    game->solve();
    press("claim_level_s_reward_button");
    game->return_to_menu();
    complete_mixed_levels(4);
    press({"play_button", "item 2", "play", "play"});
    press({"one_picture", "one_picture_enlarged"});
    game->return_to_menu();
    press({"language_button", "farsi", "select_language"});
    press({"play_button", "item 1"});
    game->return_to_menu();
    EXPECT_THAT(watch->faults, testing::IsEmpty());
}

TEST_F(every_frame, a_closing_popup_dims_the_whole_screen_until_its_dim_has_faded) {
    press({"credits_button"});
    back();
    press({"language_button", "close"});
    press({"shop_button_1", "close"});
    open("pack reward");
    press("claim_pack_s_reward_button");
    // Takes away exactly what the player owns, leaving 0 coins for the purchase below.
    services().wallet.change(currency::coins, -coins());
    press({"theme_button", "candy", "buy_btn"});  // too dear: the shop opens over the themes
    ASSERT_EQ(shown(), "main_menu theme_panel shop");
    press({"close", "close"});
    EXPECT_THAT(watch->faults, testing::IsEmpty());
}

}  // namespace
}  // namespace we

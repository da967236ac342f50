/*
 * Checks what surrounds the puzzles: the shops, adverts, themes, rating, saved progress, language
 * and leaderboards. The tests press buttons by name, then compare the screens and popups showing,
 * the balances and the stored keys, often again after a restart on the same data folder. Those on
 * saved progress spoil the file, folder or disk first and expect a notice while play goes on.
 * There the order matters: the game must be closed before its file is altered or its folder
 * removed, and a simulated fault lasts as long as the object that stands for it.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include <any>
#include <functional>
#include <memory>

#include "base/files.h"
#include "play_test.h"
#include "support/environment.h"

namespace we {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

using counters = play_test;

TEST_F(counters, show_the_balances_before_any_time_has_passed) {
    // Creates the game without letting it settle, so the counters must be right from the start and
    // not only after an update.
    game.emplace(options);
    EXPECT_TRUE(game->find("text:800") && game->find("text:20"));
}

using shops = play_test;

TEST_F(shops, a_coin_purchase_closes_the_shop_and_a_gem_purchase_leaves_its_own_open) {
    // A price list of its own shows that the amount comes from the settings and is written with a
    // comma. The purchase gives 800 + 2003 = 2803.
    start(R"({"remote": {"coin_3": 2003}})");
    press("shop_button_1");
    EXPECT_TRUE(game->find("text:2,003"));
    press({"coins_00003", "purchase_confirm"});
    EXPECT_EQ(coins(), 2803);
    EXPECT_EQ(shown(), "main_menu");

    press({"gem_shop_button_1", "gem_02", "purchase_confirm"});
    // The gem purchase adds 25 to the starting 20, and the gem shop stays open under its own name.
    EXPECT_EQ(gems(), 45);
    EXPECT_EQ(shown(), "main_menu gem_shop");
    press("gem_shop/close");
    EXPECT_EQ(shown(), "main_menu");
}

TEST_F(shops, a_purchase_cancelled_by_its_button_or_the_back_key_credits_nothing) {
    start();
    press({"shop_button_1", "coins_00001", "purchase_cancel"});
    EXPECT_EQ(shown(), "main_menu shop unsuccessful_purchase");
    // The first back key closes the notice of the failed purchase; the one after the next press
    // refuses the purchase itself.
    back();
    press("coins_00001");
    back();
    EXPECT_EQ(shown(), "main_menu shop unsuccessful_purchase");
    EXPECT_EQ(coins(), 800);
}

TEST_F(shops, a_purchase_survives_closing_the_game_while_its_coins_fly) {
    start();
    press({"shop_button_1", "coins_00002"});
    game->tap("purchase_confirm");
    // Two seconds after confirming, the coins are still on their way, as the next check proves.
    game->wait(2s);
    EXPECT_LT(coins(), 1550);
    start();
    // The purchase is worth 750, so 800 becomes 1,550: the restart credits whatever had not
    // landed.
    EXPECT_EQ(text("shop_button_1/amount"), "1,550");
}

TEST_F(shops, watched_videos_pay_and_skipped_ones_do_not) {
    start();
    // Both videos run to their end and pay one gem each, from 20 to 22.
    press({"gem_shop_button_1", "reward_video_button", "reward_video_button", "gem_shop/close", "shop_button_1"});
    EXPECT_EQ(gems(), 22);
    game->tap("reward_video_button");
    // Stops partway through the video, so that it can still be skipped without pay. The one
    // watched in full afterwards pays 70.
    game->wait(2.5s);
    press("advert_skip");
    EXPECT_EQ(coins(), 800);
    press("reward_video_button");
    EXPECT_EQ(coins(), 870);
    EXPECT_EQ(shown(), "main_menu shop");
}

TEST_F(shops, with_adverts_off_the_video_is_dimmed_and_says_there_is_none) {
    start(R"({"adverts": {"enabled": false}})");
    for (const char* shop : {"shop_button_1", "gem_shop_button_1"}) {
        press({shop, "reward_video_button"});
        // The button is only dimmed. It can still be pressed, and answers with a message instead
        // of a video.
        EXPECT_FLOAT_EQ(game->find("reward_video_button").opacity(), 0.3f);
        // Comparing the end alone serves both shops, since "gem_shop" also ends in "shop".
        EXPECT_THAT(shown(), EndsWith("shop there_is_not_available_video")) << shop;
        press("ok_there_is_not_ad");
        EXPECT_THAT(shown(), EndsWith("shop")) << shop;
        back();
    }
    EXPECT_EQ(coins(), 800);
    EXPECT_EQ(gems(), 20);
}

using interstitials = play_test;

TEST_F(interstitials, one_that_is_due_covers_the_reward_until_the_back_key_skips_it) {
    // These limits are lowered to 1 so that an advert falls due after a single level.
    start(R"({"remote": {"minimum_time_between_ads": 1, "minimum_time_between_first_and_ad": 1,
                         "after_several_level_from_first_show_ad_first_time": 1}})");
    press({"play_button", "item 1", "play", "play"});
    // Clears the level's own exemption, which would keep the advert away whatever the limits say.
    services().levels.load(services().context.level.asset_name)->no_ad = false;
    // At most 600 steps of 0.25 s, or 150 s of game time; a missing advert then fails the check
    // below instead of hanging the test.
    for (int step = 0; step < 600 && !game->find("test_advert"); ++step) {
        const auto* level = services().context.games.showing();
        // Taps only while a game shows and no cover is up; otherwise the empty node makes this
        // step a mere wait.
        const node part = level && !services().context.cover.raised() ? level->next_correct_tap() : node{};
        if (part) game->tap(part);
        game->wait(0.25s);
    }
    ASSERT_TRUE(game->find("test_advert"));
    back();
    EXPECT_EQ(shown(), "levels__ level_s_reward");
}

struct themes : play_test {
    // The name is empty when no theme is set, which the tests use to recognise the plain
    // background.
    std::string background() const { return game->find("background/bg").shown_picture().name(); }
};

TEST_F(themes, a_preview_is_dropped_and_a_free_theme_is_kept) {
    start();
    // Meadow is free and is kept as soon as it is pressed. Lagoon has to be bought, so it is shown
    // only as a preview and offers no "ok_btn".
    press({"theme_button", "meadow", "lagoon"});
    EXPECT_EQ(background(), "theme_lagoon");
    EXPECT_FALSE(game->find("ok_btn"));
    back();
    // Leaving the panel brings back the last theme that was kept, not the one shown when the panel
    // opened.
    EXPECT_EQ(background(), "theme_meadow");
    start();
    EXPECT_EQ(background(), "theme_meadow");
    press({"theme_button", "content/none", "ok_btn"});
    EXPECT_EQ(background(), "");
    EXPECT_EQ(shown(), "main_menu");
    EXPECT_EQ(coins(), 800);
}

TEST_F(themes, buying_needs_the_whole_price_and_takes_it_once) {
    start();
    // One coin short of the price of 200, so buying opens the shop over the panel and takes
    // nothing.
    store().set_int("coins_amount", 199);
    press({"theme_button", "lagoon", "buy_btn"});
    EXPECT_EQ(shown(), "main_menu theme_panel shop");
    back();
    store().set_int("coins_amount", 200);
    press("buy_btn");
    EXPECT_EQ(shown(), "main_menu");
    EXPECT_EQ(coins(), 0);

    start();
    EXPECT_EQ(background(), "theme_lagoon");
    press({"theme_button", "meadow", "lagoon"});
    // After the restart lagoon counts as owned, with neither lock nor price, while sunset is still
    // locked.
    EXPECT_FALSE(game->find("lagoon/lock") || game->find("buy_btn"));
    EXPECT_TRUE(game->find("sunset/lock"));
}

struct rating : play_test {
    // The "{0}" in the address is filled with the package, which gives the "?id=game" that the
    // tests expect.
    void SetUp() override { start(R"({"store": {"package": "game", "app_page": "https://store.example/?id={0}"}})"); }
};

TEST_F(rating, needs_a_star_and_fewer_than_five_stay_in_the_game) {
    // With no star chosen the button does nothing: the panel is still there for the back key, and
    // no rating is stored.
    press({"rate_button_menu", "rate_button"});
    back();
    EXPECT_FALSE(store().has_key("rated"));

    // The later choice replaces the earlier one, so two stars are filled and the offer to go to
    // the store is gone.
    press({"rate_button_menu", "star 5", "star 2"});
    EXPECT_EQ(game->find_all("picture:ui filled star").size(), 2u);
    EXPECT_FALSE(game->find("go_to_rate_text"));
    press("rate_button");
    EXPECT_EQ(shown(), "main_menu");
    EXPECT_EQ(store().get_int("rated"), 1);
    EXPECT_THAT(game->opened_addresses(), IsEmpty());
    EXPECT_THAT(read_file(options.data_dir / "analytics.jsonl"), HasSubstr("rate: 2 stars"));
}

TEST_F(rating, five_stars_and_the_shortcut_open_the_store) {
    press({"rate_button_menu", "rate_now"});
    EXPECT_EQ(store().get_int("rated"), 1);
    press({"rate_button_menu", "star 5", "rate_button"});
    // One address comes from the shortcut, which needs no star, and one from five stars with the
    // button.
    EXPECT_EQ(game->opened_addresses(), std::vector<std::string>(2, "https://store.example/?id=game"));
}

using rating_without_a_store = play_test;

TEST_F(rating_without_a_store, offers_no_store_and_five_stars_only_thank) {
    start();
    press({"rate_button_menu", "star 5"});
    EXPECT_TRUE(game->find("rate_button_text"));
    for (const char* store_entry : {"go_to_rate_text", "rate_now", "store_comments", "other_game", "store_products"}) {
        EXPECT_FALSE(game->find(store_entry)) << store_entry;
    }
    press("rate_button");
    EXPECT_EQ(shown(), "main_menu");
    EXPECT_EQ(store().get_int("rated"), 1);
    EXPECT_THAT(game->opened_addresses(), IsEmpty());
}

TEST_F(rating, a_thank_you_state_only_closes_and_the_next_opening_asks_again) {
    press({"rate_button_menu", "star 5"});
    // Puts the panel into its thanking state directly. The button then only closes it, so "rated"
    // is not stored and the next opening shows the stars again.
    services().rating.change_to_thank_you_for_good_review_statue();
    EXPECT_TRUE(game->find("thank_you_for_good_review_text") && game->find("ok_button_text"));
    EXPECT_FALSE(game->find("all_stars") || game->find("thank_you_text") || game->find("go_to_rate_text"));
    press("rate_button");
    EXPECT_EQ(shown(), "main_menu");
    EXPECT_FALSE(store().has_key("rated"));
    press("rate_button_menu");
    EXPECT_TRUE(game->find("all_stars") && game->find("rate_button_text"));
    EXPECT_FALSE(game->find("thank_you_title"));
}

using saved_progress = play_test;

TEST_F(saved_progress, that_cannot_be_read_is_told_once_with_the_file_that_keeps_it) {
    // These 500 bytes are not a database, so the file cannot be opened as the saved progress.
    folder.write(options.data_dir / "preferences.sqlite", std::string(500, 'x'));
    start();
    EXPECT_EQ(shown(), "main_menu damaged_progress");
    EXPECT_THAT(text("damaged_progress/panel/message"), HasSubstr("preferences.sqlite.damaged-1"));
    // Takes the problems out of the log as it checks them, leaving it empty for what follows.
    EXPECT_THAT(std::exchange(log.problems, {}), ElementsAre(HasSubstr("damaged-1")));
    press("damaged_progress_ok");
    EXPECT_EQ(shown(), "main_menu");
    // The damaged file was set aside under its new name, so this start finds nothing to report.
    start();
    EXPECT_EQ(shown(), "main_menu");
}

TEST_F(saved_progress, that_cannot_be_written_is_told_once_until_a_write_succeeds) {
    start();
    const auto write = [&] {
        services().keys.coins_amount().add(1);
        game->settle();
    };

    // The disk counts as full for as long as this object exists; reset() and emplace() below end
    // the fault and bring it back.
    std::optional<test::full_disk> full(std::in_place);
    write();
    EXPECT_EQ(shown(), "main_menu unsaved_progress");
    back();
    write();
    EXPECT_EQ(shown(), "main_menu") << "told once";
    full.reset();
    write();
    // The write in between succeeded, which arms the notice again for this second fault.
    full.emplace();
    write();
    full.reset();
    EXPECT_EQ(shown(), "main_menu unsaved_progress") << "told again after a write succeeded";
    press("unsaved_progress_ok");
    EXPECT_EQ(shown(), "main_menu");
    EXPECT_THAT(std::exchange(log.problems, {}), Contains(HasSubstr("cannot save progress")));
    // The balance includes the coins added while the disk was full. The restart must find them
    // all, as later writes have to make up for the failed ones.
    const int coins_shown = coins();
    start();
    EXPECT_EQ(coins(), coins_shown) << "nothing was lost";
}

TEST_F(saved_progress, that_is_refused_is_told_by_the_reason_that_the_store_gives) {
    const auto file = options.data_dir / "preferences.sqlite";
    // Each refusal returns what has to stay alive for the fault to last. The trigger is stored in
    // the file itself, so the first one returns an empty value.
    const std::function<std::any()> refusals[] = {
        [&] {
            SQLite::Database(file.string(), SQLite::OPEN_READWRITE)
                .exec("CREATE TRIGGER newer BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END");
            return std::any();
        },
        [&] {
            auto other = std::make_shared<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE);
            // Takes the write lock at once, and the connection that is returned keeps it until it
            // is destroyed.
            other->exec("BEGIN IMMEDIATE");
            return std::any(other);
        },
        [] { return std::any(std::make_shared<test::full_disk>()); },
    };
    // In the same order as the refusals, since one index serves both arrays.
    const char* reasons[] = {"its file refuses the writes", "another program has locked its file",
                             "the disk fails to write it"};
    for (std::size_t each = 0; each < std::size(refusals); ++each) {
        SCOPED_TRACE(reasons[each]);
        // A normal start first creates the file and its table, which the trigger and the lock
        // need. The game is then closed so that the fault is in place before the next one opens
        // the file.
        start();
        game.reset();
        const auto held = refusals[each]();
        game.emplace(options);
        game->settle();
        services().keys.coins_amount().add(1);
        game->settle();
        EXPECT_EQ(shown(), "main_menu unsaved_progress");
        EXPECT_THAT(text("unsaved_progress/panel/message"), HasSubstr(reasons[each]));
        EXPECT_THAT(std::exchange(log.problems, {}), Contains(HasSubstr("cannot save progress")));
        game.reset();
        std::filesystem::remove_all(options.data_dir);
    }
}

TEST_F(saved_progress, in_a_folder_that_cannot_be_used_is_not_kept_and_play_goes_on) {
    const auto file = folder.write("a file", "");
    // Neither path can serve as a folder: one is a plain file, and the other would lie inside that
    // file.
    for (const auto& unusable : {file, file / "word-equations"}) {
        options.data_dir = unusable;
        start();
        EXPECT_EQ(shown(), "main_menu unsaved_progress");
        press({"unsaved_progress_ok", "play_button", "item 1", "item 1", "play"});
        EXPECT_EQ(shown(), "multiple_equation_game_unclassified");
        EXPECT_THAT(std::exchange(log.problems, {}), ElementsAre(HasSubstr(file.string())));
    }
}

TEST_F(saved_progress, that_is_damaged_on_a_full_disk_is_told_by_both_notices_in_turn) {
    for (const bool by_back_key : {false, true}) {
        folder.write(options.data_dir / "preferences.sqlite", std::string(500, 'x'));
        // Written before the disk is full, because the settings file could not be made afterwards.
        options.settings = folder.write("settings.json", "{}");
        std::optional<test::full_disk> full(std::in_place);
        game.emplace(options);
        game->settle();
        EXPECT_EQ(shown(), "main_menu damaged_progress unsaved_progress");
        // The notice shown last lies on top, so it closes first and leaves the one about the
        // damage.
        by_back_key ? back() : press("unsaved_progress_ok");
        EXPECT_EQ(shown(), "main_menu damaged_progress");
        by_back_key ? back() : press("damaged_progress_ok");
        EXPECT_EQ(shown(), "main_menu");
        full.reset();
        game.reset();
        std::filesystem::remove_all(options.data_dir);
        log.problems.clear();
    }
}

TEST_F(saved_progress, that_is_damaged_on_a_read_only_disk_is_left_as_it_is_and_play_goes_on) {
    namespace fs = std::filesystem;
    const std::string damaged(500, 'x');
    const auto file = folder.write(options.data_dir / "preferences.sqlite", damaged);
    options.settings = folder.write("settings.json", "{}");
    // File permissions do not hold back a privileged user, so the check has to run without those
    // rights.
    test::expect_unprivileged(folder.path(), [&] {
        // Reading and entering stay allowed, but without the right to write in the folder the
        // damaged file can be neither renamed nor replaced.
        fs::permissions(options.data_dir, fs::perms::owner_read | fs::perms::owner_exec);
        game.emplace(options);
        game->settle();
        EXPECT_EQ(shown(), "main_menu damaged_progress unsaved_progress");
        // The comma directly after the name shows that the message gives the original file and not
        // a renamed copy.
        EXPECT_THAT(text("damaged_progress/panel/message"), HasSubstr("preferences.sqlite,"));
        press({"unsaved_progress_ok", "damaged_progress_ok", "play_button"});
        EXPECT_EQ(shown(), "packs__");
        game.reset();
        EXPECT_EQ(read_file(file), damaged);
        // Gives the rights back, so that the folder can be cleaned up afterwards.
        fs::permissions(options.data_dir, fs::perms::owner_all);
    });
}

using switched_on_by_a_setting = play_test;

TEST_F(switched_on_by_a_setting, the_link_and_the_developers_labels) {
    start();
    press("rate_button_menu");
    EXPECT_FALSE(game->find("link_text") || game->find("diagnostics"));

    start(R"({"hyperlink_string": "https://example.org/", "show_fps_meter": true, "show_service_status": true})");
    EXPECT_EQ(text("datetime_text"), "");
    press({"rate_button_menu", "link_text"});
    EXPECT_THAT(game->opened_addresses(), ElementsAre("https://example.org/"));
    EXPECT_EQ(text("fps_meter"), "60 fps");
    EXPECT_EQ(text("status_text"), "Requesting Rewarded Ad.");
    // Only the first ten characters, the date, are compared, because the time of day may move on
    // between the two readings.
    EXPECT_THAT(text("datetime_text"), testing::StartsWith(to_text(services().device.local_time()).substr(0, 10)));
}

using language_picker = play_test;

TEST_F(language_picker, a_flag_counts_only_when_confirmed_and_then_survives_a_restart) {
    start();
    // The flag is pressed but the panel is closed, so the choice is dropped: confirming after
    // reopening keeps English.
    press({"language_button", "farsi", "language/close", "language_button", "select_language"});
    EXPECT_EQ(services().language.language(), "english");
    press({"language_button", "farsi", "select_language"});
    EXPECT_EQ(shown(), "main_menu");
    start();
    press("language_button");
    EXPECT_TRUE(game->find("farsi").outlined());
    EXPECT_NE(text("language/title"), "LANGUAGE");
}

using best_scores = play_test;

TEST_F(best_scores, every_board_has_a_name_in_farsi_and_the_back_key_closes_only_the_sheet) {
    start_in("farsi");
    for (const auto which :
         {board::completed_levels, board::topiced, board::pics_mode, board::a_clue_icon, board::a_clue_photo}) {
        services().leaderboards.add_score_to_leaderboard(which, 12);
    }
    press("leaderboards_button");
    // The score 12 appears in Persian digits, once on each of the five boards.
    EXPECT_EQ(game->find_all("text:\u06F1\u06F2").size(), 5u);
    back();
    EXPECT_FALSE(game->find("leaderboard"));
    EXPECT_EQ(shown(), "main_menu");
}

TEST_F(best_scores, an_achievement_is_kept_apart_from_the_scores) {
    const char* settings = R"({"leaderboards": {"achievement": "Wordsmith"}})";
    start(settings);
    services().leaderboards.unlock_achievement();
    start(settings);
    press("leaderboards_button");
    // The unlocked achievement is saved, but the list of scores must not show it; it appears with
    // its 100 only when the achievements are asked for.
    EXPECT_FALSE(game->find("Wordsmith"));
    services().leaderboards.show_achievements();
    EXPECT_EQ(text("Wordsmith/score"), "100");
}

}  // namespace
}  // namespace we

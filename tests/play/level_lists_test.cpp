#include "base/input_error.h"
#include "levels/level_list_screen.h"
#include "play/play_test.h"

namespace we {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;
using targets = std::vector<std::string_view>;

constexpr auto packs_open_in_turn = R"({"all_packs_unlocked": false})";

const targets to_topics{"modes_button", "word_equation_button", "topic_shop_button"};
const targets to_tiles{"modes_button", "word_equation_button", "tile_puzz_button"};
const targets to_mixed{"play_button"};

struct level_lists : play_test {
    navigation_context& context() { return services().context; }
    std::string item(int number) const { return "item " + std::to_string(number); }

    void follow(const targets& road) {
        for (const auto target : road) press(target);
    }

    /// From a pack list to the levels of one of its packs.
    void open_pack(int number) {
        const auto* packs = context().lists.showing_pack_list();
        ASSERT_TRUE(packs) << shown();
        if (packs->selected_pack_number() != number) press(item(number));
        press(item(number));
    }

    /// The pictures and texts that an object shows; a lock, whose text is an icon, by its name.
    static std::vector<std::string> face_of(node object) {
        std::vector<std::string> face;
        if (!object.visible()) return face;
        if (object.shown_picture()) face.push_back(object.shown_picture().name());
        if (!object.text().empty()) face.push_back(object.name() == "Lock" ? "Lock" : object.text());
        for (const node& child : object.children()) std::ranges::copy(face_of(child), std::back_inserter(face));
        return face;
    }
    std::vector<std::string> face_of(std::string_view target) const { return face_of(game->find(target)); }

    level_& level(std::string_view name) { return *services().levels.load(name); }

    void mark_solved(std::string_view pack_code, int levels) {
        services().keys.level_frontier_of(pack_code).set(levels + 1);
        for (int number = 1; number <= levels; ++number) services().keys.level_reward_of(pack_code, number).set(true);
    }
};

TEST_F(level_lists, a_first_tap_selects_a_second_opens_and_a_locked_level_does_neither) {
    start();
    mark_solved("animals", 2);
    follow(to_topics);
    open_pack(1);
    EXPECT_EQ(text("title_level_number"), "LEVEL 3");
    EXPECT_THAT(face_of("item 3"), ElementsAre("?", "LEVEL 3"));
    EXPECT_THAT(face_of("item 4"), ElementsAre("Lock", "4"));
    for (const auto& equation : level("english = animals 1").correct_word_equations) {
        EXPECT_THAT(face_of("item 1"), Contains(equation.correct_word_equation.back().image.name()));
    }

    const auto sounds = game->sounds_played().size();
    press("item 4");
    EXPECT_EQ(game->sounds_played().size(), sounds);
    EXPECT_TRUE(game->find("item 3").outlined());

    press("item 2");
    EXPECT_EQ(game->sounds_played().size(), sounds + 1);
    EXPECT_TRUE(game->find("item 2").outlined());
    EXPECT_FALSE(game->find("item 3").outlined());
    EXPECT_EQ(game->find("parts_for_word_equation").child_count(),
              std::ssize(level("english = animals 2").parts_for_word_equaition));

    game->tap("item 2");
    game->wait(0.7s);
    EXPECT_EQ(shown(), "levels cover");
    game->wait(0.2s);
    EXPECT_EQ(shown(), "multiple_equation_game");
    EXPECT_EQ(context().level.asset_name, "english = animals 2");
}

TEST_F(level_lists, a_right_to_left_list_starts_on_the_right_and_reverses_its_parts) {
    start_in("farsi");
    follow(to_topics);
    open_pack(1);
    EXPECT_GT(game->find("item 1").world_position().x, game->find("item 3").world_position().x);
    EXPECT_THAT(face_of("parts_for_word_equation"),
                Contains(reversed(level("farsi = animals 1").parts_for_word_equaition.back().word_part)));
}

TEST_F(level_lists, each_mixed_kind_opens_its_own_screen_on_the_selected_level) {
    const std::pair<std::string, std::string> kinds[] = {
        {"diverse", "multiple_equation_game_unclassified"},
        {"photo", "multiple_equation_game_a_clue"},
        {"puzz", "game_tile_puzz"},
        {"icon_eq", "pro_game"},
        {"icon", "multiple_equation_game_a_clue"},
        {"word", "pro_game"},
        {"picture", "multiple_equation_game_a_clue"},
        {"clue", "multiple_equation_game_a_clue_normal"},
    };
    start();
    for (const auto& [kind, screen] : kinds) {
        services().keys.pack_unlocked(kind).set(true);
        mark_solved(kind, 1);
    }
    follow(to_mixed);
    int pack = 0;
    for (const auto& [kind, screen] : kinds) {
        if (++pack == 7) game->scroll(700);
        game->settle();
        open_pack(pack);
        EXPECT_GT(face_of("item 1").size(), 1u) << kind;
        EXPECT_THAT(face_of("item 1"), Not(Contains("?"))) << kind;
        press("play");
        EXPECT_EQ(shown(), screen);
        EXPECT_EQ(context().level.asset_name, "english = " + kind + " 2");
        back();
        EXPECT_EQ(shown(), "levels__");
        back();
    }
}

TEST_F(level_lists, a_solved_level_shows_the_alternative_that_solved_it) {
    start();
    auto& alternatives = level("english = pro 1").correct_word_equations;
    alternatives = {{.correct_word_equation = {{picture("sun")}, {picture("sunflower")}}},
                    {.correct_word_equation = {{picture("rain")}, {picture("rainbow")}}}};
    mark_solved("pro", 1);
    const std::pair<int, std::string> cases[] = {{1, "rainbow"}, {2, "sunflower"}, {-1, "sunflower"}};
    press("modes_button");
    for (const auto& [stored, answer] : cases) {
        services().keys.solved_pic("english = pro 1").set(stored);
        press("pro_levels_button");
        EXPECT_THAT(face_of("item 1"), ElementsAre(answer, "LEVEL 1")) << stored;
        back();
    }
    EXPECT_THAT(std::exchange(log.problems, {}), Each(HasSubstr("is damaged: -1"))) << "and only it";
}

TEST_F(level_lists, a_frontier_stored_below_one_reads_as_one_and_one_solve_opens_the_next_level) {
    const struct {
        targets road;
        std::string key;
        int stored;
    } frontiers[] = {
        {{"modes_button", "word_equation_button", "topic_shop_button", "item 1", "item 1"},
         "english!=!animals!current_level_number",
         -2},
        {{"modes_button", "normal_button", "play"}, "english!=!normal!current_level_number", 0},
        {{"modes_button", "game_types_button", "play_one_picture", "play"}, "english!one!current_level_number", 0},
    };
    for (const auto& [road, key, stored] : frontiers) {
        SCOPED_TRACE(key);
        start();
        store().set(key, stored);
        follow(road);
        game->solve();
        EXPECT_EQ(store().get_int(key), 2);
        game.reset();
        std::filesystem::remove_all(options.data_dir);
    }
}

TEST_F(level_lists, a_pack_frontier_stored_below_one_opens_the_first_pack) {
    const std::tuple<targets, std::string> frontiers[] = {
        {to_topics, "english!=!current_pack_number"},
        {to_mixed, "english!=!all!current_pack_number"},
    };
    for (const auto& [road, key] : frontiers) {
        for (const int stored : {0, -4}) {
            SCOPED_TRACE(testing::Message() << key << stored);
            start(packs_open_in_turn);
            store().set(key, stored);
            follow(road);
            open_pack(1);
            EXPECT_THAT(shown(), HasSubstr("levels"));
            game.reset();
            std::filesystem::remove_all(options.data_dir);
        }
    }
}

TEST_F(level_lists, picture_word_types_preview_their_words_and_open_the_game) {
    const std::tuple<std::string, const char*, const char*> types[] = {
        {"one", "play_one_picture", "one_picture"},
        {"six", "play_six_picture", "six_picture"},
        {"clue", "play_one_clue", "clue_text"},
    };
    for (const auto& [type, button, preview] : types) {
        start();
        press({"modes_button", "game_types_button", button});
        EXPECT_THAT(face_of(preview), Not(IsEmpty())) << type;
        EXPECT_FALSE(game->find("pass_pack"));
        press("play");
        EXPECT_EQ(shown(), "game");
        EXPECT_EQ(context().level.asset_name, "english " + type + " 1");
    }

    const auto state = services().keys.state_of_picture_word(1);
    back();
    state.level_new_start().set(false);
    state.images_status().set({false, true, false});
    back();
    press("play_one_clue");
    const auto marks = game->find("how_many_words_for_solve").children();
    EXPECT_EQ(game->find_all("mark").size(), 3u);
    EXPECT_NE(marks[0].box_look().fill, marks[1].box_look().fill);
    EXPECT_EQ(marks[1].box_look().fill, marks[2].box_look().fill);
}

TEST_F(level_lists, only_the_newest_pack_can_be_passed_and_only_if_another_follows) {
    for (const auto& road : {to_topics, to_tiles, to_mixed}) {
        SCOPED_TRACE(road.back());
        start(packs_open_in_turn);
        services().keys.coins_amount().set(services().remote.pass_pack_coin - 1);
        services().keys.pack_frontier(1).erase();
        follow(road);
        const auto pack_list = shown();
        open_pack(1);
        const int first_count = context().levels_count;
        press("pass_pack/pass_pack_with_coin_button");
        EXPECT_THAT(game->shown(), Contains("shop"));
        back();

        services().keys.coins_amount().add(1);
        press({"pass_pack/pass_pack_with_coin_button", "request_for_pass_pack_with_coins/pass_pack_with_coin_button"});
        EXPECT_EQ(shown(), pack_list);
        EXPECT_EQ(coins(), 0);

        open_pack(1);
        EXPECT_FALSE(game->find("pass_pack"));
        back();
        open_pack(2);
        EXPECT_TRUE(game->find("pass_pack"));
        EXPECT_EQ(text("item 1/Text ="), "LEVEL " + std::to_string(first_count + 1));
    }

    start(packs_open_in_turn);
    for (auto& entry : services().catalogues.topics) entry.packs_count = 1;
    services().keys.pack_frontier(1).erase();
    follow(to_topics);
    open_pack(1);
    EXPECT_FALSE(game->find("pass_pack"));
}

TEST_F(level_lists, videos_count_down_to_a_pass_and_the_button_says_when_there_is_none) {
    start_in("farsi", R"({"all_packs_unlocked": false, "remote": {"pass_pack_video_ad_amount": 2}})");
    services().keys.remained_ads_count_for_pass_pack().set(6);
    follow(to_topics);
    open_pack(1);
    // "{0}×" without letters, read from the right: the count first, the sign to its left.
    EXPECT_EQ(text("pass_pack_ads_count"), "\u00D7\u06F2");
    press({"pass_pack/pass_pack_with_ad_button", "request_for_pass_pack_with_ad/pass_pack_with_ad_button"});
    EXPECT_EQ(text("pass_pack_ads_count"), "\u00D7\u06F1");
    press("request_for_pass_pack_with_ad/pass_pack_with_ad_button");
    EXPECT_EQ(shown(), "packs");
    EXPECT_EQ(services().keys.pack_frontier(1).get(), 2);

    for (const auto& road : {to_topics, to_tiles, to_mixed}) {
        SCOPED_TRACE(road.back());
        start(R"({"all_packs_unlocked": false, "adverts": {"enabled": false}})");
        services().keys.pack_frontier(1).erase();
        follow(road);
        open_pack(1);
        const int videos_to_watch = services().keys.remained_ads_count_for_pass_pack().get();
        EXPECT_FLOAT_EQ(game->find("pass_pack_with_ad_button").opacity(), 0.3f);
        press("pass_pack/pass_pack_with_ad_button");
        EXPECT_THAT(shown(), EndsWith("there_is_not_available_video"));
        press("ok_there_is_not_ad");
        EXPECT_THAT(shown(), Not(HasSubstr("there_is_not_available_video")));
        EXPECT_EQ(services().keys.remained_ads_count_for_pass_pack().get(), videos_to_watch) << "nothing is counted";
        game.reset();
        std::filesystem::remove_all(options.data_dir);
    }
}

TEST_F(level_lists, a_stored_video_count_out_of_range_asks_for_the_whole_pass) {
    for (const int stored : {-3, 0, 3}) {
        SCOPED_TRACE(stored);
        start(R"({"all_packs_unlocked": false, "remote": {"pass_pack_video_ad_amount": 2}})");
        services().keys.remained_ads_count_for_pass_pack().set(stored);
        follow(to_topics);
        open_pack(1);
        press({"pass_pack/pass_pack_with_ad_button", "request_for_pass_pack_with_ad/pass_pack_with_ad_button"});
        EXPECT_EQ(shown(), "levels request_for_pass_pack_with_ad") << "one video is not the pass";
        EXPECT_EQ(services().keys.remained_ads_count_for_pass_pack().get(), 1);
        press("request_for_pass_pack_with_ad/pass_pack_with_ad_button");
        EXPECT_EQ(shown(), "packs");
        if (stored < 0) {
            EXPECT_THAT(std::exchange(log.problems, {}), Each(HasSubstr("is damaged: -3")));
        }
        game.reset();
        std::filesystem::remove_all(options.data_dir);
    }
}

TEST_F(level_lists, a_missing_level_is_told_with_its_file_and_an_empty_catalogue_opens_nothing) {
    start();
    const int missing = ++services().catalogues.pro_levels.front().levels_count;
    services().keys.level_frontier_of("pro").set(missing + 5);
    press("modes_button");
    EXPECT_THAT([&] { press("pro_levels_button"); },
                ThrowsMessage<input_error>(testing::AllOf(
                    HasSubstr(fmt::format("catalogues/pro_levels.json: english, {0} levels: the level \"english = pro "
                                          "{0}\" that it names is not there",
                                          missing)),
                    HasSubstr("levels/english/equation_pro.json: has no level of that name)"))));

    game.reset();
    start();
    services().catalogues.pro_levels.clear();
    press({"modes_button", "pro_levels_button"});
    EXPECT_EQ(game->find("levels_items_part").child_count(), 0);
    EXPECT_FALSE(game->find("play") || game->find("title_level_number"));
    EXPECT_EQ(text("completed_levels"), "COMPLETED: 0/0 LvL");
}

TEST_F(level_lists, a_list_of_5000_levels_holds_only_the_items_near_its_viewport) {
    start();
    services().catalogues.pro_levels.front().levels_count = 5000;
    for (int number = 2400; number < 2600; ++number) {
        services().levels.find_or_create(level_asset_name("english", "=", "pro", number));
    }
    services().keys.level_frontier_of("pro").set(2500);
    press({"modes_button", "pro_levels_button"});
    EXPECT_TRUE(game->find("item 2500").outlined());
    EXPECT_LE(game->find("levels_items_part").child_count(), 21);
}

TEST_F(level_lists, the_master_list_plays_picture_equations_on_the_pro_screen) {
    start();
    ASSERT_TRUE(level("english = diverse 5").picture_equation);
    mark_solved("diverse", 4);
    press({"modes_button", "master_levels_button", "play"});
    EXPECT_EQ(shown(), "pro_game");
    game->solve();
    back();
    EXPECT_EQ(shown(), "master_levels");
    EXPECT_EQ(text("completed_levels"), "COMPLETED: 5/16 LvL");
}

TEST_F(level_lists, a_master_level_is_not_titled_by_the_pack_selected_before) {
    start();
    follow(to_topics);
    press({"unclassified_button", "play"});
    EXPECT_EQ(text("title_pack_name"), to_upper(level("english = diverse 1").subject));
}

TEST_F(level_lists, next_and_a_pass_stay_with_a_mode_list_and_its_last_level_completes_no_pack) {
    start();
    services().keys.rated().set(true);
    services().catalogues.master_levels.front().levels_count = 4;
    mark_solved("diverse", 1);
    press({"modes_button", "master_levels_button", "play"});
    game->solve();
    press("claim_level_s_reward_button");
    EXPECT_EQ(context().level.asset_name, "english = diverse 3");

    press({"hint_button_pass", "hint_button_pass_gem"});
    ASSERT_EQ(shown(), "master_levels");
    press({"play", "hint_button_pass", "hint_button_pass_gem"});
    EXPECT_EQ(shown(), "master_levels");
    EXPECT_EQ(text("completed_levels"), "COMPLETED: 4/4 LvL");
    EXPECT_FALSE(services().keys.mixed_pack_reward_of("diverse").exists());
    EXPECT_FALSE(services().keys.family_pack_frontier(1).exists());
}

TEST_F(level_lists, a_right_to_left_preview_follows_the_selection) {
    start_in("farsi");
    mark_solved("icon", 1);
    press({"modes_button", "a_clue_icon_levels_button", "item 1"});
    EXPECT_THAT(face_of("one_icon"), ElementsAre(level("farsi = icon 1").main_image.name()));
}

TEST_F(level_lists, a_preview_cuts_what_it_has_no_room_for_and_hides_what_it_cannot_fill) {
    start();
    level("english six 1").word_image_parts_.resize(2);
    auto& words = level("english one 1").word_image_parts_;
    words.resize(40);
    press({"modes_button", "game_types_button", "play_six_picture"});
    EXPECT_EQ(face_of("six_picture").size(), 2u);
    back();
    press("play_one_picture");
    EXPECT_EQ(std::ssize(game->find_all("mark")), game->find("how_many_words_for_solve").child_count());
}

TEST_F(level_lists, the_second_equation_type_plays_every_mixed_kind_on_the_topic_screen) {
    start();
    services().catalogues.pack_levels.front().game_type_and_levels_count_.push_back({.game_type = "=="});
    press({"play_button", "item 3", "item 3"});
    for (int number = 1; number <= context().levels_count; ++number) {
        *services().levels.find_or_create(level_asset_name("english", "==", "puzz", number)) =
            level("english = animals 1");
    }
    context().game_type = "==";
    context().screens.levels__.hide().show();
    game->settle();
    press("play");
    EXPECT_EQ(shown(), "multiple_equation_game");
    EXPECT_EQ(context().level.asset_name, "english == puzz 1");
}

TEST_F(level_lists, the_totals_of_a_mode_are_known_without_showing_its_list) {
    start();
    mark_solved("photo", 2);
    mark_solved("pro", 99);
    EXPECT_EQ(get_completed_levels_amount(services(), levels_display_a_clue, "photo"), 2);
    EXPECT_EQ(get_completed_levels_amount(services(), levels_display_a_clue, "icon"), 0);
    EXPECT_EQ(get_completed_levels_amount(services(), levels_display_pro, "pro"), 12);
    EXPECT_EQ(get_all_levels_amount(services(), levels_display_master, "any"), 16);
    EXPECT_EQ(get_all_levels_amount(services(), levels_display_a_clue, "any"), 0);
}

TEST_F(level_lists, the_pass_panel_slides_up_only_after_a_screen_without_one) {
    start(packs_open_in_turn);
    follow(to_topics);
    open_pack(1);
    const node panel = game->find("pass_pack");
    const vec2 place = panel.world_position();
    routine_scope sliding{panel.parent()};
    const auto slides = [&] {
        sliding.start(static_cast<level_list_screen*>(context().lists.levels)->first_animation_for_pass_pack());
        const bool below = panel.world_position().y < place.y;
        game->settle();
        EXPECT_EQ(panel.world_position(), place);
        return below;
    };
    panel.hide();
    EXPECT_FALSE(slides());
    panel.show();
    EXPECT_TRUE(slides());
    EXPECT_FALSE(slides());
}

TEST_F(level_lists, daily_and_classified_buttons_refuse_and_then_pass_at_their_gates) {
    start();
    press({"modes_button", "normal_button", "daily_puzzle_button_2"});
    EXPECT_EQ(shown(), "a_clue_levels after_pack_3");
    press({"after_pack_3_ok", "classified_button"});
    EXPECT_EQ(shown(), "a_clue_levels after_pack_5");
    press("after_pack_5_ok");

    mark_solved("flags1", services().remote.minimum_pass_level_for_classified);
    context().unlocked_message_classified = true;
    game->wait(0.2s);
    EXPECT_GT(game->find("classified_button").scale().x, 1);
    EXPECT_EQ(game->find("daily_puzzle_button_2").scale().x, 1);
    const auto sounds = game->sounds_played().size();
    press("classified_button");
    EXPECT_EQ(shown(), "packs");
    EXPECT_EQ(game->sounds_played().size(), sounds + 2) << "one click for the press, one as the list leaves";

    start();
    for (const auto* pack : {"diverse", "photo", "puzz"}) mark_solved(pack, 4);
    press({"modes_button", "pro_levels_button", "daily_puzzle_button_2"});
    EXPECT_EQ(shown(), "daily_game");
}

struct mode {
    std::string button;
    std::string screen;
    std::string pack_code;
    std::string leaderboard_settings::*board;
};

struct mode_level_list : level_lists, testing::WithParamInterface<std::tuple<mode, std::string>> {
    int best_score(std::string leaderboard_settings::*board) {
        int best = -1;
        services().sheets.show_scores = [&](const std::vector<board_score>& rows) {
            for (const auto& row : rows) {
                if (row.board == services().settings.leaderboards.*board) best = row.score;
            }
        };
        press("leaderboard_button");
        return best;
    }
};

TEST_P(mode_level_list, a_solved_level_is_counted_and_paid_once) {
    const auto& [list, language] = GetParam();
    start_in(language);
    press({"modes_button", list.button.empty() ? "normal_button" : list.button});
    if (list.button.empty()) {
        context().screens.a_clue_levels.hide();
        context().lists.topiced_levels->screen().show();
        game->settle();
    }
    ASSERT_EQ(shown(), list.screen);
    EXPECT_FALSE(game->find("pass_pack"));

    const int before = coins();
    press("play");
    EXPECT_EQ(context().level.asset_name, level_asset_name(language, "=", list.pack_code, 1));
    game->solve();
    back();
    ASSERT_EQ(shown(), list.screen);
    const int paid = coins();
    EXPECT_GT(paid, before);
    EXPECT_TRUE(game->find("item 2").outlined());
    EXPECT_EQ(text("completed_levels"),
              services().language.caption("COMPLETED: {0}/{1} LvL", {1, context().levels_count}));
    EXPECT_EQ(best_score(list.board), 1);

    press({"item 1", "item 1"});
    game->solve();
    EXPECT_EQ(shown(), list.screen);
    EXPECT_EQ(coins(), paid);
    back();
    EXPECT_EQ(game->shown().front(), "main_menu");
}

const mode modes[] = {
    {"normal_button", "a_clue_levels", "normal", &leaderboard_settings::a_clue_photo},
    {"a_clue_icon_levels_button", "a_clue_levels", "icon", &leaderboard_settings::a_clue_icon},
    {"master_levels_button", "master_levels", "diverse", &leaderboard_settings::completed_levels},
    {"pro_levels_button", "pro_levels", "pro", &leaderboard_settings::pics_mode},
    {"", "topiced_levels", "normal", &leaderboard_settings::topiced},  // no menu leads to it
};

std::string case_name(const testing::TestParamInfo<mode_level_list::ParamType>& each) {
    const auto& [list, language] = each.param;
    return list.screen + "_" + list.pack_code + "_" + language;
}

INSTANTIATE_TEST_SUITE_P(each, mode_level_list,
                         testing::Combine(testing::ValuesIn(modes), testing::Values("english", "farsi")), case_name);

}  // namespace
}  // namespace we

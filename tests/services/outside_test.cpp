#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

#include "base/files.h"
#include "base/input_error.h"
#include "platform/curl_client.h"
#include "services_fixture.h"
#include "support/deadline.h"
#include "support/loopback_server.h"

namespace we {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using outside = services_test;

TEST_F(outside, fetched_values_are_stored_for_the_next_run) {
    // An answer from the cache is not applied: the field keeps 300 and nothing is stored.
    remote_config->answer({config_origin::cached, {{"coin_1", 1}}});
    EXPECT_EQ(services().remote.coin_1, 300);
    EXPECT_FALSE(store.has_key("coin_1"));

    const auto stored_before = store.values.size();
    remote_config->answer({config_origin::remote,
                           {{"coin_1", 111},
                            {"ad_type", "minute"},
                            {"rate_chance", 1},
                            {"daily_gift", false},
                            {"some_levels_have_access", true}}});
    // The answer names five values, yet 110 keys are added, because the fields it leaves out are
    // stored with the values they have. hint_with_ad is one of those.
    EXPECT_EQ(store.values.size() - stored_before, 110u);
    EXPECT_EQ(store.get("hint_with_ad"), stored_value{1});
    // The answer says true, but this field is not open to fetched values.
    EXPECT_FALSE(services().remote.some_levels_have_access);

    restart();
    const auto& remote = services().remote;
    // The whole number 1 was accepted for the fractional rate_chance. coin_2 was not in the answer
    // and comes back with its usual 750.
    EXPECT_EQ(std::tuple(remote.coin_1, remote.ad_type, remote.rate_chance, remote.daily_gift, remote.coin_2),
              std::tuple(111, "minute", 1.0f, false, 750));
}

/// The whole numbers of the field table, which are amounts, prices, counts and places.
std::vector<std::string> whole_number_fields() {
    std::vector<std::string> names;
// The field table is a list of macro calls, and this definition decides what each call turns into.
// Both kinds of field get the same treatment here, so a new int field in the table is covered with
// no change to this function.
#define FETCHED_FIELD(type, name, built_in) \
    if (std::same_as<type, int>) names.push_back(#name);
#define LOCAL_FIELD FETCHED_FIELD
#include "services/remote_fields.def"
    return names;
}

TEST(amounts_below_zero, are_refused_in_the_settings_as_a_price_is) {
    const test::temporary_folder folder;
    const auto names = whole_number_fields();
    // Guards the loop below, which would pass without checking anything if the table yielded no
    // names.
    ASSERT_GT(names.size(), 80u);
    for (const auto& name : names) {
        // Doubled braces are how fmt writes single ones, so for coin_1 the file reads {"remote":
        // {"coin_1": -1}}. The same file is rewritten with 0 further down, the lowest amount
        // accepted.
        const auto overlay = folder.write("overlay.json", fmt::format(R"({{"remote": {{"{}": -1}}}})", name));
        EXPECT_THAT([&] { load_settings(test::shipped_assets(), overlay); },
                    ThrowsMessage<input_error>(HasSubstr(fmt::format("remote.{}: expected 0 or more", name))));
        folder.write("overlay.json", fmt::format(R"({{"remote": {{"{}": 0}}}})", name));
        EXPECT_NO_THROW(load_settings(test::shipped_assets(), overlay)) << "0 is free, or none";
    }
}

/// The fields that differ.
std::vector<std::string> changes(const remote_values& before, const remote_values& after) {
    std::vector<std::string> names;
#define FETCHED_FIELD(type, name, built_in) \
    if (before.name != after.name) names.push_back(#name);
#define LOCAL_FIELD FETCHED_FIELD
#include "services/remote_fields.def"
    return names;
}

TEST_F(outside, amounts_below_zero_that_are_fetched_or_stored_are_passed_over) {
    std::map<std::string, stored_value, std::less<>> below_zero;
    for (const auto& name : whole_number_fields()) below_zero[name] = -1;
    // A copy, not a reference: it has to keep the values from before the answer to be compared
    // with them afterwards.
    const remote_values shipped = services().remote;

    remote_config->answer({config_origin::remote, below_zero});
    EXPECT_THAT(changes(shipped, services().remote), IsEmpty());
    EXPECT_THAT(log.problems, Contains(HasSubstr("video_reward")));
    for (const auto& [name, value] : below_zero) EXPECT_NE(store.get(name), value) << name;

    // The second way in: the values are put into the store directly, past the check on fetched
    // ones, so the restart has to refuse them by itself.
    for (const auto& [name, value] : below_zero) store.set(name, value);
    restart();
    EXPECT_THAT(changes(shipped, services().remote), IsEmpty());
}

TEST(pack_rewards, gems_stay_within_their_bounds) {
    const remote_values remote;
    EXPECT_EQ(remote.get_amount_of_reward_coins(4), 20);
    // Small and large packs meet the bounds: 2 levels still give 5 gems and 20 levels give no more
    // than 8, while 6 levels lie between them and give 6.
    for (const auto& [levels, gems] : {std::pair{2, 5}, {6, 6}, {20, 8}}) {
        EXPECT_EQ(remote.get_amount_of_reward_gems(levels), gems);
    }
}

TEST_F(outside, the_world_clock_adds_the_time_since_the_start_to_a_readable_answer) {
    device.elapsed_seconds = 10;
    // Empty, without a time, with a leading space, and with a thirteenth month. Each leaves the
    // clock with the empty date instead of a partly read one.
    for (const char* unreadable : {"", "2024-01-05", " 2024-01-05T23:59:58", "2024-13-05T23:59:58"}) {
        world_time->answer({.datetime = unreadable});
        EXPECT_EQ(services().clock.get_date_time(), date_time{}) << unreadable;
    }
    world_time->answer({.error = "no route"});
    EXPECT_THAT(log.lines, Contains("Error: no route"));
    world_time->answer({.datetime = "2024-01-05T23:59:58.5+03:30"});
    // 23:59:58 and the 10 elapsed seconds make 00:00:08 of the next day, so the sum carries
    // through minutes, hours and the date. The offset +03:30 does not shift the time.
    EXPECT_EQ(services().clock.get_date_time(), (date_time{2024, 1, 6, 0, 0, 8}));
}

struct over_http : testing::Test {
    /// Both services as the settings make them, against a real server.
    void ask(test::served_page config, test::served_page time) {
        // Declared first, so it is destroyed last and outlives the client and the services that
        // talk to it.
        const test::loopback_server server({{"/config", std::move(config)}, {"/api/ip", std::move(time)}});
        const auto http = make_curl_client();
        const settings options{.remote_config_address = server.address("/config"),
                               .world_time_address = server.address("")};
        const auto services = with_defaults({}, options, folder.path(), *http, device, sheets);

        // A test may ask several times. Lines left from an earlier round would satisfy the wait
        // below before the new answers had come.
        log.lines.clear();
        const world_clock clock(*services.world_time, device);
        restore_and_fetch(remote, store, *services.remote_config);
        const auto logged = [&](auto line) { return testing::Matches(Contains(line))(log.lines); };
        const test::deadline limit("both answers of the loopback server");
        // Waits for both answers, good or bad. "settings loaded" is also part of the line that
        // says no settings were loaded, and the clock's line may be a success or one of two forms
        // of failure.
        while (!logged(HasSubstr("settings loaded")) ||
               !logged(testing::AnyOf("Success.", HasSubstr("world-time"), testing::StartsWith("Error: ")))) {
            // The requests move forward only while the client is polled, on this same thread.
            http->poll();
            std::this_thread::sleep_for(1ms);
        }
        // Copied out because the clock ends with this function.
        date = clock.get_date_time();
    }

    log_capture log;
    test::temporary_folder folder;
    fake_device device;
    stand_in_sheets sheets;
    memory_store store;
    remote_values remote;
    date_time date;
};

TEST_F(over_http, values_of_the_wrong_type_leave_their_fields) {
    ask({R"({"coin_1": 5, "coin_2": "9", "coin_3": 1.5, "coin_4": 1e12, "coin_5": null, "gem_1": 7.0,
             "rate_chance": 0.5, "daily_gift": 1, "banner_ad": true, "ad_type": ["x"], "unknown": 1})"},
        {R"({"datetime": "2024-01-05T21:07:33.48+03:30"})"});
    // 7.0 is taken for an int since it has no fraction.
    EXPECT_EQ(std::tuple(remote.coin_1, remote.gem_1, remote.rate_chance, remote.banner_ad),
              std::tuple(5, 7, 0.5f, true));
    // A string, a fraction, a number too large for an int, a null, a number for a switch and a
    // list for a text: each is passed over by itself, while the good values beside them still
    // arrive.
    EXPECT_EQ(std::tuple(remote.coin_2, remote.coin_3, remote.coin_4, remote.coin_5, remote.daily_gift, remote.ad_type),
              std::tuple(750, 2000, 4500, 15000, false, "level"));
    EXPECT_EQ(date, (date_time{2024, 1, 5, 21, 7, 33}));
}

TEST_F(over_http, an_unusable_answer_changes_nothing) {
    // Not JSON, JSON that is not an object, and a server error. The last has a coin_1 that could
    // be used, so there the status alone has to keep it out.
    const test::served_page pages[] = {{"<html>"}, {"[1]"}, {R"({"coin_1": 5, "datetime": 3})", 500}};
    for (const auto& page : pages) {
        ask(page, page);
        EXPECT_THAT(log.lines, Contains("No settings loaded this session; using default values."));
        EXPECT_THAT(store.values, IsEmpty());
        EXPECT_EQ(date, date_time{});
    }
}

TEST_F(outside, scores_reach_their_boards_only_while_signed_in) {
    auto& leaderboards = services().leaderboards;
    // The second round makes the same calls signed out and must add nothing, so the reports and
    // the two screens below all come from the first.
    for (const bool signed_in : {true, false}) {
        boards->is_signed_in = signed_in;
        leaderboards.add_score_to_leaderboard(board::tile_puzz, 0);
        for (const char* family : {"all", "diverse", "word", "icon", "photo"})
            leaderboards.add_score_to_leaderboard_completed_levels__(7, family);
        leaderboards.add_score_to_leaderboard(board::miscellaneous, 3);
        leaderboards.unlock_achievement();
        leaderboards.show_leaderboard();
        leaderboards.show_achievements();
    }
    const auto& ids = options.leaderboards;
    // Five families give only four reports, because one of them has no board. A score of 0 is
    // reported like the others, and the achievement goes out as a score of 100.
    EXPECT_EQ(boards->reports, (std::vector<board_score>{{ids.topiced, 0},
                                                         {ids.completed_levels, 7},
                                                         {ids.pics_mode, 7},
                                                         {ids.a_clue_icon, 7},
                                                         {ids.a_clue_photo, 7},
                                                         {ids.miscellaneous, 3},
                                                         {ids.achievement, 100}}));
    EXPECT_EQ(boards->screens_shown, 2);
}

TEST(stand_ins, local_leaderboards_keep_the_best_scores_between_runs_and_survive_a_damaged_file) {
    const log_capture log;
    const test::temporary_folder folder;
    // JSON that breaks off in the middle. The first run has to start in spite of it and then write
    // a file that can be read.
    folder.write("leaderboards.json", "{\"scores\": [");
    std::vector<board_score> shown;
    const stand_in_sheets sheets{.show_scores = [&](const auto& scores) { shown = scores; }};

    local_leaderboards first_run(folder.path(), sheets, true);
    for (const auto& [name, score] : {std::pair{"a", 4}, {"a", 2}, {"b", 9}}) first_run.report_score(name, score);
    // The first run still exists here, so its scores must have been written as they were reported,
    // not at its end. The later 2 did not replace the 4.
    local_leaderboards(folder.path(), sheets, true).show_leaderboards();
    EXPECT_EQ(shown, (std::vector<board_score>{{"b", 9}, {"a", 4}}));
}

TEST(stand_ins, the_analytics_file_stays_under_its_cap) {
    const test::temporary_folder folder;
    const fake_device device;
    // The folder "new" does not exist yet, so the writer has to make it.
    const auto file = folder.path() / "new" / "events.jsonl";
    analytics_file analytics(file, device, 300);
    // A line takes 68 or 69 bytes, so four fit under the cap of 300 and a fifth does not. Twenty
    // events therefore overflow it several times, and the older lines go to the .old file.
    for (int pack = 1; pack <= 20; ++pack) analytics.custom_event("passed", {{"pack", pack}});
    EXPECT_THAT(read_file(file),
                testing::EndsWith(R"({"time":"2024-01-15 12:00:00","event":"passed","values":{"pack":20}})"
                                  "\n"));
    EXPECT_LE(file_size(file), 300u);
    EXPECT_LE(std::filesystem::file_size(file.string() + ".old"), 300u);
}

TEST(stand_ins, the_analytics_file_is_written_only_where_it_is_a_file_and_never_waits) {
    const test::temporary_folder folder;
    const fake_device device;
    const auto pipe = folder.path() / "events.jsonl";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
    const struct {
        const char* what;
        std::filesystem::path path;
        bool read;
    } odd_files[] = {{"a pipe that nobody reads", pipe, false},
                     {"a pipe that is read", pipe, true},
                     {"a folder", folder.path(), false}};
    for (const auto& [what, path, read] : odd_files) {
        SCOPED_TRACE(what);
        // Without O_NONBLOCK this open would wait for a writer. With a reader in place a write
        // would go through at once, so in that case only a check of what the path is can keep the
        // event out.
        int reader = read ? ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        const log_capture log;
        analytics_file analytics(path, device);
        // Opening a pipe for writing waits until somebody reads it. On a thread of its own, such a
        // wait becomes a failure after 20 s instead of a test that hangs.
        auto sending = std::async(std::launch::async, [&] { analytics.custom_event("passed", {{"pack", 1}}); });
        if (sending.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
            reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);  // lets the write that waits for a reader go on
            ADD_FAILURE() << "the event waits for a reader";
        }
        sending.get();
        EXPECT_THAT(log.problems, ElementsAre(HasSubstr(path.string())));
        if (reader >= 0) {
            char byte = 0;
            // 0 means no writer and -1 that nothing is there yet; a 1 would be a byte of the
            // event.
            EXPECT_LE(::read(reader, &byte, 1), 0) << "nothing is written into the pipe";
            ::close(reader);
        }
    }
}

TEST(stand_ins, the_test_mobile_advert_is_used_up_and_rewards_only_when_watched) {
    std::function<void(bool)> end_advert;
    const stand_in_sheets sheets{.show_advert = [&](auto on_end) { end_advert = on_end; }};
    test_mobile_network network(sheets, true);
    std::vector<mobile_ad_event::kind> events;
    for (const bool watched : {false, true}) {
        network.load(ad_format::rewarded, "", [&](const mobile_ad_event& event) { events.push_back(event.what); });
        network.show(ad_format::rewarded);
        // The advert counts as used from the moment it is shown, before it ends, which is why the
        // loop loads again for the second round.
        EXPECT_FALSE(network.is_loaded(ad_format::rewarded));
        // Ended early, the advert only closes. Watched, it reports the reward first and the
        // closing after it.
        end_advert(watched);
    }
    using enum mobile_ad_event::kind;
    EXPECT_THAT(events, ElementsAre(loaded, opened, closed, loaded, opened, earned_reward, closed));
}

}  // namespace
}  // namespace we

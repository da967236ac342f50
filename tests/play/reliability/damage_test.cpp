/*
 * Damages what the game reads (assets, level records, stored values, data files and remote
 * settings) and checks that it refuses the input or can still be played. The damage tests share
 * one fixture: spoil() changes a JSON tree one value at a time, with_bytes_spoilt() cuts or
 * overwrites raw bytes, and absurd_in_place_of() replaces a single stored value. The damage has to
 * be in place before the start or the level opening that reads it; random play or a solved level
 * follows. The last test uses a plain fixture and stalling servers instead.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include <limits>

#include "base/files.h"
#include "base/input_error.h"
#include "content/level_json.h"
#include "platform/sqlite_store.h"
#include "play/reliability/soak_test.h"
#include "support/loopback_server.h"

namespace we {
namespace {

namespace fs = std::filesystem;

// The suite's parameter runs from 0 to parts - 1, so each TEST_P body here is run as two tests.
constexpr int parts = 2;
constexpr int largest = std::numeric_limits<int>::max();
// -largest - 1 is the smallest int, reached without overflow: with 32 bits, -2147483647 - 1 =
// -2147483648.
constexpr int absurd_numbers[] = {0, 1, -1, -1000, 7, 1000, 1'000'000, largest, largest - 1, -largest - 1};
constexpr float absurd_fractions[] = {0, -1, 1e-30f, 1e30f, -1e30f};
const std::string absurd_texts[] = {
    "",         " ",        "{0}{1}{7}{", "<color=red><sprite=99>", "../../settings",      "a\n\n\nb",
    "سلام abc", "AgMAAAAF", "AkBCDwD/",   "AwECAQ==|ABCD",          "9999-12-31 23:59:59", std::string(3000, 'W'),
};

struct game_screen_and_levels {
    const char* screen;
    const char* levels;  ///< an asset name without its language and number
};

/// No menu leads to some of these.
constexpr game_screen_and_levels game_screens[] = {
    {"multiple_equation_game", "= animals"},
    {"multiple_equation_game_unclassified", "= diverse"},
    {"multiple_equation_game_topiced", "= fruit"},
    {"multiple_equation_game_tile_puzz", "= tiles1"},
    {"multiple_equation_game_a_clue", "= photo"},
    {"multiple_equation_game_a_clue_1", "= icon"},
    {"multiple_equation_game_a_clue2", "= picture"},
    {"multiple_equation_game_a_clue_normal", "= normal"},
    {"game_tile_puzz", "= puzz"},
    {"game", "= single"},
    {"master_game", "= single"},
    {"pro_game", "= pro"},
    {"bonus_game", "= bonus__"},
    {"game", "one"},
    {"game", "six"},
    {"game", "clue"},
};

// Lists the value itself before its members, at every depth, so the root can be picked too and a
// whole document replaced. The pointers hold only until the tree is next changed, which is why
// spoil() collects them anew on each call.
void collect_values(json& value, std::vector<json*>& found) {
    found.push_back(&value);
    if (!value.is_structured()) return;
    for (json& member : value) collect_values(member, found);
}

/// Warnings are welcome here. What must hold is that the game refuses clearly or stays playable.
struct damage : soak_test {
    void TearDown() override {}

    /// Mostly keeps the type, because only what gets past the reader can hurt the game.
    void spoil(json& document) {
        std::vector<json*> values;
        collect_values(document, values);
        json& value = *random.pick(values);
        // The copy is finished before the assignment destroys the old value, so picking the value
        // itself, its parent or its child is harmless. This branch is the one that can change a
        // value's type.
        if (one_in(10)) {
            value = json(*random.pick(values));
        } else if (value.is_boolean()) {
            value = !value.get<bool>();
        } else if (value.is_number()) {
            value = random.pick(absurd_numbers);
        } else if (value.is_string()) {
            // Null and empty containers match none of the branches below, since empty() is true
            // for both, and stay as they are.
            value = random.pick(absurd_texts);
        } else if (!value.empty()) {
            const auto member = std::next(value.begin(), random.range(0, static_cast<int>(value.size())));
            // Only arrays can grow, because insert with a count throws on an object. An array
            // gains 1 to 29 copies of one member half of the time, is cleared 1/2 * 1/4 = 1/8 of
            // the time, and otherwise loses that member.
            if (value.is_array() && one_in(2)) {
                value.insert(value.end(), random.range(1, 30), json(*member));
            } else if (one_in(4)) {
                value.clear();
            } else {
                value.erase(member);
            }
        }
    }

    // Takes a copy, so the caller's sound bytes survive. A third of the results are a prefix,
    // always shorter than the input; the others keep their length and have up to 19 bytes
    // overwritten.
    std::string with_bytes_spoilt(std::string bytes) {
        const auto anywhere = [&] { return random.range(0, static_cast<int>(bytes.size())); };
        if (one_in(3)) return bytes.substr(0, anywhere());
        for (int count = random.range(1, 20); count > 0; --count) {
            bytes[anywhere()] = static_cast<char>(random.range(0, 256));
        }
        return bytes;
    }

    // Returns members without the enclosing braces, so that callers can append more, as the remote
    // test does. A bool is formatted as true or false, which is valid JSON.
    std::string any_switches() {
        return fmt::format(R"("language": "{}", "all_packs_unlocked": {})", one_in(2) ? "farsi" : "english", one_in(2));
    }

    fs::path store_file() const { return options.data_dir / "preferences.sqlite"; }

    // Opens a second, read-only connection, which throws if the file is not there, so a game must
    // have saved before this is called.
    std::vector<std::string> stored_keys() const {
        SQLite::Database database(store_file().string());
        SQLite::Statement rows(database, "SELECT key FROM preferences");
        std::vector<std::string> keys;
        while (rows.executeStep()) keys.push_back(rows.getColumn(0).getString());
        return keys;
    }

    stored_value absurd_in_place_of(const stored_value& value) {
        // The entries must stand in the order of stored_value's alternatives, because index()
        // selects among them. One third of the draws ignore the type, and a quarter of those hit
        // the right one anyway, so about 1/3 * 3/4 = 1/4 come out with the wrong type.
        const stored_value of_each_type[] = {random.pick(absurd_numbers), random.pick(absurd_fractions),
                                             random.pick(absurd_texts), one_in(2)};
        return one_in(3) ? random.pick(of_each_type) : of_each_type[value.index()];
    }
};

TEST_P(damage, a_spoilt_asset_is_named_or_played_with) {
    options.assets = folder.path() / "assets";
    fs::copy(test::shipped_assets(), options.assets, fs::copy_options::recursive);

    play_rounds(300, [&] {
        // Listed twice, catalogues are drawn in 2 of 6 rounds. The last entry is a single file,
        // hence the is_directory test below.
        const char* kinds[] = {"catalogues", "catalogues", "languages", "levels", "pictures", "settings.json"};
        const auto place = options.assets / random.pick(kinds);
        const auto files = fs::is_directory(place) ? files_below(place, ".json") : std::vector{place};
        const auto file = random.pick(files);
        const auto sound = read_file(file);
        auto document = json::parse(sound);
        for (int count = random.range(1, 15); count > 0; --count) spoil(document);
        // Spoilt bytes are made from the sound text, not from the spoilt document, so a round has
        // one kind of damage or the other.
        folder.write(file, one_in(6) ? with_bytes_spoilt(sound) : document.dump());

        SCOPED_TRACE(file);
        try {
            start("{" + any_switches() + "}");
            if (one_in(2)) advance_the_save();
            EXPECT_NO_THROW(game->monkey(200));
        } catch (const input_error& refusal) {
            // A refusal has to come out of start(), before there is a game. One thrown by
            // advance_the_save() lands here with the game running and fails; one thrown by
            // monkey() is reported by EXPECT_NO_THROW.
            EXPECT_FALSE(game) << "refused only in the middle of play: " << refusal.what();
            EXPECT_THAT(refusal.what(), testing::HasSubstr(options.assets.string()));
        }
        // Without this the damage would pile up from round to round.
        folder.write(file, sound);
    });
}

TEST_P(damage, a_spoilt_level_is_refused_or_can_be_finished) {
    play_rounds(200, [&] {
        start("{" + any_switches() + "}");
        services().keys.rated().set(true);
        for (const auto& each : game_screens) {
            // In English, "= animals" gives "english = animals 1".
            const auto name = fmt::format("{} {} 1", services().language.language(), each.levels);
            // A reference into the loaded levels, so that assigning to it changes what the game
            // opens. Screens that share a list, such as the two on "= single", get the record as
            // the earlier one left it, and the damage adds up.
            auto& record = *services().levels.find(name);
            auto document = write_value(record);
            document.erase("correct_word_equations_base");  // play does not read it
            for (int count = random.range(1, 4); count > 0; --count) spoil(document);
            SCOPED_TRACE(fmt::format("{} with {}", each.screen, document.dump()));
            try {
                // Reading into a fresh level keeps the record whole when the reader throws
                // halfway.
                level_ spoilt;
                read_value(document, spoilt, json_place(name));
                record = spoilt;
            } catch (const input_error&) {
                continue;
            }
            // A level that does not open must be named in the log. Clearing the log first keeps an
            // earlier problem from passing for this one.
            const auto opens = [&] {
                log.problems.clear();
                try {
                    game->open(each.screen, name);
                    game->settle();
                } catch (const play_error&) {
                }
                if (services().context.games.showing()) return true;
                EXPECT_THAT(log.problems, testing::Contains(testing::HasSubstr(name)));
                return false;
            };
            // Random play first, which leaves hints and solved rows to be restored.
            if (one_in(3) && opens()) game->monkey(20);
            if (opens()) game->solve();
            game->return_to_menu();
        }
    });
}

TEST_P(damage, absurd_stored_values_leave_the_game_playable) {
    play_rounds(100, [&] {
        const auto settings = "{" + any_switches() + "}";
        start(settings);
        advance_the_save();
        game->monkey(300);
        game.reset();

        const auto keys = stored_keys();
        const int rarity = random.range(1, 4);
        // Storing goes through a running game, and the start after the loop makes a new one begin
        // with the absurd values. A rarity of 1 replaces every key but language_name, which has
        // its own rarer draw.
        start(settings);
        for (const auto& key : keys) {
            if (key != "language_name" && one_in(rarity)) store().set(key, absurd_in_place_of(*store().get(key)));
        }
        if (one_in(10)) store().set("language_name", absurd_in_place_of(""));
        start(settings);
        game->monkey(300);
    });
}

TEST_P(damage, spoilt_files_in_the_data_folder_leave_the_game_playable) {
    play_rounds(100, [&] {
        start();
        advance_the_save();
        game->monkey(50);
        game.reset();
        for (const auto& file : fs::directory_iterator(options.data_dir)) {
            folder.write(file, with_bytes_spoilt(read_file(file)));
        }
        start();
        game->monkey(50);
        // Playing on is not enough: the store must also be able to save again after its files were
        // damaged.
        EXPECT_TRUE(store().commit());
    });
}

TEST_P(damage, absurd_remote_values_leave_the_game_playable) {
    play_rounds(200, [&] {
        json remote;
        // What the settings refuse comes as copies of an earlier fetch, which are read without a check of their own.
        std::map<std::string, stored_value> stored;
        const int rarity = random.range(1, 4);
        const auto choose = [&]<class Value>(const char* name, const Value& built_in) {
            const auto value = absurd_in_place_of(built_in);
            if (!one_in(rarity)) return;
            // The type is tested first, because std::get throws on a variant that holds another
            // one.
            if (!std::holds_alternative<Value>(value) || !takes(std::get<Value>(value))) {
                stored.emplace(name, value);
            } else {
                remote[name] = std::get<Value>(value);
            }
        };
// Both kinds of field go through choose(), which takes its type from the built-in value, so fields
// added to the list are covered without a change here.
#define FETCHED_FIELD(type, name, built_in) choose(#name, type{built_in});
#define LOCAL_FIELD(type, name, built_in) choose(#name, type{built_in});
#include "services/remote_fields.def"
        {
            // The block closes this store before the game opens the same folder.
            const auto store = open_sqlite_store(options.data_dir);
            for (const auto& [name, value] : stored) store->set(name, value);
        }
        start(fmt::format(R"({{{}, "remote": {}}})", any_switches(), remote.dump()));
        if (one_in(2)) advance_the_save();
        game->monkey(400);
    });
}

INSTANTIATE_TEST_SUITE_P(soak, damage, testing::Range(0, parts));

using silent_server = play_test;

TEST_F(silent_server, holds_nothing_up) {
    const test::loopback_server server({{"/config", {.stalls = true}}, {"/api/ip", {.stalls = true}}});
    start(fmt::format(R"({{"remote_config_address": "{}", "world_time_address": "{}"}})", server.address("/config"),
                      server.address("")));
    press({"modes_button", "normal_button", "play"});
    game->solve();
    EXPECT_EQ(shown(), "a_clue_levels level_s_reward");
    // The game ends while the server is still there, and before the log is cleared, so that
    // problems logged on the way out are dropped too.
    game.reset();
    log.problems.clear();  // on a slow machine the requests have timed out by now
}

}  // namespace
}  // namespace we

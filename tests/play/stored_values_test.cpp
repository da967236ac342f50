/*
 * Changes the game's SQLite store between two starts and checks what the second start makes of it:
 * numbers out of range, values of the wrong type, balances with coins in flight, and an unknown
 * language. A test that plants values first starts the game so that the store exists, then plants,
 * which closes the game, and starts again before it reads. The expected ranges come from the
 * stored_ranges table and the remote fields from remote_fields.def, so a new entry in either is
 * tested without a change here.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>

#include "play/play_test.h"
#include "services/stored_ranges.h"

namespace we {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Values written into the store by hand while the game was closed, as the game reads them when it starts again.
struct stored_values : play_test {
    // Ends the running game before the file is opened, so callers must start() again before they
    // use the game or its services. The mode lacks OPEN_CREATE, so opening throws if no start has
    // yet made the file.
    SQLite::Database closed_store() {
        game.reset();
        return {(options.data_dir / "preferences.sqlite").string(), SQLite::OPEN_READWRITE};
    }

    // The type column is what the caller says, while the value is bound by its own C++ type, so
    // the two have to be kept in step by hand.
    void plant(const std::string& key, const char* type, const auto& value) {
        auto database = closed_store();
        SQLite::Statement put(database, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?, ?, ?)");
        put.bind(1, key);
        put.bind(2, type);
        put.bind(3, value);
        put.exec();
    }
    // No value means that the row is removed, as in a store where the key was never written, which
    // differs from a stored 0.
    void plant_number(const std::string& key, std::optional<std::int64_t> value) {
        if (value) return plant(key, "int", *value);
        auto database = closed_store();
        SQLite::Statement erase(database, "DELETE FROM preferences WHERE key = ?");
        erase.bind(1, key);
        erase.exec();
    }

    std::vector<std::string> stored_int_keys() {
        auto database = closed_store();
        SQLite::Statement rows(database, "SELECT key FROM preferences WHERE type = 'int'");
        std::vector<std::string> keys;
        while (rows.executeStep()) keys.push_back(rows.getColumn(0).getString());
        return keys;
    }
};

// Each FETCHED_FIELD in the list becomes one comparison with the field's name, and each
// LOCAL_FIELD becomes nothing, so a local field's name gives false.
bool is_remote_field(std::string_view key) {
#define FETCHED_FIELD(type, name, built_in) \
    if (key == #name) return true;
#define LOCAL_FIELD(type, name, built_in)
#include "services/remote_fields.def"
    return false;
}

// Play fills the store, and each int key found there must belong to a range or to a fetched field.
// A new kind of number that play stores without a range fails here.
TEST_F(stored_values, every_kind_of_stored_number_has_its_range) {
    options.seed = 5;
    start();
    game->monkey(400);
    for (const auto& key : stored_int_keys()) {
        EXPECT_TRUE(range_of(key) || is_remote_field(key)) << key << " is of no kind in stored_ranges.h";
    }
}

TEST_F(stored_values, a_number_out_of_its_range_is_damaged_and_its_default_is_used) {
    start();
    using wide = std::int64_t;
    // Worked out in 64 bits, since one past a limit may not fit an int. The third is 4294967396,
    // which cut to 32 bits would pass for a believable 100; the last would become -1.
    const std::function<wide(const stored_range&)> damages[] = {
        [](const stored_range& row) { return wide{row.least} - 1; },
        [](const stored_range& row) { return wide{row.most} + 1; },
        [](const stored_range&) { return (wide{1} << 32) + 100; },
        [](const stored_range&) { return std::numeric_limits<wide>::max(); },
    };
    for (const auto& damage : damages) {
        for (const auto& row : stored_ranges) plant(std::string(row.key_end), "int", damage(row));
        start();
        for (const auto& row : stored_ranges) {
            const std::string key(row.key_end);
            SCOPED_TRACE(key);
            const int read = stored_int(store(), key, 4321).get();
            EXPECT_TRUE(read >= row.least && read <= row.most) << damage(row) << " read as " << read;
            // The range alone would not catch a cut value: 100 may well lie inside the row's
            // range.
            EXPECT_NE(read, static_cast<int>(damage(row))) << damage(row) << " cut to 32 bits";
            EXPECT_THAT(log.problems, Contains(HasSubstr('"' + key + '"'))) << "as damaged";
        }
        log.problems.clear();
    }
}

TEST_F(stored_values, a_value_of_another_type_is_damaged_logged_with_its_key_and_its_default_is_used) {
    start();
    std::vector<std::string> keys;
    // Plants the opposite of what the key holds: a number for a text, and a text for a number.
    // "500" reads like a number, but its type must still have it refused.
    const auto plant_wrong = [&](const std::string& key, bool is_text) {
        is_text ? plant(key, "int", 5) : plant(key, "text", "500");
        keys.push_back(key);
    };
    for (const auto& row : stored_ranges) plant_wrong(std::string(row.key_end), false);
// Runs through the same list again, now planting a wrong value for each fetched field; the field's
// type decides which kind is wrong.
#define FETCHED_FIELD(type, name, built_in) plant_wrong(#name, std::same_as<type, std::string>);
#define LOCAL_FIELD(type, name, built_in)
#include "services/remote_fields.def"
    plant_wrong("language_name", true);
    start();
    for (const auto& row : stored_ranges) {
        EXPECT_EQ(stored_int(store(), std::string(row.key_end), 4321).get(), 4321) << row.key_end;
    }
    EXPECT_EQ(coins(), 800) << "the first amount of coins";
    EXPECT_EQ(services().language.language(), "english");
    EXPECT_EQ(services().remote.lvl_text, "LvL: ");
    for (const auto& key : keys) EXPECT_THAT(log.problems, Contains(HasSubstr('"' + key + "\" is damaged"))) << key;
    press("play_button");
    EXPECT_TRUE(game->find("item 1")) << shown();
    log.problems.clear();
}

TEST_F(stored_values, balances_read_whole_and_only_what_can_have_been_in_flight_is_settled) {
    start();
    // Coins in flight are added to the stored balance at the next start: 800 and 300 give 1100,
    // 800 and -700 give 100. With -1200 the sum would be -400, so the flight is dropped and 800
    // stays.
    const struct {
        std::optional<std::int64_t> coins_amount;
        std::int64_t coins_in_flight;
        int coins;
    } cases[] = {
        {std::numeric_limits<std::int64_t>::max(), 0, 800},
        {(std::int64_t{1} << 32) + 100, 0, 800},
        {-50, 0, -50},  // a spend larger than the balance leaves it so
        {800, 300, 1100},
        {800, -700, 100},
        {800, -1200, 800},          // more than the balance, which no spend is
        {std::nullopt, -700, 800},  // nothing flies before the balance has been stored
    };
    for (const auto& [stored, in_flight, coins_then] : cases) {
        SCOPED_TRACE(fmt::format("{} coins and {} in flight", stored.value_or(-1), in_flight));
        plant_number("coins_amount", stored);
        plant_number("coins_in_flight", in_flight);
        start();
        log.problems.clear();
        EXPECT_EQ(coins(), coins_then);
        // Nought in every case, whether the flight was added or dropped, so that a further start
        // cannot count it again.
        EXPECT_EQ(services().keys.coins_in_flight().get(), 0);
    }
}

TEST_F(stored_values, a_language_that_the_game_lacks_reads_as_the_first) {
    start();
    // The type is right here and only the word is unknown, so this tests the check against the
    // game's languages, not the check of types.
    plant("language_name", "text", "klingon");
    start();
    EXPECT_THAT(std::exchange(log.problems, {}), Contains(HasSubstr("klingon")));
    EXPECT_EQ(services().language.language(), "english");
    press("play_button");
    EXPECT_TRUE(game->find("item 1")) << shown();
}

}  // namespace
}  // namespace we

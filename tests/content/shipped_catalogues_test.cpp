/*
 * Compares the shipped assets with each other: catalogues with levels, levels and packs with
 * pictures, and daily levels with the rules of the screen that plays them. Each test gets a fresh
 * fixture with the catalogues and the library loaded. The `expect_` helpers go from a catalogue
 * entry through its packs to single levels, and note each level found in `listed`. The first test
 * then goes the other way, from the library's names to that set, so it must walk the catalogues
 * before it looks there.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/catalogue.h"
#include "content/level_library.h"
#include "content/picture_table.h"
#include "content/single_equation.h"
#include "support/folders.h"

namespace we {
namespace {

using testing::ElementsAre;

class shipped : public testing::Test {
protected:
    // Numbers run from 1 to `count` without gaps. A count of zero is a failure, since the loop
    // would then check nothing.
    void expect_levels(std::string_view language, std::string_view game_type, std::string_view pack, int count) {
        EXPECT_GT(count, 0) << language << ' ' << game_type << ' ' << pack;
        for (int number = 1; number <= count; ++number) {
            expect_level(level_asset_name(language, game_type, pack, number));
        }
    }

    void expect_level(const std::string& name) {
        const auto level = library.find(name);
        // Leaves this function alone, not the test: the caller goes on to the next level, and the
        // missing one is not listed.
        ASSERT_TRUE(level) << name;
        EXPECT_EQ(level->rtl, asset_name_of(name).starts_with("farsi")) << name;
        // Stored without its folders, so that it matches the library's names even when a daily
        // entry gives a longer path.
        listed.insert(asset_name_of(name));
    }

    // Each pack has a bonus level besides its counted ones, and it is found under the shared pack
    // name "bonus__".
    void expect_packs(const language_packs& entry) {
        for (const auto& series : entry.packs_Series_) {
            for (const auto& pack : series.packs_properties_and_levels_count_) {
                expect_levels(entry.language, "=", pack.pack_code, pack.levels_count);
                expect_level(level_asset_name(entry.language, "=", "bonus__", pack.bonus_number));
            }
        }
    }

    void expect_packs(const mixed_language_packs& entry) {
        // Takes the language up to the first blank, so "english all" gives "english"; without a
        // blank the whole text is used.
        const auto language = entry.language.substr(0, entry.language.find(' '));
        for (const auto& series : entry.packs_Series) {
            for (const auto& pack : series.packs_properties_and_levels) {
                expect_levels(language, "=", kind_text(pack.type_of_game), pack.levels_count);
                expect_level(level_asset_name(language, "=", "bonus__", pack.bonus_number));
            }
        }
    }

    const catalogues all = load_catalogues(test::shipped_assets());
    level_library library{test::shipped_assets()};
    std::set<std::string> listed;
};

TEST_F(shipped, the_catalogues_list_exactly_the_levels_there_are) {
    for (const auto& entry : all.topics) expect_packs(entry);
    for (const auto& entry : all.tiles) expect_packs(entry);
    for (const auto& entry : all.mixed) expect_packs(entry);
    for (const auto& entry : all.master_levels) expect_levels(entry.language, "=", "diverse", entry.levels_count);
    for (const auto& entry : all.pro_levels) expect_levels(entry.language, "=", "pro", entry.levels_count);
    for (const auto& entry : all.a_clue_levels) {
        for (const auto& mode : entry.game_type_and_levels_count_) {
            expect_levels(entry.language, "=", mode.game_type, mode.levels_count);
        }
    }
    for (const auto& entry : all.pack_levels) {
        for (const auto& row : entry.game_type_and_levels_count_) {
            // Rows of type "=" are passed over here, and the other types have no pack name.
            if (row.game_type != "=") expect_levels(entry.language, row.game_type, "", row.levels_count);
        }
    }
    for (const auto& entry : all.daily) {
        for (const auto& path : entry.levels) expect_level(path);
    }

    // No menu leads to the single-equation screen.
    for (const auto& name : library.names()) {
        // The other half of "exactly": a level that no catalogue lists fails here, unless it is a
        // single equation.
        EXPECT_TRUE(listed.contains(name) || name.find(" = single ") != std::string::npos) << name;
    }
}

TEST_F(shipped, every_daily_level_is_one_that_the_daily_screen_plays) {
    for (const auto& entry : all.daily) {
        // An empty list would let the loop below pass without a check.
        EXPECT_FALSE(entry.levels.empty()) << entry.language;
        for (const auto& path : entry.levels) {
            const auto level = library.load(path);
            ASSERT_TRUE(level) << path;
            // No value means that no fault was found; otherwise the failure shows it.
            EXPECT_EQ(fault_of_single_equation(*level), std::nullopt) << path;
        }
    }
}

TEST_F(shipped, every_picture_has_a_drawing) {
    const picture_table table(test::shipped_assets());
    for (const auto& name : library.names()) {
        for (const auto& image : named_pictures(*library.find(name))) {
            EXPECT_TRUE(table.find(image)) << name << ": " << image.name();
        }
    }
    // These three catalogues share one type, so pointers to them can stand in one list.
    for (const auto* catalogue : {&all.topics, &all.tiles, &all.series}) {
        for (const auto& entry : *catalogue) {
            for (const auto& series : entry.packs_Series_) {
                for (const auto& pack : series.packs_properties_and_levels_count_) {
                    EXPECT_TRUE(table.find(pack.pack_image)) << pack.pack_code;
                    for (const auto& quarter : pack.pack_image_parts)
                        EXPECT_TRUE(table.find(quarter)) << pack.pack_code;
                }
            }
        }
    }
}

// Counts the levels of the free packs in the first series of each mixed entry. Free packs of 8 and
// 4 levels, for example, give 12 and pass the 11 needed, while a priced pack adds nothing however
// long it is.
TEST_F(shipped, the_daily_puzzle_can_be_reached_without_gems_in_every_language) {
    constexpr int levels_for_daily_puzzle = 11;
    std::vector<std::string> passable;
    for (const auto& entry : all.mixed) {
        int free_levels = 0;
        for (const auto& pack : entry.packs_Series.front().packs_properties_and_levels) {
            if (pack.pack_price == 0) free_levels += pack.levels_count;
        }
        if (free_levels >= levels_for_daily_puzzle) passable.push_back(entry.language);
    }
    // Names and order must match, so a language that falls short is missed by name, and a further
    // one that passes has to be added here.
    EXPECT_THAT(passable, ElementsAre("english all", "farsi all"));
}

}  // namespace
}  // namespace we

#include <fmt/core.h>

#include <limits>

#include "content/picture_table.h"
#include "play/letter_room.h"
#include "play/play_test.h"
#include "play/small_letters.h"
#include "playtest/targets.h"

namespace we {
namespace {

using top_bar = play_test;

/// Each digit repeated to each length that a balance reaches, above and below nought, and both ends of the range:
/// the widest amounts of every length and those where the counters take to the short form.
std::vector<int> every_kind_of_amount() {
    std::vector<int> amounts{coin_controller::most_held, std::numeric_limits<int>::min(), 2'000'000'000};
    for (long long digit = 1; digit <= 9; ++digit) {
        for (long long amount = digit; amount <= coin_controller::most_held; amount = amount * 10 + digit) {
            amounts.push_back(static_cast<int>(amount));
            amounts.push_back(static_cast<int>(-amount));
            amounts.push_back(static_cast<int>(amount - digit));  // ten, a hundred, ... times the digit
        }
    }
    return amounts;
}

TEST_F(top_bar, every_amount_that_a_player_can_hold_reads_at_a_normal_size_clear_of_its_plus) {
    const picture_table pictures(options.assets);
    const text_sizes sizes(pictures);
    small_letters letters(pictures);
    std::vector<std::string> faults;
    for (const char* language : {"english", "farsi"}) {
        start_in(language);
        const auto& keys = services().keys;
        for (const int amount : every_kind_of_amount()) {
            store().set_int(keys.coins_amount().name(), amount);
            store().set_int(keys.gems_amount().name(), amount);
            // Each read shows the balance.
            ASSERT_EQ(coins() + std::int64_t{gems()}, 2 * std::int64_t{amount});
            const auto where = fmt::format("{} {}", language, amount);
            letters.look_at(services().context.screens.top_bar, where);
            for (const node& object : shown_objects(services().context.screens.top_bar)) {
                const auto fault = fault_of_room(object, sizes);
                if (!fault.empty()) faults.push_back(fmt::format("{}: {} {}", where, object.path(), fault));
            }
        }
    }
    EXPECT_EQ(letters.found(), "");
    EXPECT_THAT(faults, testing::IsEmpty());
}

}  // namespace
}  // namespace we

/*
 * Runs a part's random rounds and can move a running game's save close to its end. The seed of a
 * round depends only on the part and the round's number, and drives both the game and the test's
 * own draws.
 */
#include "play/reliability/soak_test.h"

namespace we {

void soak_test::play_rounds(int in_full, const std::function<void()>& round) {
    for (int number = 0; number < test::soak_rounds(in_full) && !HasFailure(); ++number) {
        options.seed = test::soak_seed(GetParam(), number);
        random = random_source(options.seed);
        SCOPED_TRACE(fmt::format("round {}", number));
        EXPECT_NO_THROW(round());
        // The game goes before its folder is deleted, so that the next round starts from nothing.
        game.reset();
        log.lines.clear();
        std::filesystem::remove_all(options.data_dir);
    }
}

void soak_test::advance_the_save() {
    const auto& keys = services().keys;
    auto& context = services().context;
    const auto& language = services().language.language();
    std::map<std::string, int> levels_counts;
    for (const auto& name : services().levels.names()) {
        const auto words = split(name, ' ');
        if (words.size() == 4 && words[0] == language && words[2] != "bonus__") ++levels_counts[words[2]];
    }
    for (const auto& [pack, levels_count] : levels_counts) {
        // With 20 levels and 2 drawn, levels 1 to 18 are rewarded and the frontier is 19; with 0
        // drawn it is 21, past the last level.
        const int finished = levels_count - random.range(0, 3);
        for (int level = 1; level <= finished; ++level) keys.level_reward_of(pack, level).set(true);
        keys.level_frontier_of(pack).set(finished + 1);
        keys.pack_unlocked(pack).set(!one_in(4));
    }
    keys.pack_frontier(1).set(random.range(1, 9));
    for (const char* family : {"all", "others"}) {
        context.type_of_game = family;
        keys.family_pack_frontier(1).set(random.range(1, 4));
    }
    keys.coins_amount().set(random.range(0, 3000));
    keys.gems_amount().set(random.range(0, 60));
}

}  // namespace we

/*
 * Runs the game for the tests: starts or restarts it on one data folder, taps and settles, and
 * fails a test that leaves problems in the log. The settings, and a language if given, are written
 * before the driver is built, since the game reads them as it starts.
 */
#include "play/play_test.h"

#include "platform/sqlite_store.h"

namespace we {

void play_test::start(std::string_view settings) {
    launch(settings);
    game->settle();
}

void play_test::start_in(std::string_view language, std::string_view settings) {
    launch_in(language, settings);
    game->settle();
}

void play_test::launch(std::string_view settings) {
    options.settings = folder.write("settings.json", settings);
    // `emplace` destroys the running game before it builds the next, so two never share the data
    // folder.
    game.emplace(options);
}

void play_test::launch_in(std::string_view language, std::string_view settings) {
    // Closes the running game first, because the next line opens the same store to write the
    // language.
    game.reset();
    key_catalogue::language_name(*open_sqlite_store(options.data_dir), {}).set(std::string(language));
    launch(settings);
}

void play_test::press(std::initializer_list<std::string_view> targets) {
    for (const auto target : targets) {
        game->tap(target);
        game->settle();
    }
}

void play_test::back() {
    game->back();
    game->settle();
}

void play_test::complete_mixed_levels(int count) {
    for (const char* pack : {"diverse", "photo", "puzz"}) {
        // Each pack takes up to 4 levels of the count, and its frontier is one past them. A count
        // of 6 gives 5, 3 and 1; the clamp holds the later packs at 1 when `count` falls below
        // zero.
        services().keys.level_frontier_of(pack).set(1 + std::clamp(count, 0, 4));
        count -= 4;
    }
}

std::string play_test::shown() const {
    return join(game->shown(), " ");
}

void play_test::TearDown() {
    EXPECT_THAT(log.problems, testing::IsEmpty());
}

}  // namespace we

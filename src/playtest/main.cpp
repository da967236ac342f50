/*
 * Runs the game from the command line without a window. It reads the options, then either saves
 * screenshots to a folder or plays one game, passing it each line of standard input and printing
 * the answer. A failed command is answered like the others and play goes on; bad options and other
 * runtime errors end the program with a message and a status.
 */
#include <charconv>
#include <iostream>

#include "base/input_error.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/tour.h"

namespace we {
namespace {

// The handlers returned keep references to both arguments, which must therefore outlive the
// description.
program_description describe_program(driver_options& options, std::string& screenshot_folder) {
    const auto take_seed = [&](const std::string& text) {
        const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), options.seed);
        // A string's text ends in NUL, so anything else at `end` is a leftover, as the "a" in
        // "12a".
        if (failure != std::errc{} || *end) throw input_error("--seed: expected a whole number, not " + text);
    };
    const auto take_date = [&](const std::string& text) {
        const auto noon = parse_date_time(text + " 12:00:00");
        if (!noon) throw input_error("--date: expected YYYY-MM-DD, not " + text);
        options.date = *noon;
    };
    return {
        "Plays Word Equations without a window: one command a line on standard input, one JSON answer a line.\n"
        "Commands: tap TARGET, back, scroll DY, wait SECONDS, settle, solve, open SCREEN ASSET, shown, tree,\n"
        "get KEY, set JSON, shot FILE, monkey N.",
        GAME_VERSION,
        {{"--seed", "Makes every random draw repeatable", take_seed},
         {"--date", "The device's and the world's date, YYYY-MM-DD", take_date},
         {"--screenshots", "Reads no commands, but saves every screen and popup in this folder",
          [&](const std::string& text) { screenshot_folder = text; }}}};
}

}  // namespace
}  // namespace we

int main(int count, char** words) {
    using namespace we;
    try {
        driver_options options;
        std::string screenshot_folder;
        const auto program = describe_program(options, screenshot_folder);
        if (const auto status = read_command_line(count, words, program, options)) return *status;
        if (!screenshot_folder.empty()) {
            save_screenshots(options, screenshot_folder);
            return 0;
        }
        driver game(options);
        for (std::string line; std::getline(std::cin, line);) {
            // std::endl flushes each answer, so a program at the other end of a pipe can read it
            // before it sends the next line.
            if (!line.empty()) std::cout << run_command(game, line) << std::endl;
        }
        return 0;
    } catch (const input_error& failure) {
        std::cerr << failure.what() << '\n';
        return bad_input_status;
    } catch (const std::runtime_error& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}

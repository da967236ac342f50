/*
 * Walks the menus by tapping and collects, in words, each way that leads nowhere. The constructor
 * prepares the player's money and progress, so that packs can be unlocked and a bonus level is on
 * offer. walk then takes the pack lists, the level lists and the daily puzzles in turn, starting
 * from the main menu for each way. Nearly all taps go through opens, which compares the screens
 * shown before and after and writes down a fault when nothing changed. A play_error becomes a
 * fault, while a damaged file's input_error passes through to the caller.
 */
#include "play/every_way_in.h"

#include <fmt/core.h>

#include "base/text.h"
#include "services/game_services.h"

namespace we {
namespace {

using taps = std::vector<std::string_view>;

/// The lists of packs, each with the taps from the main menu that open it.
const taps pack_lists[] = {
    {"play_button"},
    {"modes_button", "others_button"},
    {"modes_button", "a_clue_button"},
    {"modes_button", "master_button_menu"},
    {"modes_button", "pics_mode_button"},
    {"modes_button", "word_equation_button", "topic_shop_button"},
    {"modes_button", "word_equation_button", "tile_puzz_button"},
    {"modes_button", "series_button"},
};

/// The lists of levels that no pack list leads to.
const taps level_lists[] = {
    {"modes_button", "normal_button"},
    {"modes_button", "a_clue_icon_levels_button"},
    {"modes_button", "a_clue_photo_levels_button"},
    {"modes_button", "a_clue_picture_levels_button"},
    {"modes_button", "master_levels_button"},
    {"modes_button", "pro_levels_button"},
    {"modes_button", "game_types_button", "play_one_picture"},
    {"modes_button", "game_types_button", "play_six_picture"},
    {"modes_button", "game_types_button", "play_one_clue"},
};

/// The ways to the daily puzzle.
const taps daily_puzzles[] = {
    {"daily_puzzle_button"},
    {"modes_button", "master_levels_button", "daily_puzzle_button_2"},
};

/// The first three packs of PLAY, whose levels open the daily puzzle.
constexpr const char* first_packs[] = {"diverse", "photo", "puzz"};
/// A topic finished, so that its list offers the bonus level.
constexpr const char* finished_topic = "fruit";

std::string joined(const taps& way) {
    return join(std::vector<std::string>(way.begin(), way.end()), " > ");
}

// Searches the tile and its children in depth. A hidden node counts as empty together with all
// that is below it, so a tile whose only picture is hidden shows nothing.
bool has_something_on_it(node tile) {
    if (!tile.shown()) return false;
    if (!tile.text().empty() || tile.image_look().source) return true;
    for (const auto& child : tile.children()) {
        if (has_something_on_it(child)) return true;
    }
    return false;
}

}  // namespace

every_way_in::every_way_in(driver& game) : game_(game) {
    auto& services = game.services();
    const auto& keys = services.keys;
    services.wallet.change_amount_of_player_gems(10'000);
    services.wallet.change_amount_of_player_coins(100'000);
    for (const char* pack : first_packs) keys.level_frontier_of(pack).set(5);
    for (int level = 1; level <= 5; ++level) keys.level_reward_of(finished_topic, level).set(true);
    // Levels 1 to 5 have their rewards marked as taken, and the frontier stands one past them at
    // 6, so that the two agree on a finished topic.
    keys.level_frontier_of(finished_topic).set(6);
}

std::vector<std::string> every_way_in::walk() {
    for (const auto& way : pack_lists) walk_pack_list(way);
    for (const auto& way : level_lists) {
        if (reach(way)) enter_level_list();
    }
    for (const auto& way : daily_puzzles) {
        // The last tap is kept apart so that it alone is judged as opening the puzzle. For the
        // second way, the first two taps reach the list and the third is tried there.
        taps before_last(way.begin(), way.end() - 1);
        if (reach(before_last)) opens(way.back(), joined(way));
    }
    // The faults are moved out of the object, so walk is to be called once.
    return std::move(faults_);
}

void every_way_in::walk_pack_list(const taps& way) {
    for (int number = 1;; ++number) {
        const auto item = fmt::format("item {}", number);
        const auto what = joined(way) + " > " + item;
        // Begins again at the main menu for each pack, because the pack before it left the game
        // inside a level. If the way itself fails, reach has already noted it.
        if (!reach(way)) return;
        if (number == 1) check_tiles();
        const auto list = game_.shown();
        if (!reveal(item)) {
            // Failing to find item 1 means an empty list and is a fault. Failing at a later number
            // just means that the packs have run out: with 8 packs, the round for item 9 ends the
            // loop.
            if (number == 1) faults_.push_back(joined(way) + ": shows no pack");
            return;
        }
        // The first tap selects, but for a pack selected already, which it opens.
        const bool bonus = game_.shown() == list && game_.find("go_to_bonus_button");
        // If reveal's tap has already left the list, the pack is open and a second tap would land
        // on another screen. A pack that does not open is skipped, and the next number is tried.
        if (game_.shown() == list && !opens(item, what)) continue;
        if (game_.find("unlock_button")) opens("unlock_button", "unlocking " + what);
        if (game_.find("play")) enter_level_list();
        // The pack stays selected.
        if (bonus && reach(way)) opens("go_to_bonus_button", "the bonus level of " + what);
    }
}

bool every_way_in::opens(std::string_view target, std::string_view what) {
    const auto before = game_.shown();
    try {
        game_.tap(target);
        game_.settle();
    } catch (const play_error& failure) {
        faults_.push_back(fmt::format("{}: {}", what, failure.what()));
        return false;
    }
    if (game_.shown() != before) return true;
    // A series still locked says in its list what opens it.
    if (const auto tile = game_.find(target); tile && tile.find_child("lock2") && tile.child("lock2").shown()) {
        // False without a fault: the way is closed, but the player can see why.
        return false;
    }
    faults_.push_back(fmt::format("{}: opens nothing on {}", what, join(before, " ")));
    return false;
}

bool every_way_in::reach(const taps& way) {
    game_.return_to_menu();
    for (const auto target : way) {
        // Stops at the first tap that opens nothing, as the later targets belong to screens not
        // reached. The fault is noted under the whole way.
        if (!opens(target, joined(way))) return false;
    }
    return true;
}

bool every_way_in::reveal(const std::string& item) {
    constexpr int most_drags = 12;
    constexpr float drag = 500;
    for (int dragged = 0; dragged <= most_drags; ++dragged) {
        // Being found is not enough, as an item may lie out of reach of a tap. The tap itself is
        // the test, and a play_error means scrolling on. So on success the item has been tapped,
        // not just brought into view.
        if (game_.find(item)) {
            try {
                game_.tap(item);
                game_.settle();
                return true;
            } catch (const play_error&) {
            }
        }
        game_.scroll(drag);
        game_.settle();
    }
    return false;
}

void every_way_in::enter_level_list() {
    const auto list = join(game_.shown(), " ");
    // The tiles are checked before the tap on play, which leaves the list.
    check_tiles();
    opens("play", "the play button of " + list);
}

void every_way_in::check_tiles() {
    for (int number = 1;; ++number) {
        const auto tile = game_.find(fmt::format("item {}", number));
        // The numbers run on without gaps, so the first one not found ends the check.
        if (!tile) return;
        if (!has_something_on_it(tile)) {
            faults_.push_back(fmt::format("{}: item {} shows nothing", join(game_.shown(), " "), number));
        }
    }
}

}  // namespace we

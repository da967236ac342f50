/*
 * Carries out the choice of a mode or game type, and keeps the terms on which modes are sold. A
 * chosen row is turned into shared navigation state by `enter`, which then opens the row's screen;
 * a press in the menu and a finished purchase both end there. Prices, labels and unlocking look in
 * the sale table, whose rows name the mode action to enter once the mode is paid for.
 */
#include "navigation/modes.h"

#include "navigation/screen_switches.h"
#include "navigation/table.h"

namespace we {
namespace {

/// Which stored filter goes back to showing all packs.
enum class filter { none, family, series };
/// Whether `type_of_game_` takes the family too, or is left for the pack list to set.
enum class kind { of_family, of_pack };

// The defaults suit a plain mode: no stored filter is touched and both type fields take the
// family.
struct mode {
    std::string_view key;  ///< the action
    std::string_view family;
    std::string_view screen_key;
    filter resets = filter::none;
    kind levels = kind::of_family;
};

// Families repeat: "= only packs", "series" and "game types" all use "topiced" and differ in the
// screen they open. A lookup must therefore go by the action, not the family.
constexpr mode modes[] = {
    {"all", "all", "all packs from menu"},
    {"a clue", "a clue", "a clue packs from menu"},
    {"others", "others", "others packs from menu"},
    {"normal", "normal", "normal from menu"},
    {"master", "diverse", "master packs from menu", filter::family, kind::of_pack},
    {"word", "word", "word packs from menu", filter::family, kind::of_pack},
    {"a clue icon levels", "icon", "a clue icon levels from menu", filter::family},
    {"a clue photo levels", "photo", "a clue photo levels from menu", filter::family},
    {"a clue picture levels", "picture", "a clue picture levels from menu"},
    {"= only tile puzz", "tile_puzz", "tile puzz packs from menu", filter::series},
    {"= only packs", "topiced", "packs from menu", filter::series},
    {"master levels", "diverse", "master from menu"},
    {"pro levels", "pro", "pro from menu"},
    {"series", "topiced", "series from menu"},
    {"game types", "topiced", "select from menu"},
};

struct game_type_choice {
    std::string_view key;  ///< the action
    std::string_view game_type;
    std::string_view screen_key;
};

constexpr game_type_choice game_types[] = {
    {"clue", "clue", "levels"},
    {"one", "one", "levels"},
    {"six", "six", "levels"},
    {"= packs", "=", "packs from menu"},
};

struct mode_for_sale {
    std::string_view key;  ///< `game_mode_for_unlock`
    game_mode flag;
    // A pointer to the field rather than a number, so the price is read from the remote values
    // each time it is asked for.
    int remote_values::*price;
    std::string_view label;  ///< the title of the button that chose it
    std::string_view action;
};

constexpr mode_for_sale modes_for_sale[] = {
    {"icon", game_mode::a_clue_icon, &remote_values::gem_a_clue_icon, "ICON CLUE", "a clue icon levels"},
    {"photo", game_mode::a_clue_photo, &remote_values::gem_a_clue_photo, "PHOTO CLUE", "a clue photo levels"},
    {"word", game_mode::make_a_word, &remote_values::gem_pic_eq, "MAKE A WORD", "word"},
    {"diverse", game_mode::no_topic, &remote_values::gem_no_topic, "NO TOPIC", "master"},
    {"others", game_mode::others, &remote_values::gem_others, "MISCELLANEOUS", "others"},
    {"topiced", game_mode::topiced, &remote_values::gem_topiced, "W+O+R+D TOTAL", "= only packs"},
};

// "clueword" is sold as "word", so both names lead to one price, label and unlock flag. A name
// that is not for sale gives null, which callers must check.
const mode_for_sale* find_for_sale(std::string_view name) {
    return find_row(modes_for_sale, name == "clueword" ? "word" : name);
}

// When both popups are shown, their order matters for `nav.reopen`: closing "word equation" leaves
// the modes popup marked to reopen, and closing "play" then clears both marks.
void enter(navigator& nav, const mode& chosen) {
    navigation_context& context = nav.context;
    if (nav.screens.word_equation_panel.shown()) nav.close("word equation");
    if (nav.screens.play_panel.shown()) nav.close("play");
    nav.screens.main_menu.hide();

    // Each mode starts from the "=" game type; `choose_game_type` replaces it if the player then
    // picks another.
    context.game_type = "=";
    context.type_of_game = chosen.family;
    // For the "master" and "word" rows `type_of_game_` keeps its earlier value here, because the
    // pack list sets it.
    if (chosen.levels == kind::of_family) context.type_of_game_ = chosen.family;
    // The filter must be reset before the screen opens, so that the list can already be read with
    // all packs showing.
    if (chosen.resets == filter::family) nav.services.keys.show_all_packs(chosen.family).set(true);
    nav.open(chosen.screen_key);
}

routine choose_mode(navigator& nav, const mode& chosen, node button) {
    const auto blocked = nav.context.cover.raise();
    nav.colour_bottom_panels();
    nav.services.sound.play_a_sound("click");
    co_await nav.animator.pulse(button);
    if (chosen.resets == filter::series) nav.services.keys.show_all_series().set(true);
    enter(nav, chosen);
    // Keeps the cover up while the screens slide; without the wait the hold would end as soon as
    // `enter` returned, and taps could land in mid-slide.
    co_await delay(slide_time);
}

// Changes the game type alone: the family fields keep what `enter` gave them when the mode was
// chosen.
routine choose_game_type(navigator& nav, const game_type_choice& chosen, node button) {
    const auto blocked = nav.context.cover.raise();
    nav.context.game_type = chosen.game_type;
    nav.services.sound.play_a_sound("click");
    co_await nav.animator.pulse(button);
    nav.screens.select_game_type.hide();
    nav.open(chosen.screen_key);
}

}  // namespace

std::optional<routine> mode_action(navigator& nav, std::string_view action, node button) {
    if (const auto* row = find_row(modes, action)) return choose_mode(nav, *row, button);
    if (const auto* row = find_row(game_types, action)) return choose_game_type(nav, *row, button);
    return std::nullopt;
}

// Callers use 0 as "nothing to pay": the word-equation popup then shows its play caption instead
// of a price.
int unlock_price(const navigator& nav, std::string_view mode) {
    const mode_for_sale* row = find_for_sale(mode);
    if (!row || nav.services.keys.mode_unlocked(row->flag).get()) return 0;
    return nav.services.remote.*row->price;
}

std::string unlock_label(const navigator& nav, std::string_view mode) {
    const mode_for_sale* row = find_for_sale(mode);
    return row ? nav.services.language.caption(row->label) : "";
}

void unlock_mode(navigator& nav, std::string_view mode) {
    const mode_for_sale* row = find_for_sale(mode);
    if (!row) return;
    nav.services.keys.mode_unlocked(row->flag).set(true);
    // The result of the search is used unchecked, so the `action` of each row for sale must also
    // be a key in `modes`. For example, "diverse" leads to "master", which is listed there.
    enter(nav, *find_row(modes, row->action));
}

}  // namespace we

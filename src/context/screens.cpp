/*
 * Builds the object tree of the game's display: a fixed stack of layers under the root, then one
 * hidden object per table row inside the layer for its kind. The layers come first because the
 * loops over the tables use two of them as parents. Each new object is stored through the member
 * pointer in its row, so the tables tie a member to a name. Later siblings are drawn over earlier
 * ones, so the order of the calls and of the rows decides what covers what.
 */
#include "context/screens.h"

namespace we {
namespace {

// Lets a loop fill a member through `this->*field`. A new screen needs both a member and a row: a
// member that the constructor never assigns stays an empty handle, which ignores writes without
// any sign of a mistake.
struct named_object {
    node screen_objects::*field;
    const char* name;
};

// The order of the rows is the drawing order among siblings. Should `levels` and `game` both be
// visible, `game` covers `levels` because its row comes later.
constexpr named_object screens[] = {
    {&screen_objects::main_menu, "main_menu"},
    {&screen_objects::select_game_type, "select_game_type"},
    {&screen_objects::packs, "packs"},
    {&screen_objects::packs__, "packs__"},
    {&screen_objects::tile_puzz_packs, "tile_puzz_packs"},
    {&screen_objects::series, "series"},
    {&screen_objects::levels, "levels"},
    {&screen_objects::levels__, "levels__"},
    {&screen_objects::levels_tile_puzz, "levels_tile_puzz"},
    {&screen_objects::master_levels, "master_levels"},
    {&screen_objects::a_clue_levels, "a_clue_levels"},
    {&screen_objects::pro_levels, "pro_levels"},
    {&screen_objects::game, "game"},
    {&screen_objects::master_game, "master_game"},
    {&screen_objects::daily_game, "daily_game"},
    {&screen_objects::pro_game, "pro_game"},
    {&screen_objects::bonus_game, "bonus_game"},
    {&screen_objects::multiple_equation_game, "multiple_equation_game"},
    {&screen_objects::multiple_equation_game_unclassified, "multiple_equation_game_unclassified"},
    {&screen_objects::game_tile_puzz, "game_tile_puzz"},
    {&screen_objects::multiple_equation_game_a_clue, "multiple_equation_game_a_clue"},
    {&screen_objects::multiple_equation_game_a_clue_normal, "multiple_equation_game_a_clue_normal"},
};

// These hang from `popup_layer`, so even the first of them is drawn over the screens and the top
// bar. Among themselves the row order counts: `shop` opens over `unlock_with_gem`, and moving its
// row above that one would put it underneath.
constexpr named_object popups[] = {
    {&screen_objects::play_panel, "play_panel"},
    {&screen_objects::word_equation_panel, "word_equation_panel"},
    {&screen_objects::language, "language"},
    {&screen_objects::request_for_hint_equation_add, "request_for_hint_equation_add"},
    {&screen_objects::request_for_hint_equation_pass, "request_for_hint_equation_pass"},
    {&screen_objects::request_for_hint_equation_remove, "request_for_hint_equation_remove"},
    {&screen_objects::request_for_hint, "request_for_hint"},
    {&screen_objects::watch_a_video_for_hint, "watch_a_video_for_hint"},
    {&screen_objects::request_for_pass_pack_with_coins, "request_for_pass_pack_with_coins"},
    {&screen_objects::request_for_pass_pack_with_ad, "request_for_pass_pack_with_ad"},
    {&screen_objects::unlock_with_gem, "unlock_with_gem"},
    {&screen_objects::theme_panel, "theme_panel"},
    {&screen_objects::gem_shop, "gem_shop"},
    {&screen_objects::shop, "shop"},
    {&screen_objects::go_to_master, "go_to_master"},
    {&screen_objects::go_to_daily, "go_to_daily"},
    {&screen_objects::after_pack_5, "after_pack_5"},
    {&screen_objects::after_pack_3, "after_pack_3"},
    {&screen_objects::rate, "rate"},
    {&screen_objects::there_is_not_available_video, "there_is_not_available_video"},
    {&screen_objects::privacy_policy, "privacy_policy"},
    {&screen_objects::credits, "credits"},
    {&screen_objects::unsuccessful_purchase, "unsuccessful_purchase"},
    {&screen_objects::exit, "exit"},
    {&screen_objects::gift_panel, "gift_panel"},
    {&screen_objects::play_again_daily_puzzle, "play_again_daily_puzzle"},
    {&screen_objects::damaged_progress, "damaged_progress"},
    {&screen_objects::unsaved_progress, "unsaved_progress"},
    {&screen_objects::daily_puzzle_reward, "daily_puzzle_reward"},
    {&screen_objects::main_pack_s_reward, "main_pack_s_reward"},
    {&screen_objects::new_pack_message, "new_pack_message"},
    {&screen_objects::pack_s_reward__, "pack_s_reward__"},
    {&screen_objects::new_packs_access, "new_packs_access"},
    {&screen_objects::pack_s_reward, "pack_s_reward"},
    {&screen_objects::pics_mode_reward, "pics_mode_reward"},
    {&screen_objects::level_s_reward, "level_s_reward"},
};

}  // namespace

// Hiding comes last and returns the handle, so a caller that wants the object visible can chain
// `show()`, as the constructor does for its layers.
node add_screen(node layer, std::string_view name) {
    return layer.add_child(name).fill_parent().hide();
}

screen_objects::screen_objects(node root) {
    // Layers are switched on at once, since an object is shown only while all its parents are
    // visible too. A screen or popup then needs just its own switch.
    const auto add_layer = [&](const char* name) { return add_screen(root, name).show(); };
    background = add_layer("background");
    screen_layer = add_layer("screens");
    top_bar = add_layer("top_bar");
    popup_layer = add_layer("popups");
    flight_layer = add_layer("flights");
    // Unlike the layers it stays hidden. Once shown it swallows the taps meant for what lies
    // beneath, and its place in the sequence puts it over the flights but under the overlays.
    cover = add_screen(root, "cover").set_solid(true);
    overlay_layer = add_layer("overlays");
    // Made last of the root's children here, so it is drawn over all the layers, overlays
    // included.
    splash = add_screen(root, "splash");

    // Must run after the layers are assigned, as `screen_layer` and `popup_layer` are the parents
    // here.
    for (const auto& [field, name] : screens) this->*field = add_screen(screen_layer, name);
    for (const auto& [field, name] : popups) this->*field = add_screen(popup_layer, name);
    // In the flight layer these pass over popups and the top bar, with `gems` in front of `coins`.
    coins = add_screen(flight_layer, "coins");
    gems = add_screen(flight_layer, "gems");
}

}  // namespace we

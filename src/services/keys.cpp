/*
 * Builds the text under which each saved value lives and returns it as a typed key on the store,
 * often with the value that holds until one is stored. The parts of the text decide what shares a
 * value: texts that start with progress() are separate for each language and game type, those that
 * start with version_code_ begin afresh with a new version code, and a bare name serves the whole
 * game. Some methods take the pack or family from the context, and their _of partners take it as
 * an argument; both must arrive at the same text.
 */
#include "services/keys.h"

#include <fmt/core.h>

#include "content/level_library.h"
#include "context/navigation_context.h"
#include "services/remote_values.h"

// Saved games hold these texts, odd spellings and missing separators included. A key that changes loses its value.
namespace we {
namespace {

/// In the order of `game_mode`.
constexpr std::string_view mode_names[] = {"a clue icon", "a clue photo", "make a word",
                                           "no topic",    "others",       "topiced"};

}  // namespace

stored_flag level_state_keys::level_new_start() const {
    return {*store_, prefix_ + "!level_new_start", true};
}

stored_bools level_state_keys::parts_in_down_hinted() const {
    return {*store_, prefix_ + "!parts_in_down_hinted"};
}

stored_bools level_state_keys::answered_equation_parts_hinted() const {
    return {*store_, prefix_ + "!answered_equation_parts_hinted"};
}

// The number comes last here but before the name in the hinted parts below: "!answered_equation!3"
// against "!3!answered_equation_parts_hinted".
stored_bool level_state_keys::answered_equation(int equation_number) const {
    return {*store_, fmt::format("{}!answered_equation!{}", prefix_, equation_number)};
}

// The number keeps this apart from the overload without one, which holds a single list for the
// whole level.
stored_bools level_state_keys::answered_equation_parts_hinted(int equation_number) const {
    return {*store_, fmt::format("{}!{}!answered_equation_parts_hinted", prefix_, equation_number)};
}

stored_bools level_state_keys::images_status() const {
    return {*store_, prefix_ + "!images_status"};
}

stored_bools level_state_keys::parts_enabled() const {
    return {*store_, prefix_ + "!parts_enabled"};
}

stored_texts level_state_keys::parts_text() const {
    return {*store_, prefix_ + "!parts_text"};
}

key_catalogue::key_catalogue(preference_store& store, const std::string& language, const navigation_context& context,
                             const remote_values& remote, std::string version_code)
    : store_(store), language_(language), context_(context), remote_(remote), version_code_(std::move(version_code)) {}

// Needs no catalogue, because game_language reads this key first and the catalogue is then made
// with its language.
stored_text key_catalogue::language_name(preference_store& store, std::string fallback) {
    return {store, "language_name", std::move(fallback)};
}

// Until a balance is stored, the player has the starting amount from the remote values.
stored_int key_catalogue::coins_amount() const {
    return {store_, "coins_amount", remote_.first_amount_of_coins};
}

stored_int key_catalogue::gems_amount() const {
    return {store_, "gems_amount", remote_.first_amount_of_gems};
}

stored_int key_catalogue::coins_in_flight() const {
    return {store_, "coins_in_flight"};
}

stored_int key_catalogue::gems_in_flight() const {
    return {store_, "gems_in_flight"};
}

stored_bool key_catalogue::increase_coins_for_first_time() const {
    return {store_, "increase coins for first time"};
}

stored_flag key_catalogue::is_sound_on() const {
    return {store_, "issoundon", true};
}

stored_text key_catalogue::theme() const {
    return {store_, "theme", remote_.default_theme_name};
}

stored_bool key_catalogue::theme_is_unlocked(std::string_view theme) const {
    return {store_, fmt::format("theme_is_unlocked!{}", theme)};
}

stored_flag key_catalogue::rated() const {
    return {store_, "rated"};
}

stored_bool key_catalogue::first_show_first_time() const {
    return {store_, "first_show_first_time_", true};
}

stored_int key_catalogue::remained_ads_count_for_pass_pack() const {
    return {store_, "remained ads count for pass pack", remote_.pass_pack_video_ad_amount};
}

stored_bool key_catalogue::gift_in_first() const {
    return {store_, "gift_in_first", true};
}

stored_flag key_catalogue::gift_is_given(date_time day) const {
    return {store_, date_key(day) + "!gift_is_given"};
}

// Holds the level chosen for a day in this language, so each language has its own.
stored_text key_catalogue::daily_level(date_time day) const {
    return {store_, fmt::format("{}!{}", language_, date_key(day))};
}

// Goes by the path alone, with no day, so a level once used counts as used on later days too.
stored_flag key_catalogue::daily_level_is_used(std::string_view path) const {
    return {store_, fmt::format("{}!is_used", path)};
}

// The day is part of the text, so the same level can be rewarded again on another day. Neither
// language nor game type is added.
stored_flag key_catalogue::daily_reward(std::string_view level, date_time day) const {
    return {store_, fmt::format("{}!{}!level_reward_is_given", asset_name_of(level), date_key(day))};
}

stored_flag key_catalogue::daily_started(date_time day) const {
    return {store_, fmt::format("{}{}started", language_, date_key(day))};
}

stored_int key_catalogue::played_daily_puzzles_amount() const {
    return {store_, language_ + "played_daily_puzlles_amount"};
}

// The mode is used as an index without a check, so a new mode needs its name at the same position
// in mode_names.
stored_bool key_catalogue::mode_unlocked(game_mode mode) const {
    return {store_, fmt::format("{} unlocked", mode_names[static_cast<int>(mode)])};
}

// The family stands between the language and the ending, which keeps these apart from
// show_all_series, whose text has the same ending.
stored_bool key_catalogue::show_all_packs(std::string_view family) const {
    return {store_, fmt::format("{}!{}!show all packs", language_, family), true};
}

stored_bool key_catalogue::show_all_series() const {
    return {store_, language_ + "!show all packs", true};
}

stored_bool key_catalogue::pack_unlocked(std::string_view pack_code) const {
    return {store_, fmt::format("{}{}!unlocked", progress(), pack_code)};
}

stored_int key_catalogue::current_serie_number(int first_series) const {
    return {store_, progress() + "current_serie_number", first_series};
}

// Without progress(), an unlocked series is open in every game type of the language, unlike
// pack_unlocked.
stored_bool key_catalogue::series_unlocked(int series_number) const {
    return {store_, fmt::format("{}!unlocked_pack!{}", language_, series_number)};
}

stored_int key_catalogue::completed_topics() const {
    return {store_, language_ + "!completed_topics"};
}

// A new version code forgets the selection and gives the fallback again. The type of game gives
// each menu family its own selection.
stored_int key_catalogue::selected_mixed_pack(int fallback) const {
    return {store_, fmt::format("{}!{}!{}!selected_pack", version_code_, language_, context_.type_of_game), fallback};
}

stored_int key_catalogue::selected_topic_pack(int fallback) const {
    return {store_, fmt::format("{}!{}!selected_pack", version_code_, language_), fallback};
}

// Shares its first two parts with selected_topic_pack, so only the different ending keeps the two
// selections apart.
stored_int key_catalogue::selected_tile_puzz_pack(int fallback) const {
    return {store_, fmt::format("{}!{}!selected_tile_puzz_pack", version_code_, language_), fallback};
}

stored_int key_catalogue::selected_serie() const {
    return {store_, fmt::format("{}!{}!selected_serie", version_code_, language_), 1};
}

stored_flag key_catalogue::go_to_daily() const {
    return {store_, progress() + "go_to_daily"};
}

stored_flag key_catalogue::go_to_master() const {
    return {store_, progress() + "go_to_master"};
}

stored_frontier key_catalogue::pack_frontier(int first_pack) const {
    return {store_, progress() + "current_pack_number", first_pack};
}

stored_frontier key_catalogue::family_pack_frontier(int first_pack) const {
    return family_pack_frontier_of(context_.type_of_game, first_pack);
}

// Takes any family, so that move_family_frontiers_past_finished_packs can reach those not open at
// the moment.
stored_frontier key_catalogue::family_pack_frontier_of(std::string_view family, int first_pack) const {
    return {store_, fmt::format("{}{}!current_pack_number", progress(), family), first_pack};
}

// No separator follows the pack code here, whereas level_frontier_of adds one. The two meet only
// if pack_code_for_prefs brings its own: "p7!" here and "p7" there both give
// "p7!current_level_number".
stored_frontier key_catalogue::level_frontier(int first_level) const {
    return {store_, fmt::format("{}{}current_level_number", progress(), context_.pack_code_for_prefs), first_level};
}

stored_frontier key_catalogue::level_frontier_of(std::string_view pack_code, int first_level) const {
    return {store_, fmt::format("{}{}!current_level_number", progress(), pack_code), first_level};
}

// Replaying an earlier level changes nothing: with the frontier at 5, finishing 4 returns false,
// while finishing 5 adds one and returns true. It adds one even if the finished level lies further
// ahead.
bool key_catalogue::raise_level_frontier(int finished_level, int first_level) const {
    const auto frontier = level_frontier(first_level);
    if (finished_level < frontier.get()) return false;
    frontier.add(1);
    return true;
}

// With all packs unlocked the reward goes by the pack's code and the number is ignored; otherwise
// it goes by the number.
stored_flag key_catalogue::pack_reward(int pack_number) const {
    return context_.all_packs_unlocked ? mixed_pack_reward() : numbered_pack_reward(pack_number);
}

stored_flag key_catalogue::numbered_pack_reward(int pack_number) const {
    return {store_, fmt::format("{}{}!pack_reward_is_given", progress(), pack_number)};
}

stored_flag key_catalogue::mixed_pack_reward() const {
    return {store_, fmt::format("{}{}!pack_reward_is_given", progress(), context_.pack_code_for_prefs)};
}

// The doubled "!" matches mixed_pack_reward, where a pack_code_for_prefs of "p7!" is followed by
// another one. With a single "!" the rewards given there would not be found here.
stored_flag key_catalogue::mixed_pack_reward_of(std::string_view pack_code) const {
    return {store_, fmt::format("{}{}!!pack_reward_is_given", progress(), pack_code)};
}

stored_flag key_catalogue::level_reward(int level_number) const {
    return {store_,
            fmt::format("{}{}{}!level_reward_is_given", progress(), context_.pack_code_for_prefs, level_number)};
}

// Gives the same text as level_reward when the code in the context ends in "!": "p7!" with level 3
// and "p7" with level 3 both make "p7!3!level_reward_is_given".
stored_flag key_catalogue::level_reward_of(std::string_view pack_code_or_kind, int level_number) const {
    return {store_, fmt::format("{}{}!{}!level_reward_is_given", progress(), pack_code_or_kind, level_number)};
}

// Uses "bonus__" in place of a pack code, so that bonus 3 and level 3 of a pack have separate
// rewards.
stored_flag key_catalogue::bonus_reward(int bonus_number) const {
    return level_reward_of("bonus__", bonus_number);
}

// Extends the name of the level's reward, and so inherits whatever language, game type, pack or
// day that name holds.
stored_flag key_catalogue::equation_is_answered(const stored_flag& level_reward, int equation_index) const {
    return {store_, fmt::format("{}!{}!equation_is_answered", level_reward.name(), equation_index)};
}

// The version code comes first, so a half-played level starts over with a new one, while rewards
// and frontiers, which lack it, remain.
level_state_keys key_catalogue::state_of_asset(std::string_view asset_name) const {
    return {store_, fmt::format("{}!{}", version_code_, asset_name)};
}

level_state_keys key_catalogue::state_of_level(int level_number) const {
    return {store_, fmt::format("{}!{}{}{}", version_code_, progress(), context_.pack_code_for_prefs, level_number)};
}

// Includes the day, so a puzzle that returns on another day starts without the earlier answers.
level_state_keys key_catalogue::state_of_daily(std::string_view asset_name, date_time day) const {
    return {store_, fmt::format("{}!{}!{}", version_code_, asset_name_of(asset_name), date_key(day))};
}

// Leaves out the pack code, so a level number has one state throughout the language and game type.
level_state_keys key_catalogue::state_of_picture_word(int level_number) const {
    return {store_, fmt::format("{}!{}{}", version_code_, progress(), level_number)};
}

// This count and the two below go by the asset alone, so they outlast a new version code and are
// shared by all languages.
stored_int key_catalogue::amount_of_add_hints(std::string_view asset_name) const {
    return {store_, fmt::format("{}!amount_of_add_hints", asset_name)};
}

stored_int key_catalogue::amount_of_remove_hints(std::string_view asset_name) const {
    return {store_, fmt::format("{}!amount_of_remove_hints", asset_name)};
}

stored_int key_catalogue::amount_of_pass_hints(std::string_view asset_name) const {
    return {store_, fmt::format("{}!amount_of_pass_hints", asset_name)};
}

// Phrased in the negative and true by default, so a tutorial counts as open until false is stored,
// separately for each language.
stored_bool key_catalogue::tutorial_not_completed(std::string_view tutorial) const {
    return {store_, fmt::format("{}{}!tutorial not completed", tutorial, language_), true};
}

stored_bool key_catalogue::showed_tutorial(std::string_view asset_name) const {
    return {store_, fmt::format("{}!showed tutorial", asset_name)};
}

stored_int key_catalogue::solved_pic(std::string_view asset_name) const {
    return {store_, fmt::format("{}solved pic", asset_name)};
}

stored_flag key_catalogue::first_hinted_is_done() const {
    return {store_, progress() + "first_hinted_is_done"};
}

stored_text key_catalogue::hinted_time() const {
    return {store_, progress() + "hinted_time"};
}

// Ends in "!" so that callers can append their part directly. Any change to this text would cut
// players off from the frontiers, rewards and unlocked packs saved under it.
std::string key_catalogue::progress() const {
    return fmt::format("{}!{}!", language_, context_.game_type);
}

}  // namespace we

#pragma once

#include <string>
#include <string_view>

#include "base/date.h"
#include "services/stored_key.h"

// Every key that the game stores is built here and nowhere else:
//
//     if (!keys.level_reward(3).get()) keys.level_reward(3).set(true);
//
// A key takes the language, game type and selected pack as they are when it is made.
namespace we {

struct navigation_context;
struct remote_values;

/// The saved state of one half-played level.
class level_state_keys {
public:
    level_state_keys(preference_store& store, std::string prefix) : store_(&store), prefix_(std::move(prefix)) {}

    /// True until a started level has state to resume.
    stored_flag level_new_start() const;
    stored_bools parts_in_down_hinted() const;
    /// Of a level with one equation.
    stored_bools answered_equation_parts_hinted() const;

    // Of a level with several equations, which count from 1 here.
    stored_bool answered_equation(int equation_number) const;
    stored_bools answered_equation_parts_hinted(int equation_number) const;

    // Of the picture-word game.
    stored_bools images_status() const;
    stored_bools parts_enabled() const;
    stored_texts parts_text() const;

private:
    preference_store* store_;
    std::string prefix_;
};

/// A mode that can be bought with gems.
enum class game_mode { a_clue_icon, a_clue_photo, make_a_word, no_topic, others, topiced };

class key_catalogue {
public:
    /// Follows `language`, `context` and `remote` as they change.
    key_catalogue(preference_store& store, const std::string& language, const navigation_context& context,
                  const remote_values& remote, std::string version_code);

    // Services and settings.
    static stored_text language_name(preference_store& store, std::string fallback);
    stored_int coins_amount() const;
    stored_int gems_amount() const;
    /// What flying sprites have yet to add to a balance; negative for a spend.
    stored_int coins_in_flight() const;
    stored_int gems_in_flight() const;
    stored_bool increase_coins_for_first_time() const;
    stored_flag is_sound_on() const;
    stored_text theme() const;
    stored_bool theme_is_unlocked(std::string_view theme) const;
    stored_flag rated() const;
    stored_bool first_show_first_time() const;
    stored_int remained_ads_count_for_pass_pack() const;

    // The daily gift goes by the world clock's day, the daily puzzle by the device's.
    stored_bool gift_in_first() const;
    stored_flag gift_is_given(date_time day) const;
    stored_text daily_level(date_time day) const;
    stored_flag daily_level_is_used(std::string_view path) const;
    /// `level` is the asset's name or its resource path.
    stored_flag daily_reward(std::string_view level, date_time day) const;
    stored_flag daily_started(date_time day) const;
    stored_int played_daily_puzzles_amount() const;

    // Modes and lists. A `family` is a value of `type_of_game`.
    stored_bool mode_unlocked(game_mode mode) const;
    stored_bool show_all_packs(std::string_view family) const;
    stored_bool show_all_series() const;
    stored_bool pack_unlocked(std::string_view pack_code) const;
    stored_int current_serie_number(int first_series) const;
    stored_bool series_unlocked(int series_number) const;
    stored_int completed_topics() const;
    /// In the current family.
    stored_int selected_mixed_pack(int fallback) const;
    stored_int selected_topic_pack(int fallback) const;
    stored_int selected_tile_puzz_pack(int fallback) const;
    stored_int selected_serie() const;
    stored_flag go_to_daily() const;
    stored_flag go_to_master() const;

    // Progress. A frontier is the newest open pack or level. Without a pack code, a key is of the selected pack.
    stored_frontier pack_frontier(int first_pack) const;
    /// In the current family.
    stored_frontier family_pack_frontier(int first_pack) const;
    stored_frontier family_pack_frontier_of(std::string_view family, int first_pack) const;
    stored_frontier level_frontier(int first_level) const;
    stored_frontier level_frontier_of(std::string_view pack_code, int first_level = 1) const;
    /// Moves the selected pack's frontier on by one unless the finished level lies behind it. Returns whether it did.
    bool raise_level_frontier(int finished_level, int first_level) const;
    /// Goes by the pack's code while `all_packs_unlocked` is set, and by its number otherwise.
    stored_flag pack_reward(int pack_number) const;
    stored_flag numbered_pack_reward(int pack_number) const;
    /// Always goes by the code, because a number would collide with that of a topic pack.
    stored_flag mixed_pack_reward() const;
    stored_flag mixed_pack_reward_of(std::string_view pack_code) const;

    // Rewards that have been paid.
    stored_flag level_reward(int level_number) const;
    stored_flag level_reward_of(std::string_view pack_code_or_kind, int level_number) const;
    stored_flag bonus_reward(int bonus_number) const;
    /// The coins of one equation, counted from 0, of the level with that reward key.
    stored_flag equation_is_answered(const stored_flag& level_reward, int equation_index) const;

    // Half-played levels. A new version code starts them all afresh.
    /// The screens with several equations, and the bonus and pro screens.
    level_state_keys state_of_asset(std::string_view asset_name) const;
    /// The single-equation and master screens: a level of the selected pack.
    level_state_keys state_of_level(int level_number) const;
    level_state_keys state_of_daily(std::string_view asset_name, date_time day) const;
    level_state_keys state_of_picture_word(int level_number) const;

    // Hints, tutorials and counters.
    stored_int amount_of_add_hints(std::string_view asset_name) const;
    stored_int amount_of_remove_hints(std::string_view asset_name) const;
    stored_int amount_of_pass_hints(std::string_view asset_name) const;
    /// `tutorial` is "topiced", "diverse", "tile_puzz", a pack kind, or empty.
    stored_bool tutorial_not_completed(std::string_view tutorial) const;
    stored_bool showed_tutorial(std::string_view asset_name) const;
    stored_int solved_pic(std::string_view asset_name) const;

    // The picture-word game.
    stored_flag first_hinted_is_done() const;
    stored_text hinted_time() const;

private:
    /// "english!=!": how the progress keys begin.
    std::string progress() const;

    preference_store& store_;
    const std::string& language_;
    const navigation_context& context_;
    const remote_values& remote_;
    std::string version_code_;
};

}  // namespace we

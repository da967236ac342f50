/*
 * Answers what a level list contains and how far the player has come in it. The constructor
 * combines a profile with the context's game type and mode, and the counts come from the catalogue
 * or the selected pack. Progress is read from the stored keys on each call, while asset names and
 * sources also depend on the current context. An instance therefore fits its list only until the
 * context changes, and has to be rebuilt after that. A list without packs also writes its own
 * codes and counts into the context.
 */
#include "levels/listed_levels.h"

#include <fmt/core.h>

#include <algorithm>

#include "services/game_services.h"

namespace we {
namespace {

game_type game_type_from_text(std::string_view text) {
    if (text == "one") return game_type::one_picture;
    if (text == "six") return game_type::six_pictures;
    if (text == "clue") return game_type::one_clue;
    // Any other text means equations, including the "==" that game_screen_for tests for.
    return game_type::equation;
}

template <class Entry>
const Entry* last_with(const std::vector<Entry>& entries, std::string Entry::*key, std::string_view wanted) {
    // Searches from the back, so the later of two entries with the same key wins. The result
    // points into the vector and is valid only while that is unchanged.
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), wanted, key);
    return found == entries.rend() ? nullptr : &*found;
}

const language_levels* entry_of(const game_services& services, const level_list_profile& profile) {
    return last_with(services.catalogues.*profile.catalogue, &language_levels::language, services.language.language());
}

/// What the catalogue says of a game type or mode. A list with a pack code of its own has one row for all.
std::optional<game_type_and_levels_count> row_of(const game_services& services, const level_list_profile& profile,
                                                 std::string_view type) {
    const auto* entry = entry_of(services, profile);
    if (!entry) return std::nullopt;
    // With a pack code the type is ignored and the counts of the language entry itself serve as
    // the row.
    if (!profile.pack_code.empty()) {
        return game_type_and_levels_count{.levels_count = entry->levels_count,
                                          .level_number_for_start = entry->level_number_for_start};
    }
    const auto* row = last_with(entry->game_type_and_levels_count_, &game_type_and_levels_count::game_type, type);
    return row ? std::optional(*row) : std::nullopt;
}

}  // namespace

int get_all_levels_amount(const game_services& services, const level_list_profile& profile,
                          std::string_view clue_type) {
    const auto row = row_of(services, profile, clue_type);
    return row ? std::max(0, row->levels_count) : 0;
}

int get_completed_levels_amount(const game_services& services, const level_list_profile& profile,
                                std::string_view clue_type) {
    const auto row = row_of(services, profile, clue_type);
    if (!row) return 0;
    const int frontier = services.keys.level_frontier_of(clue_type, row->level_number_for_start).get();
    // The frontier is the first level not yet completed, hence the minus one. The cap covers a
    // frontier past the end: of 20 levels, a frontier of 6 gives 5 and one of 30 gives 20.
    return std::min(frontier - 1, get_all_levels_amount(services, profile, clue_type));
}

listed_levels::listed_levels(game_services& services, const level_list_profile& profile)
    : services_(services),
      profile_(profile),
      type_(game_type_from_text(services.context.game_type)),
      kind_name_(profile.pack_code.empty() ? services.context.type_of_game_ : profile.pack_code),
      kind_(profile.kind.value_or(kind_of_mixed_pack(kind_from_text(kind_name_).value_or(pack_kind::no_topic_icons)))) {
    // Has to run before the context is written below, because count_ and level_number_for_start_
    // are copied there.
    look_up_counts();
    // With packs, the context already holds the selected pack's codes and counts, which must not
    // be overwritten.
    if (packs()) return;

    auto& context = services.context;
    const bool has_code = type_ == game_type::equation;
    // The kind "pro" gives "pro!" for stored keys and "pro " for loading; picture-word games leave
    // both empty.
    context.pack_code_for_prefs = has_code ? kind_name_ + "!" : "";
    context.pack_code_for_load = has_code ? kind_name_ + " " : "";
    context.levels_count = count_;
    context.level_number_for_start = level_number_for_start_;
}

void listed_levels::look_up_counts() {
    const auto take_from = [&](const auto& source) {
        count_ = std::max(0, source.levels_count);
        level_number_for_start_ = source.level_number_for_start;
    };
    const auto& context = services_.context;
    const auto* entry = entry_of(services_, profile_);
    rtl_ = entry && entry->rtl;
    const auto row = row_of(services_, profile_, counted_type());
    // Without a catalogue row the counts keep their initial values, even if a pack is selected;
    // rtl_ is already set by then.
    if (!row) return;
    if (!packs()) return take_from(*row);
    // A pack list with nothing selected also keeps the initial counts, since the row describes the
    // whole catalogue and not one pack.
    const bool pack_is_selected = !context.pack_code_for_load.empty();
    if (pack_is_selected) take_from(context);
}

std::string_view listed_levels::counted_type() const {
    const auto& context = services_.context;
    // Tests the profile and not packs(), so picture-word games in a pack list are still counted by
    // game_type.
    return profile_.packs ? context.game_type : context.type_of_game;
}

level_source listed_levels::source() const {
    if (packs() && !services_.context.pack_code_for_load.empty()) return packs()->selected_pack_source();
    const auto& all = services_.catalogues;
    const auto& language = services_.language.language();
    const auto row = profile_.pack_code.empty() ? fmt::format("{}, {}", language, counted_type()) : language;
    // For language "en", type "one" and 40 levels the row reads "en, one, 40 levels"; a list with
    // its own pack code gives "en, 40 levels".
    return {catalogue_file(all, all.*profile_.catalogue), fmt::format("{}, {} levels", row, count_)};
}

pack_list* listed_levels::packs() const {
    // Picture-word games have no packs, even in a list whose profile names some.
    return profile_.packs && type_ == game_type::equation ? services_.context.lists.*profile_.packs : nullptr;
}

int listed_levels::frontier() const {
    return services_.keys.level_frontier(level_number_for_start_).get();
}

int listed_levels::current_level() const {
    // Once all 20 levels are done the frontier is 21, and the cap keeps the current level at 20.
    // An empty list gives 0.
    return std::min(frontier(), count_);
}

int listed_levels::completed_count() const {
    return std::min(frontier() - 1, count_);
}

bool listed_levels::solved(int number) const {
    const auto& keys = services_.keys;
    // Mixed packs reuse level numbers across kinds, so the kind is part of their key.
    const bool by_kind = profile_.origin == level_origin::mixed;
    return (by_kind ? keys.level_reward_of(kind_name_, number) : keys.level_reward(number)).get();
}

const level_equation* listed_levels::solving_equation(const level_& level, int number) const {
    const auto& alternatives = level.correct_word_equations;
    if (alternatives.empty()) return nullptr;
    const int stored = services_.keys.solved_pic(asset_name(number)).get();
    // A stored index outside the alternatives falls back to the first one. The pointer refers into
    // level and must not outlive it.
    return &alternatives[stored >= 0 && stored < std::ssize(alternatives) ? stored : 0];
}

word_progress listed_levels::words_of(const level_& level, int number) const {
    const auto state = services_.keys.state_of_picture_word(number);
    // A level not yet begun takes its word count from the level itself. Afterwards the saved
    // statuses decide: true, false, true gives 3 words with 2 completed.
    if (state.level_new_start().get()) return {static_cast<int>(level.word_image_parts_.size()), 0};
    const auto statuses = state.images_status().get();
    return {static_cast<int>(statuses.size()), static_cast<int>(std::ranges::count(statuses, true))};
}

int listed_levels::printed_number(int number) const {
    // Numbers run on from pack to pack: after 30 earlier levels, level 5 prints as 35. With all
    // packs unlocked or in a right-to-left language each pack counts from 1.
    const bool goes_on = packs() && !services_.context.all_packs_unlocked && !rtl_;
    return goes_on ? packs()->get_previous_packs_levels_count() + number : number;
}

std::string listed_levels::asset_name(int number) const {
    const auto& context = services_.context;
    // This name is also the key under which solving_equation finds the stored alternative, so a
    // change here would lose track of saved solutions.
    const bool by_kind = profile_.origin == level_origin::mixed && type_ == game_type::equation;
    return level_asset_name(services_.language.language(), context.game_type,
                            by_kind ? kind_name_ : context.pack_code_for_load, number);
}

std::shared_ptr<const level_> listed_levels::load(int number) const {
    // Numbers below 1, such as the 0 of an empty list, give null without a lookup.
    return number >= 1 ? services_.levels.listed(asset_name(number), source()) : nullptr;
}

node listed_levels::game_screen_for(const level_& level) const {
    const auto& screens = services_.context.screens;
    if (type_ != game_type::equation) return screens.game;
    // Tested before picture_equation, so in this mode such levels also open the common screen.
    const bool kinds_play_alike = profile_.origin == level_origin::mixed && services_.context.game_type == "==";
    if (kinds_play_alike) return screens.multiple_equation_game;
    if (level.picture_equation && kind_.picture_equation_screen) return screens.*kind_.picture_equation_screen;
    return screens.*kind_.game_screen;
}

// The result holds plain pointers to the list and its packs, so both must outlive the opened
// level.
opened_level listed_levels::hand_over(int number, level_list& list) const {
    return {.asset_name = asset_name(number),
            .level_number = number,
            .kind = kind_name_,
            .level_number_for_start = level_number_for_start_,
            .origin = profile_.origin,
            .list = &list,
            .packs = packs()};
}

}  // namespace we

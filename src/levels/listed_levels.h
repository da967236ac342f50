#pragma once

#include <memory>
#include <string>

#include "content/level.h"
#include "levels/level_list_profile.h"

namespace we {

struct game_services;

enum class game_type { equation, one_picture, six_pictures, one_clue };

struct word_progress {
    int how_many_words = 0;
    int how_many_completed_words = 0;
};

// The totals of a mode, such as "photo" or "pro", without showing its list.
int get_all_levels_amount(const game_services& services, const level_list_profile& profile, std::string_view clue_type);
int get_completed_levels_amount(const game_services& services, const level_list_profile& profile,
                                std::string_view clue_type);

/// The levels that a list holds at one showing, and how far the player has come in them.
class listed_levels {
public:
    /// Takes them from the selected pack or from the list's catalogue. In the second case it writes their pack codes
    /// and count into the context, which is what selecting a pack does.
    listed_levels(game_services& services, const level_list_profile& profile);

    const level_list_profile& profile() const { return profile_; }
    game_type type() const { return type_; }
    const level_kind& kind() const { return kind_; }
    /// The pack kind or mode, as keys and asset names spell it.
    const std::string& kind_name() const { return kind_name_; }
    /// Null unless they are a pack's levels.
    pack_list* packs() const;
    bool rtl() const { return rtl_; }
    int count() const { return count_; }

    /// The newest open level; past the last one when all are done.
    int frontier() const;
    /// The level that the list opens on; 0 when it is empty.
    int current_level() const;
    int completed_count() const;
    bool solved(int number) const;
    /// The alternative with which a level was solved, or else its first. Null if it has none.
    const level_equation* solving_equation(const level_& level, int number) const;
    word_progress words_of(const level_& level, int number) const;
    /// Numbering goes on from pack to pack when packs open one after the other.
    int printed_number(int number) const;

    /// Null for 0. Throws input_error for a level that is missing, which the list shows and so must be there.
    std::shared_ptr<const level_> load(int number) const;
    node game_screen_for(const level_& level) const;
    /// What a game screen needs to know to play it and to come back to `list`.
    opened_level hand_over(int number, level_list& list) const;

private:
    void look_up_counts();
    /// The game type or mode whose row of the catalogue counts them.
    std::string_view counted_type() const;
    /// Where their count comes from, which names each of them.
    level_source source() const;
    std::string asset_name(int number) const;

    game_services& services_;
    const level_list_profile& profile_;
    game_type type_;
    std::string kind_name_;
    level_kind kind_;
    bool rtl_ = false;
    int count_ = 0;
    int level_number_for_start_ = 1;
};

}  // namespace we

#pragma once

#include <string_view>

#include "content/level_library.h"
#include "content/picture.h"
#include "engine/node.h"
#include "engine/routine.h"

namespace we {

/// A pack list or a level list.
class list_screen {
public:
    virtual node screen() const = 0;
    /// The 0.4 s animation by which the list leaves. It neither hides the list nor touches `cover`.
    virtual routine slide_out() = 0;

protected:
    ~list_screen() = default;
};

class pack_list : public list_screen {
public:
    /// From 1.
    virtual int selected_pack_number() const = 0;
    /// The pack frontier before any is stored.
    virtual int pack_number_for_start() const = 0;
    /// The levels of the packs before the selected one.
    virtual int get_previous_packs_levels_count() const = 0;
    virtual picture pack_image(int pack_number) const = 0;
    // Only the mixed catalogue has a `family` ("all", "others" and so on); the other lists ignore it.
    virtual int completed_levels_count(std::string_view family = {}) const = 0;
    virtual int all_levels_count(std::string_view family = {}) const = 0;
    virtual bool have_access_to_new_packs() const = 0;
    /// Whether a pack after the selected one is listed.
    virtual bool has_next_pack() const = 0;
    /// The selected pack has been paid for.
    virtual void do_unlock() = 0;
    /// Where the catalogue names the selected pack and its count of levels.
    virtual level_source selected_pack_source() const = 0;

protected:
    ~pack_list() = default;
};

class series_list {
public:
    virtual int selected_pack_number() const = 0;
    virtual int get_unlocked_packs_amount() const = 0;

protected:
    ~series_list() = default;
};

class level_list : public list_screen {
public:
    /// Opens the selected level, as the play button does.
    virtual void do_play_button() = 0;
    /// From 1.
    virtual int selected_level_number() const = 0;
    virtual int levels_count() const = 0;
    /// The list that its packs are chosen from; null for the lists of the mode menus.
    virtual pack_list* packs() const = 0;
    /// A video towards passing the pack has been counted.
    virtual void show_remaining_pass_videos(int remaining) = 0;

protected:
    ~level_list() = default;
};

/// Each list enters itself here when it is built.
struct list_registry {
    pack_list* packs = nullptr;
    pack_list* packs__ = nullptr;
    pack_list* tile_puzz_packs = nullptr;
    series_list* series = nullptr;

    level_list* levels = nullptr;
    level_list* levels__ = nullptr;
    level_list* levels_tile_puzz = nullptr;
    level_list* master_levels = nullptr;
    level_list* a_clue_levels = nullptr;
    level_list* pro_levels = nullptr;
    level_list* topiced_levels = nullptr;

    // Null when none is showing.
    pack_list* showing_pack_list() const { return first_showing<pack_list>({packs, packs__, tile_puzz_packs}); }
    level_list* showing_level_list() const {
        return first_showing<level_list>(
            {levels, levels__, levels_tile_puzz, master_levels, a_clue_levels, pro_levels, topiced_levels});
    }

private:
    template <class List>
    static List* first_showing(std::initializer_list<List*> lists) {
        for (auto* list : lists) {
            if (list && list->screen().shown()) return list;
        }
        return nullptr;
    }
};

}  // namespace we

/*
 * Hands pictures from a pool to the empty picture slots of levels and keeps the pool's book of
 * which level uses which picture. One class serves both makers at the end; a profile tells it
 * which slots of a level count and whether the pool can keep pictures back. Filling draws an entry
 * and copies its picture into the slot, returning does the reverse, and rebooking works the book
 * out again from what the levels show. The pool and the levels must therefore change together, or
 * the book no longer tells the truth.
 */
#include <algorithm>
#include <span>

#include "base/input_error.h"
#include "tools/ledger.h"
#include "tools/level_range.h"
#include "tools/pairs.h"
#include "tools/toolbox.h"
#include "tools/words.h"

namespace we {
namespace {

using picture_slots = std::vector<picture*>;

// Slots past the tenth are left alone: a level with twelve offered parts has its first ten filled.
constexpr std::size_t master_slot_count = 10;
constexpr int draws_per_picture = 1;

// The slots are pointers into the level's own vector, so they hold only until that vector grows or
// is replaced.
picture_slots offered_picture_slots(level_& level) {
    auto& offered = level.parts_for_word_equaition;
    // Asking a span for more elements than it has is undefined, so a level with nine parts must be
    // turned away before first() is called.
    if (offered.size() < master_slot_count) {
        throw input_error(
            fmt::format("a master level needs {} offered parts, and one has {}", master_slot_count, offered.size()));
    }
    picture_slots slots;
    for (auto& part : std::span(offered).first(master_slot_count)) slots.push_back(&part.image);
    return slots;
}

picture_slots base_entry_slots(level_& level) {
    picture_slots slots;
    for (auto& entry : level.correct_word_equations_base) slots.push_back(&entry.image);
    return slots;
}

struct assigner_profile {
    const char* pool_name;
    picture_slots (*slots_of)(level_&);
    /// Its pool can keep pictures back: from the first hundred levels, or for good as a repeat by name.
    bool keeps_back;
};

class picture_assigner : public tool {
public:
    picture_assigner(workshop& shop, const assigner_profile& profile)
        : shop_(shop), profile_(profile), range_(shop, positions_from_one("start_level", "end_level")) {}

    setting_list settings() override {
        setting_list own{
            {profile_.pool_name, &pool_, "the pool: series of pictures, each with the level that uses it"}};
        if (profile_.keeps_back) {
            own.push_back(
                {"not_use_from_not_in_first_100", &early_levels_, "pass over pictures marked not_in_first_100"});
        }
        return range_.settings() + own;
    }

    operation_list operations() override {
        operation_list own{
            range_.for_each("select_images_for_levels", "draws free pictures for the empty slots; a draw can miss",
                            [this](level_& level) { fill_slots(level); }),
            range_.returner("unselect_images_for_levels", [this](level_& level) { empty_slots(level); }),
            {"define_selected_images_level_numer", "works out from the levels which pictures are taken",
             [this] { rebook(); }},
            {"images_is_same", "reports pictures that are in the pool twice", [this] { report_repeats(); }},
        };
        if (profile_.keeps_back) {
            own.push_back({"images_name_is_same", "keeps back the free pictures whose word another has",
                           [this] { keep_back_namesakes(); }});
        }
        return range_.numbering_and_return_marks() + own;
    }

private:
    void fill_slots(level_& level) {
        const auto pictures = ledger_of(pool_);
        const auto suits = [&](const auto& entry) { return entry.image && !(early_levels_ && entry.not_in_first_100); };
        for (auto* slot : profile_.slots_of(level)) {
            // Filled slots are kept, so a second run draws just for the gaps, and an empty pool is
            // an error only once a gap is met.
            if (*slot) continue;
            if (pictures.empty()) throw input_error(fmt::format("{} is empty", profile_.pool_name));
            const auto* taken = take_entry(pictures, level.level_number, draws_per_picture, shop_.random, suits);
            if (taken) *slot = taken->image;
        }
    }

    void empty_slots(level_& level) {
        free_entries_of(ledger_of(pool_), level.level_number);
        for (auto* slot : profile_.slots_of(level)) *slot = {};
    }

    void rebook() {
        const auto pictures = ledger_of(pool_);
        // This pool has no operation that keeps entries back, so kept_back marks found in it are
        // freed before the levels are compared.
        if (!profile_.keeps_back) free_entries_of(pictures, kept_back);
        // The picture test comes first: an entry without a picture would otherwise equal an empty
        // slot and count as taken.
        rebook_entries(pictures, range_.levels(), [&](level_& level, const image_and_level& entry) {
            return entry.image && std::ranges::any_of(profile_.slots_of(level),
                                                      [&](const picture* slot) { return *slot == entry.image; });
        });
    }

    void report_repeats() {
        for_each_pair(ledger_of(pool_), [&](const auto& one, const auto& other) {
            if (one.entry.image && same_image(one.entry, other.entry)) report_same_image(shop_.report, one, other);
        });
    }

    void keep_back_namesakes() {
        for_each_pair(ledger_of(pool_), [&](const auto& one, const auto& other) {
            // Kept-back entries no longer hold others back, so one of a group stays free: with
            // three free entries of one word, the one met first keeps back the other two, and
            // neither can then act on it.
            if (!one.entry.image || one.entry.level_number == kept_back) return;
            if (!other.entry.image || other.entry.level_number != free_entry) return;
            const auto word = name_of_image_without_space(other.entry.image);
            if (word != name_of_image_without_space(one.entry.image)) return;
            other.entry.level_number = kept_back;
            report_same_image(shop_.report, one, other);
            shop_.report.finding("{}", word);
        });
    }

    workshop& shop_;
    assigner_profile profile_;
    level_range range_;
    entry_groups<image_and_level> pool_;
    bool early_levels_ = false;
};

}  // namespace

std::unique_ptr<tool> make_master_picture_assigner(workshop& shop) {
    return std::make_unique<picture_assigner>(
        shop, assigner_profile{"images_for_master_levels", offered_picture_slots, false});
}

std::unique_ptr<tool> make_diverse_picture_assigner(workshop& shop) {
    return std::make_unique<picture_assigner>(shop,
                                              assigner_profile{"images_for_deverse_levels", base_entry_slots, true});
}

}  // namespace we

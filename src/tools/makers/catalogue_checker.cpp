/*
 * Checks the packs and levels that a game catalogue lists, for four catalogues that differ only in
 * a `catalogue_profile`. The records are first brought into one form, `counted_entry`, so that the
 * checks need not know which catalogue they read. From there, some operations check the pack
 * numbers and names of each entry, while others walk a range of pack numbers, look up every level
 * of each pack by its composed name and check it. Results go to the workshop's report. Ledgers
 * hold references into the series they were made from, so those series must outlive them.
 */
#include <algorithm>
#include <charconv>

#include "base/input_error.h"
#include "tools/rules/catalogue_checks.h"
#include "tools/rules/level_checks.h"
#include "tools/rules/single_equation_checks.h"
#include "tools/toolbox.h"

namespace we {
namespace {

/// The series of an entry of any of the four catalogues, with what the checks read of their packs.
using catalogue_entry = entry_groups<catalogue_pack>;

/// An entry, and how many of its packs the game lists.
struct counted_entry {
    // A copy of the catalogue's data, so it stays valid after the loaded catalogues are gone.
    catalogue_entry series;
    int packs_count = 0;
};

/// What sets the four catalogues apart.
struct catalogue_profile {
    /// Null for the mixed catalogue, which has its own records, is keyed by game type too, and names packs by number.
    std::vector<language_packs> catalogues::*plain_entries = nullptr;
    bool has_bonus_numbers = true;
    bool has_tile_packs = false;

    bool is_mixed() const { return !plain_entries; }
};

counted_entry entry_of(const language_packs& record) {
    counted_entry entry{.packs_count = record.packs_count};
    for (const auto& [name, packs] : record.packs_Series_) entry.series.push_back({name, packs});
    return entry;
}

counted_entry entry_of(const mixed_language_packs& record) {
    counted_entry entry{.packs_count = record.packs_count};
    for (const auto& [name, packs] : record.packs_Series) {
        // The group is added before its packs, so a series without packs still takes its place in
        // the order.
        entry.series.push_back({name});
        for (const auto& pack : packs) {
            // Only these five fields are carried over. Pack pictures keep their defaults, so a
            // picture check would report every mixed pack; the mixed profile leaves
            // `has_tile_packs` off.
            entry.series.back().entries.push_back({.pack_code = pack.pack_code,
                                                   .pack_name = pack.pack_name,
                                                   .pack_sort_number = pack.pack_sort_number,
                                                   .bonus_number = pack.bonus_number,
                                                   .levels_count = pack.levels_count});
        }
    }
    return entry;
}

std::vector<counted_entry> entries_with_key(const auto& records, const std::string& key) {
    std::vector<counted_entry> entries;
    for (const auto& record : records) {
        // Several records may have the same key, and all of them are returned in catalogue order.
        // The result is never empty, because no match is a refusal.
        if (record.language == key) entries.push_back(entry_of(record));
    }
    if (entries.empty()) throw input_error(fmt::format("the catalogue has no entry \"{}\"", key));
    return entries;
}

/// As in the game, the last of several matches counts.
const placed<catalogue_pack>* last_pack(const ledger<catalogue_pack>& packs, auto matches) {
    // The search runs from the back to find the last match first. The pointer returned leads into
    // `packs` and is valid only as long as that ledger.
    const auto found =
        std::find_if(packs.rbegin(), packs.rend(), [&](const auto& pack) { return matches(pack.entry); });
    return found == packs.rend() ? nullptr : &*found;
}

int whole_number(const std::string& text) {
    int number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that does not fit, so the end must be checked too:
    // "12a" yields 12 but stops at the a and is refused. Empty text and numbers too large for an
    // int set `failure`. Reading `*end` is valid even at the end, where a string has its
    // terminating null. "-3" is accepted, "+3" is not.
    if (failure != std::errc{} || *end != '\0') throw input_error(fmt::format("\"{}\" is not a whole number", text));
    return number;
}

/// A catalogued level under check, with the line that reports it.
struct catalogued_level {
    // Refers to the level in the library, so this record must not be kept beyond the check.
    const level_& level;
    std::string name;
    std::string failure_line;
};

// Offers the operations that suit its profile. Settings are bound by address and operations
// capture `this`, so the object must stay in place while either is in use.
class catalogue_checker : public tool {
public:
    catalogue_checker(workshop& shop, const catalogue_profile& profile) : shop_(shop), profile_(profile) {}

    setting_list settings() override {
        setting_list all{
            {"language", &language_, "the first word of the level names"},
            {"interface_language", &interface_language_, "the language of the catalogue entry; by default the same"},
            {"packs_count_for_check_sort", &packs_count_, "how many packs, numbered from 1, the entry must have"},
            {"start_pack_for_check_sort_number", &start_pack_, "number of the first pack whose levels are checked"},
            {"last_pack_for_check_sort_number", &last_pack_, "number of the last, included"},
            {"check_word_name", &check_word_name_, "in multi-equation levels, each word must name its picture"},
        };
        if (profile_.is_mixed())
            all.push_back({"type_of_game", &type_of_game_, "the entry's menu family, such as all"});
        return all;
    }

    operation_list operations() override {
        operation_list all{
            {"packs_levels_checker_new",
             profile_.has_tile_packs ? "checks the packs' pictures and tile levels"
                                     : "checks the packs' multi-equation levels",
             [this] { check_packs(&catalogue_checker::check_equations, profile_.has_tile_packs); }},
            {"packs_levels_checker", "checks the packs' single-equation levels",
             [this] { check_packs(&catalogue_checker::check_single_equation, false); }},
            entry_check("packs_sort_number_check", "reports missing, repeated and unlisted pack numbers",
                        [this](const auto& packs, int listed_count) {
                            // Two counts go in: the one the user expects from the settings, and
                            // the one the catalogue record itself gives.
                            packs_sort_number_check(packs, packs_count_, listed_count, shop_.report);
                        }),
        };
        if (profile_.has_bonus_numbers) {
            all.push_back(entry_check(
                "packs_bonus_number_check", "reports missing and repeated bonus numbers, and those of no level",
                [this](const auto& packs, int) {
                    const auto exists = [this](const std::string& name) { return shop_.library.find(name) != nullptr; };
                    packs_bonus_number_check(packs, language_, exists, shop_.report);
                }));
        }
        if (profile_.is_mixed()) {
            all.push_back(
                entry_check("packs_name_check", "reports the first pack that is not named after its number",
                            [this](const auto& packs, int) { packs_name_check(packs, packs_count_, shop_.report); }));
        }
        // Mixed packs are found by number and the others by code, matching the comparison in
        // `position_text`. The argument is read when the query runs, not when the list is built.
        all.push_back(profile_.is_mixed()
                          ? query("pack_position_with_pack_sort_number", "NUMBER: prints where that pack stands",
                                  [this] { print_position({.pack_sort_number = whole_number(shop_.argument)}); })
                          : query("pack_position_with_pack_code", "CODE: prints where that pack stands",
                                  [this] { print_position({.pack_code = shop_.argument}); }));
        return all;
    }

private:
    using level_check = void (catalogue_checker::*)(const catalogued_level&);

    // Loads the catalogues anew at each call and picks the entries for the language. In the mixed
    // catalogue the key also has the game type: language "english" with type "all" looks for
    // "english all".
    std::vector<counted_entry> entries() const {
        const auto all = load_catalogues(shop_.assets);
        const auto& language = interface_language_.empty() ? language_ : interface_language_;
        return profile_.is_mixed() ? entries_with_key(all.mixed, language + " " + type_of_game_)
                                   : entries_with_key(all.*profile_.plain_entries, language);
    }

    operation entry_check(const char* name, const char* help,
                          std::function<void(const ledger<catalogue_pack>&, int listed_count)> check) {
        const auto run = [=, this] {
            // Each entry is checked by itself, so a number that occurs once in each of two entries
            // with the same key is not seen as repeated. The temporary list lives until the loop
            // ends, which keeps the ledger's references valid.
            for (auto& entry : entries()) check(ledger_of(entry.series), entry.packs_count);
        };
        return {.name = name, .help = help, .run = run, .needs_password = false};
    }

    // Joins the series of all matching entries into one list, in contrast to `entry_check`. Later
    // entries come last and therefore win in `last_pack`.
    catalogue_entry all_series() const {
        catalogue_entry series;
        for (const auto& entry : entries()) series.insert(series.end(), entry.series.begin(), entry.series.end());
        return series;
    }

    void print_position(const catalogue_pack& wanted) {
        // Needs a named variable, since `ledger_of` takes a modifiable reference and the ledger
        // points into it.
        auto series = all_series();
        shop_.report.note("{}", position_text(ledger_of(series), wanted));
    }

    // Walks the numbers from first to last, both included, and checks the pack that each number
    // selects. A start beyond the last number checks nothing.
    void check_packs(level_check check, bool with_pack_pictures) {
        auto series = all_series();
        const auto packs = ledger_of(series);
        // For a number that no pack has, the screens go on with a new record.
        const catalogue_pack unknown{.levels_count =
                                         profile_.is_mixed() ? pack_properties_and_levels_{}.levels_count : 0};

        // The counter is wider than the settings, so it can pass the largest int and end the loop.
        for (long long number = start_pack_; number <= last_pack_; ++number) {
            const auto* found = last_pack(packs, [&](const auto& pack) { return pack.pack_sort_number == number; });
            const auto& pack = found ? found->entry : unknown;
            // The pack was found by number, but in the plain catalogues its position is looked up
            // by code. If two packs share a code, the label shows the place of the last one.
            const auto label = fmt::format("{}pack: {} with sort number: {}", position_text(packs, pack),
                                           pack.pack_code, pack.pack_sort_number);
            if (with_pack_pictures) check_pack_pictures(pack, label);
            check_levels(pack, label, check);
        }
    }

    std::string position_text(const ledger<catalogue_pack>& packs, const catalogue_pack& wanted) const {
        const auto* found = last_pack(packs, [&](const catalogue_pack& pack) {
            return profile_.is_mixed() ? pack.pack_sort_number == wanted.pack_sort_number
                                       : pack.pack_code == wanted.pack_code;
        });
        // The position is left out, as empty text, when no pack matches or the expected pack count
        // is below 1. Callers put the text straight into their line, so they need no case for it.
        return found && packs_count_ >= 1 ? fmt::format("{} with index: {}", found->group_name, found->index) : "";
    }

    void check_pack_pictures(const catalogue_pack& pack, const std::string& label) {
        const bool incomplete =
            pack.levels_count == 0 || !pack.pack_image || pack.pack_image_parts.size() != tiles_per_picture;
        // One line is reported per flaw. The three conditions above count as one flaw together,
        // and each tile equal to a default picture adds one: a pack without levels and with two
        // such tiles gives 1 + 2 = 3 lines.
        for (auto flaws = incomplete + std::ranges::count(pack.pack_image_parts, picture()); flaws > 0; --flaws) {
            shop_.report.finding("{} is wrong", label);
        }
    }

    void check_levels(const catalogue_pack& pack, const std::string& label, level_check check) {
        for (long long number = 1; number <= pack.levels_count; ++number) {
            // The library is searched by this exact text, so the spacing matters. Language
            // "english", code "animals" and number 3 give "english = animals 3".
            const auto name = fmt::format("{} = {} {}", language_, pack.pack_code, number);
            const auto failure_line = fmt::format("{} level: {} is wrong", label, number);
            if (const auto level = shop_.library.find(name)) {
                (this->*check)({*level, name, failure_line});
            } else {
                // A missing level gets only the failure line, whereas a faulty one gets its name
                // first, through `report`.
                shop_.report.finding("{}", failure_line);
            }
        }
    }

    void check_equations(const catalogued_level& checked) {
        // The setting for word names matters only to multi-equation levels; tile levels are
        // checked without it.
        const auto found = profile_.has_tile_packs ? check_tile_level(checked.level)
                                                   : check_multi_equation_level(checked.level, check_word_name_);
        for (const auto& detail : found) {
            // Name and failure line are repeated for each fault, so a level with two faults, one
            // of them with a detail, yields five lines.
            report(checked);
            if (!detail.empty()) shop_.report.finding("{}", detail);
        }
    }

    void check_single_equation(const catalogued_level& checked) {
        // The layout result is kept because it decides whether the texts are compared with the
        // answer at all.
        const bool laid_out = has_pack_level_layout(checked.level);
        if (!laid_out) report(checked);
        // Runs even when the layout is wrong, and is given the report itself. Keeping the result
        // in a variable stops a short-circuit from skipping the call.
        const bool unique = there_is_not_another_answer(checked.level, checked.name, shop_.report);
        // A wrong layout and a second answer are reported separately, so a level can be reported
        // twice. With a correct layout, a second answer and misspelt texts together give one
        // report.
        if (!unique || (laid_out && !texts_spell_the_answer(checked.level))) report(checked);
    }

    void report(const catalogued_level& checked) {
        shop_.report.finding("{}", checked.name);
        shop_.report.finding("{}", checked.failure_line);
    }

    // Held by reference, so the workshop must outlive the checker.
    workshop& shop_;
    catalogue_profile profile_;
    std::string language_;
    std::string interface_language_;
    std::string type_of_game_;
    bool check_word_name_ = false;
    // Besides being the expected count, a value below 1 turns off the positions in labels and
    // queries.
    int packs_count_ = 0;
    int start_pack_ = 0;
    int last_pack_ = 0;
};

std::unique_ptr<tool> make_checker(workshop& shop, const catalogue_profile& profile) {
    return std::make_unique<catalogue_checker>(shop, profile);
}

}  // namespace

std::unique_ptr<tool> make_mixed_catalogue_checker(workshop& shop) {
    // The empty profile leaves `plain_entries` null, which is what makes the checker treat the
    // catalogue as mixed.
    return make_checker(shop, {});
}

std::unique_ptr<tool> make_topic_catalogue_checker(workshop& shop) {
    return make_checker(shop, {.plain_entries = &catalogues::topics});
}

std::unique_ptr<tool> make_tile_catalogue_checker(workshop& shop) {
    // The tile flag changes what packs_levels_checker_new does: it adds the pack pictures and
    // checks tile levels in place of multi-equation ones.
    return make_checker(shop, {.plain_entries = &catalogues::tiles, .has_tile_packs = true});
}

std::unique_ptr<tool> make_series_catalogue_checker(workshop& shop) {
    // Without bonus numbers, packs_bonus_number_check is not among the operations offered.
    return make_checker(shop, {.plain_entries = &catalogues::series, .has_bonus_numbers = false});
}

}  // namespace we

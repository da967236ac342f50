/*
 * Fills levels with six pictured words from a base of entries, and keeps the entries' used marks
 * in step with the levels. Creating draws an unused entry that meets the limits, lets the splitter
 * cut its words into parts, and copies the result into the level. No link from level to entry is
 * stored, so clearing and rebuilding the marks recognise the entry by shared pictures. The
 * operations share the settings held as fields, above all the language, and work on entries of
 * that language alone.
 */
#include <algorithm>

#include "base/input_error.h"
#include "base/text.h"
#include "tools/ledger.h"
#include "tools/makers/word_splitter.h"
#include "tools/pairs.h"
#include "tools/toolbox.h"
#include "tools/words.h"

namespace we {
namespace {

using candidate = etelaat_marhale;

constexpr int words_per_level = 6;
// How many shared pictures make a match.
constexpr int pictures_of_own_entry = 5;
constexpr int pictures_of_similar_level = 4;
constexpr int pictures_of_search = 3;

index_range range_of(const level_number_range& numbers) {
    return index_range::counted_from_one(numbers.first_level, numbers.last_level);
}

// Compares word by word in order. With six different pictures, one replaced picture still leaves
// five in place and matches, while two swapped words leave four and do not. The size test also
// keeps the index within both lists.
bool was_made_from(const level_& level, const candidate& entry) {
    if (level.word_image_parts_.size() != entry.words_images.size()) return false;
    int in_place = 0;
    for (std::size_t word = 0; word < entry.words_images.size(); ++word) {
        in_place += same_image(level.word_image_parts_[word], entry.words_images[word]);
    }
    return in_place >= pictures_of_own_entry;
}

class level_maker : public tool {
public:
    explicit level_maker(workshop& shop) : shop_(shop) {}

    setting_list settings() override {
        return {
            {"levels", &names_, "the names of the levels, in order"},
            {"languages_levels", &base_, "the base: for each language, groups of entries of six words"},
            {"language", &language_, "the language of the base to use"},
            {"designer", &designer_, "only entries by this designer are used"},
            {"range_for_create", &range_for_create_, "first_level and last_level (from 1) to create"},
            {"range_for_clear", &range_for_clear_, "those to clear"},
            {"range_for_define_levels_name", &range_for_names_, "those to name"},
            {"range_for_define_used_level_base_info", &range_for_used_, "those to compare with the base"},
            {"range_of_check_for_similar_levels", &range_for_similar_, "those to compare with one another"},
            {"range_for_check_of_words_parts", &range_for_parts_, "those whose parts are checked"},
            {"images_for_find_similar_level", &pictures_to_find_, "the pictures to look for in the base"},
            {"min_of_all_words_lenght", &fewest_letters_, "fewest letters of the six words together (35)"},
            {"max_of_all_words_lenght", &most_letters_, "most letters of the six words together (60)"},
            {"max_of_word_lenght", &longest_word_, "the longest word, with its blanks (12)"},
            {"coefficient", &draws_per_entry_, "draws allowed for each entry of the base (20)"},
            {"min_parts_count_for_game", &splitter_.min_parts_count_for_game, "fewest parts to aim at (24)"},
            {"max_parts_count_for_game", &splitter_.max_parts_count_for_game, "most parts to aim at (24)"},
            {"be_part_with_length_4", &splitter_.be_part_with_length_4, "allow parts of four letters"},
            {"part_can_be_a_coplete_answer", &splitter_.part_can_be_a_coplete_answer, "a word may stay in one part"},
            {"levels_words_parts_count_be_coefficient_of_5", &splitter_.levels_words_parts_count_be_coefficient_of_5,
             "the number of parts must be a multiple of 5"},
            {"try_count_whole", &splitter_.try_count_whole, "most attempts at an entry (1000)"},
            {"try_count_for_word", &splitter_.try_count_for_word, "most tries at a word within an attempt (200)"},
            {"wrong_ye", &splitter_.wrong_ye, "a text to replace in every word"},
            {"correct_ye", &splitter_.correct_ye, "what replaces it"},
            {"rtl", &rtl_, "written by create_levels: the direction of the language used last"},
        };
    }

    operation_list operations() override {
        return {
            {"create_levels", "makes each unfilled level from an unused entry, creating those that are new",
             [this] { create_levels(); }},
            {"clear_levels", "empties levels and frees their entries", [this] { clear_levels(); }},
            {"define_levels_name", "names levels by language and number", [this] { name_levels(); }},
            {"which_levels_are_similar_in_images", "reports levels that share four pictures",
             [this] { report_similar_levels(); }},
            {"define_which_levels_words_parts_is_not_correct",
             "reports levels without six words that their parts spell", [this] { check_word_parts(); }},
            {"define_which_level_base_info_is_not_used", "lists the unused entries", [this] { list_unused(); }},
            {"define_which_level_base_info_is_used", "works out from the levels which entries are used",
             [this] { rebuild_used_marks(); }},
            {"find_similar_level_base_info", "reports entries with three of the pictures to look for",
             [this] { find_pictures(); }},
        };
    }

private:
    std::vector<listed_level> levels_within(const level_number_range& numbers,
                                            if_missing missing = if_missing::refuse) {
        return shop_.levels(names_, range_of(numbers).required_in(names_.size()), missing);
    }

    /// The entries of every record of the language.
    ledger<candidate> candidates() {
        // Stays empty when no record has the language, so the operations that walk it then find no
        // entries. Its entries refer to those in base_, which is why setting a mark on one changes
        // the base.
        ledger<candidate> all;
        for (auto& record : base_) {
            if (record.language == language_) std::ranges::copy(ledger_of(record.levels_parts), back_inserter(all));
        }
        return all;
    }

    // Both letter limits are inclusive: by default totals of 35 and 60 pass, 34 and 61 do not.
    // Word length is counted in code points, not bytes, and includes blanks: seven letters, a
    // blank and five letters make 13 and fail.
    bool qualifies(const candidate& entry) const {
        const auto& words = entry.words_images;
        const int letters = letter_count(words);
        return !entry.used && entry.designer == designer_ && words.size() == words_per_level &&
               letters >= fewest_letters_ && letters <= most_letters_ &&
               std::ranges::all_of(words, [&](const auto& item) {
                   return !item.word.empty() && code_point_count(item.word) <= longest_word_;
               });
    }

    void create_levels() {
        // Checked before levels are looked up with if_missing::create, so a mistyped language
        // leaves no new empty levels behind.
        if (std::ranges::count(base_, language_, &zaban_marahel_etelaat::language) == 0) {
            throw input_error(fmt::format("languages_levels has no language \"{}\"", language_));
        }
        for (const auto& listed : levels_within(range_for_create_, if_missing::create)) {
            if (listed.level->filled) continue;
            for (auto& record : base_) {
                if (record.language == language_) create_level(listed, record);
            }
        }
    }

    void create_level(const listed_level& listed, zaban_marahel_etelaat& record) {
        rtl_ = record.rtl;
        // Filled by the test below, which does the splitting as well. Until an entry is accepted
        // this is empty at each call: an entry that does not qualify leaves it so, and a failed
        // split returns nothing. An accepted entry thus comes with its parts already here.
        std::vector<word_imag_parts> words;
        auto* entry =
            draw_entry(ledger_of(record.levels_parts), draws_per_entry_, shop_.random, [&](const auto& drawn) {
                if (qualifies(drawn)) words = splitter_.split_words(drawn.words_images, shop_.random);
                return !words.empty();
            });
        // The level may just have been created; it stays unfilled, so a later run tries it again.
        if (!entry) {
            shop_.report.finding("level: {} is not filled", listed.number());
            return;
        }
        // Marked at once, so the next level in the same run cannot draw this entry: qualifies
        // refuses used ones.
        entry->used = true;
        auto& level = *listed.level;
        level.filled = true;
        level.rtl = record.rtl;
        level.main_image = entry->main_image;
        level.series_code = entry->designer;
        level.subject = entry->subject;
        level.word_image_parts_ = words;
    }

    void clear_levels() {
        for (const auto& [index, name, level] : levels_within(range_for_clear_)) {
            // Entries are freed before the level is emptied, since the match reads
            // word_image_parts_, which is cleared below. Entries of another language are not
            // searched, so language must be the one the level was made from, or its entry stays
            // used.
            for (const auto& place : candidates()) {
                if (was_made_from(*level, place.entry)) place.entry.used = false;
            }
            level->main_image = {};
            level->subject.clear();
            level->word_image_parts_.clear();
            level->filled = false;
            level->rtl = false;
        }
    }

    void name_levels() {
        for (const auto& listed : shop_.levels(names_, range_of(range_for_names_), if_missing::refuse)) {
            listed.level->level_name = fmt::format("{} {}", language_, listed.number());
        }
        shop_.report.note("defined levels name");
    }

    void report_similar_levels() {
        for_each_pair(levels_within(range_for_similar_), [&](const listed_level& one, const listed_level& other) {
            const int shared = count_pairs(one.level->word_image_parts_, other.level->word_image_parts_, same_image);
            // The index test drops a level paired with itself and one of the two orders of a pair,
            // should the walk visit them.
            if (one.index < other.index && shared >= pictures_of_similar_level) {
                shop_.report.finding("level {} and {} are similar", one.number(), other.number());
            }
        });
    }

    void check_word_parts() {
        // Both sides go through this, so a difference in case, or in the letters that the splitter
        // corrects, is not taken for a wrong part.
        const auto as_compared = [&](const std::string& text) { return to_upper(splitter_.with_letter_fix(text)); };
        const auto is_spelt = [&](const word_imag_parts& item) {
            // Blanks are taken out of the word to match its parts: "ice cream" with the parts
            // "ic", "ecr" and "eam" compares ICECREAM with ICECREAM.
            return as_compared(without_blanks(item.word)) == as_compared(join(item.word_parts, ""));
        };
        // A level that does not exist comes as null and is reported like a wrong one, so the null
        // test must stay first. Exactly six spelt words pass; a level with five or seven is
        // reported.
        for (const auto& listed : shop_.levels(names_, range_of(range_for_parts_), if_missing::give_null)) {
            if (!listed.level || std::ranges::count_if(listed.level->word_image_parts_, is_spelt) != words_per_level) {
                shop_.report.finding("level {}word parts_in_down is not correct", listed.number());
            }
        }
        shop_.report.note("defined that which levels words parts_in_down is not correct");
    }

    void list_unused() {
        for (const auto& place : candidates()) {
            if (place.entry.used) continue;
            // The number counts from 1 here, while report_entry gives the index as it is.
            shop_.report.note("language: {0}{0} - level parts_in_down: {1}- level subject: {2} - number: {3}",
                              language_, place.group_name, place.entry.subject, place.index + 1);
        }
        shop_.report.note("defined that which level base info is not used");
    }

    void rebuild_used_marks() {
        const auto levels = levels_within(range_for_used_);
        for (const auto& place : candidates()) {
            // The old mark is dropped first, so an entry used just by levels outside the range
            // comes out unused. The range must cover the levels made from this language for the
            // marks to be complete.
            place.entry.used = false;
            for (const auto& listed : levels) {
                const int shared = count_pairs(listed.level->word_image_parts_, place.entry.words_images, same_image);
                // Four or five shared pictures count as used and changed, six as used, three as no
                // match. The loop goes on after a match, so an entry is reported for each level
                // that it partly fits.
                if (shared < pictures_of_similar_level) continue;
                place.entry.used = true;
                if (shared < words_per_level) report_entry(place, "changed");
            }
        }
        shop_.report.note("defined that which level base info is used");
    }

    void find_pictures() {
        const auto shows = [](const shekl_kalame& word, const picture& image) { return word.image == image; };
        for (const auto& place : candidates()) {
            if (count_pairs(place.entry.words_images, pictures_to_find_, shows) >= pictures_of_search) {
                report_entry(place, "similar");
            }
        }
    }

    void report_entry(const placed<candidate>& place, const char* state) {
        shop_.report.finding("from language {} and from level_part :{} level with name {}and with index {} is {}",
                             language_, place.group_name, place.entry.subject, place.index, state);
    }

    workshop& shop_;
    // Their order is the numbering: the ranges pick levels by position in this list.
    std::vector<std::string> names_;
    std::vector<zaban_marahel_etelaat> base_;
    std::string language_;
    std::string designer_;
    level_number_range range_for_create_;
    level_number_range range_for_clear_;
    level_number_range range_for_names_;
    level_number_range range_for_used_;
    level_number_range range_for_similar_;
    level_number_range range_for_parts_;
    std::vector<picture> pictures_to_find_;
    // The defaults from here to draws_per_entry_ are quoted in the texts of settings(), so change
    // both together.
    int fewest_letters_ = 35;
    int most_letters_ = 60;
    int longest_word_ = 12;
    int draws_per_entry_ = 20;
    word_splitter splitter_;
    bool rtl_ = false;
};

}  // namespace

std::unique_ptr<tool> make_six_word_generator(workshop& shop) {
    return std::make_unique<level_maker>(shop);
}

}  // namespace we

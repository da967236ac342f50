/*
 * Checks the daily level lists of one language, which a setting chooses. Both operations read the
 * list from the catalogue on each run, look every level up in the shop's library and write what
 * they find to its report, without changing a level. One judges each level's shape by itself, the
 * other compares each place in the list with the places before it.
 */
#include <optional>

#include "base/input_error.h"
#include "content/catalogue.h"
#include "tools/rules/single_equation_checks.h"
#include "tools/toolbox.h"
#include "tools/words.h"

namespace we {
namespace {

class daily_checker : public tool {
public:
    explicit daily_checker(workshop& shop) : shop_(shop) {}

    setting_list settings() override {
        return {{"language_for_check", &language_for_check_, "the language whose daily list is checked"}};
    }

    operation_list operations() override {
        return {
            {"daily_levels_checker", "names the levels that are missing or not in the daily shape",
             [this] { check_shapes(); }},
            {"no_repeat_in_daily_levels", "reports levels and answer words that come twice",
             [this] { check_repeats(); }},
        };
    }

private:
    // Joins the lists of all entries for the chosen language, in catalogue order. An entry with no
    // levels gives an empty result, while a language without an entry is refused, which is why a
    // flag is kept instead of testing for emptiness.
    std::vector<std::string> paths() const {
        std::vector<std::string> all;
        bool listed = false;
        for (const auto& [language, levels] : load_catalogues(shop_.assets).daily) {
            if (language != language_for_check_) continue;
            all.insert(all.end(), levels.begin(), levels.end());
            listed = true;
        }
        if (!listed) throw input_error(fmt::format("the daily catalogue has no entry \"{}\"", language_for_check_));
        return all;
    }

    // Returns null after reporting the full path, so callers must test the result before using it.
    std::shared_ptr<level_> load_or_report(const std::string& path) {
        auto level = shop_.library.find(path);
        if (!level) shop_.report.finding("{}", path);
        return level;
    }

    void check_shapes() {
        for (const auto& path : paths()) {
            const auto level = load_or_report(path);
            if (level && !has_daily_shape(*level)) shop_.report.finding("{}", asset_name_of(path));
        }
    }

    void check_repeats() {
        std::vector<std::optional<std::string>> names;
        // A missing level still takes a place here, as an empty optional, so that the positions
        // reported stay those of the list.
        std::vector<std::optional<std::string>> words;
        for (const auto& path : paths()) {
            const auto level = load_or_report(path);
            names.push_back(path);
            words.push_back(level ? std::optional(spelt_word(level->correct_word_equation)) : std::nullopt);
            report_repeats_of_last(names, "name");
            report_repeats_of_last(words, "equation word");
        }
    }

    // Called after each push, so every pair is compared once: a text at 0, 2 and 5 is reported as
    // 0-2, 0-5 and 2-5. The list must not be empty, or the subtraction below would wrap round.
    void report_repeats_of_last(const std::vector<std::optional<std::string>>& texts, const char* what) {
        const auto last = texts.size() - 1;
        for (std::size_t earlier = 0; earlier < last; ++earlier) {
            // Two empty optionals compare equal, so without the first test two missing levels
            // would count as a repeated word.
            if (texts[last] && texts[earlier] == texts[last]) {
                shop_.report.finding("level index: {} {} is same with level index:{}", earlier, what, last);
            }
        }
    }

    workshop& shop_;
    std::string language_for_check_;
};

}  // namespace

std::unique_ptr<tool> make_daily_checker(workshop& shop) {
    return std::make_unique<daily_checker>(shop);
}

}  // namespace we

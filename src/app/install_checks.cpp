#include "app/install_checks.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "base/files.h"
#include "base/input_error.h"
#include "base/text.h"
#include "content/catalogue.h"
#include "content/level_library.h"
#include "content/single_equation.h"
#include "platform/picture_files.h"
#include "platform/sdl/font_set.h"

namespace we {
namespace {

namespace fs = std::filesystem;

/// A language is offered as soon as it has its texts.
std::vector<std::string> offered_languages(const fs::path& assets) {
    std::vector<std::string> languages;
    const auto folder = assets / "languages";
    for (const auto& texts : files_below(folder, ".json")) {
        if (texts.parent_path() == folder) languages.push_back(texts.stem().string());
    }
    return languages;
}

/// So its levels must be there too.
void check_level_folders(const fs::path& assets, const std::vector<std::string>& languages) {
    for (const auto& language : languages) {
        const auto levels = assets / "levels" / language;
        if (files_below(levels, ".json").empty()) throw input_error(levels, "is missing, or holds no levels");
    }
}

/// "english" of "english" and of "english all".
template <class entry>
std::set<std::string> languages_of(const std::vector<entry>& entries) {
    std::set<std::string> languages;
    for (const auto& each : entries) languages.insert(split(each.language, ' ').front());
    return languages;
}

/// A catalogue without a language's entry leaves the lists that it fills empty in that language.
void check_catalogue_languages(const fs::path& assets, const catalogues& all,
                               const std::vector<std::string>& languages) {
    each_catalogue(all, [&](const char* name, const auto& entries) {
        const auto listed = languages_of(entries);
        for (const auto& language : languages) {
            if (listed.contains(language)) continue;
            throw input_error(assets / "catalogues" / name, fmt::format("has nothing for the language {}", language));
        }
    });
}

/// A pack's picture that no table names would show as the mark of a missing picture.
void check_pack_pictures(const fs::path& assets, const catalogues& all, const picture_table& pictures) {
    for (const auto& [place, image] : named_pictures(all)) {
        if (pictures.find(image)) continue;
        const auto catalogue = assets / "catalogues" / (split(place, ' ').front() + ".json");
        throw input_error(catalogue, fmt::format("{}: it shows the picture \"{}\", which no picture table names", place,
                                                 image.name()));
    }
}

/// A table's file that cannot be decoded would show as the mark of a missing picture too, and an emoji that the font
/// lacks as nothing at all.
void check_picture_drawings(const picture_table& pictures) {
    std::set<fs::path> files;
    std::map<std::u32string, picture> emoji;
    for (const auto& image : pictures.pictures()) {
        const auto& drawn = *pictures.find(image);
        if (!drawn.file.empty()) files.insert(drawn.file);
        if (!drawn.emoji.empty()) emoji.emplace(drawn.emoji, image);
    }
    for (const auto& file : files) {
        if (!picture_file_decodes(file)) throw input_error(file, "cannot be read as a picture");
    }
    std::vector<std::u32string> letters;
    for (const auto& [drawn, image] : emoji) letters.push_back(drawn);
    if (const auto missing = font_set::letter_missing_from_emoji(letters)) {
        const auto& [drawn, image] = *std::ranges::find_if(
            emoji, [&](const auto& named) { return named.first.find(*missing) != named.first.npos; });
        throw input_error(pictures.table_of(image),
                          fmt::format("{}: the emoji font has no {:X}, so it would show nothing", image.name(),
                                      static_cast<std::uint32_t>(*missing)));
    }
}

/// The daily picker hands out only levels that its screen can play: without one, the daily button does nothing.
/// Every offered language's daily list, which must not be empty.
std::vector<const daily_levels_for_language*> daily_lists(const catalogues& all, const fs::path& assets,
                                                          const std::vector<std::string>& languages) {
    std::vector<const daily_levels_for_language*> lists;
    for (const auto& language : languages) {
        const auto list = std::ranges::find(all.daily, language, &daily_levels_for_language::language);
        if (list == all.daily.end() || list->levels.empty()) {
            throw input_error(assets / "catalogues" / catalogue_file(all, all.daily),
                              fmt::format("lists no daily level for the language {}", language));
        }
        lists.push_back(&*list);
    }
    return lists;
}

/// Why a level cannot be shown or played whatever screen opens it: a picture that no table names, or an equation
/// that its offered parts cannot build.
std::optional<std::string> fault_of_level(const level_& level, const picture_table& pictures) {
    for (const auto& image : named_pictures(level)) {
        if (!pictures.find(image)) {
            return fmt::format("it shows the picture \"{}\", which no picture table names", image.name());
        }
    }
    if (!level.correct_word_equation.empty()) {
        if (auto fault = fault_of_solution(level, level.correct_word_equation)) return fault;
    }
    for (const auto& equation : level.correct_word_equations) {
        if (auto fault = fault_of_solution(level, equation.correct_word_equation)) {
            return fmt::format("its equation of \"{}\": {}", equation.word, *fault);
        }
    }
    return std::nullopt;
}

}  // namespace

void check_install(const fs::path& assets, const picture_table& pictures) {
    const auto languages = offered_languages(assets);
    check_level_folders(assets, languages);
    const auto all = load_catalogues(assets);
    check_catalogue_languages(assets, all, languages);
    check_pack_pictures(assets, all, pictures);
    check_picture_drawings(pictures);
    const auto daily = daily_lists(all, assets, languages);
    std::set<std::string> daily_names;
    for (const auto* list : daily) {
        for (const auto& path : list->levels) daily_names.insert(asset_name_of(path));
    }
    // Reading every level once finds a damaged file now, not when the player reaches it.
    level_library levels(assets);
    const auto names = levels.names([&](const std::string& name, const level_& level) {
        auto fault = fault_of_level(level, pictures);
        return fault || !daily_names.contains(name) ? fault : fault_of_single_equation(level);
    });
    const std::set<std::string> there(names.begin(), names.end());
    for (const auto* list : daily) {
        for (std::size_t at = 0; at < list->levels.size(); ++at) {
            if (there.contains(asset_name_of(list->levels[at]))) continue;
            levels.listed(list->levels[at], {catalogue_file(all, all.daily),
                                             fmt::format("{}, level {} of the list", list->language, at + 1)});
        }
    }
}

}  // namespace we

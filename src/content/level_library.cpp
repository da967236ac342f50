/*
 * Finds the JSON file that holds a level from the level's name, and reads, caches and writes those
 * files. Lookups go through cached_file_of, which reads a file at its first use and keeps its
 * levels in files_, so that callers share and may change the same records. Such changes reach the
 * disk only with save, which compares the cache with the files. Listing the names reads the disk
 * directly and leaves the cache alone.
 */
#include "content/level_library.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <future>

#include "base/files.h"
#include "base/input_error.h"
#include "base/log.h"
#include "base/text.h"
#include "content/level_json.h"

namespace we {
namespace {

using level_table = std::map<std::string, level_>;

// A missing file gives an empty table, which lets find report no level and find_or_create start a
// new file. A damaged one throws.
level_table read_levels(const std::filesystem::path& file) {
    level_table levels;
    if (std::error_code unreadable; std::filesystem::exists(file, unreadable)) read_json_file(file, levels);
    return levels;
}

/// Shorter names first, which puts level 2 before level 10.
std::vector<std::string> names_in_playing_order(const level_table& levels) {
    std::vector<std::string> names;
    for (const auto& [name, level] : levels) names.push_back(name);
    // The map yields "six 1", "six 10", "six 2". Sorting by length gives "six 1", "six 2", "six
    // 10", and being stable it keeps names of equal length in the map's order.
    std::ranges::stable_sort(names, {}, &std::string::size);
    return names;
}

/// Pack by pack, and the files of one pack by their first level.
std::vector<std::filesystem::path> files_in_playing_order(const std::filesystem::path& folder) {
    auto files = files_below(folder, ".json");
    // Dropping both endings gives "six.json" and "six.51.json" the same first key, and the length
    // then puts "six.json" before "six.51.json" before "six.101.json". Equal lengths, as of 101
    // and 151, stay as files_below gave them.
    std::ranges::stable_sort(files, {}, [](const std::filesystem::path& file) {
        return std::pair((file.parent_path() / file.stem().stem()).string(), file.native().size());
    });
    return files;
}

/// Names come from data files, so nothing that means something in a path gets through.
std::string file_name_word(const std::string& word) {
    // This must come first, or the next step would turn "=" into "_" like other signs.
    auto safe = replace_all(word, "=", "equation");
    // Bytes from 0x80 stay, which keeps UTF-8 letters whole. The unsigned type matters, as isalnum
    // is undefined for negative values.
    std::ranges::replace_if(
        safe, [](unsigned char letter) { return letter < 0x80 && !std::isalnum(letter) && letter != '-'; }, '_');
    return safe;
}

/// A long pack goes on in further files, so that showing one level never means reading thousands.
std::string file_ending(const std::string& level_number) {
    constexpr int levels_per_file = 50;
    int number = 0;
    // Without digits, or with too many for an int, the number stays 0 and the ending is ".json".
    // Levels 1 to 50 give first = 1, and 51 to 100 give 51, hence ".51.json".
    std::from_chars(level_number.data(), level_number.data() + level_number.size(), number);
    const int first = (number - 1) / levels_per_file * levels_per_file + 1;
    return first > 1 ? fmt::format(".{}.json", first) : ".json";
}

}  // namespace

std::string level_asset_name(std::string_view language, std::string_view game_type, std::string_view pack, int number) {
    // An empty pack needs no blank of its own, since the one after the game type already precedes
    // the number: "english daily 3".
    const char* blank = pack.empty() || pack.ends_with(' ') ? "" : " ";
    return fmt::format("{} {} {}{}{}", language, game_type, pack, blank, number);
}

std::string asset_name_of(std::string_view resource_path) {
    return split(resource_path, '/').back();
}

std::shared_ptr<level_> level_library::load(std::string_view name) {
    try {
        auto level = find(name);
        if (!level) {
            const auto file = file_of(name);
            std::error_code unreadable;
            const char* missing = std::filesystem::exists(file, unreadable) ? "" : ", which does not exist";
            log_error("There is no level \"{}\" in {}{}", name, file.string(), missing);
        }
        return level;
    } catch (const input_error& failure) {
        log_error("{}", failure.what());
        return nullptr;
    }
}

// A file that was missing is cached as an empty pack, so it is not looked for again.
std::shared_ptr<level_> level_library::find(std::string_view name) {
    const auto& levels = cached_file_of(name);
    const auto found = levels.find(asset_name_of(name));
    return found == levels.end() ? nullptr : found->second;
}

std::shared_ptr<level_> level_library::find_or_create(std::string_view name) {
    // The subscript adds a null entry for a new name. It must be filled at once, because
    // changed_files dereferences each cached pointer.
    auto& level = cached_file_of(name)[asset_name_of(name)];
    if (!level) level = std::make_shared<level_>();
    return level;
}

std::shared_ptr<level_> level_library::listed(std::string_view name, const level_source& source) {
    if (auto level = find(name)) return level;
    // The file may never have been there: a count or a number past a pack's end names a level beyond its files.
    const auto file = file_of(name);
    std::error_code unreadable;
    const char* why = std::filesystem::exists(file, unreadable) ? "has no level of that name" : "is missing";
    // The error is placed in the catalogue, beside the levels folder, because its entry names the
    // absent level. A damaged level file has already thrown in find.
    throw input_error(folder_.parent_path() / "catalogues" / source.catalogue,
                      fmt::format("{}: the level \"{}\" that it names is not there ({}: {})", source.entry,
                                  asset_name_of(name), file.string(), why));
}

std::vector<std::string> level_library::names(const level_check& check) const {
    // On two threads, because the game does this before its first frame.
    const auto files = files_in_playing_order(folder_);
    const auto middle = files.begin() + std::ssize(files) / 2;
    // If the first half throws, the future's destructor waits for this thread, so `files` and
    // `check` outlive their use. Appending the second half last keeps the playing order.
    auto second_half = std::async(std::launch::async, [&] { return names_in({middle, files.end()}, check); });
    auto all = names_in({files.begin(), middle}, check);
    std::ranges::move(second_half.get(), std::back_inserter(all));
    return all;
}

std::vector<std::string> level_library::names_in(std::span<const std::filesystem::path> files,
                                                 const level_check& check) const {
    std::vector<std::string> all;
    for (const auto& file : files) {
        const auto levels = read_levels(file);
        for (auto& name : names_in_playing_order(levels)) {
            const json_place place(file);
            // Lookups open only the file that file_of gives, so a level stored elsewhere would
            // never be found: "english six 51" in six.json belongs in six.51.json.
            if (file_of(name) != file) place.member(name).fail("belongs in " + file_of(name).string());
            if (const auto fault = check ? check(name, levels.at(name)) : std::nullopt) place.member(name).fail(*fault);
            all.push_back(std::move(name));
        }
    }
    return all;
}

file_contents level_library::changed_files() const {
    file_contents changed;
    for (const auto& [file, cached] : files_) {
        level_table levels;
        // Copying the records out of their pointers makes the comparison below one of contents,
        // not addresses. Callers change the shared records without telling the library, so
        // comparing is how a change is noticed.
        for (const auto& [name, level] : cached) levels[name] = *level;
        // A missing file that was only looked up is empty on both sides, so no file is created for
        // it.
        if (levels == read_levels(file)) continue;
        json contents = json::object();
        for (const auto& name : names_in_playing_order(levels)) contents[name] = write_value(levels[name]);
        changed[file] = to_readable_text(contents);
    }
    return changed;
}

void level_library::save() {
    write_files_atomically(changed_files());
}

std::filesystem::path level_library::file_of(std::string_view name) const {
    auto stem = asset_name_of(name);
    // For a name of digits alone, npos + 1 wraps to 0: the whole name is the number and the file
    // is "unnamed".
    const auto digits_from = stem.find_last_not_of("0123456789") + 1;
    const auto ending = file_ending(stem.substr(digits_from));
    stem.erase(digits_from);
    auto words = split(stem, ' ');
    std::erase(words, "");
    std::ranges::transform(words, words.begin(), file_name_word);
    // The first word is the folder, if others follow: "english = animals 3" gives
    // english/equation_animals.json. A single word, as in "intro 3", gives intro.json directly
    // under the levels folder.
    if (words.size() < 2) return folder_ / ((words.empty() ? "unnamed" : words.front()) + ending);
    return folder_ / words.front() / (join({words.begin() + 1, words.end()}, "_") + ending);
}

level_library::pack_file& level_library::cached_file_of(std::string_view name) {
    const auto file = file_of(name);
    if (const auto cached = files_.find(file); cached != files_.end()) return cached->second;
    pack_file levels;
    for (auto& [level_name, level] : read_levels(file)) levels[level_name] = std::make_shared<level_>(std::move(level));
    // The pack is stored only once it is read in full, so a damaged file leaves no entry and
    // throws again next time. The returned reference stays valid as further packs are added, as
    // std::map does not move its elements.
    return files_[file] = std::move(levels);
}

}  // namespace we

#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "content/level.h"

namespace we {

/// "english = animals 3". `pack` is a pack code or kind, with or without the blank that ends a load code, or empty.
std::string level_asset_name(std::string_view language, std::string_view game_type, std::string_view pack, int number);
/// A resource path without its folders: "daily/english daily 3" is the asset "english daily 3".
std::string asset_name_of(std::string_view resource_path);

/// Where a level is named: a catalogue's file under assets/catalogues and the entry in it, such as "english, pack 3".
struct level_source {
    std::string catalogue;
    std::string entry;
};

/// The levels under assets/levels. Names that differ only in their closing number share a file:
/// "english = animals 3" is in english/equation_animals.json, "english six 2" in english/six.json. A file holds 50
/// levels: the next are in english/six.51.json, english/six.101.json and so on.
class level_library {
public:
    explicit level_library(const std::filesystem::path& assets) : folder_(assets / "levels") {}

    /// The level of that name or resource path, the same record for every caller. For one that is missing or in a
    /// damaged file, logs why and returns null.
    std::shared_ptr<level_> load(std::string_view name);
    /// As `load`, but a missing level is not logged and a damaged file throws input_error.
    std::shared_ptr<level_> find(std::string_view name);
    /// The level of that name, new and empty if there was none. It reaches the disk with `save`.
    std::shared_ptr<level_> find_or_create(std::string_view name);

    /// Why the level of that name cannot be used; nothing if it can.
    using level_check = std::function<std::optional<std::string>(const std::string& name, const level_&)>;

    /// Every level on disk, pack by pack in playing order. Reads all files, and throws input_error for a damaged one,
    /// or for a level in which `check`, called on two threads at once, finds a fault.
    std::vector<std::string> names(const level_check& check = {}) const;
    /// As `load`, for a level that a catalogue names and so must be there: throws input_error in place of returning
    /// null, naming the catalogue and its entry, and what became of the level's file.
    std::shared_ptr<level_> listed(std::string_view name, const level_source& source);
    /// The files in which a level has changed, with their new contents.
    file_contents changed_files() const;
    /// Writes those files.
    void save();
    std::filesystem::path file_of(std::string_view name) const;

private:
    using pack_file = std::map<std::string, std::shared_ptr<level_>>;
    std::vector<std::string> names_in(std::span<const std::filesystem::path> files, const level_check& check) const;
    pack_file& cached_file_of(std::string_view name);

    std::filesystem::path folder_;
    std::map<std::filesystem::path, pack_file> files_;
};

}  // namespace we

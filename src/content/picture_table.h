#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/picture.h"

namespace we {

/// What is drawn for a picture: an emoji or a file, whole or one quarter of it.
struct drawing {
    std::u32string emoji;
    std::filesystem::path file;  ///< PNG, JPEG or SVG
    int quarter = 0;             ///< 1 top left, 2 top right, 3 bottom left, 4 bottom right; 0 for the whole

    auto operator<=>(const drawing&) const = default;
};

/// Picture names, from every JSON file under assets/pictures:
///
///     "apple": {"emoji": "1F34E", "quartered": true},    also defines "apple-1" to "apple-4"
///     "beach": {"file": "scenes/beach.svg"}              inside assets/pictures
class picture_table {
public:
    /// Throws input_error, also for a missing file and for a name given two different drawings.
    explicit picture_table(const std::filesystem::path& assets);
    /// A table of the program's own, for what is shown when the assets cannot be read.
    explicit picture_table(std::map<picture, drawing> drawings) : drawings_(std::move(drawings)) {}

    /// Null for an unknown name.
    const drawing* find(const picture& image) const;
    std::vector<picture> pictures() const;
    /// The JSON file that names the picture, from the first that does; empty for an unknown name.
    std::filesystem::path table_of(const picture& image) const;

private:
    std::map<picture, drawing> drawings_;
    std::map<picture, std::filesystem::path> tables_;
};

}  // namespace we

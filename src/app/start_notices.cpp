/*
 * Turns a failure into the notice that the player reads, and supplies the pictures for it.
 * cannot_start sorts failures by their dynamic type: one that names a file gets advice by where
 * that file lies, any other by whether it is an input_error. The notices and notice_pictures share
 * the same two picture keys, so a notice finds its drawing in that table.
 */
#include "app/start_notices.h"

#include <algorithm>

#include "base/files.h"
#include "base/input_error.h"

namespace we {
namespace {

namespace fs = std::filesystem;

const picture in_use_picture{"ui saved progress"};
const picture failure_picture{"ui warning"};

// Compares whole path components, so "/a/bc" does not lie in "/a/b". A path lies in itself, which
// is how the settings file matches. Only the spelling is compared: links are not followed.
bool lies_in(const fs::path& file, const fs::path& place) {
    // An empty place has no component that could differ, so it would match any file.
    if (place.empty()) return false;
    const auto inner = file.lexically_normal();
    const auto outer = place.lexically_normal();
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

std::string advice_for(const fs::path& file, const launch_options& options) {
    // Asked before the assets, so a settings file inside the assets folder still gets the advice
    // about --settings.
    if (lies_in(file, options.settings)) return "Mend the file given with --settings,\nor start the game without it.";
    if (lies_in(file, options.assets)) {
        return options.assets == default_assets_folder()
                   ? "The game's own files are damaged\nor missing: install the game again."
                   : "Mend the folder given with --assets,\nor start the game without it.";
    }
    return "Mend or remove that file,\nthen start the game again.";
}

}  // namespace

start_notice already_open(const data_folder_in_use& in_use) {
    return {.title = "ALREADY OPEN",
            .image = in_use_picture,
            .message = "Word Equations is already open\nwith the data folder",
            .file = in_use.folder.string(),
            .advice = "Switch to its window, or close it\nbefore starting the game again."};
}

start_notice cannot_start(const std::exception& failure, const launch_options& options) {
    const auto* refused = dynamic_cast<const input_error*>(&failure);
    // Without a file there is no place to advise on, so the whole message is shown as the problem.
    if (!refused || refused->file.empty()) {
        return {.title = refused ? "CANNOT START" : "CANNOT GO ON",
                .image = failure_picture,
                .message = refused ? "Word Equations cannot start:" : "Word Equations cannot go on:",
                .problem = failure.what(),
                .advice = refused ? "Mend what is named above,\nthen start the game again."
                                  : "Start the game again. If this\nhappens again, install it again."};
    }
    // A found_while_playing is an input_error too and has passed the cast above; this second cast
    // only picks the wording.
    const bool under_way = dynamic_cast<const found_while_playing*>(&failure);
    return {.title = under_way ? "CANNOT GO ON" : "CANNOT START",
            .image = failure_picture,
            .message = under_way ? "Word Equations cannot go on\nbecause of this file:"
                                 : "Word Equations cannot start\nbecause of this file:",
            .file = refused->file.string(),
            .problem = refused->problem,
            .advice = advice_for(refused->file, options)};
}

picture_table notice_pictures() {
    std::map<picture, drawing> drawings{{in_use_picture, {.emoji = U"\U0001F4BE"}},
                                        {failure_picture, {.emoji = U"\u26A0"}}};
    // The window's icon, where the assets still hold it.
    const auto icon = default_assets_folder() / "pictures/icon.svg";
    // The error code keeps a missing icon from throwing; the table then simply has no such entry.
    if (std::error_code absent; fs::is_regular_file(icon, absent)) {
        drawings.emplace(picture("game icon"), drawing{.file = icon});
    }
    return picture_table(std::move(drawings));
}

}  // namespace we

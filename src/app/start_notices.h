#pragma once

#include <exception>

#include "app/launch_options.h"
#include "base/input_error.h"
#include "content/picture_table.h"
#include "platform/folder_lock.h"
#include "scene/start_notice.h"

namespace we {

/// A file found damaged once the game was under way, when the player reached what it holds.
struct found_while_playing : input_error {
    explicit found_while_playing(const input_error& failure) : input_error(failure) {}
};

/// Another game holds the data folder and did not bring its window forward.
start_notice already_open(const data_folder_in_use& in_use);
/// A file that the game cannot start or go on without, or any other failure, with advice by where the file lies.
start_notice cannot_start(const std::exception& failure, const launch_options& options);

/// What the notices show, which needs nothing from the assets: they may be what failed.
picture_table notice_pictures();

}  // namespace we

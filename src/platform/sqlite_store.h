#pragma once

#include <filesystem>
#include <memory>

#include "platform/folder_lock.h"
#include "platform/preference_store.h"

namespace we {

/// The store in the data folder, which is created if need be. Reads come from memory, and writes reach the disk
/// together at `commit`; those of a commit that fails are tried again by the next. Its destruction flushes.
/// A damaged store, or one of a layout that this game cannot read and write as it is (as a newer version may leave it),
/// is moved aside, with a warning, and an empty one takes its place; one that cannot be moved is left as it is, and
/// nothing is saved over it. A store that cannot be written is read if it can be, and a folder that cannot be used is
/// not read at all; either way the game plays on, its commits fail until one succeeds, and `trouble` says why, from
/// the disk as it stands or else from what SQLite answered.
/// Each commit with writes waiting, and each flush, first looks at the disk. A store removed or moved while in play
/// (its folder with it, or a file put in its folder's place) is made anew at its path with everything in play, its
/// folder locked anew; `trouble` says why when that fails. A store put in its place (another one, or a copy put back)
/// is never written into: it is moved aside as a damaged one is, and everything in play is saved whole. Once another
/// game has held the folder or saved in the store, nothing more is saved in the store in this run, so as never to
/// write older progress over that game's: everything in play is kept beside it instead, in a file of its own that
/// each later write reaches too (written anew if it is taken away), and `kept_aside` names it.
/// Progress kept in `earlier_dir` is brought into the data folder first (see bring_progress).
/// Throws data_folder_in_use.
std::unique_ptr<preference_store> open_sqlite_store(const std::filesystem::path& data_dir,
                                                    const std::filesystem::path& earlier_dir = {});

}  // namespace we

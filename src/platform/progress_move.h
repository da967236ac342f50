#pragma once

#include <filesystem>

namespace we {

/// Brings the player's files (the store and its damaged copies, scores and the play log) from the folder that held
/// them before into `to`, each in one step. The store comes only when `to` has none, last and whole, and a file that
/// `to` already has stays where it is, so nothing is overwritten and a move that stops half way is taken up again
/// at the next start. Tells whether the store to play is in `to`; false when it is still in `from`, which the game
/// then plays from. `from` is removed once it is empty, and never with anything left in it. Throws data_folder_in_use
/// when a running game holds `from`.
bool bring_progress(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace we

#pragma once

#include <array>

namespace we {

/// The names that the game gives the threads it starts, one thread each. A thread that it starts without a name
/// carries the main thread's, so any other thread in the process is a library's, such as a sound driver's.
namespace thread_names {
inline constexpr const char* sound = "sound";
inline constexpr std::array all{sound};
}  // namespace thread_names

}  // namespace we

#pragma once

#include <functional>
#include <thread>

namespace we {

/// The signals by which the system asks a program to end: SIGTERM at a logout, SIGHUP when the terminal that it was
/// started from closes, SIGINT at Ctrl+C. While this lives, each of them only marks the end as asked for and wakes
/// the watch, so that the game ends as it does when its window is closed, and saves on the way; more of them while
/// it does so change nothing. One that the game was started ignoring stays ignored. Afterwards each does again what
/// it did before, unless one came: then they change nothing for the rest of the run. One may live at a time.
class end_signals {
public:
    end_signals();
    ~end_signals();
    end_signals(const end_signals&) = delete;
    end_signals& operator=(const end_signals&) = delete;

    /// Whether one of them has come.
    bool asked() const;
};

/// Calls `end` once, on a thread of its own, at the first of those signals, or as soon as it starts if one came before,
/// even one that an earlier watch was told of.
class end_signal_watch {
public:
    /// `end` must outlive the watch.
    end_signal_watch(const end_signals& signals, std::function<void()> end);
    ~end_signal_watch();
    end_signal_watch(const end_signal_watch&) = delete;
    end_signal_watch& operator=(const end_signal_watch&) = delete;

private:
    void watch() const;

    std::function<void()> end_;
    std::thread thread_;
};

}  // namespace we

#pragma once

#include <vector>

#include "engine/node.h"

namespace we {

/// What navigation and the services need of a game screen.
class game_screen {
public:
    /// Whether this screen is the one being played.
    virtual bool showing() const = 0;
    /// Pauses or resumes its play-time ticker.
    virtual void set_playing(bool is_playing) = 0;

    /// In coins.
    virtual int add_hint_price() const = 0;
    // The price has been paid. A screen that has no such hint does nothing.
    virtual void do_hint_add() = 0;
    /// What the add-hint dialog sells: two tiles of a jigsaw, and one part of anything else.
    virtual void do_hint_add_all_tiles() { do_hint_add(); }
    virtual void do_hint_remove() = 0;
    virtual void do_hint_pass() = 0;

    /// The back key: closes an enlarged clue if there is one, else returns to where the level was opened from.
    virtual void go_back() = 0;

    /// What a player who knows the answer would tap now, following the tutorial if it runs; empty while there is
    /// nothing to do but wait.
    virtual node next_correct_tap() const = 0;

protected:
    ~game_screen() = default;
};

/// The hint of the picture-word game, which has dialogs of its own.
class picture_word_hints {
public:
    static constexpr int hint_price = 100;  ///< coins

    virtual void do_hint_second_version(bool with_coin) = 0;
    /// Its hint dialog was closed without a hint.
    virtual void cancel_hint() = 0;

protected:
    ~picture_word_hints() = default;
};

/// The daily screen's offered parts, and the place that they slide to as it closes.
struct daily_screen_objects {
    node parts_for_word_equation;
    node parts_for_word_equation_fake;
};

/// Every game screen adds itself here when it is built.
class game_registry {
public:
    void add(game_screen& screen) { screens_.push_back(&screen); }

    /// Null when no level is being played.
    game_screen* showing() const {
        for (auto* screen : screens_) {
            if (screen->showing()) return screen;
        }
        return nullptr;
    }

    void set_playing(bool is_playing) const {
        for (auto* screen : screens_) screen->set_playing(is_playing);
    }

    picture_word_hints* picture_word = nullptr;
    daily_screen_objects daily;

private:
    std::vector<game_screen*> screens_;
};

}  // namespace we

#include "navigation/popup_animator.h"

namespace we {
namespace {

/// The popup's own dimmer, which covers the screen at any scale but the last, and so must fade as a whole.
node dimmer_of(node popup) {
    return popup.find_child("dimmer");
}

}  // namespace

routine popup_animator::pop_in(node popup) {
    unsigned& latest = turns_[popup.name()];
    const unsigned turn = ++latest;
    popup.set_scale(0).show();
    dimmer_of(popup).set_opacity(0);
    tweens_.fade(dimmer_of(popup), 1, half_pop);
    co_await tweens_.scale(popup, swollen, half_pop);
    if (turn == latest) co_await tweens_.scale(popup, 1, half_pop);
}

routine popup_animator::pop_out(node popup) {
    unsigned& latest = turns_[popup.name()];
    const unsigned turn = ++latest;
    popup.set_scale(1);
    co_await tweens_.scale(popup, swollen, half_pop);
    if (turn == latest) {
        tweens_.fade(dimmer_of(popup), 0, half_pop);
        co_await tweens_.scale(popup, 0, half_pop);
    }
    if (turn != latest) co_return;
    popup.hide();
    dimmer_of(popup).set_opacity(1);  // for a popup that is later shown without popping in
}

routine popup_animator::pulse(node button, seconds step) {
    co_await tweens_.scale(button, swollen, step);
    co_await tweens_.scale(button, 1, step);
}

}  // namespace we

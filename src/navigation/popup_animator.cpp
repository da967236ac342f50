#include "navigation/popup_animator.h"

namespace we {

routine popup_animator::pop_in(node popup) {
    unsigned& latest = turns_[popup.name()];
    const unsigned turn = ++latest;
    popup.set_scale(0).show();
    co_await tweens_.scale(popup, swollen, half_pop);
    if (turn == latest) co_await tweens_.scale(popup, 1, half_pop);
}

routine popup_animator::pop_out(node popup) {
    unsigned& latest = turns_[popup.name()];
    const unsigned turn = ++latest;
    popup.set_scale(1);
    co_await tweens_.scale(popup, swollen, half_pop);
    if (turn == latest) co_await tweens_.scale(popup, 0, half_pop);
    if (turn == latest) popup.hide();
}

routine popup_animator::pulse(node button, seconds step) {
    co_await tweens_.scale(button, swollen, step);
    co_await tweens_.scale(button, 1, step);
}

}  // namespace we

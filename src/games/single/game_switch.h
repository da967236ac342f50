#pragma once

#include "context/navigation_context.h"
#include "engine/component.h"

namespace we {

/// The screen `game` holds two games. Showing it starts the one that plays the current game type.
class game_switch final : public component {
public:
    game_switch(const navigation_context& context, node word_equation, node picture_word)
        : component(context.screens.game),
          context_(context),
          word_equation_(word_equation),
          picture_word_(picture_word) {}

private:
    void on_show() override {
        const bool equations = context_.game_type == "=" || context_.game_type == "==";
        (equations ? word_equation_ : picture_word_).show();
    }
    void on_hide() override {
        word_equation_.hide();
        picture_word_.hide();
    }

    const navigation_context& context_;
    node word_equation_;
    node picture_word_;
};

}  // namespace we

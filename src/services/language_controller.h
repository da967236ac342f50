#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "services/game_language.h"

namespace we {

struct language_picker_objects {
    /// One for each language record, in their order, with an outline.
    std::vector<node> flags;
    node selected_language;  ///< shows the chosen flag
    node select_language;    ///< confirms it
};

/// The language picker. It opens on the current language; a tapped flag changes nothing until it is confirmed.
class language_controller final : public component {
public:
    language_controller(node popup, const game_language& language, language_picker_objects objects,
                        std::function<void(std::string)> change_language);

private:
    void on_show() override { change_language_of_items(language_.language()); }
    void change_language_of_items(const std::string& language);

    const game_language& language_;
    language_picker_objects objects_;
    std::string chosen_;  ///< empty while no flag is marked
};

}  // namespace we

/*
 * Marks one flag at a time in the picker and passes the marked language to the callback only when
 * the confirm button is tapped.
 */
#include "services/language_controller.h"

namespace we {

language_controller::language_controller(node popup, const game_language& language, language_picker_objects objects,
                                         std::function<void(std::string)> change_language)
    : component(popup), language_(language), objects_(std::move(objects)) {
    // Flag and record are paired by position, and `at` throws if a tapped flag has no record.
    for (std::size_t index = 0; index < objects_.flags.size(); ++index) {
        objects_.flags[index].on_tap(
            [this, index] { change_language_of_items(language_.records().at(index).language); });
    }
    objects_.select_language.on_tap([this, change_language = std::move(change_language)] {
        if (!chosen_.empty()) change_language(chosen_);
    });
}

void language_controller::change_language_of_items(const std::string& language) {
    // Cleared first, so a language without a record leaves no outline and makes the confirm button
    // do nothing.
    chosen_.clear();
    for (std::size_t index = 0; index < objects_.flags.size(); ++index) {
        const auto& record = language_.records().at(index);
        objects_.flags[index].enable_outline(record.language == language);
        if (record.language != language) continue;
        chosen_ = language;
        objects_.selected_language.set_picture(record.flag);
    }
}

}  // namespace we

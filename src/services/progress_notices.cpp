/*
 * Commits or flushes the preference store and passes each result through `tell`, which shows a
 * popup for the first failure in a row.
 */
#include "services/progress_notices.h"

#include <utility>

namespace we {

void progress_notices::tell_of_damage() const {
    if (!store_.damaged_copy().empty()) context_.navigation->show_message_("damaged progress");
}

void progress_notices::commit() {
    tell(store_.commit());
}

bool progress_notices::flush() {
    return tell(store_.flush());
}

bool progress_notices::tell(bool saved) {
    if (saved) {
        told_unsaved_ = false;
    } else if (!std::exchange(told_unsaved_, true)) {
        // Reached only if the flag was still false.
        context_.navigation->show_message_("unsaved progress");
    }
    return saved;
}

}  // namespace we

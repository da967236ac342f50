#include "services/progress_notices.h"

#include <utility>

namespace we {

void progress_notices::tell_of_damage() const {
    if (!store_.damaged_copy().empty()) context_.navigation->show_message_("damaged progress");
}

void progress_notices::commit() {
    if (store_.commit()) {
        told_unsaved_ = false;
    } else if (!std::exchange(told_unsaved_, true)) {
        context_.navigation->show_message_("unsaved progress");
    }
}

}  // namespace we

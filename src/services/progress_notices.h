#pragma once

#include "context/navigation_context.h"
#include "platform/preference_store.h"

namespace we {

/// Tells the player, and not only the log, when saved progress could not be read and when progress is not being
/// saved. The second is told once, and again only after a write has succeeded in between.
class progress_notices {
public:
    progress_notices(preference_store& store, navigation_context& context) : store_(store), context_(context) {}

    /// Once the scene has begun.
    void tell_of_damage() const;
    /// Makes the frame's writes last.
    void commit();
    /// Makes sure that everything played lasts, even with no write waiting (see preference_store::flush).
    bool flush();

private:
    bool tell(bool saved);

    preference_store& store_;
    navigation_context& context_;
    bool told_unsaved_ = false;
};

}  // namespace we

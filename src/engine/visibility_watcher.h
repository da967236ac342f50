#pragma once

#include "engine/node.h"

namespace we {

/// Hears when an object or one of its parents is shown, hidden, moved or destroyed.
class visibility_watcher {
public:
    visibility_watcher(const visibility_watcher&) = delete;
    visibility_watcher& operator=(const visibility_watcher&) = delete;

    /// May be called when nothing has changed for this object: compare with `watched().shown()`.
    virtual void visibility_changed() = 0;

protected:
    explicit visibility_watcher(node watched);
    virtual ~visibility_watcher();
    node watched() const { return watched_; }

private:
    node watched_;
    std::shared_ptr<visibility_watcher*> self_;  ///< the object holds this weakly, so either may go first
};

}  // namespace we

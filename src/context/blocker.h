#pragma once

#include "engine/node.h"

namespace we {

/// `cover`, which swallows taps and the back key while something animates. It is a plain switch, never a counter.
class blocker {
public:
    /// Lowers the cover when it goes out of scope, also when its routine ends early because a screen was hidden,
    /// unless the cover has been raised again since: it is then the later raiser's to lower.
    class [[nodiscard]] hold {
    public:
        explicit hold(blocker& cover) : cover_(cover), raising_(++cover.raisings_) { cover.object_.show(); }
        ~hold() {
            if (raising_ == cover_.raisings_) cover_.lower();
        }
        hold(const hold&) = delete;
        hold& operator=(const hold&) = delete;

    private:
        blocker& cover_;
        unsigned raising_;
    };

    explicit blocker(node object) : object_(object) {}

    hold raise() { return hold(*this); }
    void lower() { object_.hide(); }
    bool raised() const { return object_.visible(); }

private:
    node object_;
    unsigned raisings_ = 0;
};

}  // namespace we

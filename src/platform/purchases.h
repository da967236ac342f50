#pragma once

#include <functional>
#include <string>

#include "platform/stand_in_sheets.h"

namespace we {

class purchase_facility {
public:
    using handler = std::function<void(bool completed)>;

    virtual ~purchase_facility() = default;
    /// `on_end` runs once, now or in a later frame. A cancelled purchase has not completed.
    virtual void buy(const std::string& product, handler on_end) = 0;
};

/// Asks on a sheet marked as a test purchase, and charges nothing.
class test_purchases final : public purchase_facility {
public:
    explicit test_purchases(const stand_in_sheets& sheets) : sheets_(sheets) {}

    void buy(const std::string& product, handler on_end) override {
        if (!sheets_.show_purchase) return on_end(false);
        sheets_.show_purchase(product, std::move(on_end));
    }

private:
    const stand_in_sheets& sheets_;
};

}  // namespace we

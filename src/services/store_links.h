#pragma once

#include "platform/device.h"
#include "services/settings.h"

namespace we {

/// Pages of the app store.
class store_links {
public:
    store_links(device& machine, const store_settings& store) : device_(machine), store_(store) {}

    /// Without one, nothing offers to go to the store.
    bool has_app_page() const { return !store_.app_page.empty(); }
    void open_store_app() const { open(store_.app_page, store_.package); }
    void open_store_comments() const { open(store_.comments_page, store_.package); }
    void open_store_products() const { open(store_.developer_page, store_.developer); }
    /// The page of our other word game.
    void rate_us() const { open(store_.app_page, store_.other_game_package); }

private:
    void open(const std::string& page, const std::string& identifier) const;

    device& device_;
    const store_settings& store_;
};

}  // namespace we

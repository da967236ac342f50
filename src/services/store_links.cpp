/*
 * Opens a store page by filling an identifier into its address.
 */
#include "services/store_links.h"

#include "base/text.h"

namespace we {

void store_links::open(const std::string& page, const std::string& identifier) const {
    device_.open_address(fill_in(page, {identifier}));
}

}  // namespace we

#pragma once

#include <cstddef>
#include <string_view>

namespace we {

/// The row of a table whose `key` is exactly that one, or null.
template <class Row, std::size_t Size>
const Row* find_row(const Row (&table)[Size], std::string_view key) {
    for (const Row& row : table) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

}  // namespace we

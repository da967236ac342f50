#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/paint.h"

// The tags that a label understands. Anything else between angle brackets is ordinary text.
namespace we {

struct markup_tag {
    enum class kind { sprite, color_start, color_end };

    kind what;
    std::size_t length = 0;  ///< with its brackets
    int sprite = 0;
    color ink;
};

/// The tag with which the text begins, if any.
std::optional<markup_tag> leading_tag(std::u32string_view text);

/// A letter or an inline picture.
struct symbol {
    char32_t letter = U'\uFFFC';
    std::optional<int> sprite;
    std::optional<color> ink;  ///< in place of the label's own

    bool operator==(const symbol&) const = default;
};

/// Colours nest, and one that is never closed lasts to the end.
std::vector<symbol> parse_markup(std::u32string_view text);

}  // namespace we

#pragma once

namespace we {

/// Visits every two different elements, once from each side.
void for_each_pair(const auto& list, auto visit) {
    for (const auto& one : list) {
        for (const auto& other : list) {
            if (&one != &other) visit(one, other);
        }
    }
}

/// How many such pairs are `alike`; so two for each likeness.
int count_pairs(const auto& list, auto alike) {
    int count = 0;
    for_each_pair(list, [&](const auto& one, const auto& other) { count += alike(one, other); });
    return count;
}

/// How many pairs of an element of each list are `alike`.
int count_pairs(const auto& list, const auto& other_list, auto alike) {
    int count = 0;
    for (const auto& one : list) {
        for (const auto& other : other_list) count += alike(one, other);
    }
    return count;
}

inline constexpr auto same_image = [](const auto& one, const auto& other) { return one.image == other.image; };
inline constexpr auto same_word = [](const auto& one, const auto& other) { return one.word == other.word; };

}  // namespace we

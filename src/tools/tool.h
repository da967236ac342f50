#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "tools/libraries.h"

namespace we {

/// A field of a tool, as the settings file and `--set` reach it.
struct setting {
    std::string name;
    std::variant<bool*, int*, std::string*, picture*, std::vector<std::string>*, std::vector<picture>*,
                 level_number_range*, std::vector<base_info_of_levels_of_pack>*, word_pools*, picture_pools*,
                 pro_levels_info*, a_clue_levels_info*, entry_groups<image_and_level>*, filler_range*, level_info_base*,
                 std::vector<repeat_for_main_level>*, std::vector<repeat_for_levels_info_base>*,
                 std::vector<zaban_marahel_etelaat>*>
        value;
    std::string help;
};

struct operation {
    std::string name;
    std::string help;
    /// Throws input_error to refuse, and then nothing that it did is saved.
    std::function<void()> run;
    bool needs_password = true;
    bool takes_argument = false;
};

/// An operation that answers a question about the run's argument, without a password.
inline operation query(std::string name, std::string help, std::function<void()> run) {
    return {name, help, run, false, true};
}

using setting_list = std::vector<setting>;
using operation_list = std::vector<operation>;

/// One of level-tool's tools. Its settings and operations point into it.
class tool {
public:
    tool() = default;
    tool(const tool&) = delete;
    tool& operator=(const tool&) = delete;
    virtual ~tool() = default;

    virtual setting_list settings() = 0;
    virtual operation_list operations() = 0;
};

template <class Element>
requires std::same_as<Element, setting> || std::same_as<Element, operation> std::vector<Element>
operator+(std::vector<Element> list, const std::vector<Element>& more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

}  // namespace we

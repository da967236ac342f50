#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "base/files.h"
#include "tools/tool.h"

namespace we {

/// Fills a tool's fields for a run, and works out what of them has to be saved after it. Throws input_error.
class settings_file {
public:
    /// Reads the file, if one is named, and then each "field=value" or "field.member=value" over it.
    settings_file(setting_list fields, std::filesystem::path file, const std::vector<std::string>& assignments);

    /// The file with the fields that have changed since, and the rest as the author wrote it; nothing if none has.
    file_contents changed_files() const;

private:
    void assign(const std::string& assignment);

    setting_list fields_;
    std::filesystem::path file_;
    std::string text_;
    std::set<std::string> assigned_;
    std::map<std::string, std::string> values_at_start_;
};

}  // namespace we

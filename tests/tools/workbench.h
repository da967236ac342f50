#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "base/files.h"
#include "content/level.h"
#include "support/folders.h"

namespace we::test {

using lines = std::vector<std::string>;

/// Parts from words: "SUN" is a text, "@sun" a picture, "@sun:SUN" both, and "_" neither.
std::vector<level_part> parts(std::string_view words);
level_ level_from(std::string_view json_text);
/// CAT from CA and T, and DOG from D and OG, ready to play.
level_ cat_and_dog();
/// CAT from CA and T among five pictures and five texts.
level_ hidden_cat();

/// One way to spoil a good level, and the lines that must then be reported.
struct breakage {
    const char* name;
    std::function<void(level_&)> spoil;
    lines expected;
};

std::function<void(level_&)> offering(std::string words);
std::function<void(level_&)> also_offering(std::string words);
std::function<void(level_&)> last_equation(std::string word, std::string items);

/// Runs level-tool on an assets folder and a settings file of its own.
class workbench : public testing::Test {
protected:
    struct outcome {
        int status = 0;
        lines out;
        std::string errors;
    };

    workbench();

    /// Chooses the tool and writes its settings file; without settings, the runs name no file.
    void use(std::string tool, std::optional<std::string_view> settings = std::nullopt);
    void put(const std::string& name, const level_& level);
    level_ get(const std::string& name);
    void write_catalogue(const std::string& name, std::string_view contents);
    /// What the settings file now holds at a JSON pointer, as compact JSON; empty when it has nothing there.
    std::string saved(const std::string& pointer);

    /// An argument with "=" in it is given to --set.
    outcome run(const std::string& operation, const lines& arguments = {});
    /// Each must end clean and silent.
    void apply(const lines& operations, const lines& arguments = {});
    /// The lines of a run, which must count as findings if there are any.
    lines findings(const std::string& operation, const lines& arguments = {});
    /// The reason of a refusal, which must have left every file as it was.
    std::string refusal(const std::string& operation, const lines& arguments = {});
    /// The good level must pass, and each breakage of it be reported as it says.
    void expect_caught(const std::string& operation, const std::string& name, const level_& good,
                       const std::vector<breakage>& breakages);

    file_contents all_files() const;

    temporary_folder folder;
    int seed = 1;

private:
    std::string tool_;
    bool has_settings_file_ = true;
};

}  // namespace we::test

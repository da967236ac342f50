/*
 * Turns command-line arguments into one run of a level tool and an exit status. The arguments are
 * parsed into a request, from which run_tool picks the tool and the operation, checks the
 * password, argument and assets folder, applies the settings and runs. Changed files are written
 * after the run, followed by the report's lines. Refusals travel as exceptions up to
 * run_level_tool, which prints them.
 */
#include "tools/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>

#include "base/files.h"
#include "base/input_error.h"
#include "base/text.h"
#include "tools/settings_file.h"
#include "tools/toolbox.h"

namespace we {
namespace {

// Holds the defaults for whatever the arguments leave out. The seed is drawn anew for each
// request, so draws differ between runs unless --seed fixes them.
struct request {
    std::string tool;
    std::string operation;
    std::optional<std::string> argument;
    std::string settings;
    std::vector<std::string> assignments;
    std::string assets = default_assets_folder().string();
    std::string password;
    std::uint64_t seed = random_source::fresh_seed();
    bool help = false;
};

void declare_options(CLI::App& options, request& asked) {
    // Removes the parser's built-in help, so that the -h flag declared below is merely recorded
    // and run_tool can list a single tool's operations.
    options.set_help_flag();
    options.add_option("TOOL", asked.tool, "one of the tools below")->type_name("");
    options.add_option("OPERATION", asked.operation, "one of those that TOOL --help lists")->type_name("");
    options.add_option("ARGUMENT", asked.argument, "for the few operations that ask about something")->type_name("");
    options.add_option("--settings", asked.settings, "JSON file with the tool's fields")->type_name("FILE");
    // Each --set takes just one value. Otherwise this list option would also swallow the words
    // after it, such as the tool's name.
    options.add_option("--set", asked.assignments, "a field's value for this run; may be repeated")
        ->type_name("FIELD=VALUE")
        ->allow_extra_args(false);
    options.add_option("--assets", asked.assets, "the game's assets (default: those the game itself would use)")
        ->type_name("DIR");
    options.add_option("--password", asked.password, "needed when the tool has one")->type_name("P");
    options.add_option("--seed", asked.seed, "makes the random draws repeatable")->type_name("N");
    options.add_flag("-h,--help", asked.help, "lists the tools, or a tool's operations and fields");
}

/// Anything with a name and a line of help, in two columns.
void list(std::ostream& out, std::string_view heading, const auto& items) {
    // The longest name sets the first column's width, so the help texts line up.
    std::size_t width = 0;
    for (const auto& item : items) width = std::max(width, item.name.size());
    out << heading << ":\n";
    for (const auto& item : items) out << fmt::format("  {:{}}  {}\n", item.name, width, item.help);
    out << '\n';
}

// Returns a reference into the items, so the caller must keep the list alive while using the
// result. An empty name gets its own message, as it means that the word was left out.
const auto& choose(const auto& items, const std::string& name, std::string_view what, std::string_view help_command) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.name == name; });
    if (found != std::ranges::end(items)) return *found;
    const auto problem =
        name.empty() ? fmt::format("no {} is named", what) : fmt::format("unknown {} \"{}\"", what, name);
    throw input_error(fmt::format("{}; see {} --help", problem, help_command));
}

// A tool named "abc" has its password in LEVEL_TOOL_PASSWORD_ABC.
std::string password_variable(const tool_kind& kind) {
    return "LEVEL_TOOL_PASSWORD_" + to_upper(kind.name);
}

void require_password(const tool_kind& kind, const std::string& given) {
    const char* password = std::getenv(password_variable(kind).c_str());
    // An unset variable counts as an empty password, which is also what the request holds without
    // --password. A password given to a tool that has none is therefore refused.
    if (given != (password ? password : "")) throw input_error("wrong password");
}

tool_status run_tool(const request& asked, std::ostream& out) {
    const auto& kind = choose(toolbox, asked.tool, "tool", "level-tool");
    workshop shop(asked.assets, asked.seed);
    const auto chosen = kind.make(shop);
    const auto operations = chosen->operations() + shared_queries(kind.queries, shop);
    // Answered before the operation, password and assets folder are checked, so help needs none of
    // them to be right.
    if (asked.help) {
        out << kind.name << ' ' << kind.help << ".\n\n";
        list(out, "Operations", operations);
        list(out, "Fields", chosen->settings());
        out << "Its password is the value of " << password_variable(kind) << ".\n";
        return tool_status::clean;
    }

    const auto& wanted = choose(operations, asked.operation, "operation", "level-tool " + asked.tool);
    if (wanted.needs_password) require_password(kind, asked.password);
    // Refuses both mismatches: an argument that is missing and one that the operation would
    // ignore. An empty argument still counts as given.
    if (wanted.takes_argument != asked.argument.has_value()) {
        throw input_error(wanted.name + (wanted.takes_argument ? " needs an argument" : " takes no argument"));
    }
    shop.argument = asked.argument.value_or("");
    // With the error code, a path that cannot be examined counts as no folder and gets the message
    // below, where the other overload would throw its own error.
    if (std::error_code ignored; !std::filesystem::is_directory(shop.assets, ignored)) {
        throw input_error(fmt::format("{} is not a folder; name the assets with --assets", asked.assets));
    }
    const settings_file settings(chosen->settings(), asked.settings, asked.assignments);
    wanted.run();

    // Changes to the levels and to the settings are gathered and written in one call. An exception
    // from the run skips this step, on which the promise of the refused status rests.
    auto changes = shop.library.changed_files();
    changes.merge(settings.changed_files());
    write_files_atomically(changes);
    for (const auto& line : shop.report.lines()) out << line << '\n';
    return shop.report.has_findings() ? tool_status::findings : tool_status::clean;
}

}  // namespace

tool_status run_level_tool(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors) {
    request asked;
    CLI::App options("Builds and checks the levels and catalogues of Word Equations.", "level-tool");
    declare_options(options, asked);
    try {
        std::ranges::reverse(arguments);  // the parser takes them from the back
        options.parse(arguments);
        // Only a bare --help falls through to the list of tools. With neither help nor a tool,
        // run_tool refuses because no tool is named.
        if (!asked.help || !asked.tool.empty()) return run_tool(asked, out);
        out << options.help();
        list(out, "Tools", toolbox);
        out << "Exit status: 0 clean, 1 findings, 2 refused (no file is changed).\n";
        return tool_status::clean;
    } catch (const std::runtime_error& refusal) {
        // The parser's errors also derive from std::runtime_error, so a malformed option ends with
        // the same prefix and status as a refusal by run_tool.
        errors << "level-tool: " << refusal.what() << '\n';
        return tool_status::refused;
    }
}

}  // namespace we

/*
 * Turns one line of text into a call on the driver and its outcome into one line of JSON. The
 * first word picks an entry in a table, and the rest of the line goes to that entry's function
 * with the game and the answer to fill in. Commands report failure by throwing, and the answer is
 * then replaced by the error, so a caller gets a reply for a failed command too.
 */
#include "playtest/commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "content/json_fields.h"
#include "playtest/driver.h"
#include "playtest/targets.h"
#include "services/game_services.h"

namespace we {
namespace {

struct request {
    driver& game;
    std::string_view argument;  ///< the rest of the line
    json& answer;
};

// The whole text must be the number: "5x", "+5" and "5 " are refused. NaN is refused as well,
// since it fails both comparisons.
template <class Number>
Number number_in(std::string_view text, Number least, Number most) {
    Number value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure == std::errc{} && end == text.data() + text.size() && value >= least && value <= most) return value;
    throw play_error(fmt::format("expected a number from {} to {}, not \"{}\"", least, most, text));
}

// Splits at the first blank only, so "tap text:BIG SUN" gives "tap" and "text:BIG SUN". Without a
// blank the rest is empty.
std::pair<std::string_view, std::string_view> first_word_and_rest(std::string_view line) {
    const auto blank = line.find(' ');
    return {line.substr(0, blank), blank == line.npos ? std::string_view{} : line.substr(blank + 1)};
}

void open_screen(request asked) {
    const auto [screen, asset] = first_word_and_rest(asked.argument);
    asked.game.open(screen, asset);
}

void list_objects(request asked) {
    auto& tree = asked.answer["tree"] = json::array();
    for (const node& object : shown_objects(asked.game.root())) {
        const rect area = object.world_rect();
        json entry;
        entry["path"] = object.path();
        entry["text"] = object.text();
        entry["picture"] = object.shown_picture().name();
        for (const float measure : {area.min.x, area.min.y, area.size().x, area.size().y}) {
            entry["rectangle"].push_back(std::lround(measure));
        }
        // Divided as a double, so that a third is written as 0.333 and not with a float's stray
        // digits.
        entry["opacity"] = std::round(seen_opacity(object) * 1000) / 1000.0;
        tree.push_back(std::move(entry));
    }
}

void get_key(request asked) {
    const auto stored = asked.game.services().store.get(asked.argument);
    // A key that is not stored answers null, which tells it from an empty string.
    asked.answer["value"] = stored ? std::visit([](const auto& value) { return json(value); }, *stored) : json();
}

// The sample value passed to `as` fixes the stored type. Integers are tested before other numbers
// because they are numbers too: 3 is stored as an int, 3.0 as a float.
stored_value to_stored(const json& value, const json_place& place) {
    const auto as = [&](auto typed) -> stored_value {
        read_value(value, typed, place);
        return typed;
    };
    if (value.is_boolean()) return as(false);
    if (value.is_number_integer()) return as(0);
    return value.is_number() ? as(0.f) : as(std::string());
}

void set_keys(request asked) {
    const json_place place("set");
    const json members = parse_json(asked.argument, place);
    place.expect(members.is_object(), "an object");
    std::map<std::string, stored_value> values;
    // All members are converted before the first is stored, so a bad value in the middle leaves
    // the store as it was.
    for (const auto& [key, value] : members.items()) values[key] = to_stored(value, place.member(key));

    auto& store = asked.game.services().store;
    for (const auto& [key, value] : values) store.set(key, value);
    if (!store.commit()) throw play_error("the store could not be written");
}

struct command {
    std::string_view name;
    // A plain function pointer, so the lambdas in the table cannot capture; what they need comes
    // in the request.
    void (*run)(request);
};

constexpr command commands[] = {
    {"tap", [](request asked) { asked.game.tap(asked.argument); }},
    {"back", [](request asked) { asked.game.back(); }},
    {"scroll", [](request asked) { asked.game.scroll(number_in(asked.argument, -1e7f, 1e7f)); }},
    {"wait", [](request asked) { asked.game.wait(seconds(number_in(asked.argument, 0.f, 86400.f))); }},
    {"settle", [](request asked) { asked.game.settle(); }},
    {"solve", [](request asked) { asked.game.solve(); }},
    {"open", open_screen},
    {"shown", [](request asked) { asked.answer["shown"] = asked.game.shown(); }},
    {"tree", list_objects},
    {"get", get_key},
    {"set", set_keys},
    {"shot", [](request asked) { asked.game.shot(asked.argument); }},
    {"monkey", [](request asked) { asked.game.monkey(number_in(asked.argument, 0, 100'000'000)); }},
};

}  // namespace

std::string run_command(driver& game, std::string_view line) {
    json answer = {{"ok", true}};
    try {
        const auto [name, argument] = first_word_and_rest(line);
        const auto* found = std::ranges::find(commands, name, &command::name);
        if (found == std::end(commands)) throw play_error(fmt::format("there is no command \"{}\"", name));
        found->run({game, argument, answer});
    } catch (const std::runtime_error& failure) {
        // Replaces the whole answer, so nothing a command had filled in before it failed is sent.
        // What it had already done to the game stays done.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // Invalid UTF-8 is replaced because dump would otherwise throw, and here that would be outside
    // the try.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace we

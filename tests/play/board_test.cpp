/*
 * Plays a game screen tile by tile for the tests: a free tile is matched by picture and word and
 * tapped, and the squares of a row are read back as parts. Laying and counting both rest on a
 * tile's opacity, which is 1 while it is free and lower once used. Events are taken from the
 * analytics file on disk.
 */
#include "play/board_test.h"

#include <nlohmann/json.hpp>

#include "base/files.h"

namespace we {

void board_test::open(std::string_view screen, std::string_view asset) {
    game->open(screen, asset);
    game->settle();
}

void board_test::lay(std::string_view names) {
    for (const auto& part : row_of(names)) {
        const auto tiles = game->find("parts_for_word_equation").children();
        // Used tiles stay among the children, so a part named twice needs two tiles: the second
        // search passes over the dimmed one.
        const auto found = std::ranges::find_if(tiles, [&](const node& tile) {
            return tile.opacity() == 1 && tile.child("Image").shown_picture() == part.image &&
                   tile.child("Text").text() == part.word_part;
        });
        ASSERT_NE(found, tiles.end()) << names;
        game->tap(*found);
    }
}

void board_test::play(std::string_view names) {
    lay(names);
    game->settle();
}

part_row board_test::parts_in(node row) {
    part_row parts;
    for (const node& square : row.children()) {
        if (square.name() == "sign") continue;
        parts.push_back({square.child("Image").shown_picture(), square.child("Text").text()});
    }
    return parts;
}

int board_test::parts_in_use() {
    const auto tiles = game->find("parts_for_word_equation").children();
    return static_cast<int>(std::ranges::count_if(tiles, [](const node& tile) { return tile.opacity() < 1; }));
}

std::vector<std::string> board_test::take_events(std::string_view topic) {
    const auto file = options.data_dir / "analytics.jsonl";
    if (!std::filesystem::exists(file)) return {};
    std::vector<std::string> events;
    for (const auto& line : split(read_file(file), '\n')) {
        if (line.find(topic) == std::string::npos) continue;
        const auto event = nlohmann::json::parse(line);
        events.push_back(event["event"].get<std::string>());
        // Values 3 and "a" on an event named passed give passed=3="a", since dump keeps the quotes
        // of a string.
        for (const auto& value : event.value("values", nlohmann::json::object())) events.back() += "=" + value.dump();
    }
    std::filesystem::remove(file);
    return events;
}

}  // namespace we

#pragma once

#include "playtest/driver.h"
#include "support/folders.h"

namespace we::bench {

/// An empty data folder and the shipped game, but without the daily gift, whose popup would lie over the menu.
struct new_player {
    test::temporary_folder folder;
    driver_options options{{.data_dir = folder.path() / "data",
                            .assets = test::shipped_assets(),
                            .settings = folder.write("settings.json", R"({"remote": {"daily_gift": false}})")}};
};

}  // namespace we::bench

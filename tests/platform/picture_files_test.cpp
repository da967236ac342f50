#include "platform/picture_files.h"

#include <gmock/gmock.h>

#include "support/environment.h"
#include "support/folders.h"

namespace we {
namespace {

TEST(picture_files, a_quick_look_decides_as_decoding_the_whole_file_does) {
    const struct {
        const char* name;
        const char* contents;
        bool decodes;
    } files[] = {
        {"sized.svg", R"(<svg width="20" height="10"><rect width="10" height="10" fill="red"/></svg>)", true},
        {"by_its_view.svg", R"(<svg viewBox="0 0 20 10"><rect width="10" height="10"/></svg>)", true},
        {"by_what_it_draws.svg", R"(<svg><rect x="2" width="10" height="10"/></svg>)", true},
        {"cut_short.svg", R"(<svg width="20" height="10"><rect width="10" hei)", true},
        {"of_nothing.svg", "<svg></svg>", false},
        {"empty.svg", "", false},
        {"no_svg.svg", "not a picture", false},
        {"empty_object.svg", "{}", false},
        {"no_png.png", "not a picture", false},
        {"empty.jpg", "", false},
    };
    const test::temporary_folder folder;
    for (const auto& each : files) {
        SCOPED_TRACE(each.name);
        const auto file = folder.write(each.name, each.contents);
        test::with_svg_refusals_kept([&] {
            EXPECT_EQ(picture_file_decodes(file), each.decodes);
            EXPECT_EQ(decoded_picture_file(file, 8).pixels.empty(), !each.decodes) << "decoded whole";
        });
    }
}

}  // namespace
}  // namespace we

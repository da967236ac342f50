#include "platform/picture_files.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "base/files.h"
#include "platform/sdl/handles.h"
#include "support/environment.h"
#include "support/folders.h"

namespace we {
namespace {

namespace fs = std::filesystem;

/// Asks both ways whether the game can draw the file: as the start does, and decoded whole, as a card does.
void expect_decodes(const fs::path& file, bool decodes) {
    test::with_svg_refusals_kept([&] {
        EXPECT_EQ(picture_file_decodes(file), decodes);
        EXPECT_EQ(decoded_picture_file(file, 8).pixels.empty(), !decodes) << "decoded whole";
    });
}

TEST(picture_files, a_quick_look_decides_as_decoding_the_whole_file_does) {
    const struct {
        const char* name;
        const char* contents;
        bool decodes;
    } files[] = {
        {"sized.svg", R"(<svg width="20" height="10"><rect width="10" height="10" fill="red"/></svg>)", true},
        {"by_its_view.svg", R"(<svg viewBox="0 0 20 10"><rect width="10" height="10"/></svg>)", true},
        {"by_what_it_draws.svg", R"(<svg><rect x="2" width="10" height="10"/></svg>)", true},
        {"all_that_may_stand_in_one.svg",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [<!ENTITY ink \"#2B2D5B\">]>\n<!-- a <note> -->\n"
         R"(<svg width="20" height="10"><title>a &lt; b</title><style><![CDATA[ g > rect {} ]]></style>)"
         R"(<g data-x='a>b'><rect width="10" height="10"/></g></svg><!-- done -->)"
         "\n",
         true},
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
        expect_decodes(folder.write(each.name, each.contents), each.decodes);
    }
}

TEST(picture_files, a_picture_cut_short_is_refused_though_a_decoder_would_draw_its_part) {
    const test::temporary_folder folder;
    const auto cut = [&](const fs::path& whole, std::size_t keep, const std::string& name) {
        return folder.write(name + whole.extension().string(), read_file(whole).substr(0, keep));
    };
    // Every shipped drawing: its first half, and all but its closing tag.
    int drawings = 0;
    for (const auto& file : files_below(test::shipped_assets() / "pictures", ".svg")) {
        SCOPED_TRACE(file.string());
        const auto size = read_file(file).size();
        expect_decodes(file, true);
        expect_decodes(cut(file, size / 2, "half"), false);
        expect_decodes(cut(file, read_file(file).rfind("</svg>"), "unclosed"), false);
        ++drawings;
    }
    EXPECT_GT(drawings, 20);

    const std::pair<const char*, std::string> svgs[] = {
        {"in_a_tag", R"(<svg width="20" height="10"><rect width="10" hei)"},
        {"between_elements", R"(<svg width="20" height="10"><rect width="10" height="10"/>)"},
        {"in_a_comment", R"(<svg width="20" height="10"><rect width="10" height="10"/><!-- a </svg>)"},
        {"closed_out_of_turn", R"(<svg width="20" height="10"><g><rect width="10" height="10"/></svg></g>)"},
        {"one_after_the_root", R"(<svg width="20" height="10"></svg><svg width="20" height="10"></svg>)"},
    };
    for (const auto& [name, contents] : svgs) {
        SCOPED_TRACE(name);
        expect_decodes(folder.write(std::string(name) + ".svg", contents), false);
    }

    // Photographs, as a table may name them.
    const surface_handle drawn(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(drawn.get(), nullptr, SDL_MapRGB(drawn->format, 0x12, 0xA5, 0xA0));
    for (const char* name : {"photo.png", "photo.jpg"}) {
        SCOPED_TRACE(name);
        const auto file = folder.path() / name;
        ASSERT_EQ(fs::path(name).extension() == ".png" ? IMG_SavePNG(drawn.get(), file.c_str())
                                                       : IMG_SaveJPG(drawn.get(), file.c_str(), 90),
                  0);
        expect_decodes(file, true);
        expect_decodes(cut(file, read_file(file).size() / 2, "half"), false);
    }
}

}  // namespace
}  // namespace we

/*
 * Checks that damaged or incomplete pictures are refused and whole ones drawn, whatever their name
 * or whatever follows their end. Most tests write bytes to a temporary folder and ask two
 * questions of the file: the quick look that says whether it decodes, and the full decoding, which
 * must agree. Helpers make PNG and JPEG files with SDL, add metadata segments, and supply a shared
 * set of whole pictures to be cut or extended. The last test needs no files and gives the JPEG
 * scanner byte strings built by hand.
 */
#include "platform/picture_files.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <cstdint>
#include <tuple>

#include "base/files.h"
#include "platform/sdl/handles.h"
#include "platform/whole_pictures.h"
#include "support/environment.h"
#include "support/folders.h"

namespace we {
namespace {

namespace fs = std::filesystem;

/// Asks both ways whether the game can draw the file: as the start does, and decoded whole, as a card does.
void expect_decodes(const fs::path& file, bool decodes) {
    test::with_svg_refusals_kept([&] {
        EXPECT_EQ(picture_file_decodes(file), decodes);
        // A refused file shows as a result without pixels, so emptiness must be the opposite of
        // the expected answer.
        EXPECT_EQ(decoded_picture_file(file, 8).pixels.empty(), !decodes) << "decoded whole";
    });
}

// A drawing may take its size from its attributes, from its view box, or from the extent of what
// it draws; one with none of these is refused. The longest case holds angle brackets in a comment,
// in character data, in an entity declaration and in an attribute, where a simple count of tags
// would go wrong.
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
    // Keeps the extension of the whole file and its first bytes. The name is the same for every
    // drawing in the loop, so each cut replaces the one before and has to be checked at once.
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
        // Searching from the back finds the tag that closes the root, so everything drawn is still
        // there and only the end is missing.
        expect_decodes(cut(file, read_file(file).rfind("</svg>"), "unclosed"), false);
        ++drawings;
    }
    // Without this count the loop would pass without checking anything if the folder of drawings
    // were empty or not found.
    EXPECT_GT(drawings, 20);

    // The ends of these fail in different ways: within a tag, with the root still open, with the
    // closing tag inside an unfinished comment, with the root closed while a group is open, and
    // with a second root after the first.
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
    // One flat colour is enough here, since this test asks whether a file is accepted and does not
    // compare pixels.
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

/// A picture with something different in every part, so that whatever a decoder puts in place of a part that is
/// missing shows.
surface_handle varied_picture(int width, int height) {
    surface_handle drawn(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < height; ++y) {
        // The pitch is the length of a row in bytes and may include padding, so it is divided by
        // the four bytes of a pixel to step a pointer to 32-bit values.
        auto* row = static_cast<std::uint32_t*>(drawn->pixels) + y * drawn->pitch / 4;
        // Red grows with x and green with y. At a width of 40 the red values run from 0 to 39 *
        // 255 / 40 = 248, so neighbouring columns differ.
        for (int x = 0; x < width; ++x) row[x] = SDL_MapRGB(drawn->format, x * 255 / width, y * 255 / height, 0x80);
    }
    return drawn;
}

/// The bytes of the picture saved as a PNG or a JPEG.
std::string saved(SDL_Surface* drawn, const char* kind) {
    // The folder lasts until the function returns, by which time the bytes have been read back.
    const test::temporary_folder folder;
    const auto file = folder.path() / (std::string("saved.") + kind);
    const bool png = std::string_view(kind) == "png";
    EXPECT_EQ(png ? IMG_SavePNG(drawn, file.c_str()) : IMG_SaveJPG(drawn, file.c_str(), 90), 0) << IMG_GetError();
    return read_file(file);
}

/// A JPEG segment of that marker.
std::string segment(char marker, std::string_view contents) {
    // The length field counts its own two bytes but not the marker, and is written with the high
    // byte first: 14 bytes of contents give 16, stored as 00 10. With 16 bits to hold it, the
    // contents may be at most 65,533 bytes.
    const auto length = contents.size() + 2;
    return std::string{'\xFF', marker, static_cast<char>(length >> 8U), static_cast<char>(length & 0xFFU)} +
           std::string(contents);
}

/// A photograph as a phone leaves it: a thumbnail in the metadata after its start marker, end marker and all.
std::string with_thumbnail(const std::string& photo, const std::string& thumbnail) {
    using namespace std::string_literals;
    // The first two bytes are the start marker, and the new segments go directly behind it. Both
    // contain an end marker that does not end the photograph: one closes the thumbnail, the other
    // is part of a comment. The s suffix keeps the zero bytes after Exif, at which a plain C
    // string would stop.
    return photo.substr(0, 2) + segment('\xE1', "Exif\0\0"s + thumbnail) + segment('\xFE', "edited \xFF\xD9") +
           photo.substr(2);
}

struct picture_bytes {
    const char* name;
    std::string bytes;
};

/// The photographs and a drawing that the next tests cut and add to.
std::vector<picture_bytes> whole_pictures() {
    // Small pictures, because one test decodes them again for every length they can be cut to.
    const auto drawn = varied_picture(40, 30);
    const auto jpeg = saved(drawn.get(), "jpg");
    return {
        {"photo.png", saved(drawn.get(), "png")},
        {"photo.jpg", jpeg},
        {"with_thumbnail.jpg", with_thumbnail(jpeg, saved(varied_picture(8, 6).get(), "jpg"))},
        {"drawing.svg",
         "<?xml version=\"1.0\"?>\n<svg width=\"20\" height=\"10\"><rect width=\"10\" height=\"10\" fill=\"red\"/>"
         "<g><rect x=\"10\" width=\"10\" height=\"5\" fill=\"blue\"/></g></svg>\n<!-- done -->\n"},
    };
}

TEST(picture_files, a_picture_is_drawn_whole_whatever_follows_its_end_and_whatever_its_file_is_called) {
    const test::temporary_folder folder;
    const auto pictures = whole_pictures();
    // The names follow the positions in the list that whole_pictures returns, so a change of its
    // order must be repeated here. They refer to elements of that vector, as do the rows below, so
    // it has to outlive the table.
    const auto& [png, jpeg, thumbnailed, svg] = std::tie(pictures[0], pictures[1], pictures[2], pictures[3]);
    const std::string zeros(700, '\0');
    const struct {
        const char* name;
        const picture_bytes& whole;
        std::string bytes;
    } added[] = {
        {"zeros_after.jpg", jpeg, jpeg.bytes + zeros},
        {"text_after.jpg", jpeg, jpeg.bytes + "padding of an editor"},
        {"end_markers_after.jpg", jpeg, jpeg.bytes + "\xFF\xD9\xFF\xD9"},
        {"second_picture_after.jpg", jpeg, jpeg.bytes + thumbnailed.bytes},
        {"cut_picture_after.jpg", jpeg, jpeg.bytes + jpeg.bytes.substr(0, jpeg.bytes.size() / 2)},
        {"thumbnail_and_zeros.jpg", thumbnailed, thumbnailed.bytes + zeros},
        {"png_named.jpg", png, png.bytes},
        {"jpeg_named.png", jpeg, jpeg.bytes},
        {"jpeg_named.jpeg", jpeg, jpeg.bytes},
        {"zeros_after.png", png, png.bytes + zeros},
        {"text_after.png", png, png.bytes + "padding of an editor"},
        {"spaces_and_comments_after.svg", svg, svg.bytes + "\r\n\t <!-- one -->\n<!-- two -->  \n\n"},
    };
    for (const auto& [name, whole, bytes] : added) {
        SCOPED_TRACE(name);
        const auto file = folder.write(name, bytes);
        expect_decodes(file, true);
        const auto drawn = decoded_picture_file(file, 20);
        // The reference is the same picture without the addition and under its own name, decoded
        // at the same size. Merely accepting the file would not do: a decoder could have gone on
        // into the second picture or the padding.
        const auto expected = decoded_picture_file(folder.write(whole.name, whole.bytes), 20);
        EXPECT_EQ(drawn.size, expected.size);
        EXPECT_TRUE(drawn.pixels == expected.pixels) << "drawn otherwise than the whole picture alone";
    }
}

// Wherever a copy stopped, the game shows the whole picture or none of it: a decoder would draw the part it has.
TEST(picture_files, no_picture_cut_anywhere_is_drawn_in_part) {
    const test::temporary_folder folder;
    testing::internal::CaptureStderr();  // the PNG library's complaint at each cut
    for (const auto& [name, bytes] : whole_pictures()) {
        SCOPED_TRACE(name);
        const auto whole = decoded_picture_file(folder.write(name, bytes), 20);
        ASSERT_FALSE(whole.pixels.empty());
        int drawn_in_part = 0;
        int refused = 0;
        const auto cut_name = std::string("cut_") + name;
        // From an empty file up to one byte short of the whole, so the complete picture itself is
        // not among the cuts.
        for (std::size_t kept = 0; kept < bytes.size(); ++kept) {
            // A new file each time: emptying one that the disk has not written yet waits for it.
            fs::remove(folder.path() / cut_name);
            const auto cut = folder.write(cut_name, std::string_view(bytes).substr(0, kept));
            const auto drawn = decoded_picture_file(cut, 20);
            if (drawn.pixels.empty()) {
                ++refused;
                // If the full decoding refuses a cut, the quick look must refuse it too; otherwise
                // a picture would be promised that cannot be drawn.
                EXPECT_FALSE(picture_file_decodes(cut)) << kept << " bytes of " << bytes.size();
            } else if (drawn.size != whole.size || drawn.pixels != whole.pixels) {
                ++drawn_in_part;
            }
        }
        EXPECT_EQ(drawn_in_part, 0) << "of " << bytes.size() << " cuts";
        // Shows that the cuts were refused at least somewhere, so that nought drawn in part cannot
        // come from a loop that did nothing.
        EXPECT_GT(refused, 0);
    }
    // Ends the capture begun above and discards its text.
    testing::internal::GetCapturedStderr();
}

TEST(picture_files, a_jpeg_is_whole_once_every_segment_and_scan_up_to_its_end_marker_is_there) {
    using namespace std::string_literals;
    const std::string start = "\xFF\xD8";
    const std::string end = "\xFF\xD9";
    // The contents of these segments are mere words. The scanner is expected to follow markers and
    // lengths and not to look at what a segment says.
    const std::string header = segment('\xE0', "JFIF\0\1\1"s) + segment('\xC0', "size and parts");
    // Coded data with the two uses of FF that do not end it: FF 00 stands for a plain FF byte, so
    // the D9 behind it is data, and FF D3 is a restart marker. The s suffix is needed for the zero
    // byte.
    const std::string scan = segment('\xDA', "its parts") + "\x12\x34\xFF\x00\xD9\x56\xFF\xD3\x78\x9A"s;
    const std::string thumbnail = start + scan + end;
    // Some cuts are chosen by their last bytes. Dropping three bytes of the scan leaves a lone FF,
    // the first half of a marker. Three bytes of the header end between the two bytes of a length.
    // The thumbnail case keeps four bytes of marker and length plus the thumbnail, so the file
    // ends in FF D9 although its segment is incomplete. A length of 1 is impossible, as the field
    // itself takes two.
    const struct {
        const char* name;
        std::string bytes;
        bool whole;
    } cases[] = {
        {"one scan", start + header + scan + end, true},
        {"scans of a picture that sharpens as it loads", start + header + scan + scan + scan + end, true},
        {"fill bytes before markers", start + "\xFF\xFF" + header + scan + "\xFF\xFF\xFF" + end, true},
        {"a thumbnail among the metadata", start + segment('\xE1', thumbnail) + header + scan + end, true},
        {"bytes after the end", start + header + scan + end + "\0\0\xFF\xD8 and more"s, true},
        {"no end", start + header + scan, false},
        {"a marker's first byte alone", start + header + scan + "\xFF", false},
        {"cut in the coded data", start + header + scan.substr(0, scan.size() - 3), false},
        {"cut in a segment", start + header.substr(0, header.size() - 4), false},
        {"cut in a segment's length", start + header.substr(0, 3), false},
        {"cut after the thumbnail's end", start + segment('\xE1', thumbnail + "rest").substr(0, 4 + thumbnail.size()),
         false},
        {"an end marker in a comment", start + segment('\xFE', end), false},
        {"a stuffed byte that reads as an end", start + header + segment('\xDA', "its parts") + "\x12\xFF\x00\xD9"s,
         false},
        {"a length too short", start + "\xFF\xE0\x00\x01"s + header + scan + end, false},
        {"a second start", start + header + start + scan + end, false},
        {"only the start", start, false},
        {"no jpeg", "GIF89a" + end, false},
    };
    for (const auto& [name, bytes, whole] : cases) EXPECT_EQ(jpeg_is_whole(bytes), whole) << name;
}

}  // namespace
}  // namespace we

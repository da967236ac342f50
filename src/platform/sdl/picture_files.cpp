#include "platform/picture_files.h"

#include <SDL_image.h>

#include <string>

#include "base/files.h"
#include "platform/sdl/handles.h"
#include "platform/whole_pictures.h"

namespace we {
namespace {

bool is_svg(const std::filesystem::path& file) {
    return file.extension() == ".svg";
}

/// The bytes of the file, or nothing where they are cut short: a decoder would draw the part that is there.
std::string whole_contents(const std::filesystem::path& file) {
    std::string bytes;
    try {
        bytes = read_file(file);
    } catch (const std::exception&) {
        return {};
    }
    // The decoder tells a JPEG by its bytes, not by the file's name.
    if (is_svg(file) ? !svg_is_whole(bytes) : is_jpeg(bytes) && !jpeg_is_whole(bytes)) return {};
    return bytes;
}

SDL_Surface* decoded(std::string_view bytes, bool svg, int longer_side) {
    const handle<SDL_RWops, SDL_RWclose> opened(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!opened) return nullptr;
    return svg ? IMG_LoadSizedSVG_RW(opened.get(), longer_side, longer_side) : IMG_Load_RW(opened.get(), 0);
}

/// An SVG whose root element gives it a size can be drawn, whatever follows: its head alone, decoded at a fraction of
/// the cost of the whole, which every start pays, tells as much.
std::string_view head_of_svg(std::string_view text) {
    const auto root = text.find("<svg");
    const auto root_end = root == std::string_view::npos ? root : text.find('>', root);
    return root_end == std::string_view::npos ? text : text.substr(0, root_end + 1);
}

}  // namespace

bitmap decoded_picture_file(const std::filesystem::path& file, int longer_side) {
    const auto bytes = whole_contents(file);
    if (bytes.empty()) return {};
    return to_bitmap(decoded(bytes, is_svg(file), longer_side));
}

bool picture_file_decodes(const std::filesystem::path& file) {
    constexpr int small = 8;
    const auto bytes = whole_contents(file);
    if (bytes.empty()) return false;
    // One without a size of its own takes that of what it draws, so only the whole tells.
    if (is_svg(file) && surface_handle(decoded(head_of_svg(bytes), true, small))) return true;
    return surface_handle(decoded(bytes, is_svg(file), small)) != nullptr;
}

}  // namespace we

#include "platform/picture_files.h"

#include <SDL_image.h>

#include <fstream>
#include <string>

#include "platform/sdl/handles.h"

namespace we {
namespace {

/// An SVG whose root element gives it a size can be drawn, whatever follows: its head alone, read at a fraction of the
/// cost of the whole, which every start pays, tells as much.
std::string head_of_svg(const std::filesystem::path& file) {
    constexpr std::streamsize most = 4096;
    std::ifstream in(file, std::ios::binary);
    std::string head(most, '\0');
    in.read(head.data(), most);
    head.resize(static_cast<std::size_t>(in.gcount()));
    const auto root = head.find("<svg");
    const auto root_end = root == std::string::npos ? root : head.find('>', root);
    if (root_end != std::string::npos) head.resize(root_end + 1);
    return head;
}

}  // namespace

bitmap decoded_picture_file(const std::filesystem::path& file, int longer_side) {
    if (file.extension() != ".svg") return to_bitmap(IMG_Load(file.c_str()));
    const handle<SDL_RWops, SDL_RWclose> opened(SDL_RWFromFile(file.c_str(), "rb"));
    return to_bitmap(opened ? IMG_LoadSizedSVG_RW(opened.get(), longer_side, longer_side) : nullptr);
}

bool picture_file_decodes(const std::filesystem::path& file) {
    constexpr int small = 8;
    if (file.extension() == ".svg") {
        const auto head = head_of_svg(file);
        const handle<SDL_RWops, SDL_RWclose> opened(SDL_RWFromConstMem(head.data(), static_cast<int>(head.size())));
        if (opened && surface_handle(IMG_LoadSizedSVG_RW(opened.get(), small, small))) return true;
        // One without a size of its own takes that of what it draws.
    }
    return !decoded_picture_file(file, small).pixels.empty();
}

}  // namespace we

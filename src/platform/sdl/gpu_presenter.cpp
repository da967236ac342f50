/*
 * Draws a frame's quads through an accelerated SDL renderer, and declines to be made where no
 * graphics card is found or the software driver is asked for. For each quad the sprite's texture
 * is looked up or uploaded, and a grid of vertices is drawn with it, clipped to the quad's bounds;
 * then the frame is presented and textures of vanished sprites are dropped. Textures are keyed by
 * weak pointers, so this cache does not keep sprites alive.
 */
#include <algorithm>
#include <array>
#include <filesystem>
#include <map>

#include "platform/sdl/handles.h"
#include "platform/sdl/presenter.h"

namespace we {
namespace {

using renderer_handle = handle<SDL_Renderer, SDL_DestroyRenderer>;
using texture_handle = handle<SDL_Texture, SDL_DestroyTexture>;

/// Asking OpenGL would load its software version where there is no card, and that is slow and huge.
bool has_graphics_card() {
    std::error_code absent;
    return std::ranges::any_of(std::filesystem::directory_iterator("/dev/dri", absent),
                               [](const auto& node) { return node.path().filename().string().starts_with("render"); });
}

/// A sprite is a grid of three by three cells, of which the middle ones stretch.
constexpr int grid_lines = 4;

// Two triangles to a cell, as indices into rows of four vertices. The middle cell, 4, starts at
// vertex 5 and gives 5, 6, 9 and 6, 10, 9.
constexpr auto grid_triangles = [] {
    std::array<int, 9 * 6> indices{};
    auto next = indices.begin();
    for (int cell = 0; cell < 9; ++cell) {
        const int first = cell / 3 * grid_lines + cell % 3;
        for (const int offset : {0, 1, grid_lines, 1, grid_lines + 1, grid_lines}) *next++ = first + offset;
    }
    return indices;
}();

std::array<SDL_Vertex, grid_lines * grid_lines> grid_of(const quad& placed) {
    const sprite& source = *placed.source;
    // Both inner grid lines sample the centre of the same texel, so the stretched cells repeat
    // that one row or column without blending in its neighbours. With a middle of 10 and a stretch
    // of 30, the lines shown at 10.5 and 40.5 both read the image at 10.5.
    const vec2 middle = vec2(source.middle()) + 0.5f;
    const vec2 stored[] = {vec2{0}, middle, middle, source.image.size};
    const vec2 shown[] = {vec2{0}, middle, middle + vec2(source.stretch), source.size()};
    const auto channel = [&](int shift) { return static_cast<Uint8>(placed.tint >> shift); };

    std::array<SDL_Vertex, grid_lines * grid_lines> vertices;
    for (int y = 0; y < grid_lines; ++y) {
        for (int x = 0; x < grid_lines; ++x) {
            const vec2 place = placed.to_frame(vec2{shown[x].x, shown[y].y});
            const vec2 texel = vec2{stored[x].x, stored[y].y} / vec2(source.image.size);
            vertices[y * grid_lines + x] = {
                {place.x, place.y}, {channel(16), channel(8), channel(0), channel(24)}, {texel.x, texel.y}};
        }
    }
    return vertices;
}

class gpu_presenter final : public presenter {
public:
    explicit gpu_presenter(renderer_handle renderer) : renderer_(std::move(renderer)) {}

    void show(std::vector<quad> quads, const pixel_rect& viewport, bool) override {
        SDL_Renderer* renderer = renderer_.get();
        SDL_SetRenderDrawColor(renderer, letterbox_color.r, letterbox_color.g, letterbox_color.b, SDL_ALPHA_OPAQUE);
        // Clearing ignores the viewport and fills the whole window, which paints the bars around
        // the frame. The clip rectangles and vertices below count from the viewport's corner.
        SDL_RenderClear(renderer);
        const SDL_Rect frame = to_sdl(viewport);
        SDL_RenderSetViewport(renderer, &frame);
        for (const auto& placed : quads) {
            const SDL_Rect clip = to_sdl(placed.bounds);
            const auto grid = grid_of(placed);
            SDL_RenderSetClipRect(renderer, &clip);
            SDL_RenderGeometry(renderer, texture_of(placed.source), grid.data(), grid.size(), grid_triangles.data(),
                               grid_triangles.size());
        }
        SDL_RenderPresent(renderer);
        // Done while `quads` still holds this frame's sprites, so what was just drawn keeps its
        // texture.
        std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    SDL_Texture* texture_of(const std::shared_ptr<const sprite>& source) {
        auto& texture = textures_[source];
        if (texture) return texture.get();
        const bitmap& image = source->image;
        texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                        image.size.x, image.size.y));
        SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.size.x * int{sizeof(pixel)});
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture.get(), premultiplied_);
        return texture.get();
    }

    // Source plus destination times (1 - alpha), as the colours already carry their alpha.
    // Half-transparent white, stored as 128, gives 128 over black; the usual blend would multiply
    // again and give 64.
    const SDL_BlendMode premultiplied_ =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Declared before the textures so that it is destroyed after them: SDL_DestroyRenderer frees
    // its textures itself, and their handles would then free them again.
    renderer_handle renderer_;
    /// A texture lasts as long as its sprite, so the sprite cache bounds them too.
    std::map<std::weak_ptr<const sprite>, texture_handle, std::owner_less<>> textures_;
};

}  // namespace

std::unique_ptr<presenter> make_gpu_presenter(SDL_Window* window) {
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);  // the player's SDL_RENDER_DRIVER overrules the guess
    if (chosen ? std::string_view(chosen) == "software" : !has_graphics_card()) return nullptr;
    renderer_handle renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    return renderer ? std::make_unique<gpu_presenter>(std::move(renderer)) : nullptr;
}

}  // namespace we

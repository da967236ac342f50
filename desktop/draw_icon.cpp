// Rasterises an SVG into a square PNG: draw-icon SOURCE SIZE TARGET
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

int main(int count, char** words) {
    if (count != 4) {
        std::fprintf(stderr, "usage: draw-icon SOURCE.svg SIZE TARGET.png\n");
        return 2;
    }
    const int size = std::stoi(words[2]);
    SDL_RWops* source = SDL_RWFromFile(words[1], "rb");
    // A null source skips the load, and a null image the save, so the message below is that of the
    // step that failed.
    SDL_Surface* image = source ? IMG_LoadSizedSVG_RW(source, size, size) : nullptr;
    const bool written = image && IMG_SavePNG(image, words[3]) == 0;
    if (!written) std::fprintf(stderr, "draw-icon: %s\n", SDL_GetError());
    SDL_FreeSurface(image);
    // The SVG loader leaves its stream open; unlike SDL_FreeSurface, SDL_RWclose needs the null
    // check.
    if (source) SDL_RWclose(source);
    return written ? 0 : 1;
}

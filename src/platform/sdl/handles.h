#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/raster/bitmap.h"

namespace we {

template <auto Release>
struct released_by {
    void operator()(auto* resource) const { Release(resource); }
};

/// Owns something that a C library made and frees with `Release`.
template <class Resource, auto Release>
using handle = std::unique_ptr<Resource, released_by<Release>>;

using surface_handle = handle<SDL_Surface, SDL_FreeSurface>;

/// For a failure that the game cannot go on from.
struct sdl_error : std::runtime_error {
    explicit sdl_error(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

/// Keeps a part of SDL running while it lives.
class sdl_subsystem {
public:
    explicit sdl_subsystem(Uint32 flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}
    ~sdl_subsystem() {
        if (started_) SDL_QuitSubSystem(flag_);
    }
    sdl_subsystem(const sdl_subsystem&) = delete;
    sdl_subsystem& operator=(const sdl_subsystem&) = delete;

    bool started() const { return started_; }

private:
    Uint32 flag_;
    bool started_;
};

enum class alpha_form { straight, premultiplied };

/// Takes over a surface fresh from a loader. Empty for null.
bitmap to_bitmap(SDL_Surface* loaded, alpha_form form = alpha_form::straight);
/// A read-only surface on the pixels of an opaque bitmap.
surface_handle surface_view(const bitmap& opaque);
SDL_Rect to_sdl(const pixel_rect& area);

}  // namespace we

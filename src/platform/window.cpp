#include "platform/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <utility>

#include "base/input_error.h"
#include "base/log.h"
#include "engine/stage.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/rasteriser.h"
#include "platform/window_place.h"

namespace we {
namespace {

using window_handle = handle<SDL_Window, SDL_DestroyWindow>;

constexpr const char* title = "Word Equations";
/// The picture that the window shows in task bars and switchers: the same drawing as the installed menu entry's.
const picture icon{"game icon"};
constexpr int icon_size = 128;
constexpr float wheel_step = 160;  ///< canvas units for one notch

/// The desktop of the display that the window opens on, without its panels.
pixel_rect usable_area() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.w <= 0 || desktop.h <= 0) return usual_desktop;
    return {{desktop.x, desktop.y}, {desktop.x + desktop.w, desktop.y + desktop.h}};
}

/// What the desktop's frame around the window takes, or nothing while it has not said, which it does only some
/// moments after the window is shown, and never where windows have no frame.
std::optional<window_border> border_of(SDL_Window* shown) {
    window_border border;
    if (SDL_GetWindowBordersSize(shown, &border.top, &border.left, &border.bottom, &border.right) != 0 ||
        border == window_border{}) {
        return std::nullopt;
    }
    return border;
}

void place(SDL_Window* shown, pixel_rect where) {
    SDL_SetWindowSize(shown, where.size().x, where.size().y);
    SDL_SetWindowPosition(shown, where.min.x, where.min.y);
}

/// Sets an environment variable that has no value yet, and takes it away again so that a browser opened from the game
/// does not inherit it.
handle<const char, unsetenv> passing_default(const char* name, const char* value) {
    if (std::getenv(name) || setenv(name, value, false) != 0) return nullptr;
    return handle<const char, unsetenv>(name);
}

/// Spares two detours, each a tenth of the way to the first frame.
sdl_subsystem start_video() {
    // Xlib would read its table of dead keys, and nobody types here.
    const auto no_dead_keys = passing_default("XCOMPOSEFILE", "/dev/null");
    // Outside a desktop session, D-Bus would try to launch a bus just for the game.
    const auto no_bus =
        std::getenv("XDG_RUNTIME_DIR") ? nullptr : passing_default("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return sdl_subsystem(SDL_INIT_VIDEO);
}

window_handle open_window(const sdl_subsystem& video) {
    // Without a display SDL falls back on a window that nobody can see.
    const bool unseen = !video.started() || (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" &&
                                             !SDL_GetHint(SDL_HINT_VIDEODRIVER));
    if (unseen) throw input_error("cannot open a window: there is no display");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_StopTextInput();

    const pixel_rect where = opening_place(usable_area(), usual_border);
    window_handle opened(SDL_CreateWindow(title, where.min.x, where.min.y, where.size().x, where.size().y,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!opened) throw sdl_error("cannot open a window");
    const ivec2 smallest = smallest_window_size();
    SDL_SetWindowMinimumSize(opened.get(), smallest.x, smallest.y);
    return opened;
}

/// Keeps the system's default where the assets have no icon or it cannot be read.
void show_icon(SDL_Window* shown, const picture_table& pictures) {
    const drawing* drawn = pictures.find(icon);
    if (!drawn) return;
    const handle<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(drawn->file.c_str(), "rb"));
    const bool scalable = drawn->file.extension() == ".svg";
    const surface_handle image(!file      ? nullptr
                               : scalable ? IMG_LoadSizedSVG_RW(file.get(), icon_size, icon_size)
                                          : IMG_Load_RW(file.get(), 0));
    if (image) {
        SDL_SetWindowIcon(shown, image.get());
    } else {
        log_warning("the window's icon {} cannot be read: {}", drawn->file.string(), SDL_GetError());
    }
}

}  // namespace

class window::state {
public:
    state(const picture_table& pictures, paint_worker::begin_watch watch)
        : pictures_(pictures),
          sprites_(pictures, rasteriser::scaling::quick, rasteriser::painting::in_background, std::move(watch)) {
        presenter_ = make_gpu_presenter(window_.get());
        if (!presenter_) presenter_ = make_software_presenter(window_.get());
        SDL_ShowWindow(window_.get());
    }

    bool handle_events(stage& scene, seconds longest_wait) {
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::max(longest_wait, seconds::zero()));
        SDL_Event event;
        for (int got = SDL_WaitEventTimeout(&event, static_cast<int>(wait.count())); got; got = SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) return false;
            handle(event, scene);
        }
        fit_to_border();
        return true;
    }

    bool present(stage& scene) {
        if (!scene.needs_drawing() && !exposed_ && !sprites_.provisional()) return false;
        const pixel_rect area = viewport();
        presenter_->show(sprites_.quads_for(scene.draw(), area.size()), area, std::exchange(exposed_, false));
        // Not before the first frame, which the player is waiting for.
        if (!std::exchange(icon_shown_, true)) show_icon(window_.get(), pictures_);
        return true;
    }

    void wait_for_worker() const { sprites_.wait_for_worker(); }
    const std::vector<pixel_rect>& blurred() const { return sprites_.blurred(); }
    float width_in_ems(std::string_view text, font face) const { return sprites_.line_width_in_ems(text, face); }

    void bring_forward() {
        SDL_RestoreWindow(window_.get());
        SDL_RaiseWindow(window_.get());
    }

private:
    /// Places the window anew, once, when the desktop first tells what its frame takes, so that the frame too is
    /// inside the desktop.
    void fit_to_border() {
        if (fitted_to_border_) return;
        const auto border = border_of(window_.get());
        if (!border) return;
        fitted_to_border_ = true;
        if (*border != usual_border) place(window_.get(), opening_place(usable_area(), *border));
    }

    /// SDL reports the first finger as the left mouse button.
    void handle(const SDL_Event& event, stage& scene) {
        switch (event.type) {
        case SDL_MOUSEMOTION:
            mouse_ = {event.motion.x, event.motion.y};
            scene.input().move(mouse_in_world());
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            mouse_ = {event.button.x, event.button.y};
            if (event.button.state == SDL_PRESSED) {
                scene.input().press(mouse_in_world());
            } else {
                scene.input().release(mouse_in_world());
            }
            break;
        case SDL_MOUSEWHEEL:
            scene.input().wheel(mouse_in_world(), -event.wheel.preciseY * wheel_step);
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) scene.press_back_key();
            break;
        case SDL_WINDOWEVENT:
            exposed_ |= event.window.event == SDL_WINDOWEVENT_EXPOSED;
            exposed_ |= event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
            break;
        }
    }

    ivec2 size_in_pixels() const {
        ivec2 size;
        SDL_GetWindowSizeInPixels(window_.get(), &size.x, &size.y);
        return size;
    }

    pixel_rect viewport() const { return frame_place(size_in_pixels()); }

    vec2 mouse_in_world() const {
        ivec2 points;  // fewer than the pixels on a dense display
        SDL_GetWindowSize(window_.get(), &points.x, &points.y);
        const pixel_rect area = viewport();
        const vec2 place = (vec2(mouse_) + 0.5f) * vec2(size_in_pixels()) / vec2(points);
        const vec2 share = (place - vec2(area.min)) / vec2(area.size());
        return vec2{share.x - 0.5f, 0.5f - share.y} * canvas_size;
    }

    const picture_table& pictures_;
    sdl_subsystem video_ = start_video();
    window_handle window_ = open_window(video_);
    /// After the window, so that its worker is stopped and joined before the window and the video go.
    rasteriser sprites_;
    std::unique_ptr<presenter> presenter_;
    ivec2 mouse_{0};
    bool exposed_ = true;
    bool icon_shown_ = false;
    bool fitted_to_border_ = false;
};

window::window(const picture_table& pictures, paint_worker::begin_watch watch)
    : state_(std::make_unique<state>(pictures, std::move(watch))) {}

window::~window() = default;

bool window::handle_events(stage& scene, seconds longest_wait) {
    return state_->handle_events(scene, longest_wait);
}

void window::wait_for_event(std::optional<seconds> longest_wait) const {
    // On a desktop that offers no lasting way to keep the display awake, SDL does it whenever it reads the events,
    // if 30 s have gone by since it last did.
    constexpr seconds keeping_awake = 25s;
    if (!SDL_IsScreenSaverEnabled()) longest_wait = std::min(longest_wait.value_or(keeping_awake), keeping_awake);
    if (!longest_wait) {
        SDL_WaitEvent(nullptr);
        return;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::max(*longest_wait, seconds::zero()));
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<std::chrono::milliseconds::rep>(wait.count(), INT_MAX)));
}

void window::wake() const {
    // Unknown to `handle`, which passes it over.
    SDL_Event woken{};
    woken.type = SDL_USEREVENT;
    SDL_PushEvent(&woken);
}

bool window::present(stage& scene) {
    return state_->present(scene);
}

void window::bring_forward() {
    state_->bring_forward();
}

void window::wait_for_worker() const {
    state_->wait_for_worker();
}

const std::vector<pixel_rect>& window::blurred() const {
    return state_->blurred();
}

float window::width_in_ems(std::string_view text, font face) const {
    return state_->width_in_ems(text, face);
}

}  // namespace we

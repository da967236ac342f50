#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace we::test {

/// Sets an environment variable while it lives.
class scoped_variable {
public:
    scoped_variable(std::string name, const std::string& value);
    ~scoped_variable();
    scoped_variable(const scoped_variable&) = delete;
    scoped_variable& operator=(const scoped_variable&) = delete;

private:
    std::string name_;
    std::optional<std::string> before_;
};

/// A disk that takes no file larger than `room` bytes while it lives, as a full one does. A write past it fails
/// rather than ending the process.
class full_disk {
public:
    explicit full_disk(unsigned long room = 0);
    ~full_disk();
    full_disk(const full_disk&) = delete;
    full_disk& operator=(const full_disk&) = delete;

private:
    unsigned long usual_;
};

/// Runs `check` in a child process that file permissions bind, as they do not bind root, and expects it to pass.
/// The folder and all in it are handed to that process's user first.
void expect_unprivileged(const std::filesystem::path& folder, const std::function<void()>& check);

/// What a shell command writes on its standard output; nothing if it fails.
std::string output_of(const std::string& command);

/// An Xvfb, which is the display of this process and its children while it lives. `depth` is its bits to a pixel.
class virtual_display {
public:
    explicit virtual_display(const std::string& size = "1200x1000", int depth = 24);
    ~virtual_display();

private:
    std::FILE* server_output_;
    int server_id_ = 0;
    std::optional<scoped_variable> display_;
    scoped_variable video_driver_{"SDL_VIDEODRIVER", "x11"};
    scoped_variable render_driver_{"SDL_RENDER_DRIVER", "software"};
};

/// Calls the action with the leak checker passing over what it allocates: SDL_image keeps the record of an SVG that
/// gives itself no size, which it refuses, and a test that plants such a file would fail for it.
void with_svg_refusals_kept(const std::function<void()>& action);

}  // namespace we::test

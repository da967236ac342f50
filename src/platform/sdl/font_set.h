#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/raster/bitmap.h"

namespace we {

/// White letters on nothing.
struct lettering {
    bitmap image;
    int baseline = 0;  ///< from the top
};

/// The installed fonts. A thread may draw with its own set while another thread draws with another, but SDL_ttf's
/// FreeType library serves them all, and opening or closing a font changes it: so sets are made and destroyed only
/// while no paint worker runs.
class font_set {
public:
    /// Throws input_error, naming the package to install, when a font is missing, and std::logic_error while a paint
    /// worker runs.
    explicit font_set(const std::filesystem::path& folder = default_folder);
    ~font_set();
    font_set(const font_set&) = delete;
    font_set& operator=(const font_set&) = delete;

    /// Held by a paint worker from before its thread starts until after it has been joined.
    class worker_running {
    public:
        worker_running();
        ~worker_running();
        worker_running(const worker_running&) = delete;
        worker_running& operator=(const worker_running&) = delete;
    };

    /// `wanted` if it has the letter, otherwise a font that does.
    font font_for(char32_t letter, font wanted) const;
    float width_in_ems(const std::string& text, font face) const;
    lettering draw(const std::string& text, font face, float em_in_pixels);
    /// In colour, at the one size that the font has.
    bitmap draw_emoji(const std::u32string& emoji);

    /// The first letter of those emoji that the emoji font lacks, and would draw as nothing; none if it has them all.
    /// Opens the emoji font alone, so it is quick enough for a start, and like a set only while no paint worker runs.
    static std::optional<char32_t> letter_missing_from_emoji(const std::vector<std::u32string>& emoji,
                                                             const std::filesystem::path& folder = default_folder);

    static constexpr const char* default_folder = "/usr/share/fonts/truetype";

private:
    struct open_fonts;
    std::unique_ptr<open_fonts> fonts_;
};

}  // namespace we

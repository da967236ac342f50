#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace we {

/// A reference to a picture, or none. Its name is its identity: two names for one drawing are two pictures.
class picture {
public:
    picture() = default;
    explicit picture(std::string_view name) : name_(name) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return !name_.empty(); }
    auto operator<=>(const picture&) const = default;

private:
    std::string name_;
};

/// The word that a picture stands for: its name without digits, "-" and "_".
std::string word_of_picture(const picture& image);
/// The same without blanks.
std::string word_of_picture_without_blanks(const picture& image);

}  // namespace we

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

}  // namespace we

#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace we {

/// Keeps the scene's components alive, and destroys them in the reverse order of their making.
class scene_parts {
public:
    scene_parts() = default;
    scene_parts(const scene_parts&) = delete;
    scene_parts& operator=(const scene_parts&) = delete;
    ~scene_parts() {
        while (!parts_.empty()) parts_.pop_back();
    }

    template <class Part, class... Arguments>
    Part& make(Arguments&&... arguments) {
        auto part = std::make_shared<Part>(std::forward<Arguments>(arguments)...);
        parts_.push_back(part);
        return *part;
    }

private:
    std::vector<std::shared_ptr<void>> parts_;
};

}  // namespace we

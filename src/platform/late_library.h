#pragma once

namespace we {

/// A shared library that is loaded when it is first needed rather than linked. That is for those which bring a dozen
/// others with them and would hold up the first frame. It stays loaded for good.
class late_library {
public:
    /// Throws std::runtime_error when it is not installed, as does `find` for an unknown function.
    explicit late_library(const char* file_name);

    template <class Function>
    Function* find(const char* name) const {
        return reinterpret_cast<Function*>(address_of(name));
    }

private:
    void* address_of(const char* name) const;

    void* handle_;
};

}  // namespace we

/// In a class derived from late_library, declares `member` as the library's `function`, with the type that the
/// library's header gives it.
#define WE_LATE_FUNCTION(member, function) decltype(function)* const member = find<decltype(function)>(#function)

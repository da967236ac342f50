/*
 * Turns a null result of dlopen or dlsym into an exception with the text of dlerror. The handle is
 * never closed, so found addresses stay valid.
 */
#include "platform/late_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace we {
namespace {

void* or_throw(void* loaded) {
    if (!loaded) throw std::runtime_error(dlerror());
    return loaded;
}

}  // namespace

late_library::late_library(const char* file_name) : handle_(or_throw(dlopen(file_name, RTLD_LAZY))) {}

void* late_library::address_of(const char* name) const {
    return or_throw(dlsym(handle_, name));
}

}  // namespace we

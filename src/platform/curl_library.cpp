/*
 * Opens libcurl at run time and fills a table of function pointers, which later calls of `curl`
 * share. One function that is not found makes the whole load throw, so no caller gets a
 * half-filled table.
 */
#include "platform/curl_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace we {
namespace {

void* or_throw(void* loaded) {
    if (!loaded) throw std::runtime_error(dlerror());
    return loaded;
}

curl_library load() {
    void* file = or_throw(dlopen("libcurl.so.4", RTLD_LAZY));
    // The cast takes its type from the member passed in and checks nothing, so `name` must be the
    // function that this member is declared from.
    const auto find = [file]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(or_throw(dlsym(file, name)));
    };
    curl_library library{};
    find(library.easy_init, "curl_easy_init");
    find(library.easy_cleanup, "curl_easy_cleanup");
    find(library.easy_setopt, "curl_easy_setopt");
    find(library.easy_getinfo, "curl_easy_getinfo");
    find(library.easy_strerror, "curl_easy_strerror");
    find(library.multi_init, "curl_multi_init");
    find(library.multi_cleanup, "curl_multi_cleanup");
    find(library.multi_add_handle, "curl_multi_add_handle");
    find(library.multi_remove_handle, "curl_multi_remove_handle");
    find(library.multi_perform, "curl_multi_perform");
    find(library.multi_info_read, "curl_multi_info_read");
    return library;
}

}  // namespace

const curl_library& curl() {
    // A load that throws leaves the static unset, so the next call tries again.
    static const curl_library library = load();
    return library;
}

}  // namespace we

#pragma once

#include <curl/curl.h>

namespace we {

/// The functions of libcurl that the game calls. The library is loaded at the first request rather than linked, because
/// it brings two dozen others with it: a sixth of the game's memory and start-up time, spent even when playing offline.
struct curl_library {
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
};

/// Loads the library at the first call. Throws std::runtime_error when it is not installed.
const curl_library& curl();

}  // namespace we

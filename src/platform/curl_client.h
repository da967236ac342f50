#pragma once

#include <chrono>
#include <memory>

#include "platform/http_client.h"

namespace we {

struct http_limits {
    std::chrono::milliseconds time_out = std::chrono::seconds(10);
    std::size_t largest_body = 1 << 20;
};

/// Speaks only http and https, and verifies certificates. It costs nothing until the first request.
std::unique_ptr<http_client> make_curl_client(http_limits limits = {});

}  // namespace we

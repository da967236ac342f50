#pragma once

#include <functional>
#include <string>

namespace we {

struct http_response {
    std::string error;  ///< why no answer came; empty when one did, whatever its status
    int status = 0;
    std::string body;
};

class http_client {
public:
    virtual ~http_client() = default;

    /// Returns at once. `on_answer` runs exactly once, from a later `poll`.
    virtual void get(const std::string& address, std::function<void(const http_response&)> on_answer) = 0;
    /// Moves the requests on without ever waiting. The game calls it once a frame.
    virtual void poll() = 0;
    /// Whether a request is waiting for its answer, which only `poll` brings.
    virtual bool waiting() const = 0;
};

}  // namespace we

#pragma once

#include <map>
#include <memory>
#include <string>

namespace we::test {

struct served_page {
    std::string body;
    int status = 200;
    std::string redirect_to;
    bool stalls = false;  ///< no answer comes while the server lives
};

/// A real HTTP server on a free port of this machine, serving pages by path ("/time"). Other paths answer 404.
class loopback_server {
public:
    explicit loopback_server(std::map<std::string, served_page> pages);
    ~loopback_server();

    std::string address(const std::string& path) const;

private:
    struct state;
    std::unique_ptr<state> state_;
};

}  // namespace we::test

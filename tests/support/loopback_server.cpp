#include "support/loopback_server.h"

#include <httplib.h>

#include <latch>
#include <thread>

#include "support/deadline.h"

namespace we::test {

struct loopback_server::state {
    httplib::Server server;
    int port = 0;
    std::latch closing{1};
    std::thread listener;
};

loopback_server::loopback_server(std::map<std::string, served_page> pages) : state_(std::make_unique<state>()) {
    for (const auto& [path, page] : pages) {
        state_->server.Get(path, [this, page = page](const httplib::Request&, httplib::Response& response) {
            if (page.stalls) state_->closing.wait();
            response.status = page.status;
            response.set_content(page.body, "text/plain");
            // The redirect replaces the status set above with 302.
            if (!page.redirect_to.empty()) response.set_redirect(page.redirect_to);
        });
    }
    state_->server.set_keep_alive_max_count(1);
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("no free port on the loopback interface");
    state_->listener = std::thread([this] { state_->server.listen_after_bind(); });
    const deadline limit("the loopback server to listen");
    while (!state_->server.is_running()) std::this_thread::yield();
}

loopback_server::~loopback_server() {
    // A stalled handler keeps one of the server's workers waiting, so the latch opens first;
    // otherwise the join below would not return.
    state_->closing.count_down();
    state_->server.stop();
    state_->listener.join();
}

std::string loopback_server::address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

}  // namespace we::test

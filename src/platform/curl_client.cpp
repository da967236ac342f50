/*
 * Fetches web addresses through libcurl without blocking the caller. Each get adds a transfer to
 * one shared multi handle, and poll moves all of them forward, so nothing advances or gets
 * answered unless poll is called regularly. Success and failure both pass through finish, which
 * only marks the request; poll then hands the response to its handler.
 */
#include "platform/curl_client.h"

#include <curl/curl.h>

#include <list>

#include "platform/late_library.h"

namespace we {
namespace {

// Keeps libcurl away from the other schemes it supports, such as file.
constexpr const char* allowed_protocols = "http,https";
constexpr long most_redirects = 5;

struct curl_library : late_library {
    using late_library::late_library;
    WE_LATE_FUNCTION(easy_init, curl_easy_init);
    WE_LATE_FUNCTION(easy_cleanup, curl_easy_cleanup);
    WE_LATE_FUNCTION(easy_setopt, curl_easy_setopt);
    WE_LATE_FUNCTION(easy_getinfo, curl_easy_getinfo);
    WE_LATE_FUNCTION(easy_strerror, curl_easy_strerror);
    WE_LATE_FUNCTION(multi_init, curl_multi_init);
    WE_LATE_FUNCTION(multi_cleanup, curl_multi_cleanup);
    WE_LATE_FUNCTION(multi_add_handle, curl_multi_add_handle);
    WE_LATE_FUNCTION(multi_remove_handle, curl_multi_remove_handle);
    WE_LATE_FUNCTION(multi_perform, curl_multi_perform);
    WE_LATE_FUNCTION(multi_info_read, curl_multi_info_read);
};

// Loaded on first use and shared by all clients from then on.
const curl_library& curl() {
    static const curl_library library("libcurl.so.4");
    return library;
}

struct request {
    std::function<void(const http_response&)> on_answer;
    std::size_t largest_body;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer{curl().easy_init(), curl().easy_cleanup};
    http_response response;
    bool finished = false;
};

// libcurl passes 1 as the unnamed size, so count is already in bytes. With a limit of 1000 and 900
// bytes held, a piece of 100 is accepted and one of 101 refused before it is stored.
std::size_t receive(char* bytes, std::size_t, std::size_t count, void* receiver) {
    auto& asked = *static_cast<request*>(receiver);
    if (asked.response.body.size() + count > asked.largest_body) return 0;  // ends the transfer with a write error
    asked.response.body.append(bytes, count);
    return count;
}

class curl_client final : public http_client {
public:
    explicit curl_client(http_limits limits) : limits_(limits) {}
    ~curl_client() override {
        // Transfers must leave the multi handle before either is freed. The members then go in
        // reverse order, requests before the multi handle. Handlers of pending requests are not
        // called.
        for (const auto& asked : requests_) curl().multi_remove_handle(transfers_.get(), asked.transfer.get());
    }

    void get(const std::string& address, std::function<void(const http_response&)> on_answer) override {
        auto& asked = requests_.emplace_back(request{std::move(on_answer), limits_.largest_body});
        // Created with the first request, so a client that is never used doesn't load libcurl.
        if (!transfers_) transfers_ = {curl().multi_init(), curl().multi_cleanup};
        CURL* transfer = asked.transfer.get();
        curl().easy_setopt(transfer, CURLOPT_URL, address.c_str());
        curl().easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, allowed_protocols);
        // A request that starts on https may not be redirected to plain http.
        curl().easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR,
                           address.starts_with("https:") ? "https" : allowed_protocols);
        curl().easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
        curl().easy_setopt(transfer, CURLOPT_MAXREDIRS, most_redirects);
        // Limits the whole transfer, redirects included.
        curl().easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.time_out.count()));
        curl().easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
        curl().easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // never wait for a name look-up that has timed out
        curl().easy_setopt(transfer, CURLOPT_WRITEFUNCTION, receive);
        // libcurl keeps this pointer, so the request must not move. A std::list leaves its
        // elements in place as others come and go.
        curl().easy_setopt(transfer, CURLOPT_WRITEDATA, &asked);
        // The handler hears of this failure at the next poll, never from inside get.
        if (curl().multi_add_handle(transfers_.get(), transfer) != CURLM_OK) finish(asked, CURLE_FAILED_INIT);
    }

    void poll() override {
        if (requests_.empty()) return;
        int count = 0;
        curl().multi_perform(transfers_.get(), &count);
        while (const CURLMsg* message = curl().multi_info_read(transfers_.get(), &count)) {
            // Copied because finish removes the handle, after which libcurl no longer guarantees
            // the message.
            const CURLMsg done = *message;
            for (auto& asked : requests_) {
                if (asked.transfer.get() == done.easy_handle) finish(asked, done.data.result);
            }
        }

        // Taken out first, because a handler may ask again.
        std::list<request> answered;
        for (auto next = requests_.begin(); next != requests_.end();) {
            // `next` moves on before the splice; otherwise the loop would follow the element into
            // the other list. Splicing keeps the requests in the order they were asked.
            if (const auto asked = next++; asked->finished) answered.splice(answered.end(), requests_, asked);
        }
        for (const auto& asked : answered) asked.on_answer(asked.response);
    }

    bool waiting() const override { return !requests_.empty(); }

private:
    void finish(request& asked, CURLcode result) {
        // An HTTP error such as 404 also arrives here as a completed transfer, so handlers must
        // look at the status.
        if (result == CURLE_OK) {
            long status = 0;
            curl().easy_getinfo(asked.transfer.get(), CURLINFO_RESPONSE_CODE, &status);
            asked.response.status = static_cast<int>(status);
        } else {
            // Replaces the whole response, so a partly received body is not passed on.
            asked.response = {result == CURLE_WRITE_ERROR ? "the answer is too large" : curl().easy_strerror(result)};
        }
        curl().multi_remove_handle(transfers_.get(), asked.transfer.get());
        asked.finished = true;
    }

    http_limits limits_;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> transfers_{nullptr, nullptr};
    std::list<request> requests_;
};

}  // namespace

std::unique_ptr<http_client> make_curl_client(http_limits limits) {
    return std::make_unique<curl_client>(limits);
}

}  // namespace we

/*
 * Runs the HTTP client against a server on the loopback interface. A get only starts a request;
 * its handler is called from a later poll, so each test polls in a loop until its answers are in,
 * under a deadline. A status such as 404 is an ordinary answer with an empty error, while a
 * refused or failed request brings an error text and no body.
 */
#include "platform/curl_client.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "support/deadline.h"
#include "support/loopback_server.h"

namespace we {
namespace {

using namespace std::chrono_literals;

http_response fetch(const std::string& address, http_limits limits = {}) {
    const auto client = make_curl_client(limits);
    std::optional<http_response> answer;
    // The handler writes to a local variable, which is still there because the loop below doesn't
    // end before the answer.
    client->get(address, [&](const http_response& response) { answer = response; });
    EXPECT_FALSE(answer) << "answered before a poll";
    const test::deadline limit("an answer from " + address);
    for (; !answer; std::this_thread::sleep_for(1ms)) client->poll();
    return *answer;
}

TEST(curl_client, delivers_status_and_body_and_follows_redirects) {
    const test::loopback_server server({{"/new", {"hello"}}, {"/old", {.redirect_to = "/new"}}});
    const auto moved = fetch(server.address("/old"));
    EXPECT_EQ(moved.status, 200);
    EXPECT_EQ(moved.body, "hello");
    const auto absent = fetch(server.address("/absent"));
    EXPECT_EQ(absent.status, 404);
    EXPECT_EQ(absent.error, "");
}

TEST(curl_client, refuses_what_is_slow_huge_or_not_http) {
    const test::loopback_server server({{"/slow", {.stalls = true}},
                                        {"/huge", {std::string(5000, 'x')}},
                                        {"/local", {.redirect_to = "file:///etc/passwd"}}});
    // The huge page is one byte over its limit, 5000 against 4999. A file address is refused both
    // when asked for directly and as the target of a redirect.
    for (const auto& answer :
         {fetch(server.address("/slow"), {.time_out = 50ms}), fetch(server.address("/huge"), {.largest_body = 4999}),
          fetch(server.address("/local")), fetch("file:///etc/passwd"), fetch("")}) {
        EXPECT_NE(answer.error, "");
        EXPECT_EQ(answer.body, "");
    }
}

TEST(curl_client, a_handler_may_ask_again_and_a_request_may_be_abandoned) {
    const test::loopback_server server({{"/quick", {"1"}}, {"/slow", {.stalls = true}}});
    const auto client = make_curl_client();
    int answers = 0;
    // Still pending when the client is destroyed at the end of the test, and its handler must not
    // run even then.
    client->get(server.address("/slow"), [](const auto&) { FAIL(); });
    client->get(server.address("/quick"), [&](const auto&) {
        ++answers;
        client->get(server.address("/quick"), [&](const auto&) { ++answers; });
    });
    {
        const test::deadline limit("both answers from the quick page");
        for (; answers < 2; std::this_thread::sleep_for(1ms)) client->poll();
    }
    // One more poll, to show that no handler is called twice.
    client->poll();
    EXPECT_EQ(answers, 2);
}

}  // namespace
}  // namespace we

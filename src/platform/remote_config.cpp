/*
 * Fetches settings over HTTP and turns the reply's JSON object into an answer marked as remote. A
 * failure that surfaces as an `input_error` is logged instead, and the handler then gets an empty
 * answer with the default origin.
 */
#include "platform/remote_config.h"

#include <cmath>
#include <limits>

#include "base/input_error.h"
#include "base/log.h"
#include "content/json_fields.h"

namespace we {
namespace {

constexpr int status_ok = 200;

/// Nothing for a list, an object, null or a number out of range. A whole number is an integer however it is written.
std::optional<stored_value> plain_value(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    if (!value.is_number()) return std::nullopt;

    const auto number = value.get<double>();
    const bool whole = number == std::trunc(number);
    // 3.0 becomes the integer 3 and 2.5 a float; 3000000000 is whole but too large for an int, so
    // it becomes a float too.
    if (whole && std::abs(number) <= std::numeric_limits<int>::max()) return static_cast<int>(number);
    if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
    return std::nullopt;
}

remote_answer read_answer(const http_response& response) {
    const json_place place("the remote configuration");
    if (!response.error.empty()) place.fail(response.error);
    if (response.status != status_ok) place.fail(fmt::format("status {}", response.status));
    const auto document = parse_json(response.body, place);
    place.expect(document.is_object(), "an object");

    remote_answer answer{config_origin::remote};
    for (auto member = document.begin(); member != document.end(); ++member) {
        // A value of an unsupported kind is skipped, and the other members are still taken.
        if (auto value = plain_value(member.value())) answer.values.emplace(member.key(), std::move(*value));
    }
    return answer;
}

}  // namespace

void http_remote_config::fetch(handler on_answer) {
    // The callback captures the handler and not `this`, so it does not need the client to be alive
    // still.
    http_.get(address_, [on_answer = std::move(on_answer)](const http_response& response) {
        remote_answer answer;
        try {
            answer = read_answer(response);
        } catch (const input_error& failure) {
            log_warning("{}", failure.what());
        }
        // Placed after the `try`, so it runs on failure too, and an `input_error` from the handler
        // is not caught here.
        on_answer(answer);
    });
}

}  // namespace we

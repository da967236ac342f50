/*
 * Asks a web service for the time and hands on the transport's error together with the "datetime"
 * text of the JSON body.
 */
#include "platform/world_time.h"

#include "base/input_error.h"
#include "content/json_fields.h"

namespace we {
namespace {

// Bad JSON, a missing member and one that is not a string all give an empty text.
std::string datetime_in(const std::string& body) {
    try {
        const auto document = parse_json(body, json_place("the world time"));
        const auto member = document.find("datetime");
        return member != document.end() && member->is_string() ? member->get<std::string>() : "";
    } catch (const input_error&) {
        return "";
    }
}

}  // namespace

void http_world_time::request(handler on_answer) {
    const auto endpoint = address_ + (address_.ends_with('/') ? "api/ip" : "/api/ip");
    http_.get(endpoint, [on_answer = std::move(on_answer)](const http_response& response) {
        on_answer({response.error, datetime_in(response.body)});
    });
}

}  // namespace we

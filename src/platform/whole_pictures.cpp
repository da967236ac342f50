#include "platform/whole_pictures.h"

#include <string>
#include <vector>

namespace we {
namespace {

constexpr auto none = std::string_view::npos;

/// Where the tag that opens at `at` ends, past its closing '>', quoted values read over; none if it never does.
std::size_t end_of_tag(std::string_view text, std::size_t at) {
    char quote = 0;
    for (; at < text.size(); ++at) {
        if (quote) {
            if (text[at] == quote) quote = 0;
        } else if (text[at] == '"' || text[at] == '\'') {
            quote = text[at];
        } else if (text[at] == '>') {
            return at + 1;
        }
    }
    return none;
}

/// Past the first `end` from `at`; none if there is none.
std::size_t past(std::string_view text, std::size_t at, std::string_view end) {
    const auto found = text.find(end, at);
    return found == none ? none : found + end.size();
}

std::string_view name_of_tag(std::string_view tag) {
    return tag.substr(0, tag.find_first_of(" \t\r\n/>"));
}

}  // namespace

bool svg_is_whole(std::string_view text) {
    std::vector<std::string_view> open;
    bool root_closed = false;
    for (auto at = text.find('<'); at != none; at = text.find('<', at)) {
        const auto rest = text.substr(at);
        if (rest.starts_with("<!--")) {
            at = past(text, at, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            at = past(text, at, "]]>");
        } else if (rest.starts_with("<?")) {
            at = past(text, at, "?>");
        } else if (rest.starts_with("<!")) {
            // A document type, whose own declarations may stand between brackets.
            const auto end = end_of_tag(text, at);
            const bool declares = end != none && text.substr(at, end - at).find('[') != none;
            at = declares ? past(text, at, "]>") : end;
        } else {
            const auto end = end_of_tag(text, at);
            if (end == none || root_closed) return false;
            const bool closing = rest.starts_with("</");
            const auto name = name_of_tag(rest.substr(closing ? 2 : 1));
            if (closing) {
                if (open.empty() || open.back() != name) return false;
                open.pop_back();
            } else if (text[end - 2] != '/') {
                open.push_back(name);
            }
            root_closed = open.empty();
            at = end;
        }
        if (at == none) return false;
    }
    return root_closed;
}

bool jpeg_is_whole(std::string_view bytes) {
    return bytes.ends_with("\xFF\xD9");
}

}  // namespace we

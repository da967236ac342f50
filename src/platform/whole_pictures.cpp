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

constexpr unsigned start_of_image = 0xD8;
constexpr unsigned end_of_image = 0xD9;
constexpr unsigned start_of_scan = 0xDA;

unsigned byte_at(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

/// Restart markers, and the one for private use, carry no length.
bool stands_alone(unsigned marker) {
    return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01;
}

/// Where the coded data of a scan that starts at `at` ends: at the next marker, which is none of those that stand
/// alone, nor a 0xFF of the data, which a zero follows; none if the data runs to the end of the bytes.
std::size_t end_of_scan(std::string_view bytes, std::size_t at) {
    for (at = bytes.find('\xFF', at); at != none && at + 1 < bytes.size(); at = bytes.find('\xFF', at + 1)) {
        const auto next = byte_at(bytes, at + 1);
        if (next != 0 && next != 0xFF && !stands_alone(next)) return at;
    }
    return none;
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

bool is_jpeg(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8");
}

bool jpeg_is_whole(std::string_view bytes) {
    if (!is_jpeg(bytes)) return false;
    for (std::size_t at = 2;;) {
        // A marker, past any fill bytes before it; a decoder passes over stray bytes on its way to one too.
        at = bytes.find('\xFF', at);
        while (at != none && at + 1 < bytes.size() && byte_at(bytes, at + 1) == 0xFF) ++at;
        if (at == none || at + 1 >= bytes.size()) return false;
        const auto marker = byte_at(bytes, at + 1);
        at += 2;
        if (marker == end_of_image) return true;
        if (marker == start_of_image) return false;
        if (stands_alone(marker)) continue;
        // A segment says how long it is, so a thumbnail's own end marker inside it is passed over.
        if (at + 2 > bytes.size()) return false;
        const std::size_t length = byte_at(bytes, at) << 8U | byte_at(bytes, at + 1);
        if (length < 2 || length > bytes.size() - at) return false;
        at += length;
        if (marker == start_of_scan && (at = end_of_scan(bytes, at)) == none) return false;
    }
}

}  // namespace we

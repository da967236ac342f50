#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// RFC 4648, padded and without line breaks.
namespace we {

using byte_list = std::vector<std::uint8_t>;

std::string to_base64(const byte_list& bytes);
/// Nothing for a text that is not Base64.
std::optional<byte_list> from_base64(std::string_view text);

}  // namespace we

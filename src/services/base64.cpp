/*
 * Converts between bytes and Base64 text through a bit buffer: bytes go in by eights and letters
 * come out by sixes, or the reverse. `bits` counts the bits not yet given out; older ones drift
 * off the top of the unsigned buffer harmlessly.
 */
#include "services/base64.h"

namespace we {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string to_base64(const byte_list& bytes) {
    std::string text;
    unsigned buffer = 0;
    int bits = 0;
    for (const auto byte : bytes) {
        buffer = buffer << 8 | byte;
        for (bits += 8; bits >= 6; bits -= 6) text += alphabet[buffer >> (bits - 6) & 0x3F];
    }
    // Left-over bits are filled up with zeros on the right: the single byte 0x4D gives T, then its
    // last bits 01 become 010000, which is Q, and padding makes it "TQ==".
    if (bits > 0) text += alphabet[buffer << (6 - bits) & 0x3F];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<byte_list> from_base64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // At most two signs are padding. A third stays in the text and is refused below, as it is not
    // in the alphabet.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    byte_list bytes;
    unsigned buffer = 0;
    int bits = 0;
    for (const char letter : text) {
        const auto value = alphabet.find(letter);
        if (value == alphabet.npos) return std::nullopt;
        buffer = buffer << 6 | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(buffer >> bits));
        }
    }
    // Fewer than eight bits may remain, and they are dropped: "TQ==" holds 12 bits, one byte and 4
    // bits of filling. An empty text gives an empty list, not a failure.
    return bytes;
}

}  // namespace we

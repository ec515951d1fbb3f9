/*
 * Quotes text for a message, cutting it to maxBytes and writing control bytes and DEL as hex
 * escapes.
 */
#include "core/text/SafeText.h"

namespace kelvo {

std::string SafeText(std::string_view text, std::size_t maxBytes)
{
    // The cut counts raw bytes before escaping, so each escaped byte becomes four and the result
    // may run past maxBytes.
    const bool cut = text.size() > maxBytes;
    if (cut) text = text.substr(0, maxBytes);
    std::string out;
    out.reserve(text.size() + 3);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            constexpr char digits[] = "0123456789ABCDEF";
            out += "\\x";
            out += digits[byte >> 4];
            out += digits[byte & 15];
        } else {
            out += c;
        }
    }
    if (cut) out += "...";
    return out;
}

}  // namespace kelvo

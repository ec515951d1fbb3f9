#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvo {

// Input text as a message may quote it: control bytes (and DEL) written as
// \xNN, so that a NUL or a line break cannot cut or split the message, and
// cut after `maxBytes` bytes with "..." so that a 50-million-digit number
// gives a one-line message.
inline constexpr std::size_t QuotedTextBytes = 60;
// A path is shown whole: it is the user's own, and at most this long.
inline constexpr std::size_t QuotedPathBytes = 4096;
std::string SafeText(std::string_view text, std::size_t maxBytes = QuotedTextBytes);

}  // namespace kelvo

#include "core/s2k/S2kTable.h"

namespace kelvo {
namespace {

std::string_view Trim(std::string_view s)
{
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
    return s.substr(b, e - b);
}

}  // namespace

bool IsBlankLine(std::string_view line)
{
    for (const char c : line)
        if (static_cast<unsigned char>(c) > 32) return false;
    return true;
}

void SplitS2kLine(std::string_view s, S2kFields& out)
{
    // Separator positions are 1-based character positions; position p looks
    // at character max(p, 1), so p = 0 and p = 1 both look at the first one.
    auto& seps = out.separators_;
    seps.clear();
    out.fields_.clear();
    const std::size_t len = s.size();
    for (std::size_t p = 0; p <= len; ++p) {
        if (len > 0) {
            const char c = s[(p < 1 ? 1 : p) - 1];
            if (c == ' ') {
                if (seps.empty() || seps.back() + 1 != p) seps.push_back(p);
            } else if (c == '=' || c == ',' || c == '"') {
                seps.push_back(p);
            }
        }
        if (p == len) seps.push_back(len + 1);
    }
    // Field t lies strictly between separators t + 1 and t + 2 (0-based).
    for (std::size_t t = 0; t + 2 < seps.size(); ++t) {
        const std::size_t from = seps[t + 1];  // 0-based index of the field's first character
        const std::size_t count = seps[t + 2] - seps[t + 1] - 1;
        out.fields_.push_back(Trim(s.substr(from, count)));
    }
}

TableRange FindTable(const TextLines& lines, std::string_view keyword)
{
    TableRange range;
    bool endFound = false;
    const std::size_t n = lines.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view line = lines[i];
        if (line.size() == keyword.size() && line == keyword) {
            range.Found = true;
            range.Head = i;
        } else if (range.Found && !endFound && IsBlankLine(line)) {
            range.End = i;
            endFound = true;
        }
    }
    if (range.Found && !endFound) range.End = n;
    return range;
}

}  // namespace kelvo

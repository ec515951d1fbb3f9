#include "core/s2k/S2kTable.h"

#include <array>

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
    static constexpr auto kSeparator = [] {
        std::array<bool, 256> table{};
        table[static_cast<unsigned char>(' ')] = true;
        table[static_cast<unsigned char>('=')] = true;
        table[static_cast<unsigned char>(',')] = true;
        table[static_cast<unsigned char>('"')] = true;
        return table;
    }();

    // Separator positions are 1-based character positions; position p looks
    // at character max(p, 1), so p = 0 and p = 1 both look at the first one.
    // Of a run of blanks only every second one separates.
    auto& seps = out.separators_;
    seps.clear();
    out.fields_.clear();
    const std::size_t len = s.size();
    auto look = [&](std::size_t p, char c) {
        if (!kSeparator[static_cast<unsigned char>(c)]) return;
        if (c != ' ' || seps.empty() || seps.back() + 1 != p) seps.push_back(p);
    };
    if (len > 0) look(0, s[0]);
    for (std::size_t p = 1; p <= len; ++p) look(p, s[p - 1]);
    seps.push_back(len + 1);

    // Everything before the second separator is dropped; field t lies
    // strictly between separators t + 1 and t + 2 (0-based).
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
            if (!range.Found) range.First = i;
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

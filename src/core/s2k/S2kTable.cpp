#include "core/s2k/S2kTable.h"

#include <algorithm>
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
    // Of a run of blanks only every second one separates. Everything before
    // the second separator is dropped; each later separator closes the field
    // that the one before it opened.
    out.fields_.clear();
    const std::size_t len = s.size();
    std::size_t separators = 0;
    std::size_t last = 0;  // position of the latest separator
    auto separate = [&](std::size_t p) {
        if (separators >= 2) out.fields_.push_back(Trim(s.substr(last, p - last - 1)));
        last = p;
        ++separators;
    };
    auto look = [&](std::size_t p, char c) {
        if (!kSeparator[static_cast<unsigned char>(c)]) return;
        if (c != ' ' || separators == 0 || last + 1 != p) separate(p);
    };
    if (len > 0) look(0, s[0]);
    for (std::size_t p = 1; p <= len; ++p) look(p, s[p - 1]);
    separate(len + 1);
}

TableRange FindTable(const TextLines& lines, std::string_view keyword)
{
    return FindTables(lines, {keyword}).front();
}

std::vector<TableRange> FindTables(const TextLines& lines,
                                   const std::vector<std::string_view>& keywords)
{
    std::vector<TableRange> ranges(keywords.size());
    std::vector<bool> endFound(keywords.size(), false);
    std::size_t longest = 0;
    for (const std::string_view k : keywords) longest = std::max(longest, k.size());
    std::size_t open = 0;  // tables found whose end is still to come
    const std::size_t n = lines.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view line = lines[i];
        if (line.size() <= longest) {
            for (std::size_t k = 0; k < keywords.size(); ++k) {
                if (line != keywords[k]) continue;
                TableRange& range = ranges[k];
                if (!range.Found) {
                    range.First = i;
                    ++open;
                }
                range.Found = true;
                range.Head = i;
            }
        }
        if (open > 0 && IsBlankLine(line)) {
            for (std::size_t k = 0; k < keywords.size(); ++k) {
                if (!ranges[k].Found || endFound[k]) continue;
                ranges[k].End = i;
                endFound[k] = true;
                --open;
            }
        }
    }
    for (std::size_t k = 0; k < keywords.size(); ++k)
        if (ranges[k].Found && !endFound[k]) ranges[k].End = n;
    return ranges;
}

}  // namespace kelvo

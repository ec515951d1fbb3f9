#include "core/s2k/S2kTable.h"

#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kelvo {
namespace {

}  // namespace

bool IsBlankLine(std::string_view line)
{
    for (const char c : line)
        if (static_cast<unsigned char>(c) > 32) return false;
    return true;
}

namespace {

// Which bytes separate fields.
constexpr auto kSeparator = [] {
    std::array<bool, 256> table{};
    table[static_cast<unsigned char>(' ')] = true;
    table[static_cast<unsigned char>('=')] = true;
    table[static_cast<unsigned char>(',')] = true;
    table[static_cast<unsigned char>('"')] = true;
    return table;
}();

// Positions of the separator bytes among the 16 at `p`, as bits.
unsigned SeparatorBits16(const char* p)
{
#if defined(__SSE2__)
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(' ')),
                                                   _mm_cmpeq_epi8(chunk, _mm_set1_epi8('='))),
                                      _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(',')),
                                                   _mm_cmpeq_epi8(chunk, _mm_set1_epi8('"'))));
    return static_cast<unsigned>(_mm_movemask_epi8(hits));
#else
    unsigned bits = 0;
    for (unsigned k = 0; k < 16; ++k)
        bits |= unsigned{kSeparator[static_cast<unsigned char>(p[k])]} << k;
    return bits;
#endif
}

}  // namespace

void SplitS2kLine(std::string_view s, S2kFields& out, std::size_t maxFields)
{
    // Separator positions are 1-based character positions; position p looks
    // at character max(p, 1), so p = 0 and p = 1 both look at the first one.
    // Of a run of blanks only every second one separates. Everything before
    // the second separator is dropped; each later separator closes the field
    // that the one before it opened. Only the separator bytes are visited.
    const char* const text = s.data();
    const std::size_t len = s.size();
    // A line of n characters has at most n + 1 fields.
    if (out.fields_.size() < len + 2) out.fields_.resize(len + 2);
    std::string_view* const first = out.fields_.data();
    std::string_view* next = first;
    const std::string_view* const stop = first + std::clamp<std::size_t>(maxFields, 1, len + 2);
    std::size_t separators = 0;
    std::size_t last = 0;  // position of the latest separator
    // Gives false once `maxFields` fields are split off.
    auto separate = [&](std::size_t p) {
        if (separators >= 2) {
            const char* b = text + last;
            const char* e = text + p - 1;
            while (b < e && static_cast<unsigned char>(*b) <= 32) ++b;
            while (e > b && static_cast<unsigned char>(e[-1]) <= 32) --e;
            *next++ = std::string_view(b, static_cast<std::size_t>(e - b));
            if (next == stop) return false;
        }
        last = p;
        ++separators;
        return true;
    };
    // Character j (position j + 1) is a separator.
    auto look = [&](std::size_t j) {
        const std::size_t p = j + 1;
        if (text[j] != ' ' || separators == 0 || last + 1 != p) return separate(p);
        return true;
    };
    auto split = [&] {
        if (len > 0 && kSeparator[static_cast<unsigned char>(text[0])] && !separate(0)) return;
        std::size_t j = 0;
        for (; j + 16 <= len; j += 16)
            for (unsigned bits = SeparatorBits16(text + j); bits != 0; bits &= bits - 1)
                if (!look(j + static_cast<std::size_t>(__builtin_ctz(bits)))) return;
        for (; j < len; ++j)
            if (kSeparator[static_cast<unsigned char>(text[j])] && !look(j)) return;
        separate(len + 1);
    };
    split();
    out.count_ = static_cast<std::size_t>(next - first);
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
    auto look = [&](std::size_t i) {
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
    };
    // A keyword that starts above the blank can stand only on a line at the
    // margin, and only a blank line ends a table: those lines are enough.
    const bool atMargin = std::all_of(keywords.begin(), keywords.end(), [](std::string_view k) {
        return !k.empty() && static_cast<unsigned char>(k[0]) > 32;
    });
    const std::size_t n = lines.size();
    if (atMargin) {
        for (const std::size_t i : lines.MarginOrBlankLines()) look(i);
    } else {
        for (std::size_t i = 0; i < n; ++i) look(i);
    }
    for (std::size_t k = 0; k < keywords.size(); ++k)
        if (ranges[k].Found && !endFound[k]) ranges[k].End = n;
    return ranges;
}

}  // namespace kelvo

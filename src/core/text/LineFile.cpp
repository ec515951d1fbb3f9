#include "core/text/LineFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/Error.h"
#include "core/SideBySide.h"
#include "core/text/InputFile.h"
#include "core/text/MappedFile.h"

namespace kelvo {

namespace {

// The line feeds, the carriage returns and the ink (bytes above the blank)
// among the 16 bytes at `p`, as bits.
struct Bits16 {
    unsigned Lf;
    unsigned Cr;
    unsigned Ink;
};

Bits16 ScanBits16(const char* p)
{
#if defined(__SSE2__)
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i lf = _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n'));
    const __m128i cr = _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\r'));
    const __m128i blank = _mm_set1_epi8(' ');
    const __m128i notInk = _mm_cmpeq_epi8(_mm_max_epu8(chunk, blank), blank);
    return {static_cast<unsigned>(_mm_movemask_epi8(lf)),
            static_cast<unsigned>(_mm_movemask_epi8(cr)),
            ~static_cast<unsigned>(_mm_movemask_epi8(notInk)) & 0xFFFFu};
#else
    Bits16 bits{0, 0, 0};
    for (unsigned k = 0; k < 16; ++k) {
        bits.Lf |= unsigned{p[k] == '\n'} << k;
        bits.Cr |= unsigned{p[k] == '\r'} << k;
        bits.Ink |= unsigned{static_cast<unsigned char>(p[k]) > 32} << k;
    }
    return bits;
#endif
}

bool IsInk(char c)
{
    return static_cast<unsigned char>(c) > 32;
}

// A mapped file is indexed by reading it a chunk at a time into a buffer
// that stays in the cache.
constexpr std::size_t kChunkBytes = std::size_t{256} << 10;

// Calls chunk(bytes, offset, count) on bytes [from, to) of the text, in
// order: `bytes` holds the text's bytes from `offset` on, one more than
// `count` where the text goes on.
template <class OnChunk>
void ForEachChunk(std::string_view all, const MappedFile* mapped, std::size_t from, std::size_t to,
                  OnChunk&& chunk)
{
    if (!mapped) {
        chunk(all.data() + from, from, to - from);
        return;
    }
    std::vector<char> buffer(std::min(kChunkBytes, to - from) + 1);
    for (std::size_t at = from; at < to; at += kChunkBytes) {
        const std::size_t count = std::min(kChunkBytes, to - at);
        mapped->ReadAt(at, count + (at + count < all.size() ? 1 : 0), buffer.data());
        chunk(buffer.data(), at, count);
    }
}

// What indexing a part of the text finds besides the line starts.
struct PartLines {
    std::size_t Ended = 0;                   // lines ended in the part
    std::vector<std::size_t> MarginOrBlank;  // numbered from the part's first line
};

// Indexes bytes [from, to) of the text, `from` being a line start: calls
// pushStart(s) for the start s of every line after the first, and notes
// the lines at the margin or blank (TextLines::MarginOrBlankLines).
template <class PushStart>
PartLines IndexPart(std::string_view all, const MappedFile* mapped, std::size_t from,
                    std::size_t to, PushStart&& pushStart)
{
    PartLines part;
    const std::size_t n = all.size();
    std::size_t start = from;   // of the line being read
    bool startsInked = false;   // whether its first byte is ink
    std::size_t inkEnd = from;  // one past the last ink byte so far
    auto noteLine = [&] {
        if (startsInked || inkEnd <= start) part.MarginOrBlank.push_back(part.Ended);
    };
    ForEachChunk(all, mapped, from, to, [&](const char* b, std::size_t offset, std::size_t count) {
        if (offset == from) startsInked = count > 0 && IsInk(b[0]);
        // The line that ends at byte k: its break is LF, or a CR that no LF
        // follows.
        auto endLine = [&](std::size_t k) {
            noteLine();
            ++part.Ended;
            start = offset + k + 1;
            pushStart(start);
            startsInked = start < n && IsInk(b[k + 1]);
        };
        std::size_t k = 0;
        for (; k + 16 <= count; k += 16) {
            const Bits16 bits = ScanBits16(b + k);
            unsigned ends = bits.Lf;
            if (bits.Cr != 0) {
                // The byte after the 16 is there unless the text ends.
                const bool lfAfter = offset + k + 16 < n && b[k + 16] == '\n';
                ends |= bits.Cr & ~((bits.Lf >> 1) | (unsigned{lfAfter} << 15));
            }
            for (; ends != 0; ends &= ends - 1) {
                const auto at = static_cast<unsigned>(__builtin_ctz(ends));
                if (const unsigned before = bits.Ink & ((1u << at) - 1); before != 0)
                    inkEnd = offset + k + 32 - static_cast<std::size_t>(__builtin_clz(before));
                endLine(k + at);
            }
            if (bits.Ink != 0)
                inkEnd = offset + k + 32 - static_cast<std::size_t>(__builtin_clz(bits.Ink));
        }
        for (; k < count; ++k) {
            if (b[k] == '\n' || (b[k] == '\r' && !(offset + k + 1 < n && b[k + 1] == '\n')))
                endLine(k);
            else if (IsInk(b[k]))
                inkEnd = offset + k + 1;
        }
    });
    if (to == n && start < n) noteLine();  // a last line with no break
    return part;
}

// From this size on the second half of a file is indexed on a second thread.
constexpr std::size_t kParallelBytes = std::size_t{4} << 20;

}  // namespace

TextLines TextLines::Index(std::shared_ptr<const void> owner, std::string_view all,
                           const MappedFile* mapped)
{
    TextLines result;
    const char* const p = all.data();
    const std::size_t n = all.size();
    // A UTF-8 byte-order mark is no part of the first line.
    const std::size_t begin = all.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    // A file under 4 GiB is cut after the first LF past its middle; a second
    // thread indexes the part after the cut, and its lines follow the first
    // part's.
    std::size_t cut = n;
    if (n >= kParallelBytes && n <= 0xFFFFFFFFu) {
        if (const void* lf = std::memchr(p + n / 2, '\n', n - n / 2))
            cut = static_cast<std::size_t>(static_cast<const char*>(lf) - p) + 1;
    }
    auto& starts = result.starts_;
    auto& later = result.laterStarts_;
    // Room for lines of 16 bytes on average; only what is used is touched.
    starts.reserve(cut / 16 + 2);
    std::uint64_t high = 0;  // the 4 GiB that line starts have reached
    auto push = [&](std::uint64_t start) {
        for (; start >> 32 != high; ++high) result.wraps_.push_back(starts.size());
        starts.push_back(static_cast<std::uint32_t>(start));
    };
    PartLines first, rest;
    push(begin);
    if (cut < n) {
        RunSideBySide([&] { first = IndexPart(all, mapped, begin, cut, push); },
                      [&] {
                          later.reserve((n - cut) / 16 + 2);
                          rest = IndexPart(all, mapped, cut, n, [&](std::size_t start) {
                              later.push_back(static_cast<std::uint32_t>(start));
                          });
                      });
    } else {
        first = IndexPart(all, mapped, begin, n, push);
    }
    result.marginOrBlank_ = std::move(first.MarginOrBlank);
    for (const std::size_t line : rest.MarginOrBlank)
        result.marginOrBlank_.push_back(first.Ended + line);
    const std::size_t count = starts.size() + later.size();
    result.finalBreak_ = n > 0 && result.Start(count - 1) == n;
    if (n > 0 && !result.finalBreak_) {  // a last line with no break
        if (later.empty())
            push(n);
        else
            later.push_back(static_cast<std::uint32_t>(n));
    }
    result.lineCount_ = starts.size() + later.size() - 1;
    result.text_ = all;
    result.mapped_ = mapped;
    result.owner_ = std::move(owner);
    return result;
}

TextLines SplitLines(std::string text)
{
    auto shared = std::make_shared<const std::string>(std::move(text));
    const std::string_view all(*shared);
    return TextLines::Index(std::move(shared), all, nullptr);
}

std::string_view TextLines::operator[](std::size_t i) const
{
    return View(i, text_.data(), 0);
}

LineBlock TextLines::Block(std::size_t first, std::size_t end, std::vector<char>& buffer) const
{
    // The most lines from `first` whose bytes fit kBlockBytes, at least one.
    const std::size_t from = Start(first);
    std::size_t lo = first + 1, hi = end;
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo + 1) / 2;
        if (Start(mid) - from <= kBlockBytes)
            lo = mid;
        else
            hi = mid - 1;
    }
    LineBlock block;
    block.lines_ = this;
    block.first_ = first;
    block.end_ = lo;
    block.offset_ = from;
    const std::size_t bytes = Start(lo) - from;
    if (mapped_) {
        if (buffer.size() < bytes) {
            buffer.reserve(std::max(bytes, kBlockBytes));
            buffer.resize(bytes);
        }
        mapped_->ReadAt(from, bytes, buffer.data());
        block.bytes_ = buffer.data();
    } else {
        block.bytes_ = text_.data() + from;
    }
    return block;
}

std::size_t TextLines::WrappedStart(std::size_t i) const
{
    const auto high = static_cast<std::uint64_t>(std::upper_bound(wraps_.begin(), wraps_.end(), i) -
                                                 wraps_.begin());
    return (high << 32) | starts_[i];
}

TextLines LoadLines(const std::string& path)
{
    if (std::shared_ptr<const MappedFile> mapped = MappedFile::Map(path)) {
        const MappedFile* file = mapped.get();
        return TextLines::Index(std::move(mapped), file->Bytes(), file);
    }
    return SplitLines(ReadWholeFile(path));
}

void SaveLinesCrLf(const std::string& path, const std::vector<std::string>& lines)
{
    std::size_t total = 0;
    for (const auto& line : lines) total += line.size() + 2;
    std::string bytes;
    bytes.reserve(total);
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    WriteFileAtomically(path, bytes);
}

}  // namespace kelvo

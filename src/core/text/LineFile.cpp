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

// Positions of the line-break bytes (CR, LF) among the 16 at `p`, as bits.
unsigned BreakBits16(const char* p)
{
#if defined(__SSE2__)
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i lf = _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n'));
    const __m128i cr = _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\r'));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(lf, cr)));
#else
    unsigned bits = 0;
    for (unsigned k = 0; k < 16; ++k) bits |= unsigned{p[k] == '\n' || p[k] == '\r'} << k;
    return bits;
#endif
}

// A mapped file is indexed a slice at a time, each slice's pages mapped in
// one call ahead of the scan. They stay for whoever reads the lines next
// (the importer's table scan), who gives them back (TextLines::Release).
constexpr std::size_t kSliceBytes = std::size_t{8} << 20;

}  // namespace

namespace {

// Calls onBreak(j) for every CR and LF at j in [from, to), in order, mapping
// each slice of a mapped file ahead of the scan.
template <class OnBreak>
void ForEachBreak(const char* p, std::size_t from, std::size_t to, const MappedFile* mapped,
                  OnBreak&& onBreak)
{
    std::size_t i = from;
    std::size_t populated = from;
    while (i + 16 <= to) {
        if (mapped && i >= populated) {
            mapped->Populate(i, std::min(i + kSliceBytes, to));
            populated = i + kSliceBytes;
        }
        for (unsigned bits = BreakBits16(p + i); bits != 0; bits &= bits - 1)
            onBreak(i + static_cast<std::size_t>(__builtin_ctz(bits)));
        i += 16;
    }
    for (; i < to; ++i)
        if (p[i] == '\n' || p[i] == '\r') onBreak(i);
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
    auto& starts = result.starts_;
    // Room for lines of 16 bytes on average; only what is used is touched.
    starts.reserve(n / 16 + 2);
    std::uint64_t high = 0;  // the 4 GiB that line starts have reached
    auto push = [&](std::uint64_t start) {
        for (; start >> 32 != high; ++high) result.wraps_.push_back(starts.size());
        starts.push_back(static_cast<std::uint32_t>(start));
    };
    // A line ends at LF, or at a CR that no LF follows.
    auto endsLine = [&](std::size_t j) { return p[j] == '\n' || j + 1 == n || p[j + 1] != '\n'; };

    // A file under 4 GiB is cut after the first LF past its middle; a second
    // thread indexes the part after the cut, and its starts follow the
    // first part's.
    std::size_t cut = n;
    if (n >= kParallelBytes && n <= 0xFFFFFFFFu) {
        if (const void* lf = std::memchr(p + n / 2, '\n', n - n / 2))
            cut = static_cast<std::size_t>(static_cast<const char*>(lf) - p) + 1;
    }
    auto indexFirst = [&] {
        push(begin);
        ForEachBreak(p, begin, cut, mapped, [&](std::size_t j) {
            if (endsLine(j)) push(j + 1);
        });
    };
    if (cut < n) {
        std::vector<std::uint32_t, HugePageAllocator<std::uint32_t>> later;
        RunSideBySide(indexFirst, [&] {
            later.reserve((n - cut) / 16 + 1);
            ForEachBreak(p, cut, n, mapped, [&](std::size_t j) {
                if (endsLine(j)) later.push_back(static_cast<std::uint32_t>(j + 1));
            });
        });
        starts.insert(starts.end(), later.begin(), later.end());
    } else {
        indexFirst();
    }
    result.finalBreak_ = n > 0 && result.Start(starts.size() - 1) == n;
    if (n > 0 && !result.finalBreak_) push(n);  // a last line with no break
    result.lineCount_ = starts.size() - 1;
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
    const char* const text = text_.data();
    const std::size_t start = Start(i);
    std::size_t end = Start(i + 1);
    if (i + 1 < lineCount_ || finalBreak_) {
        // Step back over the break: CR LF, or a single CR or LF.
        end -= (text[end - 1] == '\n' && end >= start + 2 && text[end - 2] == '\r') ? 2 : 1;
    }
    return {text + start, end - start};
}

std::size_t TextLines::Start(std::size_t i) const
{
    const std::size_t high =
        wraps_.empty() ? 0
                       : static_cast<std::size_t>(
                             std::upper_bound(wraps_.begin(), wraps_.end(), i) - wraps_.begin());
    return (static_cast<std::uint64_t>(high) << 32) | starts_[i];
}

void TextLines::Release(std::size_t first, std::size_t end) const
{
    if (mapped_ && first < end && end <= lineCount_) mapped_->Release(Start(first), Start(end));
}

void TextLines::Populate(std::size_t first, std::size_t end) const
{
    if (mapped_ && first < end && end <= lineCount_) mapped_->Populate(Start(first), Start(end));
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

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/memory/HugePageAllocator.h"
#include "core/text/AtomicWrite.h"
#include "core/text/InputFile.h"

namespace kelvo {

class MappedFile;
class TextLines;

// Lines [First(), End()) of a TextLines with their bytes at hand in one
// piece (TextLines::Block).
class LineBlock {
public:
    std::size_t First() const { return first_; }
    std::size_t End() const { return end_; }
    // Line i, for First() <= i < End(): a view into the block's bytes.
    inline std::string_view operator[](std::size_t i) const;

private:
    friend class TextLines;
    const TextLines* lines_ = nullptr;
    const char* bytes_ = nullptr;  // the first line's first byte
    std::size_t offset_ = 0;       // where the first line starts in the text
    std::size_t first_ = 0, end_ = 0;
};

// A text file as lines over one shared buffer (a string, or the file mapped
// into memory). A line is found from its start offset alone (4 bytes a line,
// a quarter of a view), which matters on files of millions of lines. Copies and
// moves share the buffer.
class TextLines {
public:
    std::size_t size() const { return lineCount_; }
    bool empty() const { return lineCount_ == 0; }
    std::string_view operator[](std::size_t i) const;
    // The whole file as read.
    std::string_view Bytes() const { return text_; }
    // Lines from `first` on, for reading them in order: up to `end`, or
    // fewer so that the block holds about kBlockBytes (never less than one
    // line). A mapped file's bytes are read into `buffer` in one call, far
    // cheaper than faulting the mapping in a page at a time; text in memory
    // is not copied. The block's views last until `buffer` is used again.
    LineBlock Block(std::size_t first, std::size_t end, std::vector<char>& buffer) const;
    static constexpr std::size_t kBlockBytes = std::size_t{128} << 10;
    // The lines that start with a byte above the blank or hold nothing
    // above it, in order: the only ones that can head or end a table of
    // indented rows. Found while indexing, so a table scan reads no row.
    const std::vector<std::size_t>& MarginOrBlankLines() const { return marginOrBlank_; }

private:
    friend class LineBlock;
    friend TextLines SplitLines(std::string text);
    friend TextLines LoadLines(const std::string& path);
    static TextLines Index(std::shared_ptr<const void> owner, std::string_view text,
                           const MappedFile* mapped);
    std::shared_ptr<const void> owner_;   // keeps text_ alive
    const MappedFile* mapped_ = nullptr;  // owner_, when the text is a mapped file
    std::string_view text_;
    std::size_t Start(std::size_t i) const
    {
        if (i >= starts_.size()) return laterStarts_[i - starts_.size()];
        return wraps_.empty() ? starts_[i] : WrappedStart(i);
    }
    std::size_t WrappedStart(std::size_t i) const;
    // Line i, from `base`, the text's byte at `baseOffset`.
    std::string_view View(std::size_t i, const char* base, std::size_t baseOffset) const
    {
        const std::size_t start = Start(i) - baseOffset;
        std::size_t end = Start(i + 1) - baseOffset;
        if (i + 1 < lineCount_ || finalBreak_) {
            // Step back over the break: CR LF, or a single CR or LF.
            end -= (base[end - 1] == '\n' && end >= start + 2 && base[end - 2] == '\r') ? 2 : 1;
        }
        return {base + start, end - start};
    }
    // Line i starts at starts_[i] plus 4 GiB for every entry of wraps_ up to
    // i (the first line past each further 4 GiB): 4 bytes a line. One entry
    // more than lines. A file indexed in two parts keeps the second part's
    // starts in laterStarts_, which follow starts_ (such a file is under
    // 4 GiB).
    std::vector<std::uint32_t, HugePageAllocator<std::uint32_t>> starts_, laterStarts_;
    std::vector<std::size_t> wraps_;
    std::vector<std::size_t> marginOrBlank_;
    std::size_t lineCount_ = 0;
    bool finalBreak_ = false;  // whether the last line ends with a line break
};

// Lines end at CR, LF or CR LF; a final line break adds no empty line. A
// UTF-8 byte-order mark at the start is skipped.
TextLines SplitLines(std::string text);

// ReadWholeFile (core/text/InputFile.h) split into lines. A regular file (up
// to MaxInputBytes) is mapped rather than read into memory whole; its lines
// are read in order a block at a time (TextLines::Block).
TextLines LoadLines(const std::string& path);

// Writes every line followed by CR LF, whole or not at all
// (WriteFileAtomically, core/text/AtomicWrite.h).
void SaveLinesCrLf(const std::string& path, const std::vector<std::string>& lines);

}  // namespace kelvo

namespace kelvo {

inline std::string_view LineBlock::operator[](std::size_t i) const
{
    return lines_->View(i, bytes_, offset_);
}

}  // namespace kelvo

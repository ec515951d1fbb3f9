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
    // Lets the system take back the memory that holds lines [first, end) of
    // a mapped file (their bytes stay readable); nothing for text in memory.
    void Release(std::size_t first, std::size_t end) const;
    // Brings lines [first, end) of a mapped file into memory in one go,
    // ahead of reading them; nothing for text in memory.
    void Populate(std::size_t first, std::size_t end) const;

private:
    friend TextLines SplitLines(std::string text);
    friend  // A regular file is mapped rather than read: nothing is copied, and the
            // pages of the lines already used can be given back (TextLines::Release).
        TextLines
        LoadLines(const std::string& path);
    static TextLines Index(std::shared_ptr<const void> owner, std::string_view text,
                           const MappedFile* mapped);
    std::shared_ptr<const void> owner_;   // keeps text_ alive
    const MappedFile* mapped_ = nullptr;  // owner_, when the text is a mapped file
    std::string_view text_;
    std::size_t Start(std::size_t i) const;
    // Line i starts at starts_[i] plus 4 GiB for every entry of wraps_ up to
    // i (the first line past each further 4 GiB): 4 bytes a line. One entry
    // more than lines.
    std::vector<std::uint32_t, HugePageAllocator<std::uint32_t>> starts_;
    std::vector<std::size_t> wraps_;
    std::size_t lineCount_ = 0;
    bool finalBreak_ = false;  // whether the last line ends with a line break
};

// Lines end at CR, LF or CR LF; a final line break adds no empty line. A
// UTF-8 byte-order mark at the start is skipped.
TextLines SplitLines(std::string text);

// ReadWholeFile (core/text/InputFile.h) split into lines.
// A regular file (up to MaxInputBytes) is mapped rather than read: nothing is copied, and the
// pages of the lines already used can be given back (TextLines::Release).
TextLines LoadLines(const std::string& path);

// Writes every line followed by CR LF, whole or not at all
// (WriteFileAtomically, core/text/AtomicWrite.h).
void SaveLinesCrLf(const std::string& path, const std::vector<std::string>& lines);

}  // namespace kelvo

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/AtomicWrite.h"
#include "core/text/InputFile.h"

namespace kelvo {

// A text file as lines over one shared buffer. A line is found from its
// start offset alone (8 bytes a line, half of a view), which matters on
// files of millions of lines. Copies and moves share the buffer.
class TextLines {
public:
    std::size_t size() const { return lineCount_; }
    bool empty() const { return lineCount_ == 0; }
    std::string_view operator[](std::size_t i) const;
    // The whole file as read.
    const std::string& Bytes() const;

private:
    friend TextLines SplitLines(std::string text);
    std::shared_ptr<const std::string> text_;
    std::vector<std::uint64_t> starts_;  // line i starts at starts_[i]; one entry more than lines
    std::size_t lineCount_ = 0;
    bool finalBreak_ = false;  // whether the last line ends with a line break
};

// Lines end at CR, LF or CR LF; a final line break adds no empty line. A
// UTF-8 byte-order mark at the start is skipped.
TextLines SplitLines(std::string text);

// ReadWholeFile (core/text/InputFile.h) split into lines.
TextLines LoadLines(const std::string& path);

// Writes every line followed by CR LF, whole or not at all
// (WriteFileAtomically, core/text/AtomicWrite.h).
void SaveLinesCrLf(const std::string& path, const std::vector<std::string>& lines);

}  // namespace kelvo

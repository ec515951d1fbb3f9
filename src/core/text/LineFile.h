#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

// A text file as lines. The lines are views into one shared buffer, so a
// TextLines can be moved or copied without the views going stale.
struct TextLines {
    std::shared_ptr<const std::string> Text;
    std::vector<std::string_view> Lines;

    std::size_t size() const { return Lines.size(); }
    bool empty() const { return Lines.empty(); }
    std::string_view operator[](std::size_t i) const { return Lines[i]; }
};

// Lines end at CR, LF or CR LF; a final line break adds no empty line.
TextLines SplitLines(std::string text);

// Reads a whole file; throws kelvo::Error naming the file when it cannot.
std::string ReadWholeFile(const std::string& path);
TextLines LoadLines(const std::string& path);

// Writes every line followed by CR LF. The file is written whole or not at
// all: into a temporary file in the same folder, then renamed over the target.
void SaveLinesCrLf(const std::string& path, const std::vector<std::string>& lines);
// The same for bytes that are already complete.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace kelvo

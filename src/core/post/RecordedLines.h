#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

// The longest line a reader takes. The script's widest recorder line, 100
// frames of 24 values, is about 40 KB; a line that runs on past this is a
// broken file, not one to read into memory until it runs out.
inline constexpr std::size_t kMaxRecordedLineBytes = std::size_t{1} << 20;

// Reads a recorder file line by line without holding more of it than one
// line and one block: a file of a million steps costs what a file of ten
// does. Lines end at LF, CR LF or CR; a final line break adds no line. A
// line longer than kMaxRecordedLineBytes is an error naming the file and line.
class RecordedLineReader {
public:
    // Reads the file at `path`; `name` is what messages call it (the file's
    // own name, "node1.out"). Throws kelvo::Error when it cannot be opened.
    RecordedLineReader(const std::string& path, std::string name);
    // Reads bytes already in memory (tests, fuzzing); they must outlive the reader.
    static RecordedLineReader OverBytes(std::string_view bytes, std::string name);
    ~RecordedLineReader();
    RecordedLineReader(RecordedLineReader&&) noexcept;
    RecordedLineReader& operator=(RecordedLineReader&&) noexcept;

    // The next line into `line`; false at the end of the file.
    bool Next(std::string& line);
    // Skips forward to line `step` (1-based) and returns it; throws
    // "node1.out holds 10 steps; step 12 was asked" when the file is shorter.
    const std::string& Line(std::int64_t step);
    // The number of the line last returned (1-based), 0 before the first.
    std::int64_t LineNumber() const { return lineNumber_; }
    const std::string& Name() const { return name_; }

private:
    RecordedLineReader(std::string_view bytes, std::string name);
    bool Fill();
    void CheckLineLength(const std::string& line) const;

    std::string name_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    std::string_view memory_;  // the bytes when they came from memory
    std::vector<char> block_;
    std::size_t pos_ = 0, end_ = 0;
    bool eof_ = false;
    std::size_t nextCr_ = 0;  // where the next CR of the block is (end_: none), once known
    bool crKnown_ = false;
    bool pendingLf_ = false;  // a CR ended the last line; an LF right after it belongs to it
    std::string line_;
    std::int64_t lineNumber_ = 0;
};

// Splits a recorded line at runs of blanks and tabs into numbers ('.'
// decimal point whatever the locale). The first is the time column.
// Throws "node1.out line 3: 'abc' is not a valid floating point value".
void ParseRecordedLine(std::string_view line, const std::string& name, std::int64_t lineNumber,
                       std::vector<double>& values);

// Reads line `step` of a recorder's bytes and parses it: the plain entry
// point over bytes for tests and fuzzing.
std::vector<double> ReadRecordedStep(std::string_view bytes, std::int64_t step,
                                     const std::string& name = "result file");

}  // namespace kelvo

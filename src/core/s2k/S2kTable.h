#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/text/LineFile.h"

namespace kelvo {

// The fields of one row. Reading a slot the row does not reach gives an
// empty field, so readers index by position without bounds worries.
class S2kFields {
public:
    std::string_view operator[](std::size_t i) const
    {
        return i < count_ ? fields_[i] : std::string_view{};
    }
    std::size_t size() const { return count_; }

private:
    friend void SplitS2kLine(std::string_view line, S2kFields& out, std::size_t maxFields);
    std::vector<std::string_view> fields_;  // room reused between rows
    std::size_t count_ = 0;
};

// Splits one row into fields. Blanks, "=", "," and double quotes separate; a
// run of blanks gives a separator for every second blank; everything before
// the second separator is dropped; fields are trimmed of codes 0..32. The
// fields are views into `line`. Splitting stops after `maxFields` fields,
// for a reader that looks only at the first few.
inline constexpr std::size_t kAllFields = static_cast<std::size_t>(-1);
void SplitS2kLine(std::string_view line, S2kFields& out, std::size_t maxFields = kAllFields);

// A line that holds nothing but codes 0..32.
bool IsBlankLine(std::string_view line);

// Where a table stands: its keyword line and the line that ends it (the first
// blank line after the first keyword line, or the end of the file). The rows
// are Head + 1 .. End - 1; when the keyword occurs twice with a blank line
// between, RowCount() is negative.
struct TableRange {
    bool Found = false;
    std::size_t First = 0;  // 0-based line of the first keyword line
    std::size_t Head = 0;   // 0-based line of the (last) keyword line
    std::size_t End = 0;    // 0-based line that ends the table, may be lines.size()
    long long RowCount() const
    {
        return Found ? static_cast<long long>(End) - static_cast<long long>(Head) - 1 : 0;
    }
};

// The keyword line must equal the keyword exactly: whole line, case-sensitive.
TableRange FindTable(const TextLines& lines, std::string_view keyword);
// FindTable of each keyword, in one pass over the lines.
std::vector<TableRange> FindTables(const TextLines& lines,
                                   const std::vector<std::string_view>& keywords);

}  // namespace kelvo

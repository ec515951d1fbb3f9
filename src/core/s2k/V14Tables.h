#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/s2k/ImportModel.h"
#include "core/text/LineFile.h"

namespace kelvo {

// One key=value pair of a table-format row; views into the loaded text.
struct V14Pair {
    std::string_view Key;
    std::string_view Value;  // without its quotes
};

// One record of a table: the pairs of its line and of the lines that
// continue it (a line that ends in " _" goes on in the next).
struct V14Row {
    std::size_t Line = 0;  // 0-based line the record starts on
    std::vector<V14Pair> Pairs;

    // The value of the first pair with that key, or nullptr.
    const std::string_view* Find(std::string_view key) const;
    // The same, but a row without the key is an error.
    std::string_view Require(std::string_view key) const;
};

// Where a table stands: the header line `TABLE:  "NAME"` and the line that
// ends it (the first blank line, the next header, "END TABLE DATA" or the
// end of the file). Its rows are Head + 1 .. End - 1.
struct V14Table {
    std::string_view Name;
    std::size_t Head = 0;
    std::size_t End = 0;
    long long RecordCount = 0;  // continued lines count once
};

// Every table of a file, in file order. A table named twice is an error
// naming both lines.
class V14Tables {
public:
    explicit V14Tables(const TextLines& lines);

    // The table of that name, or nullptr when the file lacks it.
    const V14Table* Find(std::string_view name) const;
    const std::vector<V14Table>& All() const { return tables_; }

    // Runs `fn(const V14Row&)` on every record of the table (none when it
    // is absent). An error raised by a record names its first line.
    template <class Fn>
    void ForEachRow(const V14Table* table, Fn&& fn) const
    {
        if (!table) return;
        V14Row row;
        for (std::size_t i = table->Head + 1; i < table->End;) {
            const std::size_t next = ReadRecord(i, table->End, row);
            try {
                fn(static_cast<const V14Row&>(row));
            } catch (const ImportError&) {
                throw;
            } catch (const Error& e) {
                throw ImportError(row.Line + 1, e.what());
            }
            i = next;
        }
    }

    // Reads the record that starts at line `i` (before `end`) into `row`;
    // returns the line after it.
    std::size_t ReadRecord(std::size_t i, std::size_t end, V14Row& row) const;

private:
    const TextLines& lines_;
    std::vector<V14Table> tables_;
};

// Whether the line ends in the " _" that continues a record on the next line.
bool IsContinued(std::string_view line);

}  // namespace kelvo

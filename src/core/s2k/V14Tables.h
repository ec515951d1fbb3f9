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
    // is absent). An error raised by a record names its first line. The rows
    // are read straight from the table's bytes, one pass, with no line
    // looked up by number: tables of millions of rows are most of a file.
    template <class Fn>
    void ForEachRow(const V14Table* table, Fn&& fn) const
    {
        if (!table || table->Head + 1 >= table->End) return;
        V14Row row;
        RowCursor cursor = Rows(*table);
        while (cursor.Next(*this, row)) {
            try {
                fn(static_cast<const V14Row&>(row));
            } catch (const ImportError&) {
                throw;
            } catch (const Error& e) {
                throw ImportError(row.Line + 1, e.what());
            }
        }
    }

    // Reads the record that starts at line `i` (before `end`) into `row`;
    // returns the line after it.
    std::size_t ReadRecord(std::size_t i, std::size_t end, V14Row& row) const;

private:
    // Walks a table's bytes a line at a time.
    struct RowCursor {
        const char* At = nullptr;    // the next line's first byte
        const char* Stop = nullptr;  // one past the table's last line
        std::size_t Line = 0;        // the next line's number
        std::size_t End = 0;         // the line that ends the table
        // Reads the next record into `row`; false after the last.
        bool Next(const V14Tables& tables, V14Row& row);
    };
    RowCursor Rows(const V14Table& table) const;

    const TextLines& lines_;
    std::vector<V14Table> tables_;
};

// Whether the line ends in the " _" that continues a record on the next line.
bool IsContinued(std::string_view line);

}  // namespace kelvo

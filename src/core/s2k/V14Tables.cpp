#include "core/s2k/V14Tables.h"

#include <algorithm>
#include <cstring>

#include "core/s2k/S2kTable.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

constexpr std::string_view kHeader = "TABLE:";
constexpr std::string_view kEndOfData = "END TABLE DATA";

bool IsSpace(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

std::string_view TrimRight(std::string_view s)
{
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view TrimLeft(std::string_view s)
{
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    return s;
}

// The quoted name of a header line, or an empty view for any other line.
std::string_view HeaderName(std::string_view line)
{
    if (!line.starts_with(kHeader)) return {};
    const std::string_view rest = TrimRight(TrimLeft(line.substr(kHeader.size())));
    if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"') return {};
    return rest.substr(1, rest.size() - 2);
}

bool EndsTable(std::string_view line)
{
    return IsBlankLine(line) || line.starts_with(kHeader) || TrimRight(line) == kEndOfData;
}

// How many lines of `text` (whole lines, each ending in a break but the
// last) end in the " _" that continues a record: the same test as
// IsContinued, found through the rare '_' rather than line by line.
std::size_t ContinuedLines(std::string_view text)
{
    std::size_t count = 0;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* p = begin; p < end; ++p) {
        p = static_cast<const char*>(std::memchr(p, '_', static_cast<std::size_t>(end - p)));
        if (!p) break;
        // Only blanks may follow it on its line, and a blank of the line
        // must stand before it.
        const char* q = p + 1;
        while (q < end && *q != '\n' && *q != '\r' && IsSpace(*q)) ++q;
        if (q < end && *q != '\n' && *q != '\r') continue;
        if (p > begin && IsSpace(p[-1]) && p[-1] != '\n' && p[-1] != '\r') ++count;
    }
    return count;
}

// Appends the pairs of one line (its continuation mark already cut off).
void ReadPairs(std::string_view s, std::vector<V14Pair>& pairs)
{
    const char* p = s.data();
    const char* const end = p + s.size();
    for (;;) {
        while (p < end && IsSpace(*p)) ++p;
        if (p == end) return;
        const char* const keyStart = p;
        while (p < end && *p != '=' && !IsSpace(*p)) ++p;
        if (p == end || *p != '=' || p == keyStart) {
            while (p < end && !IsSpace(*p)) ++p;
            throw Error("'" + std::string(keyStart, p) + "' is not a key=value pair");
        }
        const std::string_view key(keyStart, static_cast<std::size_t>(p - keyStart));
        ++p;
        const char* valueStart = p;
        if (p < end && *p == '"') {
            const auto* close = static_cast<const char*>(
                std::memchr(p + 1, '"', static_cast<std::size_t>(end - p - 1)));
            if (!close) throw Error("the value of " + std::string(key) + " has no closing quote");
            valueStart = p + 1;
            pairs.push_back({key, {valueStart, static_cast<std::size_t>(close - valueStart)}});
            p = close + 1;
            continue;
        }
        while (p < end && !IsSpace(*p)) ++p;
        pairs.push_back({key, {valueStart, static_cast<std::size_t>(p - valueStart)}});
    }
}

}  // namespace

bool IsContinued(std::string_view line)
{
    const std::string_view s = TrimRight(line);
    return s.size() >= 2 && s.back() == '_' && IsSpace(s[s.size() - 2]);
}

const std::string_view* V14Row::Find(std::string_view key) const
{
    // Keys are a few letters and most differ in length or first letter: a
    // loop here beats a call to memcmp for every pair.
    const std::size_t n = key.size();
    for (const V14Pair& pair : Pairs) {
        if (pair.Key.size() != n) continue;
        std::size_t k = 0;
        while (k < n && pair.Key[k] == key[k]) ++k;
        if (k == n) return &pair.Value;
    }
    return nullptr;
}

std::string_view V14Row::Require(std::string_view key) const
{
    const std::string_view* value = Find(key);
    if (!value) throw Error("the row has no " + std::string(key) + "=");
    return *value;
}

V14Tables::V14Tables(const TextLines& lines) : lines_(lines)
{
    const std::size_t n = lines.size();
    // Only a line at the margin or a blank one can head or end a table; the
    // indented lines between two of them are rows, and of those only the
    // continued ones need finding (ContinuedLines), so a table of a million
    // rows is measured without reading them one by one.
    const std::vector<std::size_t>& marks = lines.MarginOrBlankLines();
    auto mark = marks.begin();
    const auto nextMark = [&](std::size_t from) {
        mark = std::lower_bound(mark, marks.end(), from);
        return mark == marks.end() ? n : *mark;
    };
    // Before the first table stands the line that says where the file came
    // from; after "END TABLE DATA" nothing is read. Between them a line that
    // is in no table is a row the file lost track of.
    bool ended = false;
    for (std::size_t i = 0; i < n;) {
        const std::string_view name = HeaderName(lines[i]);
        if (name.empty()) {
            if (TrimRight(lines[i]) == kEndOfData) ended = true;
            if (!tables_.empty() && !ended && !IsBlankLine(lines[i]))
                throw ImportError(i + 1, "'" + SafeText(TrimLeft(lines[i])) +
                                             "' is in no table: a blank line ended \"" +
                                             SafeText(tables_.back().Name) + "\" above it");
            ++i;
            continue;
        }
        ended = false;
        if (const V14Table* earlier = Find(name))
            throw ImportError(i + 1, "a second \"" + std::string(name) +
                                         "\" table; the first starts at line " +
                                         std::to_string(earlier->Head + 1));
        V14Table table{name, i, i + 1, 0};
        bool continued = false;
        while (table.End < n) {
            const std::size_t run = nextMark(table.End);
            if (run > table.End) {
                // Indented rows up to the next mark: each starts a record
                // unless the line before it is continued.
                const std::string_view first = lines[table.End];
                const std::string_view last = lines[run - 1];
                const std::size_t inside = ContinuedLines(
                    {first.data(),
                     static_cast<std::size_t>(last.data() + last.size() - first.data())});
                const bool lastContinued = IsContinued(last);
                table.RecordCount += static_cast<long long>(run - table.End) - (continued ? 1 : 0) -
                                     static_cast<long long>(inside - (lastContinued ? 1 : 0));
                continued = lastContinued;
                table.End = run;
                continue;
            }
            // A blank line after a continued one ends that row, not the table.
            const std::string_view line = lines[table.End];
            if (EndsTable(line) && !(continued && IsBlankLine(line))) break;
            if (!continued) ++table.RecordCount;
            continued = IsContinued(line);
            ++table.End;
        }
        tables_.push_back(table);
        i = table.End;
    }
}

const V14Table* V14Tables::Find(std::string_view name) const
{
    for (const V14Table& table : tables_)
        if (table.Name == name) return &table;
    return nullptr;
}

std::size_t V14Tables::ReadRecord(std::size_t i, std::size_t end, V14Row& row) const
{
    row.Line = i;
    row.Pairs.clear();
    for (;;) {
        std::string_view line = lines_[i++];
        const bool continued = IsContinued(line);
        if (continued) line = TrimRight(TrimRight(line).substr(0, TrimRight(line).size() - 1));
        try {
            ReadPairs(line, row.Pairs);
        } catch (const Error& e) {
            throw ImportError(i, e.what());
        }
        if (!continued || i >= end) return i;
    }
}

V14Tables::RowCursor V14Tables::Rows(const V14Table& table) const
{
    const std::string_view last = lines_[table.End - 1];
    return {lines_[table.Head + 1].data(), last.data() + last.size(), table.Head + 1, table.End};
}

bool V14Tables::RowCursor::Next(const V14Tables& tables, V14Row& row)
{
    if (Line >= End) return false;
    if (!At) {  // a lone CR breaks lines: read them by number
        Line = tables.ReadRecord(Line, End, row);
        return true;
    }
    row.Line = Line;
    row.Pairs.clear();
    for (;;) {
        const auto left = static_cast<std::size_t>(Stop - At);
        const char* const feed = static_cast<const char*>(std::memchr(At, '\n', left));
        std::string_view line(At, feed ? static_cast<std::size_t>(feed - At) : left);
        // A CR ends a line of its own unless an LF follows it; such a file
        // is read line by line from here on.
        if (line.size() > 1 && std::memchr(line.data(), '\r', line.size() - 1)) {
            At = nullptr;
            Line = tables.ReadRecord(row.Line, End, row);
            return true;
        }
        const bool continued = IsContinued(line);
        if (continued) line = TrimRight(TrimRight(line).substr(0, TrimRight(line).size() - 1));
        try {
            ReadPairs(line, row.Pairs);
        } catch (const Error& e) {
            throw ImportError(Line + 1, e.what());
        }
        At = feed ? feed + 1 : Stop;
        ++Line;
        if (!continued || Line >= End) return true;
    }
}

}  // namespace kelvo

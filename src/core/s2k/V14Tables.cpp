#include "core/s2k/V14Tables.h"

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

// Appends the pairs of one line (its continuation mark already cut off).
void ReadPairs(std::string_view s, std::vector<V14Pair>& pairs)
{
    std::size_t p = 0;
    const std::size_t n = s.size();
    for (;;) {
        while (p < n && IsSpace(s[p])) ++p;
        if (p == n) return;
        const std::size_t keyStart = p;
        while (p < n && s[p] != '=' && !IsSpace(s[p])) ++p;
        if (p == n || s[p] != '=' || p == keyStart) {
            while (p < n && !IsSpace(s[p])) ++p;
            throw Error("'" + std::string(s.substr(keyStart, p - keyStart)) +
                        "' is not a key=value pair");
        }
        const std::string_view key = s.substr(keyStart, p - keyStart);
        ++p;
        std::string_view value;
        if (p < n && s[p] == '"') {
            const std::size_t close = s.find('"', p + 1);
            if (close == std::string_view::npos)
                throw Error("the value of " + std::string(key) + " has no closing quote");
            value = s.substr(p + 1, close - p - 1);
            p = close + 1;
        } else {
            const std::size_t valueStart = p;
            while (p < n && !IsSpace(s[p])) ++p;
            value = s.substr(valueStart, p - valueStart);
        }
        pairs.push_back({key, value});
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
    for (const V14Pair& pair : Pairs)
        if (pair.Key == key) return &pair.Value;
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
        // A blank line after a continued one ends that row, not the table.
        while (table.End < n &&
               (!EndsTable(lines[table.End]) || (continued && IsBlankLine(lines[table.End])))) {
            const std::string_view line = lines[table.End];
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

}  // namespace kelvo

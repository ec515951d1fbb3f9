#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Error.h"
#include "core/model/Model.h"
#include "core/s2k/S2kTable.h"
#include "core/text/LineFile.h"
#include "core/text/Numbers.h"

namespace kelvo {

// An error that already names its line.
class LineError : public Error {
public:
    using Error::Error;
};

// What every table reader works with: the lines, the model being filled and
// one reused set of fields.
struct S2kReader {
    const TextLines& Lines;
    Model& Target;
    S2kFields Fields;

    // Runs `row` on every row of the table, after splitting it into Fields.
    // An error raised on a row is given the row's 1-based line number.
    template <class RowFn>
    void ForEachRow(const TableRange& table, RowFn&& row)
    {
        if (table.RowCount() <= 0) return;
        for (std::size_t i = table.Head + 1; i < table.End; ++i) {
            try {
                SplitS2kLine(Lines[i], Fields);
                row(i);
            } catch (const LineError&) {
                throw;
            } catch (const Error& e) {
                throw LineError(AtLine(i, e.what()));
            }
        }
    }

    // The row count of a table whose reader sizes an array from it.
    static long long SizedRowCount(const TableRange& table)
    {
        const long long n = table.RowCount();
        if (n < 0) throw Error(AtLine(table.Head, "Range check error"));
        return n;
    }

    static std::string AtLine(std::size_t lineIndex, std::string_view message)
    {
        return "line " + std::to_string(lineIndex + 1) + ": " + std::string(message);
    }

    // A joint, frame or constraint number read from the file must name a
    // record that exists.
    static std::int32_t CheckIndex(std::int32_t number, std::int32_t count, const char* what)
    {
        if (number < 1 || number > count)
            throw Error(std::string(what) + " " + std::to_string(number) + " is outside 1 .. " +
                        std::to_string(count));
        return number;
    }
    std::int32_t JointAt(std::string_view field) const
    {
        return CheckIndex(ParseInt(field), Target.JointCount, "joint");
    }
};

// Name to index, the last of equal names winning; 0 for a name not there.
class NameIndex {
public:
    template <class Record>
    explicit NameIndex(const std::vector<Record>& records, std::int32_t count)
    {
        map_.reserve(static_cast<std::size_t>(count));
        for (std::int32_t k = 1; k <= count; ++k)
            map_.insert_or_assign(std::string_view(records[static_cast<std::size_t>(k)].Name), k);
    }
    std::int32_t Find(std::string_view name) const
    {
        const auto it = map_.find(name);
        return it == map_.end() ? 0 : it->second;
    }

private:
    std::unordered_map<std::string_view, std::int32_t> map_;
};

void ReadJoints(S2kReader& r);
void ReadConstraints(S2kReader& r);
void ReadRestraints(S2kReader& r);
void ReadMasses(S2kReader& r);
void ReadMaterials(S2kReader& r);
void ReadFrameSections(S2kReader& r);
void ReadShellSections(S2kReader& r);
void ReadFrames(S2kReader& r);
void ReadShells(S2kReader& r);
void ReadSolids(S2kReader& r);
void ReadLoads(S2kReader& r);
void FixZeroLengthFrames(Model& model);

}  // namespace kelvo

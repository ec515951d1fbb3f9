#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Error.h"
#include "core/SideBySide.h"
#include "core/model/Model.h"
#include "core/s2k/ImportModel.h"
#include "core/s2k/LabelIndex.h"
#include "core/s2k/S2kTable.h"
#include "core/text/LineFile.h"
#include "core/text/Numbers.h"
#include "core/text/SafeText.h"

namespace kelvo {

// What the table readers share: the lines, where each table stands (found
// once), and the labels of the joints and frames read so far.
struct S2kTables {
    explicit S2kTables(const TextLines& lines);
    const TextLines& Lines;
    std::vector<TableRange> Ranges;  // of kTableKeywords, in that order
    LabelIndex Joints;
    LabelIndex Frames;
};

// What every table reader works with: the lines, the model being filled, one
// reused set of fields, and the labels of the joints and frames read so far.
// Readers on different threads each have their own, over one S2kTables.
struct S2kReader {
    S2kReader(S2kTables& tables, Model& target)
        : Lines(tables.Lines),
          Target(target),
          Joints(tables.Joints),
          Frames(tables.Frames),
          tables_(tables)
    {
    }

    const TextLines& Lines;
    Model& Target;
    S2kFields Fields;
    std::vector<char> RowBytes;  // the block of rows being read (TextLines::Block)
    LabelIndex& Joints;
    LabelIndex& Frames;

    // A table that appears twice would lose the rows of one of them.
    TableRange Table(std::string_view keyword) const;

    // Runs `row` on every row of the table, after splitting it into Fields
    // (the first `maxFields` of them). An error raised on a row is given the
    // row's line number. The fields are views into the row (held in RowBytes
    // when the file is read in blocks): they last until the next row.
    template <class RowFn>
    void ForEachRow(const TableRange& table, RowFn&& row, std::size_t maxFields = kAllFields)
    {
        if (table.RowCount() <= 0) return;
        for (std::size_t first = table.Head + 1; first < table.End;) {
            const LineBlock rows = Lines.Block(first, table.End, RowBytes);
            for (std::size_t i = first; i < rows.End(); ++i) {
                try {
                    SplitS2kLine(rows[i], Fields, maxFields);
                    row(i);
                } catch (const ImportError&) {
                    throw;
                } catch (const Error& e) {
                    throw ImportError(i + 1, e.what());
                }
            }
            first = rows.End();
        }
    }

    // Runs part(reader, rows, 0) on the table's rows up to row `cut`
    // (1-based) here, and part(reader, rows, 1) on the rest on a second
    // thread with a reader of its own. The error reported is the first in
    // row order.
    template <class PartFn>
    void InTwoParts(const TableRange& table, std::size_t cut, PartFn&& part)
    {
        TableRange first = table, rest = table;
        first.End = table.Head + 1 + cut;
        rest.Head = table.Head + cut;  // its rows start after the first part
        S2kReader other(tables_, Target);
        RunSideBySide([&] { part(*this, first, 0); }, [&] { part(other, rest, 1); });
    }
    // From this many rows on a table is read in two parts.
    static constexpr long long kRowsOnTwoThreads = 16384;

    // Runs `row(reader, k)` on every row k (1-based) of a table of records
    // built one per row, a large table in two halves (InTwoParts). The rows'
    // labels go into `labels` row by row when they do not run 1, 2, 3 ...
    template <class RowFn>
    void ForEachRecordRow(const TableRange& table, LabelIndex& labels, RowFn&& row)
    {
        const long long count = table.RowCount();
        if (count <= 0) return;
        const std::size_t half = static_cast<std::size_t>(count / 2);
        bool numbered[2] = {true, true};
        auto rows = [&](S2kReader& reader, const TableRange& part, int which) {
            auto k = static_cast<std::int32_t>(which == 0 ? 1 : half + 1);
            bool& plain = numbered[which];
            reader.ForEachRow(part, [&](std::size_t) {
                plain = plain && LabelIndex::IsRowNumber(reader.Fields[0], k);
                row(reader, k++);
            });
        };
        if (count < kRowsOnTwoThreads)
            rows(*this, table, 0);
        else
            InTwoParts(table, half, rows);
        // Labels that do not run 1, 2, 3 ... are noted row by row.
        if (!numbered[0] || !numbered[1])
            for (std::int32_t k = 1; k <= count; ++k)
                labels.Add(k, LabelOfRow(table, k),
                           [&](std::int32_t j) { return LabelOfRow(table, j); });
    }

    // After the table's last row; a label given twice is an error naming
    // both lines.
    void FinishLabels(LabelIndex& index, const TableRange& table, const char* what);
    std::string_view LabelOfRow(const TableRange& table, std::int32_t row)
    {
        SplitS2kLine(Lines[table.Head + static_cast<std::size_t>(row)], Scratch, 1);
        return Scratch[0];
    }
    S2kFields Scratch;  // for rows split while Fields holds another

    std::int32_t JointAt(std::string_view label) const
    {
        return Require(Joints.Find(label), label, "joint", "JOINT");
    }
    std::int32_t FrameAt(std::string_view label) const
    {
        return Require(Frames.Find(label), label, "frame", "FRAME");
    }

    // A name looked up in another table must be there.
    static std::int32_t Require(std::int32_t found, std::string_view name, const char* what,
                                const char* table)
    {
        if (found == 0)
            throw Error(std::string(what) + " '" + SafeText(name) + "' is not in " + table);
        return found;
    }

    // A constraint number read from the file must name a record that exists.
    static std::int32_t CheckIndex(std::int32_t number, std::int32_t count, const char* what)
    {
        if (number < 1 || number > count)
            throw Error(std::string(what) + " " + std::to_string(number) + " is outside 1 .. " +
                        std::to_string(count));
        return number;
    }

private:
    S2kTables& tables_;
};

// Name to index, the last of equal names winning; 0 for a name not there.
// A few names are compared one by one, which beats hashing the name of
// every row; more go into a hash table.
class NameIndex {
public:
    template <class Record>
    explicit NameIndex(const RecordArray<Record>& records, std::int32_t count)
    {
        if (count <= kFewNames) {
            for (std::int32_t k = count; k >= 1; --k)
                few_.emplace_back(std::string_view(At(records, k).Name), k);
            return;
        }
        map_.reserve(static_cast<std::size_t>(count));
        for (std::int32_t k = 1; k <= count; ++k)
            map_.insert_or_assign(std::string_view(At(records, k).Name), k);
    }
    std::int32_t Find(std::string_view name) const
    {
        if (map_.empty()) {
            for (const auto& [known, k] : few_)  // the last of equal names first
                if (known == name) return k;
            return 0;
        }
        const auto it = map_.find(name);
        return it == map_.end() ? 0 : it->second;
    }

private:
    static constexpr std::int32_t kFewNames = 8;
    std::vector<std::pair<std::string_view, std::int32_t>> few_;
    std::unordered_map<std::string_view, std::int32_t> map_;
};

void ReadSystem(S2kReader& r);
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

// What holds at a row of the LOAD table: the case and the load type in
// force, and the loads filled before it.
struct LoadRowState {
    std::int32_t Case = 0;
    std::int32_t Type = LoadNone;
    std::size_t Loads = 0;
    // Steps over a row; gives whether the row is a load to fill. A case row
    // does not reset the type: it carries over to the next case.
    bool Step(const S2kFields& f);
};
// What a first pass over the LOAD table finds besides the case names and the
// number of loads: where a large table is cut to be filled in two parts, and
// the state at the cut.
struct LoadRows {
    TableRange Table;
    std::size_t Cut = 0;
    LoadRowState AtCut;
};
// The loads are read in two passes. The first reads no other table, so it can
// go before the frames or beside them; it notes the case names and sizes
// Model::Loads. The second fills the loads.
LoadRows CountLoads(S2kReader& r);
void FillLoads(S2kReader& r, const LoadRows& rows);

}  // namespace kelvo

#pragma once

// What the readers of the table-format import share. Each reader fills its
// part of the model from tables named by their keys; the schedule in
// TableModel.cpp runs them in the order their references need.

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/model/Model.h"
#include "core/s2k/RowLabels.h"
#include "core/s2k/V14Tables.h"
#include "core/text/LineFile.h"

namespace kelvo {

// Names of things the file defines once and rows elsewhere refer to
// (materials, sections, load patterns), compared as text.
class NameTable {
public:
    // Adds `name` as number Count() + 1; a name given twice keeps its first
    // number and returns false.
    bool Add(std::string_view name);
    // The number of `name`, or 0.
    std::int32_t Find(std::string_view name) const;
    // The same, but a name not there is an error naming the table that
    // should define it.
    std::int32_t Require(std::string_view name, const char* what, std::string_view table) const;
    std::int32_t Count() const { return static_cast<std::int32_t>(names_.size()); }
    std::string_view NameOf(std::int32_t k) const
    {
        return names_[static_cast<std::size_t>(k - 1)];
    }

private:
    static constexpr std::size_t kFewNames = 8;
    std::vector<std::string_view> names_;
    std::unordered_map<std::string_view, std::int32_t> numbers_;
};

// Lines shown to the user, kept apart for each step of the schedule so that
// readers on two threads report in the schedule's order, as one thread would.
class ReportLines {
public:
    void push_back(std::string line) { lines_[Current()].push_back(std::move(line)); }
    // Sets the step whose lines this thread adds, for as long as it lives.
    class StepScope {
    public:
        explicit StepScope(std::size_t step);
        ~StepScope();
        StepScope(const StepScope&) = delete;
        StepScope& operator=(const StepScope&) = delete;

    private:
        std::size_t before_;
    };
    // Every line, the steps' in their order (lines added outside any step first).
    std::vector<std::string> Take();

private:
    static std::size_t Current();
    std::array<std::vector<std::string>, 32> lines_;  // [0]: outside any step
};

struct TableModelReader {
    explicit TableModelReader(const TextLines& lines) : Tables(lines) {}

    V14Tables Tables;
    Model Target;
    ReportLines Report;

    RowLabels Joints{"JOINT COORDINATES"};
    RowLabels Frames{"CONNECTIVITY - FRAME"};
    RowLabels Areas{"CONNECTIVITY - AREA"};
    RowLabels Solids{"CONNECTIVITY - SOLID"};
    NameTable Materials;                     // numbers = Model::Materials
    NameTable FrameSections;                 // numbers = Model::FrameSections
    NameTable AreaSections;                  // numbers = Model::ShellSections
    NameTable Patterns;                      // load patterns, in the order of their definitions
    std::vector<double> PatternSelfWeights;  // SelfWtMult of each pattern, in that order
    // The patterns' loads (Case = the pattern's number) at joints and along
    // frames, read by steps of their own for ReadTableLoads to gather.
    std::vector<Load> JointLoads, FrameLoads;

    // The table of that name, noted as carried (nullptr when the file lacks
    // it). Every table a reader reads goes through here, so the report lists
    // exactly the others.
    const V14Table* Table(std::string_view name);
    // Runs fn(const V14Row&) on every row of the named table; an error on a
    // row names the table and the row's line.
    template <class Fn>
    void ForEachRow(std::string_view name, Fn&& fn)
    {
        const V14Table* table = Table(name);
        try {
            Tables.ForEachRow(table, fn);
        } catch (const ImportError& e) {
            throw ImportError(e.Line(), "\"" + std::string(name) + "\": " + e.Message());
        }
    }
    long long RowCount(std::string_view name) const
    {
        const V14Table* table = Tables.Find(name);
        return table ? table->RecordCount : 0;
    }

    // The joint a row names under `key`.
    std::int32_t JointOf(const V14Row& row, std::string_view key) const
    {
        return Joints.Require(row.Require(key), "joint");
    }
    // A number under `key`: required, or `fallback` when the row lacks it.
    static double Number(const V14Row& row, std::string_view key);
    static double NumberOr(const V14Row& row, std::string_view key, double fallback);
    // "Yes" / "No" (any case); a row without the key gives `fallback`.
    static bool YesOr(const V14Row& row, std::string_view key, bool fallback);

    // Tables read so far (readers on two threads note them).
    std::unordered_set<std::string_view> Carried;
    std::mutex CarriedMutex;
};

// The readers, in the order of the schedule.
void ReadTableUnits(TableModelReader& r);
void ReadTableActiveDofs(TableModelReader& r);
void ReadTableJoints(TableModelReader& r);
void ReadTableRestraints(TableModelReader& r);
void ReadTableMasses(TableModelReader& r);
void ReadTableMaterials(TableModelReader& r);
void ReadTableFrameSections(TableModelReader& r);
// The frames' joints and labels; then what the other frame tables assign
// them (sections, axes, releases), which only the frames' own fields take.
void ReadTableFrames(TableModelReader& r);
void ReadTableFrameAssignments(TableModelReader& r);
void ReadTableConstraints(TableModelReader& r);
void ReadTableAreasAndSolids(TableModelReader& r);
void ReadTableLoadPatterns(TableModelReader& r);
void ReadTableJointLoads(TableModelReader& r);
void ReadTableFrameLoads(TableModelReader& r);
void ReadTableLoads(TableModelReader& r);
void ReadTableFrameMeshes(TableModelReader& r);

// The quarter turns (0 .. 3) about Z of each joint's own axes, in slot j for
// joint j: what its supports, masses and loads given in those axes turn by. A
// joint whose axes are no quarter turn about Z has 0 here (ReadTableJoints
// reports it).
std::vector<std::int8_t> JointQuarterTurns(TableModelReader& r);

// Springs to the ground at joints, U1 .. R3 added into springs[joint]
// (TableJoints.cpp; called by ReadTableAreasAndSolids, which adds the face
// springs of solids and areas and fills Model::GroundSprings).
void ReadTableJointSprings(TableModelReader& r, std::vector<std::array<double, 6>>& springs);
// Uniform loads and surface pressures of areas and solids as joint forces,
// each with Case = pattern(row) (TableAreas.cpp).
void ReadAreaAndSolidLoads(TableModelReader& r,
                           const std::function<std::int32_t(const V14Row&)>& pattern,
                           std::vector<Load>& loads);

}  // namespace kelvo

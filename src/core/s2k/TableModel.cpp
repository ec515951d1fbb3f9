#include "core/s2k/TableModel.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <iterator>
#include <mutex>
#include <thread>

#include "core/s2k/S2kTable.h"
#include "core/s2k/TableReader.h"
#include "core/text/Numbers.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

// The frames' records are the largest array of the model: the second thread
// makes it (and takes the cost of its fresh pages) while the first reads the
// joints.
void SizeTableFrames(TableModelReader& r)
{
    SizeArray(r.Target.Frames, r.RowCount("CONNECTIVITY - FRAME"));
}

// The readers in the order their references need: a row names joints,
// materials, sections and patterns that earlier steps have read. Two threads
// share them: each row says which thread runs it and which steps it waits
// for (everything it reads that another step writes). A thread runs its rows
// in this order, so a new reader stays one row here.
enum StepId : std::uint8_t {
    kUnits,
    kFrameRecords,
    kActiveDofs,
    kJoints,
    kSupports,
    kMasses,
    kMaterials,
    kFrameSections,
    kFrames,
    kFrameAssignments,
    kConstraints,
    kAreas,
    kLoadPatterns,
    kJointLoads,
    kFrameLoads,
    kLoads,
    kFrameMeshes,
    kStepCount
};

constexpr std::uint32_t After(std::initializer_list<StepId> steps)
{
    std::uint32_t bits = 0;
    for (const StepId s : steps) bits |= std::uint32_t{1} << s;
    return bits;
}

struct TableStep {
    StepId Id;
    const char* What;  // for the reader of this file, not shown to the user
    void (*Read)(TableModelReader&);
    int Thread;           // 0: the importing thread; 1: the second one
    std::uint32_t Needs;  // steps that must have finished first (After)
};
constexpr TableStep kSchedule[] = {
    {kUnits, "units", ReadTableUnits, 0, 0},
    {kFrameRecords, "room for the frames", SizeTableFrames, 1, 0},
    {kActiveDofs, "active directions", ReadTableActiveDofs, 0, 0},
    {kJoints, "joints", ReadTableJoints, 0, 0},
    {kSupports, "supports", ReadTableRestraints, 1, After({kJoints})},
    {kMasses, "joint masses", ReadTableMasses, 1, After({kJoints})},
    {kMaterials, "materials", ReadTableMaterials, 0, After({kUnits})},
    {kFrameSections, "frame sections", ReadTableFrameSections, 0, After({kUnits, kMaterials})},
    {kFrames, "frames", ReadTableFrames, 0, After({kFrameRecords, kJoints})},
    {kFrameAssignments, "frames' sections, axes and releases", ReadTableFrameAssignments, 1,
     After({kJoints, kFrameSections, kFrames})},
    {kConstraints, "constraints", ReadTableConstraints, 0, After({kJoints, kSupports})},
    {kAreas, "areas, solids and springs", ReadTableAreasAndSolids, 1,
     After({kUnits, kJoints, kMaterials})},
    {kLoadPatterns, "load patterns", ReadTableLoadPatterns, 0, 0},
    {kJointLoads, "loads at joints", ReadTableJointLoads, 1,
     After({kJoints, kSupports, kLoadPatterns})},
    {kFrameLoads, "loads along frames", ReadTableFrameLoads, 0,
     After({kJoints, kFrames, kLoadPatterns})},
    {kLoads, "loads on areas and solids, load cases", ReadTableLoads, 0,
     After({kJoints, kAreas, kLoadPatterns, kJointLoads, kFrameLoads})},
    // Last: it divides frames and adds joints, and the loads read on the
    // frames go with the pieces, so it waits for every other step.
    {kFrameMeshes, "frame meshes", ReadTableFrameMeshes, 0, (std::uint32_t{1} << kFrameMeshes) - 1},
};

// Rows in the order of their ids, each waiting only for rows above it: then
// the first failure in that order is the one a single thread would meet.
constexpr bool ScheduleInOrder()
{
    for (std::size_t k = 0; k < std::size(kSchedule); ++k)
        if (kSchedule[k].Id != k || (kSchedule[k].Needs >> k) != 0) return false;
    return std::size(kSchedule) == kStepCount;
}
static_assert(ScheduleInOrder());
// Steps are bits of a word, and ReportLines keeps a slot for each (and one
// for lines added outside any step).
static_assert(kStepCount < 32);

// Runs the schedule on two threads. A step runs once the steps it needs
// have; one whose needs failed, or that comes after a failure, is passed
// over. The error reported is the failure earliest in the schedule, so it
// does not depend on the timing.
class ScheduleRun {
public:
    void Run(TableModelReader& r)
    {
        std::thread second([&] { RunThread(1, r); });
        RunThread(0, r);
        second.join();
        for (const std::exception_ptr& error : errors_)
            if (error) std::rethrow_exception(error);
    }

private:
    enum State : std::uint8_t { kPending, kDone, kPassedOver };

    void RunThread(int thread, TableModelReader& r)
    {
        for (const TableStep& step : kSchedule) {
            if (step.Thread != thread) continue;
            bool run = true;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return (Finished() & step.Needs) == step.Needs; });
                run = (done_ & step.Needs) == step.Needs && firstFailure_ > step.Id;
            }
            std::exception_ptr error;
            if (run) {
                try {
                    const ReportLines::StepScope scope(std::size_t{step.Id} + 1);
                    step.Read(r);
                } catch (...) {
                    error = std::current_exception();
                }
            }
            {
                const std::lock_guard lock(mutex_);
                if (error) {
                    errors_[step.Id] = error;
                    firstFailure_ = std::min<int>(firstFailure_, step.Id);
                }
                (run && !error ? done_ : passedOver_) |= std::uint32_t{1} << step.Id;
            }
            changed_.notify_all();
        }
    }
    std::uint32_t Finished() const { return done_ | passedOver_; }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::uint32_t done_ = 0, passedOver_ = 0;
    int firstFailure_ = kStepCount;
    std::array<std::exception_ptr, kStepCount> errors_;
};

thread_local std::size_t tReportStep = 0;

// Tables that hold no part of the model: settings of the program that wrote
// the file, its design codes, colours and the like. Nothing of them is
// reported.
bool IsProgramSetting(std::string_view name)
{
    static constexpr std::string_view kPrefixes[] = {
        "PROGRAM CONTROL", "PROJECT INFORMATION",  "PREFERENCES", "OPTIONS",
        "DATABASE",        "TABLES AUTOMATICALLY", "NAMED SETS",  "REBAR SIZES",
        "GRID LINES",      "COORDINATE SYSTEMS",   "AUTO WAVE",   "ANALYSIS OPTIONS",
    };
    for (const std::string_view p : kPrefixes)
        if (name.starts_with(p)) return true;
    return false;
}

// Tables whose rows change what the solver computes: leaving one out is a
// warning, never a silent skip.
bool ChangesMechanics(std::string_view name)
{
    // Definitions change nothing until something is assigned them.
    if (name.find("DEFINITIONS") != std::string_view::npos) return false;
    static constexpr std::string_view kWords[] = {
        "LOADS",
        "RESTRAINT",
        "SPRING",
        "CONSTRAINT",
        "CONNECTIVITY",
        "MASS",
        "RELEASE",
        "LOCAL AXES",
        "INSERTION",
        "MODIFIERS",
        "HINGE",
        "DEGREES OF FREEDOM",
        "OFFSET",
        "CASE -",
        "SECTION ASSIGNMENTS",
        "PROPERTY ASSIGNMENTS",
    };
    for (const std::string_view w : kWords)
        if (name.find(w) != std::string_view::npos) return true;
    return false;
}

bool SameLetters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

bool NameTable::Add(std::string_view name)
{
    const auto [it, added] = numbers_.emplace(name, Count() + 1);
    if (added) names_.push_back(name);
    return added;
}

std::int32_t NameTable::Find(std::string_view name) const
{
    // Rows of millions name one of a few sections or patterns: comparing
    // with each beats hashing the name.
    if (names_.size() <= kFewNames) {
        for (std::size_t k = 0; k < names_.size(); ++k)
            if (names_[k] == name) return static_cast<std::int32_t>(k + 1);
        return 0;
    }
    const auto it = numbers_.find(name);
    return it == numbers_.end() ? 0 : it->second;
}

std::int32_t NameTable::Require(std::string_view name, const char* what,
                                std::string_view table) const
{
    const std::int32_t k = Find(name);
    if (k == 0)
        throw Error(std::string(what) + " '" + SafeText(name) + "' is not in \"" +
                    std::string(table) + "\"");
    return k;
}

ReportLines::StepScope::StepScope(std::size_t step) : before_(tReportStep)
{
    tReportStep = step;
}

ReportLines::StepScope::~StepScope()
{
    tReportStep = before_;
}

std::size_t ReportLines::Current()
{
    return tReportStep;
}

std::vector<std::string> ReportLines::Take()
{
    std::vector<std::string> all;
    for (std::vector<std::string>& step : lines_) {
        all.insert(all.end(), std::make_move_iterator(step.begin()),
                   std::make_move_iterator(step.end()));
        step.clear();
    }
    return all;
}

const V14Table* TableModelReader::Table(std::string_view name)
{
    const V14Table* table = Tables.Find(name);
    if (table) {
        const std::lock_guard lock(CarriedMutex);
        Carried.insert(table->Name);
    }
    return table;
}

double TableModelReader::Number(const V14Row& row, std::string_view key)
{
    const std::string_view text = row.Require(key);
    try {
        return ParseDouble(text);
    } catch (const Error&) {
        throw Error(std::string(key) + "=" + SafeText(text) + " is not a number");
    }
}

double TableModelReader::NumberOr(const V14Row& row, std::string_view key, double fallback)
{
    return row.Find(key) ? Number(row, key) : fallback;
}

bool TableModelReader::YesOr(const V14Row& row, std::string_view key, bool fallback)
{
    const std::string_view* text = row.Find(key);
    if (!text) return fallback;
    if (SameLetters(*text, "Yes")) return true;
    if (SameLetters(*text, "No")) return false;
    throw Error(std::string(key) + "=" + SafeText(*text) + " is neither Yes nor No");
}

bool IsTableFormat(const TextLines& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (IsBlankLine(line)) continue;
        if (i == 0 && line.starts_with("File ")) continue;
        return line.starts_with("TABLE:");
    }
    return false;
}

TableImport ImportTableModel(const TextLines& lines)
{
    TableModelReader r(lines);
    ScheduleRun().Run(r);

    TableImport result;
    result.Report = r.Report.Take();
    for (const V14Table& table : r.Tables.All()) {
        if (table.RecordCount == 0 || r.Carried.contains(table.Name) ||
            IsProgramSetting(table.Name))
            continue;
        result.Report.push_back(std::string(ChangesMechanics(table.Name) ? "warning: " : "") +
                                "not carried: \"" + std::string(table.Name) + "\" (" +
                                std::to_string(table.RecordCount) +
                                (table.RecordCount == 1 ? " row)" : " rows)"));
    }
    result.Model = std::move(r.Target);
    return result;
}

}  // namespace kelvo

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/session/Workspace.h"
#include "core/solver/SolverVerdict.h"

namespace kelvo {

// A run folder is used by one run at a time. The lock is an advisory lock
// on a file in the folder (kelvo-run.lock), which the system lets go when
// its process ends however it ends, so a killed run never leaves the folder
// locked. The file also says who holds it, for the message of a run
// refused. Two locks in one process exclude each other too.
inline constexpr std::string_view kRunLockFile = "kelvo-run.lock";

class RunFolderLock {
public:
    RunFolderLock() = default;  // holds nothing
    // Takes the folder's lock at once or throws kelvo::Error "DIR is in use
    // by another run (pid N) since HH:MM".
    static RunFolderLock Take(const std::string& folder);
    ~RunFolderLock();
    RunFolderLock(RunFolderLock&& other) noexcept;
    RunFolderLock& operator=(RunFolderLock&& other) noexcept;
    RunFolderLock(const RunFolderLock&) = delete;
    RunFolderLock& operator=(const RunFolderLock&) = delete;
    bool Held() const { return fd_ >= 0; }
    void Release();

private:
    int fd_ = -1;
};

// Who holds the folder's lock now ("pid N since HH:MM"); empty when nobody.
std::string RunFolderHolder(const std::string& folder);

// The record of the last run in a folder (kelvo-run.txt): what it was made
// of and how it ended, so that results are never drawn for a model they
// do not belong to. A version line, then "key = value" lines.
inline constexpr std::string_view kRunRecordFile = "kelvo-run.txt";
inline constexpr std::string_view kRunRecordVersionLine = "kelvo-run 1";

struct RunRecord {
    std::string Model;      // the model file as the run named it
    std::string ModelSize;  // its bytes
    std::string ModelHash;  // FingerprintBytes of them
    // What the model was made of, so that a refusal can say what differs:
    // "joints frames shells solids" (empty in a record of an older version).
    std::string ModelCounts;
    std::string SettingsHash;    // FingerprintBytes of the settings file text
    std::string Solver;          // the solver's path
    std::string SolverVersion;   // the version line of its banner
    std::string Processes;       // "0": the solver alone; N: OpenSeesSP under mpirun
    std::string Started, Ended;  // UTC, 2026-12-16T01:02:03Z
    std::string Verdict;         // "running" until the end, then RunOutcomeWord
    std::string Message;         // the verdict's first detail
};

// One table for writing and reading the record.
struct RunRecordKey {
    std::string_view Name;
    std::string RunRecord::*Field;
};
inline constexpr RunRecordKey kRunRecordKeys[] = {
    {"model", &RunRecord::Model},
    {"model-size", &RunRecord::ModelSize},
    {"model-hash", &RunRecord::ModelHash},
    {"model-counts", &RunRecord::ModelCounts},
    {"settings-hash", &RunRecord::SettingsHash},
    {"solver", &RunRecord::Solver},
    {"solver-version", &RunRecord::SolverVersion},
    {"processes", &RunRecord::Processes},
    {"started", &RunRecord::Started},
    {"ended", &RunRecord::Ended},
    {"verdict", &RunRecord::Verdict},
    {"message", &RunRecord::Message},
};
inline constexpr std::string_view kRunningVerdict = "running";

// 16 hex digits of the 64-bit FNV-1a hash: fast, and plenty to tell one
// model file from another (not meant to withstand a forger).
std::string FingerprintBytes(std::string_view bytes);
// "finished", "finished-with-warnings", "stopped-on-error", ...
std::string_view RunOutcomeWord(RunOutcome outcome);
// The time now, as the record writes it.
std::string RecordTimeNow();

// "joints frames shells solids" of the model, as the record keeps them.
std::string ModelCountsOf(const Model& model);

// A record of a run of the workspace's model (its bytes as imported) and
// settings by `solver`, started now and running.
RunRecord StartRunRecord(const Workspace& ws, const std::string& solver);
// The record completed with the verdict, ended now.
void EndRunRecord(RunRecord& record, const SolverVerdict& verdict, const std::string& version);

// Written whole or not at all (WriteFileAtomically); a value's line breaks
// become blanks.
void WriteRunRecord(const std::string& folder, const RunRecord& record);
// Nothing when the folder has no record; throws kelvo::Error naming the
// file and line when it is not one.
std::optional<RunRecord> ReadRunRecord(const std::string& folder);

// Before results are drawn from `folder` for the workspace's model: throws
// kelvo::Error when its run failed, is still going, ended without a
// verdict, or was made from another model (saying what differs: the counts
// of joints, frames, shells and solids, else the file's size and content);
// returns the warnings (no record to match the model with, other settings).
std::vector<std::string> CheckResultsFolder(const std::string& folder, const Workspace& ws);

// The ground motions the script reads beside it (ScriptInputFiles) put into
// the run's folder `dir`: the ones beside the model (in `modelDir`), copied
// whole on every run so that an edit there is never missed and a copy cut
// short is never reused; the run folder's own only when the model's folder
// has none. Throws kelvo::Error naming the file when neither has it.
void ProvideInputFiles(const std::vector<std::string>& script, const std::string& dir,
                       const std::string& modelDir);

}  // namespace kelvo

/*
 * Guards a run folder with an advisory flock on a lock file that also notes the holder's pid and
 * start time, and keeps a plain-text record of each run: the model's byte size and FNV-1a
 * fingerprint, its element counts, a settings fingerprint, the solver and the verdict.
 * StartRunRecord yields a record whose verdict is "running", and EndRunRecord replaces that with
 * the outcome word. CheckResultsFolder later reads the record back and compares it with the
 * workspace. For a record still saying "running", it asks RunFolderHolder whether the lock is
 * held, which tells a live run from one that died. Writing and reading both walk the one table
 * kRunRecordKeys, so the two stay in step.
 */
#include "core/solver/RunFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Error.h"
#include "core/model/SettingsFile.h"
#include "core/post/ResultFiles.h"
#include "core/solver/SolverVerdict.h"
#include "core/text/AtomicWrite.h"
#include "core/text/SafeText.h"

namespace kelvo {
namespace {

std::string LockPath(const std::string& folder)
{
    return InFolder(folder, std::string(kRunLockFile));
}

// Who holds a lock, from what the holder wrote into the lock file: its
// pid and since when (HH:MM, local time); "?" for what it has not written yet.
struct Holder {
    // Both default to "?" so a refusal message stays readable when the note is missing or cannot
    // be parsed.
    std::string Pid = "?", Since = "?";
};
// Reads with pread at offset 0, so the descriptor's file position does not matter. Both fields
// stay "?" unless the text parses as "pid N since T" with T in seconds since the epoch; for
// example "pid 4321 since T" gives Pid "4321" and Since the local HH:MM of T.
Holder DescribeHolder(int fd)
{
    Holder holder;
    // Zeroed and read one byte short, so the text is always NUL-terminated for sscanf.
    char text[128] = {};
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    long long pid = 0, since = 0;
    if (n <= 0 || std::sscanf(text, "pid %lld since %lld", &pid, &since) != 2) return holder;
    holder.Pid = std::to_string(pid);
    const std::time_t t = static_cast<std::time_t>(since);
    std::tm local{};
    char hhmm[16] = "";
    // strftime returns 0 when nothing was written; Since then keeps its "?".
    if (localtime_r(&t, &local) && std::strftime(hhmm, sizeof hhmm, "%H:%M", &local) > 0)
        holder.Since = hhmm;
    return holder;
}

// Each record value must fit on one "key = value" line; a raw line break would split it into a
// line that ReadRunRecord rejects for lacking " = ".
std::string OneLine(std::string value)
{
    for (char& c : value)
        if (c == '\n' || c == '\r') c = ' ';
    return value;
}

}  // namespace

RunFolderLock RunFolderLock::Take(const std::string& folder)
{
    const std::string path = LockPath(folder);
    // O_CREAT lets the first run create the file, and Release only closes it; whether the file
    // exists says nothing, only the flock on it does.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw Error("cannot lock " + folder + ": " + path + ": " + std::strerror(errno));
    // flock, not fcntl: two opens in one process (two runs of the window)
    // exclude each other. RunFolderHolder looks by holding the lock shared
    // for an instant, so a lock refused is tried again for a moment.
    int locked = -1, why = 0;
    // Up to ten tries with nine 10 ms sleeps between them, about 90 ms in all. Only EWOULDBLOCK is
    // retried; any other error ends the loop at once.
    for (int tries = 0; tries < 10; ++tries) {
        if (tries > 0) ::usleep(10000);
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
        // errno is saved at once because the sleep and later calls may overwrite it.
        why = errno;
        if (locked == 0 || why != EWOULDBLOCK) break;
    }
    if (locked != 0) {
        // The holder is read before close, since DescribeHolder needs the open descriptor.
        const Holder holder = why == EWOULDBLOCK ? DescribeHolder(fd) : Holder();
        ::close(fd);
        if (why != EWOULDBLOCK) throw Error("cannot lock " + folder + ": " + std::strerror(why));
        throw Error(folder + " is in use by another run (pid " + holder.Pid + ") since " +
                    holder.Since);
    }
    // The note must match the pattern DescribeHolder parses: "pid N since SECONDS".
    const std::string text = "pid " + std::to_string(static_cast<long long>(::getpid())) +
                             " since " +
                             std::to_string(static_cast<long long>(std::time(nullptr))) + "\n";
    // Truncating first means a shorter note leaves no tail of a longer one written earlier.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, text.data(), text.size(), 0) < 0) {
        // The lock holds without its note; a refused run then says "pid unknown".
    }
    RunFolderLock lock;
    lock.fd_ = fd;
    return lock;
}

RunFolderLock::~RunFolderLock()
{
    Release();
}

// The moved-from object is left at -1, so only one object ever closes the descriptor.
RunFolderLock::RunFolderLock(RunFolderLock&& other) noexcept : fd_(other.fd_)
{
    other.fd_ = -1;
}

RunFolderLock& RunFolderLock::operator=(RunFolderLock&& other) noexcept
{
    // Without this check, a self-move would close the descriptor and then keep it.
    if (this != &other) {
        Release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

void RunFolderLock::Release()
{
    // Release can be called any number of times; only the first one closes.
    if (fd_ < 0) return;
    ::close(fd_);  // closing the last descriptor lets the lock go
    fd_ = -1;
}

std::string RunFolderHolder(const std::string& folder)
{
    // Opened read-only without O_CREAT, so a folder that has no lock file reports nobody.
    const int fd = ::open(LockPath(folder).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string text;
    // A shared lock is refused only while someone holds it exclusively. If it is granted, close
    // drops it again at once; that brief hold is why Take retries. Errors other than EWOULDBLOCK
    // also give an empty answer.
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        const Holder holder = DescribeHolder(fd);
        text = "pid " + holder.Pid + " since " + holder.Since;
    }
    ::close(fd);
    return text;
}

std::string FingerprintBytes(std::string_view bytes)
{
    // The 64-bit FNV-1a offset basis and, below, its prime. Each byte is XORed in and then
    // multiplied; empty input yields the offset basis itself.
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    char text[17];
    // "%016llx" zero-pads to 16 hex digits, plus the terminating NUL in 17 chars.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

std::string_view RunOutcomeWord(RunOutcome outcome)
{
    // These words are what the record stores as its verdict and what CheckResultsFolder compares
    // against, so changing one makes older records fail that comparison.
    switch (outcome) {
        case RunOutcome::Finished: return "finished";
        case RunOutcome::FinishedWithWarnings: return "finished-with-warnings";
        case RunOutcome::StoppedOnError: return "stopped-on-error";
        case RunOutcome::CouldNotStart: return "could-not-start";
        case RunOutcome::StoppedByUser: return "stopped-by-user";
        case RunOutcome::TimedOut: return "timed-out";
        case RunOutcome::Interrupted: return "interrupted";
        case RunOutcome::ResultsIncomplete: return "results-incomplete";
    }
    return "unknown";
}

std::string RecordTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    char text[32] = "";
    // This is ISO 8601 in UTC; the text stays empty if gmtime_r fails.
    if (gmtime_r(&now, &utc)) std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

namespace {

std::string SettingsFingerprint(const Workspace& ws)
{
    // The processes change how the results are computed, not what they are.
    Settings settings = ws.Settings;
    // With Processes zeroed, a run on one process and a run on four give the same fingerprint; the
    // process count is kept in the record's own field instead.
    settings.Processes = 0;
    std::string text;
    for (const std::string& line : SettingsFileLines(settings, ws.Model)) {
        text += line;
        text += '\n';
    }
    return FingerprintBytes(text);
}

}  // namespace

std::string ModelCountsOf(const Model& model)
{
    // The counts are separated by blanks so that ModelDifference can read them back with >> in the
    // same order.
    return std::to_string(model.JointCount()) + " " + std::to_string(model.FrameCount()) + " " +
           std::to_string(model.ShellCount()) + " " + std::to_string(model.SolidCount());
}

namespace {

// What tells the record's model from this one, for the refusal: the counts
// that differ ("12 joints, 20 frames; this model has 10 joints, 18 frames"),
// else the size and content of the file.
std::string ModelDifference(const RunRecord& r, const Model& model, std::string_view bytes)
{
    // The four counts are read in step from both strings. A count missing from an older record
    // reads as empty and is skipped. For example, recorded "12 20 0 0" against current "10 18 0 0"
    // gives "it had 12 joints, 20 frames; this model has 10 joints, 18 frames". When every count
    // agrees, the file's size and hash are reported instead.
    static constexpr const char* kNames[] = {"joints", "frames", "shells", "solids"};
    std::istringstream recorded(r.ModelCounts), current(ModelCountsOf(model));
    std::string then, now;
    for (const char* name : kNames) {
        std::string a, b;
        recorded >> a;
        current >> b;
        if (a.empty() || a == b) continue;
        then += (then.empty() ? "" : ", ") + SafeText(a) + " " + name;
        now += (now.empty() ? "" : ", ") + b + " " + name;
    }
    if (!then.empty()) return "it had " + then + "; this model has " + now;
    return SafeText(r.ModelSize) + " bytes, hash " + SafeText(r.ModelHash) + "; this model has " +
           std::to_string(bytes.size()) + " bytes, hash " + FingerprintBytes(bytes);
}

}  // namespace

RunRecord StartRunRecord(const Workspace& ws, const std::string& solver)
{
    RunRecord r;
    r.Model = ws.ModelPath;
    // The fingerprint covers S2kLines, the bytes of the file as opened, not Model, so edits made
    // only in memory do not change it.
    const std::string_view bytes = ws.S2kLines.Bytes();
    r.ModelSize = std::to_string(bytes.size());
    r.ModelHash = FingerprintBytes(bytes);
    r.ModelCounts = ModelCountsOf(ws.Model);
    r.SettingsHash = SettingsFingerprint(ws);
    r.Solver = solver;
    r.Processes = std::to_string(ws.Settings.Processes);
    r.Started = RecordTimeNow();
    r.Verdict = kRunningVerdict;
    return r;
}

void EndRunRecord(RunRecord& record, const SolverVerdict& verdict, const std::string& version)
{
    record.Ended = RecordTimeNow();
    record.Verdict = RunOutcomeWord(verdict.Outcome);
    // Only the first detail is kept; an empty version leaves any earlier SolverVersion in place.
    record.Message = verdict.Details.empty() ? "" : verdict.Details.front();
    if (!version.empty()) record.SolverVersion = version;
}

void WriteRunRecord(const std::string& folder, const RunRecord& record)
{
    std::string text(kRunRecordVersionLine);
    text += '\n';
    for (const RunRecordKey& key : kRunRecordKeys) {
        text += key.Name;
        text += " = ";
        text += OneLine(record.*key.Field);
        text += '\n';
    }
    // The version line comes first, then every key in table order; the atomic write keeps a reader
    // from seeing half a record.
    WriteFileAtomically(InFolder(folder, std::string(kRunRecordFile)), text);
}

std::optional<RunRecord> ReadRunRecord(const std::string& folder)
{
    namespace fs = std::filesystem;
    const std::string path = InFolder(folder, std::string(kRunRecordFile));
    std::error_code ec;
    // The symlink_status test also counts a dangling link as present, so such a link goes on to
    // fail the regular-file check and throws rather than reading as "no record".
    if (!fs::exists(fs::symlink_status(path, ec)) && !fs::exists(path, ec)) return std::nullopt;
    // Anything over 64 KiB, a directory or a device is refused before it is read.
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) > 64 * 1024)
        throw Error(path + " is no run record (not a small regular file)");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("cannot read " + path + ": " + std::strerror(errno));
    RunRecord record;
    std::string line;
    long long number = 0;
    const auto fault = [&](const std::string& what) {
        return Error(path + ":" + std::to_string(number) + ": " + what);
    };
    while (std::getline(in, line)) {
        ++number;
        // A trailing CR is stripped so that a file with CRLF line ends still matches the version
        // line and its keys.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1) {
            if (line != kRunRecordVersionLine)
                throw fault("not a run record (the first line is not \"" +
                            std::string(kRunRecordVersionLine) + "\")");
            continue;
        }
        // Blank lines are skipped, keys the table does not know are ignored, a repeated key keeps
        // its last value, and a key that is absent leaves its field empty.
        if (line.empty()) continue;
        const std::size_t eq = line.find(" = ");
        if (eq == std::string::npos) throw fault("not a line \"key = value\": " + SafeText(line));
        const std::string_view name = std::string_view(line).substr(0, eq);
        // A key of a later version is let be.
        for (const RunRecordKey& key : kRunRecordKeys)
            if (key.Name == name) record.*key.Field = line.substr(eq + 3);
    }
    if (number == 0) throw fault("the run record is empty");
    return record;
}

std::vector<std::string> CheckResultsFolder(const std::string& folder, const Workspace& ws)
{
    const std::optional<RunRecord> record = ReadRunRecord(folder);
    if (!record)
        return {folder + " has no run record (" + std::string(kRunRecordFile) +
                "): its results cannot be matched to the model"};
    const RunRecord& r = *record;
    // The checks run in order. A missing record only warns; a record still "running" throws; any
    // verdict other than finished throws; other model bytes throw; and other settings only warn.
    if (r.Verdict == kRunningVerdict) {
        const std::string holder = RunFolderHolder(folder);
        if (!holder.empty())
            throw Error("the run in " + folder + " is still going (" + holder +
                        "); its results are not complete");
        throw Error("the run in " + folder + " started at " + r.Started +
                    " ended without a verdict (was it killed?); its results are not drawn");
    }
    if (r.Verdict != RunOutcomeWord(RunOutcome::Finished) &&
        r.Verdict != RunOutcomeWord(RunOutcome::FinishedWithWarnings))
        throw Error("the run in " + folder + " did not finish (" + SafeText(r.Verdict) +
                    (r.Message.empty() ? "" : ": " + SafeText(r.Message)) +
                    "); its results are not drawn");
    const std::string_view bytes = ws.S2kLines.Bytes();
    // Size and hash are compared as text, exactly as StartRunRecord wrote them.
    if (r.ModelSize != std::to_string(bytes.size()) || r.ModelHash != FingerprintBytes(bytes))
        throw Error("the results in " + folder + " were made from another model (" +
                    SafeText(r.Model) + "): " + ModelDifference(r, ws.Model, bytes) +
                    "; run this model again");
    std::vector<std::string> warnings;
    if (r.SettingsHash != SettingsFingerprint(ws))
        warnings.push_back("the results in " + folder +
                           " were made with other analysis settings or sections than these");
    return warnings;
}

void ProvideInputFiles(const std::vector<std::string>& script, const std::string& dir,
                       const std::string& modelDir)
{
    namespace fs = std::filesystem;
    for (const std::string& name : ScriptInputFiles(script)) {
        const fs::path from = fs::path(modelDir) / name, to = fs::path(dir) / name;
        std::error_code ec;
        // A file missing beside the model may still be used from the run folder; it is an error
        // only when neither place has it.
        if (!fs::exists(from, ec)) {
            if (fs::exists(to, ec)) continue;
            throw Error("the script reads " + name + ", which is neither in " + dir +
                        " nor beside the model");
        }
        // When the run folder is the model's folder, the file would be copied onto itself. If `to`
        // does not exist, equivalent fails with ec set and returns false, so the copy goes ahead.
        if (fs::equivalent(from, to, ec)) continue;
        std::ifstream in(from, std::ios::binary);
        std::ostringstream bytes;
        if (in) bytes << in.rdbuf();
        // A stream that failed on open, or went bad while reading, throws rather than writing a
        // partial copy.
        if (!in || in.bad())
            throw Error("cannot read " + from.string() + ": " + std::strerror(errno));
        WriteFileAtomically(to.string(), std::move(bytes).str());
    }
}

}  // namespace kelvo

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CommandArgs.h"
#include "cli/Commands.h"
#include "core/Error.h"
#include "core/model/SettingsFile.h"
#include "core/model/Workspace.h"
#include "core/solver/RunFolder.h"
#include "core/solver/RunOutputs.h"
#include "core/solver/SolverVerdict.h"
#include "core/tcl/GenerateScript.h"
#include "core/text/AtomicWrite.h"
#include "core/text/LineFile.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    if (in) bytes << in.rdbuf();
    if (!in || in.bad()) throw Error("cannot read " + path.string() + ": " + std::strerror(errno));
    return std::move(bytes).str();
}

// The ground motions that the script reads beside it: the ones beside the
// model, copied whole on every run so that an edit there is never missed
// and a copy cut short is never reused; the run folder's own only when the
// model's folder has none.
void ProvideInputFiles(const std::vector<std::string>& script, const fs::path& dir,
                       const fs::path& modelDir)
{
    for (const std::string& name : ScriptInputFiles(script)) {
        std::error_code ec;
        const bool beside = fs::exists(modelDir / name, ec);
        if (!beside) {
            if (fs::exists(dir / name, ec)) continue;
            throw Error("the script reads " + name + ", which is neither in " + dir.string() +
                        " nor beside the model");
        }
        if (fs::equivalent(modelDir / name, dir / name, ec)) continue;
        WriteFileAtomically((dir / name).string(), ReadWhole(modelDir / name));
    }
}

// Set by SIGINT or SIGTERM while the solver runs, so that kelvo stops it
// before it goes: a solver left behind goes on writing into the run folder.
volatile std::sig_atomic_t g_signal = 0;

extern "C" void OnStopSignal(int signal)
{
    g_signal = signal;
}

// Catches SIGINT, SIGTERM and SIGHUP (the terminal closed) while the
// solver runs; a SIGHUP ignored on purpose (nohup) stays ignored.
class StopSignals {
public:
    StopSignals()
    {
        g_signal = 0;
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < kCount; ++i) {
            sigaction(kSignals[i], nullptr, &old_[i]);
            if (kSignals[i] != SIGHUP || old_[i].sa_handler != SIG_IGN)
                sigaction(kSignals[i], &action, nullptr);
        }
    }
    ~StopSignals()
    {
        for (std::size_t i = 0; i < kCount; ++i) sigaction(kSignals[i], &old_[i], nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    static constexpr std::size_t kCount = 3;
    static constexpr int kSignals[kCount] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction old_[kCount] {};
};

const char* SignalName(int signal)
{
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
    }
    return "a signal";
}

// Runs the solver on the script in its folder, passing its output through
// as it comes, and judges the run.
SolverVerdict RunSolver(const std::string& solver, const fs::path& script, int timeout,
                        std::ostream& out, std::ostream& err, std::string& version)
{
    int argc = 1;
    char name[] = "kelvo";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(argc, argv);

    QProcess process;
    process.setProgram(QString::fromStdString(solver));
    // "./" keeps a script named like an option (-m.tcl) a file name.
    process.setArguments({QString::fromStdString("./" + script.filename().string())});
    process.setWorkingDirectory(QString::fromStdString(script.parent_path().string()));
    // A solver that reads its input finds it empty rather than waiting on
    // a terminal nobody types into.
    process.setStandardInputFile(QProcess::nullDevice());
    const StopSignals stopSignals;
    process.start();
    if (!process.waitForStarted(-1))
        return CouldNotStart(solver, process.errorString().toStdString());
    QElapsedTimer clock;
    clock.start();
    SolverOutput output;
    const auto pass = [&] {
        version = output.SolverVersion();
        const QByteArray o = process.readAllStandardOutput();
        const QByteArray e = process.readAllStandardError();
        out.write(o.constData(), o.size()).flush();
        err.write(e.constData(), e.size()).flush();
        output.Feed(SolverOutput::StandardOutput,
                    {o.constData(), static_cast<std::size_t>(o.size())});
        output.Feed(SolverOutput::StandardError,
                    {e.constData(), static_cast<std::size_t>(e.size())});
    };
    const auto stop = [&] {
        process.kill();
        process.waitForFinished(-1);
        pass();
    };
    while (process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        pass();
        if (g_signal != 0) {
            const int signal = g_signal;
            stop();
            return Interrupted(std::string("kelvo was stopped by signal ") + SignalName(signal) +
                               "; the solver was stopped with it");
        }
        if (timeout > 0 && clock.elapsed() >= static_cast<qint64>(timeout) * 1000) {
            stop();
            return TimedOut(timeout);
        }
    }
    pass();
    version = output.SolverVersion();
    return output.Judge(process.exitCode(), process.exitStatus() == QProcess::CrashExit);
}

}  // namespace

int RunRun(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunGuarded(err, CommandUsage("run"), [&] {
        if (ListSettingsIfAsked(args, out)) return 0;
        const CommandArgs parsed = ParseCommandArgs(args, {{"-d"},
                                                           {"--solver"},
                                                           {"--timeout"},
                                                           {"--set", true},
                                                           {"--section", true},
                                                           {"--no-check", false, true}});
        Workspace ws;
        LoadWorkspace(ws, parsed, err);
        RefuseUnsolvable(ws, parsed);
        for (const std::string& warning : GenerateScript(ws))
            err << "kelvo: warning: " << warning << '\n';

        // Beside the model, a folder of its own for the script and the
        // recorder files: MODEL-run/MODEL.tcl.
        const fs::path model = fs::absolute(parsed.Model);
        const std::string dirOption = parsed.Value("-d");
        const fs::path dir = dirOption.empty()
                                 ? model.parent_path() / (model.stem().string() + "-run")
                                 : fs::absolute(dirOption);
        fs::create_directories(dir);
        const fs::path script = dir / (model.stem().string() + ".tcl");
        // The script by any name may not take the place of what it is made of.
        CheckNotInput(script.string(), model.string());
        CheckNotInput(script.string(), SettingsPathFor(model.string()));

        int timeout = ws.Settings.RunTimeout;
        if (const std::string t = parsed.Value("--timeout"); !t.empty()) {
            int seconds = -1;
            const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), seconds);
            if (ec != std::errc() || end != t.data() + t.size() || seconds < 0)
                throw UsageError("--timeout takes whole seconds (0: no limit), not \"" + t + "\"");
            timeout = seconds;
        }

        std::string solver = parsed.Value("--solver");
        // A path typed on the command line is relative to where it was typed,
        // not to the run folder the solver starts in; a bare name is looked
        // up on the PATH.
        if (fs::path(solver).has_parent_path()) solver = fs::absolute(solver).string();
        if (solver.empty()) {
            std::error_code ec;
            const fs::path self = fs::read_symlink("/proc/self/exe", ec);
            const char* path = std::getenv("PATH");
            solver = FindSolver(ec ? std::string() : self.parent_path().string(), path ? path : "");
            if (solver.empty())
                throw Error("no OpenSees beside kelvo or on the PATH; give one with --solver PATH");
        }

        // Nothing in the folder is touched while another run uses it.
        const RunFolderLock lock = RunFolderLock::Take(dir.string());
        RunRecord record = StartRunRecord(ws, solver);
        record.Model = model.string();
        WriteRunRecord(dir.string(), record);
        const ExpectedOutputs expected = ExpectedRunOutputs(ws.Model, ws.Settings);
        std::string version;
        SolverVerdict verdict;
        try {
            ProvideInputFiles(ws.TclLines, dir, model.parent_path());
            SaveLinesCrLf(script.string(), ws.TclLines);
            RemoveRunOutputs(dir.string(), expected);
        } catch (const std::exception& e) {
            EndRunRecord(record, CouldNotStart(solver, e.what()), version);
            WriteRunRecord(dir.string(), record);
            throw;
        }
        out << "kelvo: running " << solver << " on " << script.string() << '\n';
        verdict = RunSolver(solver, script, timeout, out, err, version);
        if (verdict.Outcome == RunOutcome::Finished ||
            verdict.Outcome == RunOutcome::FinishedWithWarnings)
            verdict = WithOutputShortfalls(verdict, CheckRunOutputs(dir.string(), expected));
        EndRunRecord(record, verdict, version);
        WriteRunRecord(dir.string(), record);
        // Only a clean finish is no error.
        (verdict.ExitStatus() == 0 ? out : err) << verdict.Text() << '\n';
        return verdict.ExitStatus();
    });
}

}  // namespace kelvo

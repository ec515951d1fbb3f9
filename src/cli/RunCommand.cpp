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
#include "core/session/Workspace.h"
#include "core/solver/RunFolder.h"
#include "core/solver/RunOutputs.h"
#include "core/solver/SolverLaunch.h"
#include "core/solver/SolverVerdict.h"
#include "core/tcl/GenerateScript.h"
#include "core/text/AtomicWrite.h"
#include "core/text/LineFile.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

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

// How long a run that is being stopped gets to end its processes itself
// (mpirun ends its own on SIGTERM) before all of them are killed.
constexpr int kStopGraceMs = 3000;
// How long OpenSeesSP gets to return after its script stopped on an error:
// before the first analyze it never returns on several processes.
constexpr qint64 kStoppedScriptGraceMs = 3000;

// Runs the solver on the script in its folder, passing its output through
// as it comes, and judges the run.
SolverVerdict RunSolver(const SolverLaunch& launch, const fs::path& script, int timeout,
                        std::ostream& out, std::ostream& err, std::string& version)
{
    int argc = 1;
    char name[] = "kelvo";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(argc, argv);

    QProcess process;
    process.setProgram(QString::fromStdString(launch.Program));
    QStringList arguments;
    for (const std::string& a : launch.Arguments) arguments << QString::fromStdString(a);
    process.setArguments(arguments);
    process.setWorkingDirectory(QString::fromStdString(script.parent_path().string()));
    if (!launch.Environment.empty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [key, value] : launch.Environment)
            environment.insert(QString::fromStdString(key), QString::fromStdString(value));
        process.setProcessEnvironment(environment);
    }
    // A solver that reads its input finds it empty rather than waiting on
    // a terminal nobody types into.
    process.setStandardInputFile(QProcess::nullDevice());
    const StopSignals stopSignals;
    process.start();
    if (!process.waitForStarted(-1))
        return CouldNotStart(launch.Program, process.errorString().toStdString());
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
    // The solver and everything it started: mpirun's processes each have a
    // process group of their own and may outlive it.
    const auto stop = [&] {
        const std::vector<SeenProcess> below = ProcessDescendants(int(process.processId()));
        if (launch.Processes > 0) {
            process.terminate();
            process.waitForFinished(kStopGraceMs);
        }
        process.kill();
        process.waitForFinished(-1);
        KillSeenProcesses(below);
        pass();
    };
    qint64 stoppedAt = -1;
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
        if (launch.Processes > 0 && output.ScriptStopped()) {
            if (stoppedAt < 0) stoppedAt = clock.elapsed();
            if (clock.elapsed() - stoppedAt >= kStoppedScriptGraceMs) {
                stop();
                return output.Judge(0, false);
            }
        }
    }
    pass();
    version = output.SolverVersion();
    return output.Judge(process.exitCode(), process.exitStatus() == QProcess::CrashExit);
}

std::string SelfFolder()
{
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.parent_path().string();
}

std::string PathList()
{
    const char* path = std::getenv("PATH");
    return path ? path : "";
}

// A path typed on the command line is relative to where it was typed, not
// to the run folder the solver starts in; a bare name is looked up on the
// PATH.
std::string TypedProgram(const std::string& typed)
{
    if (fs::path(typed).has_parent_path()) return fs::absolute(typed).lexically_normal().string();
    return typed;
}

}  // namespace

int RunRun(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunGuarded(err, CommandUsage("run"), [&] {
        if (ListSettingsIfAsked(args, out)) return 0;
        const CommandArgs parsed = ParseCommandArgs(args, {{"-d"},
                                                           {"--solver"},
                                                           {"--timeout"},
                                                           {"--np"},
                                                           {"--mpirun"},
                                                           {"--set", true},
                                                           {"--section", true},
                                                           {"--no-check", false, true}});
        Workspace ws;
        LoadWorkspace(ws, parsed, err);
        // --np wins over the setting, as --timeout does.
        if (const std::string n = parsed.Value("--np"); !n.empty()) {
            int processes = 0;
            const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), processes);
            if (ec != std::errc() || end != n.data() + n.size() || processes < 1 ||
                processes > MaxProcesses)
                throw UsageError("--np takes the processes, 1 .. " + std::to_string(MaxProcesses) +
                                 ", not \"" + n + "\"");
            ws.Settings.Processes = processes;
        }
        const std::int32_t processes = ws.Settings.Processes;
        if (processes == 0 && !parsed.Value("--mpirun").empty())
            throw UsageError("--mpirun starts a run on several processes: give --np N too");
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

        std::string solver = TypedProgram(parsed.Value("--solver"));
        if (solver.empty()) {
            // The parallel interpreter for a run on several processes.
            solver = processes > 0 ? FindProgram("OpenSeesSP", SelfFolder(), PathList())
                                   : FindSolver(SelfFolder(), PathList());
            if (solver.empty())
                throw Error(processes > 0 ? "no OpenSeesSP beside kelvo or on the PATH; give one "
                                            "with --solver PATH"
                                          : "no OpenSees beside kelvo or on the PATH; give one "
                                            "with --solver PATH");
        }
        std::string mpirun;
        if (processes > 0) {
            mpirun = TypedProgram(parsed.Value("--mpirun"));
            if (mpirun.empty()) mpirun = FindProgram("mpirun", "", PathList());
            if (mpirun.empty())
                throw Error(
                    "no mpirun on the PATH (Open MPI, package openmpi-bin); give one with "
                    "--mpirun PATH");
        }
        const SolverLaunch launch = PlanSolverLaunch(solver, mpirun, script.filename().string(),
                                                     processes, CountCores(), RunningAsRoot());

        // Nothing in the folder is touched while another run uses it.
        const RunFolderLock lock = RunFolderLock::Take(dir.string());
        RunRecord record = StartRunRecord(ws, solver);
        record.Model = model.string();
        WriteRunRecord(dir.string(), record);
        const ExpectedOutputs expected = ExpectedRunOutputs(ws.Model, ws.Settings);
        std::string version;
        SolverVerdict verdict;
        try {
            ProvideInputFiles(ws.TclLines, dir.string(), model.parent_path().string());
            SaveLinesCrLf(script.string(), ws.TclLines);
            RemoveRunOutputs(dir.string(), expected);
        } catch (const std::exception& e) {
            EndRunRecord(record, CouldNotStart(solver, e.what()), version);
            WriteRunRecord(dir.string(), record);
            throw;
        }
        // The command as started, but the script: the run folder's is named.
        std::string command = launch.Program;
        for (std::size_t a = 0; a + 1 < launch.Arguments.size(); ++a)
            command += " " + launch.Arguments[a];
        out << "kelvo: running " << command << " on " << script.string() << '\n';
        verdict = RunSolver(launch, script, timeout, out, err, version);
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

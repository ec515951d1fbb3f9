#include <QCoreApplication>
#include <QProcess>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandArgs.h"
#include "cli/Commands.h"
#include "core/Error.h"
#include "core/model/Workspace.h"
#include "core/solver/SolverVerdict.h"
#include "core/tcl/GenerateScript.h"
#include "core/text/LineFile.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

const char* const kRunUsage =
    "usage: kelvo run MODEL.s2k [-d DIR] [--solver PATH] [--set NAME=VALUE]... [--section "
    "SEC.FIELD=VALUE]...";

// The ground motions that the script reads beside it: the ones in DIR, or
// else a copy of the ones beside the model.
void ProvideInputFiles(const std::vector<std::string>& script, const fs::path& dir,
                       const fs::path& modelDir)
{
    for (const std::string& name : ScriptInputFiles(script)) {
        if (fs::exists(dir / name)) continue;
        if (!fs::exists(modelDir / name))
            throw Error("the script reads " + name + ", which is neither in " + dir.string() +
                        " nor beside the model");
        fs::copy_file(modelDir / name, dir / name);
    }
}

// Runs the solver on the script in its folder, passing its output through
// as it comes, and judges the run.
SolverVerdict RunSolver(const std::string& solver, const fs::path& script, std::ostream& out,
                        std::ostream& err)
{
    int argc = 1;
    char name[] = "kelvo";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(argc, argv);

    QProcess process;
    process.setProgram(QString::fromStdString(solver));
    process.setArguments({QString::fromStdString(script.filename().string())});
    process.setWorkingDirectory(QString::fromStdString(script.parent_path().string()));
    process.start();
    if (!process.waitForStarted(-1))
        return CouldNotStart(solver, process.errorString().toStdString());
    std::string standardError;
    const auto pass = [&] {
        const QByteArray o = process.readAllStandardOutput();
        const QByteArray e = process.readAllStandardError();
        out.write(o.constData(), o.size()).flush();
        err.write(e.constData(), e.size()).flush();
        standardError.append(e.constData(), static_cast<std::size_t>(e.size()));
    };
    while (process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        pass();
    }
    pass();
    return JudgeSolverRun(process.exitCode(), process.exitStatus() == QProcess::CrashExit,
                          standardError);
}

}  // namespace

int RunRun(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunGuarded(err, kRunUsage, [&] {
        if (ListSettingsIfAsked(args, out)) return 0;
        const CommandArgs parsed =
            ParseCommandArgs(args, {{"-d"}, {"--solver"}, {"--set", true}, {"--section", true}});
        Workspace ws;
        LoadWorkspace(ws, parsed);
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
        ProvideInputFiles(ws.TclLines, dir, model.parent_path());
        SaveLinesCrLf(script.string(), ws.TclLines);

        std::string solver = parsed.Value("--solver");
        if (solver.empty()) {
            std::error_code ec;
            const fs::path self = fs::read_symlink("/proc/self/exe", ec);
            const char* path = std::getenv("PATH");
            solver = FindSolver(ec ? std::string() : self.parent_path().string(), path ? path : "");
            if (solver.empty())
                throw Error("no OpenSees beside kelvo or on the PATH; give one with --solver PATH");
        }
        out << "kelvo: running " << solver << " on " << script.string() << '\n';
        const SolverVerdict verdict = RunSolver(solver, script, out, err);
        // Only a clean finish is no error.
        (verdict.ExitStatus() == 0 ? out : err) << verdict.Text() << '\n';
        return verdict.ExitStatus();
    });
}

}  // namespace kelvo

/*
 * Finds the solver programs, checks them and runs a script with them, keeping the user's chosen
 * paths in a per-user INI file. ProbeSolver runs a candidate on an empty script and reads its
 * banner for a version. SolverPathDialog uses the probe before storing a changed OpenSees path.
 * SolverRunWindow::Start resets the run state, checks the script and tools, locks the script's
 * folder, writes a run record and starts the process. Output chunks go both to SolverOutput and to
 * the text view. Three timers (elapsed display, time limit, grace after a stopped script) and the
 * finished handler's flags choose the verdict, which End records before it re-enables the buttons
 * and emits Finished.
 */
#include "gui/SolverRunWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>
#include <filesystem>

#include "core/model/Settings.h"
#include "core/solver/SolverLaunch.h"
#include "core/text/LineFile.h"
#include "gui/DialogButtons.h"
#include "gui/ElidedLabel.h"
#include "gui/GuiSettings.h"

namespace kelvo {
namespace {

// Every call opens the same per-user INI file, so a value written through one object is read back
// by the next.
QSettings UserSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, kProductName, kSettingsName);
}

// How long OpenSeesSP gets to return after its script stopped on an error:
// before the first analyze it never returns on several processes.
constexpr int kStoppedScriptGraceMs = 3000;

// An empty path removes the key, so the path lookups fall back to searching beside Kelvo and on
// the PATH.
void SetOrRemove(const char* key, const QString& path)
{
    QSettings settings = UserSettings();
    if (path.isEmpty())
        settings.remove(key);
    else
        settings.setValue(key, path);
}

// The edit holds the stored path. When that is empty, the placeholder shows what the search found,
// or "not found". Browse opens at the current text and replaces it only if a file was chosen.
QLineEdit* PathRow(QDialog* dialog, QVBoxLayout* layout, const QString& label, const char* key,
                   const char* editName, const char* buttonName, const QString& found)
{
    auto* edit = new QLineEdit(UserSettings().value(key).toString(), dialog);
    edit->setObjectName(editName);
    edit->setMinimumWidth(360);
    edit->setPlaceholderText(found.isEmpty() ? QStringLiteral("not found") : found);
    QPushButton* browse = MakeButton(dialog, "Browse...", buttonName, [dialog, edit, label] {
        const QString file = QFileDialog::getOpenFileName(dialog, label, edit->text());
        if (!file.isEmpty()) edit->setText(file);
    });
    auto* row = new QHBoxLayout;
    row->addWidget(edit, 1);
    row->addWidget(browse);
    layout->addWidget(new QLabel(label, dialog));
    layout->addLayout(row);
    return edit;
}

}  // namespace

// Returns a version with an empty error, or an empty version with an error. The program runs with
// no arguments and an empty standard input, so an OpenSees interpreter prints its banner and ends
// at the end of input.
SolverProbe ProbeSolver(const QString& path, int timeoutMs)
{
    const QFileInfo info(path);
    if (!info.exists()) return {{}, QStringLiteral("%1 does not exist").arg(path)};
    if (!info.isFile() || !info.isExecutable())
        return {{}, QStringLiteral("%1 is not a program that can be run").arg(path)};
    QProcess process;
    process.setProgram(path);
    process.setStandardInputFile(QProcess::nullDevice());
    // Runs in the temporary folder, so anything the probe writes lands there and not in the
    // current folder.
    process.setWorkingDirectory(QDir::tempPath());
    process.start();
    if (!process.waitForStarted(timeoutMs))
        return {{}, QStringLiteral("%1 could not be started: %2").arg(path, process.errorString())};
    // A program still running after timeoutMs is killed and reaped for up to one more second. With
    // 5000 ms, the message says "within 5 s".
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return {{},
                QStringLiteral("%1 did not end within %2 s on an empty script; is it OpenSees?")
                    .arg(path)
                    .arg(timeoutMs / 1000.0)};
    }
    SolverOutput output;
    const auto feed = [&output](SolverOutput::Stream stream, const QByteArray& bytes) {
        output.Feed(stream, {bytes.constData(), static_cast<std::size_t>(bytes.size())});
    };
    feed(SolverOutput::StandardError, process.readAllStandardError());
    feed(SolverOutput::StandardOutput, process.readAllStandardOutput());
    // The output is read only after the program has ended, and the version comes from
    // SolverOutput's reading of the banner.
    output.Judge(process.exitCode(), process.exitStatus() == QProcess::CrashExit);
    if (output.SolverVersion().empty())
        return {{},
                QStringLiteral("%1 ran but printed no OpenSees banner with a version").arg(path)};
    return {QString::fromStdString(output.SolverVersion()), {}};
}

QString SolverPath()
{
    // A stored path wins. Otherwise FindSolver looks beside the application and on the PATH, and
    // gives an empty string if both fail.
    const QString set = UserSettings().value(kSolverPathKey).toString();
    if (!set.isEmpty()) return set;
    return QString::fromStdString(FindSolver(QCoreApplication::applicationDirPath().toStdString(),
                                             qEnvironmentVariable("PATH").toStdString()));
}

void SetSolverPath(const QString& path)
{
    SetOrRemove(kSolverPathKey, path);
}

QString ParallelSolverPath()
{
    const QString set = UserSettings().value(kParallelSolverPathKey).toString();
    if (!set.isEmpty()) return set;
    return QString::fromStdString(FindProgram("OpenSeesSP",
                                              QCoreApplication::applicationDirPath().toStdString(),
                                              qEnvironmentVariable("PATH").toStdString()));
}

QString MpirunPath()
{
    const QString set = UserSettings().value(kMpirunPathKey).toString();
    if (!set.isEmpty()) return set;
    // mpirun is searched for only on the PATH, with no application folder.
    return QString::fromStdString(
        FindProgram("mpirun", "", qEnvironmentVariable("PATH").toStdString()));
}

SolverPathDialog::SolverPathDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("SolverPathDialog");
    setWindowTitle("Solver Path");
    auto* layout = new QVBoxLayout(this);
    // The placeholders are computed once, when the dialog opens.
    path_ = PathRow(this, layout, "OpenSees", kSolverPathKey, "Edit1", "Button3", SolverPath());
    parallel_ = PathRow(this, layout, "OpenSeesSP (2 or more processes)", kParallelSolverPathKey,
                        "Edit2", "Button4", ParallelSolverPath());
    mpirun_ = PathRow(this, layout, "mpirun (2 or more processes)", kMpirunPathKey, "Edit3",
                      "Button5", MpirunPath());
    auto* note = new QLabel("Empty: beside Kelvo, else on the PATH.", this);
    refusal_ = new QLabel(this);
    refusal_->setObjectName("RefusalLabel");
    refusal_->setWordWrap(true);
    refusal_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPushButton* ok = MakeButton(this, "OK", "Button1", [this] { Accept(); });
    ok->setDefault(true);
    QPushButton* cancel = MakeButton(this, "Cancel", "Button2", [this] { reject(); });
    layout->addWidget(note);
    layout->addWidget(refusal_);
    layout->addLayout(ButtonRow({ok, cancel}));
}

QString SolverPathDialog::Refusal() const
{
    return refusal_->text();
}

// Only the OpenSees path is probed; the OpenSeesSP and mpirun paths are stored as typed. On a
// refusal the dialog stays open with nothing stored.
void SolverPathDialog::Accept()
{
    const QString path = path_->text().trimmed();
    refusal_->clear();
    version_.clear();
    // Only a path the user changed is tried: one saved earlier was tried then.
    if (!path.isEmpty() && path != UserSettings().value(kSolverPathKey).toString()) {
        const SolverProbe probe = ProbeSolver(path);
        if (!probe.Error.isEmpty()) {
            refusal_->setText("Not set: " + probe.Error);
            return;
        }
        version_ = probe.Version;
    }
    SetSolverPath(path);
    SetOrRemove(kParallelSolverPathKey, parallel_->text().trimmed());
    SetOrRemove(kMpirunPathKey, mpirun_->text().trimmed());
    accept();
}

SolverRunWindow::SolverRunWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName("SolverRunWindow");
    setWindowTitle("Run OpenSEES");
    resize(720, 480);
    output_ = new QPlainTextEdit(this);
    output_->setObjectName("Memo1");
    output_->setReadOnly(true);
    output_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    output_->setMaximumBlockCount(20000);  // a long run keeps its last lines
    elapsed_ = new QLabel(this);
    elapsed_->setObjectName("ElapsedLabel");
    verdictLabel_ = new QLabel(this);
    verdictLabel_->setObjectName("VerdictLabel");
    verdictLabel_->setWordWrap(true);
    verdictLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The banner's version line runs long (a commit hash): elided, whole in the tip.
    version_ = new ElidedLabel(QString(), this);
    version_->setObjectName("SolverVersionLabel");

    stop_ = MakeButton(this, "Stop", "StopButton", [this] { Stop(); });
    // folder_ and script_ are those of the last Start.
    showResults_ = MakeButton(this, "Show results", "ShowResultsButton",
                              [this] { emit ShowResultsRequested(folder_); });
    showResults_->setEnabled(false);
    runAgain_ = MakeButton(this, "Run Again", "RunAgainButton",
                           [this] { emit RunAgainRequested(script_); });
    runAgain_->setEnabled(false);
    QPushButton* path = MakeButton(this, "Solver Path...", "SolverPathButton", [this] {
        SolverPathDialog dialog(this);
        // The version label changes only when the dialog probed a new path, since Version() is
        // otherwise empty.
        if (dialog.exec() == QDialog::Accepted && !dialog.Version().isEmpty())
            version_->SetFullText("Solver: " + dialog.Version());
    });
    QPushButton* close = MakeButton(this, "Close", "CloseButton", [this] { this->close(); });
    processes_ = new QSpinBox(this);
    processes_->setObjectName("ProcessesSpin");
    // The user chooses from 1 up; Processes() reports 1 as 0, meaning the ordinary run.
    processes_->setRange(1, MaxProcesses);
    processes_->setToolTip(
        "1: the ordinary run of OpenSees. 2 or more: OpenSeesSP under mpirun on that many "
        "processes; the script is then written for it (Gen_tcl, OpenSEES tcl File).");
    connect(processes_, &QSpinBox::valueChanged, this,
            [this] { emit ProcessesChanged(Processes()); });
    auto* processesLabel = new QLabel("Processes:", this);
    processesLabel->setBuddy(processes_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(output_, 1);
    auto* status = new QHBoxLayout;
    status->addWidget(elapsed_, 1);
    status->addWidget(version_, 2);
    status->addWidget(processesLabel);
    status->addWidget(processes_);
    layout->addLayout(status);
    layout->addWidget(verdictLabel_);
    layout->addLayout(ButtonRow({path, runAgain_, stop_, showResults_, close}));

    // Every 200 ms the elapsed label is refreshed from clock_.
    ticker_.setInterval(200);
    connect(&ticker_, &QTimer::timeout, this, [this] { Tick(); });
    limit_.setSingleShot(true);
    connect(&limit_, &QTimer::timeout, this, [this] {
        // A timeout that fires after the run ended is ignored. timedOut_ is set before the kill,
        // so the finished handler reports TimedOut and does not judge the kill.
        if (!IsRunning()) return;
        timedOut_ = true;
        KillRun();
    });
    stoppedScript_.setSingleShot(true);
    connect(&stoppedScript_, &QTimer::timeout, this, [this] {
        if (!IsRunning()) return;
        // scriptStopped_ is set before the kill so that the finished handler judges the output and
        // not the forced exit.
        scriptStopped_ = true;
        KillRun();
    });
    const auto feed = [this](SolverOutput::Stream stream, const QByteArray& bytes) {
        solverOutput_.Feed(stream, {bytes.constData(), static_cast<std::size_t>(bytes.size())});
        Append(bytes);
        // running_ is 0 for an ordinary run, so the grace timer serves only runs on several
        // processes. It starts once per run, when SolverOutput first reports that the script
        // stopped.
        if (running_ > 0 && solverOutput_.ScriptStopped() && !stoppedScript_.isActive() &&
            !scriptStopped_)
            stoppedScript_.start(kStoppedScriptGraceMs);
    };
    connect(&process_, &QProcess::readyReadStandardOutput, this,
            [this, feed] { feed(SolverOutput::StandardOutput, process_.readAllStandardOutput()); });
    connect(&process_, &QProcess::readyReadStandardError, this,
            [this, feed] { feed(SolverOutput::StandardError, process_.readAllStandardError()); });
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Only a failed start ends the run here; any other error still reaches finished.
        if (error == QProcess::FailedToStart)
            End(CouldNotStart(solver_.toStdString(), process_.errorString().toStdString()));
    });
    connect(&process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        limit_.stop();
        stoppedScript_.stop();
        // The flags are checked in order: time limit, stopped script, user stop, and only then
        // exit code and crash status.
        if (timedOut_) {
            End(TimedOut(timeout_));
            return;
        }
        // Its error trace is the verdict, not the kill that ended the wait.
        if (scriptStopped_) {
            // Judged as a clean exit, so the kill that ended the grace period does not count
            // against the run.
            End(solverOutput_.Judge(0, false));
            return;
        }
        if (stopping_) {
            End(StoppedByUser());
            return;
        }
        End(solverOutput_.Judge(code, status == QProcess::CrashExit));
    });
}

SolverRunWindow::~SolverRunWindow()
{
    // Nothing of a run may outlive the window.
    if (IsRunning()) {
        // Disconnected first, so finished cannot call End on a window that is being destroyed. The
        // wait is at most 3 s.
        process_.disconnect(this);
        KillRun();
        process_.waitForFinished(3000);
    }
}

int SolverRunWindow::Processes() const
{
    // 1 process gives 0, 4 gives 4.
    return processes_->value() > 1 ? processes_->value() : 0;
}

void SolverRunWindow::SetProcesses(int processes)
{
    // Blocked so that a value set from code does not emit ProcessesChanged. Values below 1, such
    // as 0, show as 1.
    const QSignalBlocker quiet(processes_);
    processes_->setValue(std::max(processes, 1));
}

void SolverRunWindow::KillRun()
{
    // The descendants are listed before the kill, because once the launched process is gone its
    // children no longer appear below it, for example the solver processes under mpirun.
    const std::vector<SeenProcess> below = ProcessDescendants(int(process_.processId()));
    process_.kill();
    KillSeenProcesses(below);
}

void SolverRunWindow::Start(const QString& solver, const QString& script, int timeout,
                            const Workspace* model, int processes)
{
    // A run in progress is stopped and waited for up to 3 s before the new one starts.
    if (IsRunning()) {
        Stop();
        process_.waitForFinished(3000);
    }
    // The lock and record of any earlier run are dropped before new ones are taken.
    lock_.Release();
    record_.reset();
    const QFileInfo info(script);
    folder_ = info.absolutePath();
    solver_ = solver;
    script_ = info.absoluteFilePath();
    runAgain_->setEnabled(false);
    solverOutput_ = SolverOutput();
    output_->clear();
    verdict_.reset();
    stopping_ = false;
    timedOut_ = false;
    scriptStopped_ = false;
    timeout_ = timeout;
    // The number of processes of this run, 0 for an ordinary run, which the output handler reads
    // to decide whether to start the grace timer.
    running_ = processes;
    verdictLabel_->setText(QStringLiteral("Running %1 on %2").arg(solver, info.fileName()));
    showResults_->setEnabled(false);
    stop_->setEnabled(true);
    // The clock starts before any check, so even a run refused at once shows an elapsed time.
    clock_.start();
    Tick();
    ticker_.start();
    if (solver.isEmpty()) {
        // End runs with no record and no lock, so it only sets the verdict and the buttons.
        End(CouldNotStart(processes > 0 ? "OpenSeesSP" : "OpenSees",
                          "not found beside Kelvo or on the PATH; set the solver path"));
        return;
    }
    const QString mpirun = processes > 0 ? MpirunPath() : QString();
    if (processes > 0) {
        if (mpirun.isEmpty()) {
            End(CouldNotStart("mpirun",
                              "not found on the PATH (Open MPI, package openmpi-bin); set its "
                              "path under Solver Path"));
            return;
        }
        // A script that would leave the processes waiting for ever is no run.
        try {
            const TextLines text = LoadLines(script.toStdString());
            std::vector<std::string> lines;
            lines.reserve(text.size());
            for (std::size_t i = 0; i < text.size(); ++i) lines.emplace_back(text[i]);
            std::vector<std::string> faults = ParallelScriptFaults(lines);
            if (!faults.empty()) {
                faults.push_back("write the script for " + std::to_string(processes) +
                                 " processes (Gen_tcl, OpenSEES tcl File, with Processes at " +
                                 std::to_string(processes) + " here) or run it on 1 process");
                End({RunOutcome::CouldNotStart, faults});
                return;
            }
        } catch (const std::exception& e) {
            End(CouldNotStart(solver.toStdString(), e.what()));
            return;
        }
    }
    try {
        // The folder lock comes first. Any exception from the lock, the record or the file steps
        // ends the run as CouldNotStart before the solver starts.
        lock_ = RunFolderLock::Take(folder_.toStdString());
        // Without a workspace there is no run record, no output check and no copying of input
        // files.
        if (model) {
            record_ = StartRunRecord(*model, solver.toStdString());
            record_->Processes = std::to_string(processes);
            WriteRunRecord(folder_.toStdString(), *record_);
            expected_ = ExpectedRunOutputs(model->Model, model->Settings);
            // The outputs the model should produce are removed first, so End's CheckRunOutputs
            // cannot mistake files left from an earlier run for this run's results.
            RemoveRunOutputs(folder_.toStdString(), expected_);
            // The ground motion the script reads beside it, as `kelvo run`
            // copies it: a script saved away from the model would otherwise
            // run with the ground still.
            if (!model->ModelPath.empty()) {
                const TextLines text = LoadLines(script.toStdString());
                std::vector<std::string> lines;
                lines.reserve(text.size());
                for (std::size_t i = 0; i < text.size(); ++i) lines.emplace_back(text[i]);
                // ProvideInputFiles places the files that the script's lines read into the
                // script's folder, taking them from the model's folder.
                ProvideInputFiles(lines, folder_.toStdString(),
                                  std::filesystem::path(model->ModelPath).parent_path().string());
            }
        }
    } catch (const std::exception& e) {
        End(CouldNotStart(solver.toStdString(), e.what()));
        return;
    }
    // "./" keeps a script named like an option (-m.tcl) a file name; an
    // empty standard input keeps a solver that reads it from waiting.
    const SolverLaunch launch =
        PlanSolverLaunch(solver.toStdString(), mpirun.toStdString(), info.fileName().toStdString(),
                         processes, CountCores(), RunningAsRoot());
    process_.setProgram(QString::fromStdString(launch.Program));
    QStringList arguments;
    for (const std::string& a : launch.Arguments) arguments << QString::fromStdString(a);
    process_.setArguments(arguments);
    // The launch plan's variables are added to a copy of the system environment, replacing any of
    // the same name.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [key, value] : launch.Environment)
        environment.insert(QString::fromStdString(key), QString::fromStdString(value));
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(folder_);
    process_.setStandardInputFile(QProcess::nullDevice());
    process_.start();
    // The timeout is in seconds, and 0 or less sets no limit. With 600, the run is killed after
    // 600000 ms.
    if (timeout > 0) limit_.start(timeout * 1000);
}

void SolverRunWindow::Stop()
{
    if (!IsRunning()) return;
    // With stopping_ set, the finished handler reports StoppedByUser, unless a timeout or a
    // stopped script came first.
    stopping_ = true;
    KillRun();
}

QString SolverRunWindow::Output() const
{
    return output_->toPlainText();
}

QString SolverRunWindow::SolverVersionText() const
{
    return version_->FullText();
}

QString SolverRunWindow::VerdictText() const
{
    return verdictLabel_->text();
}

void SolverRunWindow::closeEvent(QCloseEvent* event)
{
    // Closing the window stops a running solver without asking.
    Stop();
    QDialog::closeEvent(event);
}

void SolverRunWindow::Append(const QByteArray& bytes)
{
    // Moving to the end before inserting keeps new text at the bottom even after the user clicked
    // inside the log. Moving again afterwards keeps the view on the newest line.
    output_->moveCursor(QTextCursor::End);
    output_->insertPlainText(QString::fromLocal8Bit(bytes));
    output_->moveCursor(QTextCursor::End);
}

void SolverRunWindow::Tick()
{
    // 12345 ms shows as "Elapsed: 12.3 s".
    elapsed_->setText(QStringLiteral("Elapsed: %1 s").arg(clock_.elapsed() / 1000.0, 0, 'f', 1));
}

void SolverRunWindow::End(SolverVerdict verdict)
{
    ticker_.stop();
    limit_.stop();
    stoppedScript_.stop();
    Tick();
    if (record_) {
        const std::string folder = folder_.toStdString();
        try {
            // Expected outputs that are missing are added to the verdict before the record is
            // closed and written. A failure here becomes one more detail line instead of an
            // exception.
            verdict = WithOutputShortfalls(verdict, CheckRunOutputs(folder, expected_));
            EndRunRecord(*record_, verdict, solverOutput_.SolverVersion());
            WriteRunRecord(folder, *record_);
        } catch (const std::exception& e) {
            verdict.Details.push_back(e.what());
        }
        record_.reset();
    }
    // The lock is released only after the record has been written.
    lock_.Release();
    // The version label keeps its earlier text when this run printed no banner.
    if (!solverOutput_.SolverVersion().empty())
        version_->SetFullText("Solver: " + QString::fromStdString(solverOutput_.SolverVersion()));
    verdict_ = verdict;
    verdictLabel_->setText(QString::fromStdString(verdict.Text()));
    stop_->setEnabled(false);
    runAgain_->setEnabled(true);
    // Only a finished run's results are drawn (the deformation window
    // refuses the others).
    showResults_->setEnabled(verdict.Outcome == RunOutcome::Finished ||
                             verdict.Outcome == RunOutcome::FinishedWithWarnings);
    emit Finished();
}

}  // namespace kelvo

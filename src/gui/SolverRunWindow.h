#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <optional>

#include "core/session/Workspace.h"
#include "core/solver/RunFolder.h"
#include "core/solver/RunOutputs.h"
#include "core/solver/SolverVerdict.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace kelvo {

class ElidedLabel;

// The solver path: the one the user set (key "Solver/Path" of the user's
// settings), else OpenSees beside the kelvo executable, else on the PATH;
// empty when there is none.
inline constexpr const char* kSolverPathKey = "Solver/Path";
QString SolverPath();
void SetSolverPath(const QString& path);
// A run on several processes: OpenSeesSP (key "Solver/ParallelPath", else
// beside kelvo, else on the PATH) under mpirun (key "Solver/MpirunPath", else
// on the PATH); empty when there is none.
inline constexpr const char* kParallelSolverPathKey = "Solver/ParallelPath";
inline constexpr const char* kMpirunPathKey = "Solver/MpirunPath";
QString ParallelSolverPath();
QString MpirunPath();

// What a solver path gives when run briefly on an empty script: the version
// line of its banner, or why it is no solver (Error not empty).
struct SolverProbe {
    QString Version;
    QString Error;
};
// Runs `path` with its standard input closed for at most `timeoutMs`.
SolverProbe ProbeSolver(const QString& path, int timeoutMs = 5000);

// A small window to set the solver paths (OpenSees; OpenSeesSP and mpirun
// for a run on several processes), each with a Browse button; OK saves them
// with the user's other preferences, an empty path goes back to the search.
// A changed OpenSees path is tried first and refused with the reason when it
// does not run as OpenSees.
class SolverPathDialog : public QDialog {
    Q_OBJECT
public:
    explicit SolverPathDialog(QWidget* parent = nullptr);
    QLineEdit* PathEdit() const { return path_; }
    void Accept();
    // Why the last Accept was refused, empty when it was not.
    QString Refusal() const;
    // The version of the OpenSees path accepted last, empty when not tried.
    QString Version() const { return version_; }

private:
    QLineEdit* path_;
    QLabel* refusal_;
    QString version_;
    QLineEdit* parallel_;
    QLineEdit* mpirun_;
};

// Runs the solver on one script, in the script's folder so that the
// recorder files land beside it, with an argument list and no shell. Shows
// its standard output and standard error as they come, the time since the
// start, a Stop button, and at the end a plain verdict; "Show results" then
// opens the deformation window on that folder.
class SolverRunWindow : public QDialog {
    Q_OBJECT
public:
    explicit SolverRunWindow(QWidget* parent = nullptr);
    ~SolverRunWindow() override;

    // Starts `solver` on `script`; a run still going is stopped first. A
    // run that takes more than `timeout` seconds (0: no limit) is stopped.
    // The script's folder is locked for the run: a folder another run uses
    // is refused. With the model the script was made of, the run is
    // recorded in the folder and its verdict checks the files the script
    // was to write.
    // With `processes` above 0 the run is `mpirun -np N SOLVER` (SOLVER then
    // being OpenSeesSP, mpirun from MpirunPath()), judged as any other; a
    // script that would hang or abort there is refused before it starts.
    void Start(const QString& solver, const QString& script, int timeout = 0,
               const Workspace* model = nullptr, int processes = 0);
    void Stop();
    // The "Processes" field: 1 is the ordinary run (0 here), N OpenSeesSP on N.
    int Processes() const;
    void SetProcesses(int processes);
    bool IsRunning() const { return process_.state() != QProcess::NotRunning; }
    std::optional<SolverVerdict> Verdict() const { return verdict_; }
    QString Output() const;
    QString VerdictText() const;
    QString Folder() const { return folder_; }
    QString Script() const { return script_; }
    // The solver's version as its banner gave it (from the path check or the
    // last run), shown in the window.
    QString SolverVersionText() const;

signals:
    void ShowResultsRequested(const QString& folder);
    // "Run Again": the script is to be written anew from the model and run
    // in the same folder (with the solver path and settings as they are now).
    void RunAgainRequested(const QString& script);
    // The user changed the "Processes" field (0: the ordinary run).
    void ProcessesChanged(int processes);
    void Finished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Append(const QByteArray& bytes);
    void End(SolverVerdict verdict);
    void Tick();
    // Kills the solver and everything it started (mpirun's processes).
    void KillRun();

    QProcess process_;
    QElapsedTimer clock_;
    QTimer ticker_;
    QTimer limit_;
    int timeout_ = 0;
    QPlainTextEdit* output_;
    QLabel* elapsed_;
    QLabel* verdictLabel_;
    ElidedLabel* version_;
    QPushButton* stop_;
    QPushButton* showResults_;
    QPushButton* runAgain_;
    QSpinBox* processes_;
    int running_ = 0;  // the processes of the run going on, 0: the ordinary run
    QString folder_, solver_, script_;
    SolverOutput solverOutput_;
    bool stopping_ = false, timedOut_ = false, scriptStopped_ = false;
    QTimer stoppedScript_;
    std::optional<SolverVerdict> verdict_;
    RunFolderLock lock_;
    std::optional<RunRecord> record_;
    ExpectedOutputs expected_;
};

}  // namespace kelvo

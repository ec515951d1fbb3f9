#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <optional>

#include "core/model/Workspace.h"
#include "core/solver/RunFolder.h"
#include "core/solver/RunOutputs.h"
#include "core/solver/SolverVerdict.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kelvo {

// The solver path: the one the user set (key "Solver/Path" of the user's
// settings), else OpenSees beside the kelvo executable, else on the PATH;
// empty when there is none.
inline constexpr const char* kSolverPathKey = "Solver/Path";
QString SolverPath();
void SetSolverPath(const QString& path);

// A small window to set the solver path, with a Browse button; OK saves it
// with the user's other preferences, an empty path goes back to the search.
class SolverPathDialog : public QDialog {
    Q_OBJECT
public:
    explicit SolverPathDialog(QWidget* parent = nullptr);
    QLineEdit* PathEdit() const { return path_; }
    void Accept();

private:
    QLineEdit* path_;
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
    void Start(const QString& solver, const QString& script, int timeout = 0,
               const Workspace* model = nullptr);
    void Stop();
    bool IsRunning() const { return process_.state() != QProcess::NotRunning; }
    std::optional<SolverVerdict> Verdict() const { return verdict_; }
    QString Output() const;
    QString VerdictText() const;
    QString Folder() const { return folder_; }

signals:
    void ShowResultsRequested(const QString& folder);
    void Finished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Append(const QByteArray& bytes);
    void End(SolverVerdict verdict);
    void Tick();

    QProcess process_;
    QElapsedTimer clock_;
    QTimer ticker_;
    QTimer limit_;
    int timeout_ = 0;
    QPlainTextEdit* output_;
    QLabel* elapsed_;
    QLabel* verdictLabel_;
    QPushButton* stop_;
    QPushButton* showResults_;
    QString folder_, solver_;
    SolverOutput solverOutput_;
    bool stopping_ = false, timedOut_ = false;
    std::optional<SolverVerdict> verdict_;
    RunFolderLock lock_;
    std::optional<RunRecord> record_;
    ExpectedOutputs expected_;
};

}  // namespace kelvo

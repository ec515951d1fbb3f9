#include "gui/SolverRunWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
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
#include <QVBoxLayout>

#include "gui/DialogButtons.h"
#include "gui/GuiSettings.h"

namespace kelvo {
namespace {

QSettings UserSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, kProductName, kSettingsName);
}

}  // namespace

QString SolverPath()
{
    const QString set = UserSettings().value(kSolverPathKey).toString();
    if (!set.isEmpty()) return set;
    return QString::fromStdString(FindSolver(QCoreApplication::applicationDirPath().toStdString(),
                                             qEnvironmentVariable("PATH").toStdString()));
}

void SetSolverPath(const QString& path)
{
    QSettings settings = UserSettings();
    if (path.isEmpty())
        settings.remove(kSolverPathKey);
    else
        settings.setValue(kSolverPathKey, path);
}

SolverPathDialog::SolverPathDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("SolverPathDialog");
    setWindowTitle("Solver Path");
    path_ = new QLineEdit(UserSettings().value(kSolverPathKey).toString(), this);
    path_->setObjectName("Edit1");
    path_->setMinimumWidth(360);
    path_->setPlaceholderText(SolverPath().isEmpty() ? QStringLiteral("OpenSees not found")
                                                     : SolverPath());
    QPushButton* browse = MakeButton(this, "Browse...", "Button3", [this] {
        const QString file = QFileDialog::getOpenFileName(this, "OpenSees", path_->text());
        if (!file.isEmpty()) path_->setText(file);
    });
    auto* row = new QHBoxLayout;
    row->addWidget(path_, 1);
    row->addWidget(browse);
    auto* note = new QLabel("Empty: OpenSees beside Kelvo, else on the PATH.", this);
    QPushButton* ok = MakeButton(this, "OK", "Button1", [this] { Accept(); });
    ok->setDefault(true);
    QPushButton* cancel = MakeButton(this, "Cancel", "Button2", [this] { reject(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(note);
    layout->addLayout(ButtonRow({ok, cancel}));
}

void SolverPathDialog::Accept()
{
    SetSolverPath(path_->text().trimmed());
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

    stop_ = MakeButton(this, "Stop", "StopButton", [this] { Stop(); });
    showResults_ = MakeButton(this, "Show results", "ShowResultsButton",
                              [this] { emit ShowResultsRequested(folder_); });
    showResults_->setEnabled(false);
    QPushButton* path = MakeButton(this, "Solver Path...", "SolverPathButton", [this] {
        SolverPathDialog dialog(this);
        dialog.exec();
    });
    QPushButton* close = MakeButton(this, "Close", "CloseButton", [this] { this->close(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(output_, 1);
    layout->addWidget(elapsed_);
    layout->addWidget(verdictLabel_);
    layout->addLayout(ButtonRow({path, stop_, showResults_, close}));

    ticker_.setInterval(200);
    connect(&ticker_, &QTimer::timeout, this, [this] { Tick(); });
    limit_.setSingleShot(true);
    connect(&limit_, &QTimer::timeout, this, [this] {
        if (!IsRunning()) return;
        timedOut_ = true;
        process_.kill();
    });
    const auto feed = [this](SolverOutput::Stream stream, const QByteArray& bytes) {
        solverOutput_.Feed(stream, {bytes.constData(), static_cast<std::size_t>(bytes.size())});
        Append(bytes);
    };
    connect(&process_, &QProcess::readyReadStandardOutput, this,
            [this, feed] { feed(SolverOutput::StandardOutput, process_.readAllStandardOutput()); });
    connect(&process_, &QProcess::readyReadStandardError, this,
            [this, feed] { feed(SolverOutput::StandardError, process_.readAllStandardError()); });
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            End(CouldNotStart(solver_.toStdString(), process_.errorString().toStdString()));
    });
    connect(&process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        limit_.stop();
        if (timedOut_) {
            End(TimedOut(timeout_));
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
        process_.disconnect(this);
        process_.kill();
        process_.waitForFinished(3000);
    }
}

void SolverRunWindow::Start(const QString& solver, const QString& script, int timeout,
                            const Workspace* model)
{
    if (IsRunning()) {
        Stop();
        process_.waitForFinished(3000);
    }
    lock_.Release();
    record_.reset();
    const QFileInfo info(script);
    folder_ = info.absolutePath();
    solver_ = solver;
    solverOutput_ = SolverOutput();
    output_->clear();
    verdict_.reset();
    stopping_ = false;
    timedOut_ = false;
    timeout_ = timeout;
    verdictLabel_->setText(QStringLiteral("Running %1 on %2").arg(solver, info.fileName()));
    showResults_->setEnabled(false);
    stop_->setEnabled(true);
    clock_.start();
    Tick();
    ticker_.start();
    if (solver.isEmpty()) {
        End(CouldNotStart("OpenSees",
                          "not found beside Kelvo or on the PATH; set the solver path"));
        return;
    }
    try {
        lock_ = RunFolderLock::Take(folder_.toStdString());
        if (model) {
            record_ = StartRunRecord(*model, solver.toStdString());
            WriteRunRecord(folder_.toStdString(), *record_);
            expected_ = ExpectedRunOutputs(model->Model, model->Settings);
            RemoveRunOutputs(folder_.toStdString(), expected_);
        }
    } catch (const std::exception& e) {
        End(CouldNotStart(solver.toStdString(), e.what()));
        return;
    }
    process_.setProgram(solver);
    // "./" keeps a script named like an option (-m.tcl) a file name; an
    // empty standard input keeps a solver that reads it from waiting.
    process_.setArguments({"./" + info.fileName()});
    process_.setWorkingDirectory(folder_);
    process_.setStandardInputFile(QProcess::nullDevice());
    process_.start();
    if (timeout > 0) limit_.start(timeout * 1000);
}

void SolverRunWindow::Stop()
{
    if (!IsRunning()) return;
    stopping_ = true;
    process_.kill();
}

QString SolverRunWindow::Output() const
{
    return output_->toPlainText();
}

QString SolverRunWindow::VerdictText() const
{
    return verdictLabel_->text();
}

void SolverRunWindow::closeEvent(QCloseEvent* event)
{
    Stop();
    QDialog::closeEvent(event);
}

void SolverRunWindow::Append(const QByteArray& bytes)
{
    output_->moveCursor(QTextCursor::End);
    output_->insertPlainText(QString::fromLocal8Bit(bytes));
    output_->moveCursor(QTextCursor::End);
}

void SolverRunWindow::Tick()
{
    elapsed_->setText(QStringLiteral("Elapsed: %1 s").arg(clock_.elapsed() / 1000.0, 0, 'f', 1));
}

void SolverRunWindow::End(SolverVerdict verdict)
{
    ticker_.stop();
    limit_.stop();
    Tick();
    if (record_) {
        const std::string folder = folder_.toStdString();
        try {
            verdict = WithOutputShortfalls(verdict, CheckRunOutputs(folder, expected_));
            EndRunRecord(*record_, verdict, solverOutput_.SolverVersion());
            WriteRunRecord(folder, *record_);
        } catch (const std::exception& e) {
            verdict.Details.push_back(e.what());
        }
        record_.reset();
    }
    lock_.Release();
    verdict_ = verdict;
    verdictLabel_->setText(QString::fromStdString(verdict.Text()));
    stop_->setEnabled(false);
    // Only a finished run's results are drawn (the deformation window
    // refuses the others).
    showResults_->setEnabled(verdict.Outcome == RunOutcome::Finished ||
                             verdict.Outcome == RunOutcome::FinishedWithWarnings);
    emit Finished();
}

}  // namespace kelvo

#include "gui/ScriptWindow.h"

#include <QFileDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/tcl/GenerateScript.h"
#include "core/text/LineFile.h"
#include "gui/CommandHandler.h"
#include "gui/DialogButtons.h"
#include "gui/SaveDialog.h"

namespace kelvo {

ScriptWindow::ScriptWindow(Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace)
{
    setObjectName("TForm6");
    setWindowTitle("OpenSEES Tcl File");
    resize(685, 534);

    auto* label = new QLabel("OpenSEES tcl File", this);
    label->setObjectName("Label1");
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("Memo1");
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QPalette palette = memo_->palette();
    palette.setColor(QPalette::Text, QColor(0, 128, 0));
    memo_->setPalette(palette);
    memo_->setPlainText("OpenSEES Tcl File");

    QPushButton* generate = MakeButton(this, "Generate", "Button3", [this] { Generate(); });
    QPushButton* save = MakeButton(this, "Save", "Button2", [this] { Save(); });
    QPushButton* close = MakeButton(this, "Close", "Button1", [this] { hide(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(memo_, 1);
    layout->addLayout(ButtonRow({generate, save, close}));
}

void ScriptWindow::Generate()
{
    const std::vector<std::string> warnings = GenerateScript(workspace_);
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(workspace_.TclLines.size()));
    for (const std::string& line : workspace_.TclLines) lines << QString::fromLocal8Bit(line);
    memo_->setPlainText(lines.join('\n'));
    if (!warnings.empty()) {
        QStringList text;
        for (const std::string& w : warnings) text << QString::fromStdString(w);
        QMessageBox::warning(this, kMessageTitle, text.join('\n'));
    }
}

void ScriptWindow::Save()
{
    const QString suggested =
        savedPath_.isEmpty() ? NameBesideModel(workspace_.ModelPath, ".tcl", "model") : savedPath_;
    const QString path = AskSaveFile(this, "Save", suggested, "OpenSEES tcl", "tcl");
    if (path.isEmpty()) return;
    SaveTo(path);
}

QString ScriptWindow::Text() const
{
    return memo_->toPlainText();
}

void ScriptWindow::SaveTo(const QString& path)
{
    std::vector<std::string> lines;
    for (const QString& line : Text().split('\n'))
        lines.push_back(line.toLocal8Bit().toStdString());
    SaveLinesCrLf(QFile::encodeName(path).toStdString(), lines);
    savedPath_ = path;
}

}  // namespace kelvo

/*
 * Builds a read-only, unwrapped, fixed-width text window listing an import's report lines, and a
 * one-line summary of the same report for the status bar. The window puts the lines that begin
 * with "warning: " first. The window and the summary both use IsWarning, so they agree on what a
 * warning is.
 */
#include "gui/ImportReportWindow.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kelvo {
namespace {

// A warning is a line that begins with exactly "warning: ", in lower case and with the space; any
// other line is a plain note.
bool IsWarning(const std::string& line)
{
    return line.starts_with("warning: ");
}

}  // namespace

ImportReportWindow::ImportReportWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName("ImportReportWindow");
    setWindowTitle("Import Report");
    text_ = new QPlainTextEdit(this);
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    resize(640, 360);
}

void ImportReportWindow::ShowReport(const QString& file, const std::vector<std::string>& report)
{
    // An empty report also clears the old text, so a later import with nothing to say leaves no
    // stale list behind.
    if (report.empty()) {
        text_->clear();
        hide();
        return;
    }
    // Two passes over the report, warnings and then the rest; within each group the lines keep
    // their order in the report.
    QString text = file + ": what the import did not carry\n\n";
    // Warnings first: they change what the solver computes.
    for (const bool warnings : {true, false})
        for (const std::string& line : report)
            if (IsWarning(line) == warnings) text += QString::fromStdString(line) + '\n';
    text_->setPlainText(text);
    show();
    raise();
}

QString ImportReportWindow::Text() const
{
    return text_->toPlainText();
}

QString ImportReportNote(const std::vector<std::string>& report)
{
    if (report.empty()) return {};
    // Example: 12 lines of which 3 are warnings give "; 12 report lines, 3 that change the
    // mechanics"; one line that is a warning gives "; 1 report line, 1 that changes the
    // mechanics".
    qsizetype warnings = 0;
    for (const std::string& line : report) warnings += IsWarning(line);
    QString note =
        QStringLiteral("; %1 report line%2").arg(report.size()).arg(report.size() == 1 ? "" : "s");
    if (warnings > 0)
        note += QStringLiteral(", %1 that change%2 the mechanics")
                    .arg(warnings)
                    .arg(warnings == 1 ? "s" : "");
    return note;
}

}  // namespace kelvo

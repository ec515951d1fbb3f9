/*
 * Turns a version-14 S2K file into converted text through ConvertV14File, shows its report one
 * line per entry, and writes the text out on request. The Open and Save buttons lead to
 * ConvertFile and SaveTo, which can also be called directly. converted_, savedName_ and the Save
 * button's enabled state carry the last conversion from ConvertFile to Save.
 */
#include "gui/V14ConverterWindow.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/s2k/ConvertV14.h"
#include "core/text/LineFile.h"
#include "gui/DialogButtons.h"
#include "gui/SaveDialog.h"

namespace kelvo {

V14ConverterWindow::V14ConverterWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName("TForm11");
    setWindowTitle(kConverterTitle);
    resize(418, 356);

    auto* useFor = new QGroupBox("Use For", this);
    useFor->setObjectName("GroupBox1");
    auto* line1 = new QLabel("A 3D solid model written by version 14 of the modeller", useFor);
    line1->setObjectName("Label1");
    auto* line2 = new QLabel("becomes an S2K file in the layout Kelvo imports.", useFor);
    line2->setObjectName("Label2");
    auto* useForLayout = new QVBoxLayout(useFor);
    useForLayout->addWidget(line1);
    useForLayout->addWidget(line2);

    report_ = new QPlainTextEdit(this);
    report_->setObjectName("Memo1");
    report_->setReadOnly(true);
    report_->setLineWrapMode(QPlainTextEdit::NoWrap);
    report_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    report_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    QPushButton* open = MakeButton(this, "Open S2k", "Button1", [this] { Open(); });
    save_ = MakeButton(this, "Save S2k", "Button2", [this] { Save(); });
    // Save stays off until a conversion has finished, so there is never empty text to write.
    save_->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(useFor);
    layout->addWidget(report_, 1);
    QPushButton* closeButton = MakeButton(this, "Close", "CloseButton", [this] { this->close(); });
    layout->addLayout(ButtonRow({open, save_, closeButton}));
}

void V14ConverterWindow::ConvertFile(const QString& path)
{
    // The old text is dropped and Save turned off before converting. If ConvertV14File throws,
    // nothing from the earlier file stays savable.
    converted_.clear();
    save_->setEnabled(false);
    // encodeName gives the path in the file system's own byte encoding.
    V14Conversion result = ConvertV14File(QFile::encodeName(path).toStdString());
    converted_ = std::move(result.Text);
    const QFileInfo source(path);
    // completeBaseName drops only the last suffix. For example, /data/tower.old.s2k suggests
    // /data/tower.old-v6.s2k.
    savedName_ = source.dir().filePath(source.completeBaseName() + "-v6.s2k");
    report_->clear();
    for (const std::string& line : result.Report)
        report_->appendPlainText(QString::fromLocal8Bit(line));
    // Save is turned on only once the text and the report are both in place.
    save_->setEnabled(true);
}

void V14ConverterWindow::SaveTo(const QString& path) const
{
    WriteFileAtomically(QFile::encodeName(path).toStdString(), converted_);
}

bool V14ConverterWindow::CanSave() const
{
    return save_->isEnabled();
}

void V14ConverterWindow::Open()
{
    const QString path = QFileDialog::getOpenFileName(this, "Open S2k");
    // An empty path means the file dialog was cancelled, and nothing changes.
    if (!path.isEmpty()) ConvertFile(path);
}

void V14ConverterWindow::Save()
{
    const QString path = AskSaveFile(this, "Save S2k", savedName_, "s2k file", "s2k");
    if (!path.isEmpty()) SaveTo(path);
}

}  // namespace kelvo

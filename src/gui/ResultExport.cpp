#include "gui/ResultExport.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileDialog>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include "core/Error.h"
#include "core/text/AtomicWrite.h"
#include "core/text/LineFile.h"
#include "gui/DialogButtons.h"

namespace kelvo {
namespace {

QPushButton* SaveButton(QWidget* parent, const char* caption, const char* name, const char* title,
                        const char* filter, const std::function<void(const QString&)>& save)
{
    return MakeButton(parent, caption, name, [=] {
        const QString path = QFileDialog::getSaveFileName(parent, title, {}, filter);
        if (!path.isEmpty()) save(path);
    });
}

}  // namespace

void SaveWidgetPng(QWidget* widget, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!widget->grab().save(&buffer, "PNG")) throw Error("Cannot make the PNG picture");
    WriteFileAtomically(QFile::encodeName(path).toStdString(),
                        std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

void SaveCsvLines(const QString& path, const std::vector<std::string>& lines)
{
    SaveLinesCrLf(QFile::encodeName(path).toStdString(), lines);
}

QPushButton* SavePngButton(QWidget* parent, const std::function<void(const QString&)>& save)
{
    return SaveButton(parent, "Save PNG...", "SavePngButton", "Save PNG", "PNG (*.png)", save);
}

QPushButton* SaveCsvButton(QWidget* parent, const std::function<void(const QString&)>& save)
{
    return SaveButton(parent, "Save CSV...", "SaveCsvButton", "Save CSV", "CSV (*.csv)", save);
}

}  // namespace kelvo

#include "gui/SaveDialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace kelvo {

namespace {

QString WithSuffix(const QString& path, const QString& suffix)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path + "." + suffix;
}

}  // namespace

QString NameBesideModel(const std::string& modelPath, const QString& tail, const QString& fallback)
{
    if (modelPath.empty()) return fallback;
    const QFileInfo model(QFile::decodeName(modelPath.c_str()));
    return model.dir().filePath(model.completeBaseName() + tail);
}

QString AskSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                    const QString& filterName, const QString& suffix)
{
    QString start = suggested;
    if (!start.isEmpty() && !QFileInfo(start).isDir()) start = WithSuffix(start, suffix);
    QFileDialog dialog(parent, title, start, QStringLiteral("%1 (*.%2)").arg(filterName, suffix));
    dialog.setObjectName("SaveFileDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    if (!start.isEmpty() && !QFileInfo(start).isDir()) dialog.selectFile(start);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    // The dialog adds the suffix itself, except where the platform's own
    // dialog takes the name as typed.
    return WithSuffix(dialog.selectedFiles().front(), suffix);
}

}  // namespace kelvo

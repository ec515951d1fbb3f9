#pragma once

#include <QString>
#include <string>

class QWidget;

namespace kelvo {

// The file name a save dialog suggests: beside the model, named after it,
// with `tail` ("frame3d" + "-sections.kelvo"); `fallback` in the current
// folder when no model is open.
QString NameBesideModel(const std::string& modelPath, const QString& tail, const QString& fallback);

// Every save dialog of the program. Asks for a file of type `filterName`
// ending in ".suffix", starting at `suggested` (a file name; a folder or a
// name without the suffix gets it added). A name typed without an
// extension gets ".suffix", so that the file keeps its type and shows under
// its filter. "" when the user cancels.
QString AskSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                    const QString& filterName, const QString& suffix);

}  // namespace kelvo

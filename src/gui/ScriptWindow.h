#pragma once

#include <QDialog>
#include <QString>

#include "core/session/Workspace.h"

class QPlainTextEdit;

namespace kelvo {

// "OpenSEES Tcl File" ("TForm6"): Generate writes the script from the model
// into an editable text; Save writes that text, edits and all, to a .tcl
// file with CR LF line ends; edits last until the next Generate.
class ScriptWindow : public QDialog {
    Q_OBJECT
public:
    ScriptWindow(Workspace& workspace, QWidget* parent = nullptr);

    void Generate();
    // Asks for a file (the dialog asks before replacing one) and saves.
    void Save();
    // Writes the text as it stands: whole or not at all, CR LF after every line.
    void SaveTo(const QString& path);
    QString Text() const;
    QPlainTextEdit* Memo() const { return memo_; }
    // Where the script was last saved, for the solver run.
    QString SavedPath() const { return savedPath_; }

private:
    Workspace& workspace_;
    QPlainTextEdit* memo_;
    QString savedPath_;
};

}  // namespace kelvo

#pragma once

#include <QDialog>
#include <QString>
#include <string>

class QPlainTextEdit;
class QPushButton;

namespace kelvo {

// The window's title and the menu item that opens it: one text, so that
// what was chosen is what opens.
inline constexpr const char* kConverterTitle = "Convert V14 S2K File";

// "Transfer Sap2000 V14 s2k file to Sap2000 V16": opens a table-format solid
// model, converts it and shows the report; "Save S2k" writes the converted
// text. It never touches the workspace: the user imports the saved file.
class V14ConverterWindow : public QDialog {
    Q_OBJECT
public:
    explicit V14ConverterWindow(QWidget* parent = nullptr);

    // Converts the file and shows the report. On an error nothing is kept,
    // "Save S2k" stays disabled until a conversion succeeds, and the error
    // goes to the caller.
    void ConvertFile(const QString& path);
    // Writes the last conversion, whole or not at all.
    void SaveTo(const QString& path) const;
    bool CanSave() const;

private:
    void Open();
    void Save();

    QPlainTextEdit* report_;
    QPushButton* save_;
    std::string converted_;  // the version-6 text, CR LF line ends
    QString savedName_;      // what Save suggests: the converted file's name, "-v6.s2k"
};

}  // namespace kelvo

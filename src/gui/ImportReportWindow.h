#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace kelvo {

// What the import of a table-format model did not carry, one line a table;
// the lines that change the mechanics first. Not modal: the model is open
// beside it.
class ImportReportWindow : public QDialog {
public:
    explicit ImportReportWindow(QWidget* parent);
    // Shows the lines of `report` for the model in `file`; hides the window
    // when there are none.
    void ShowReport(const QString& file, const std::vector<std::string>& report);
    QString Text() const;

private:
    QPlainTextEdit* text_ = nullptr;
};

// "; 12 tables not carried, 3 of them change the mechanics": for the status
// bar after an import; empty when the report is.
QString ImportReportNote(const std::vector<std::string>& report);

}  // namespace kelvo

#pragma once

#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <string>
#include <vector>

namespace kelvo {

// A read-only table of results, as the result windows show them: headings,
// cells to the right, numbers in the form for people, columns sized to
// their contents. Each number keeps its value, so the table saves as CSV
// with every digit the solver gave (CsvLines).
class ResultTable : public QTableWidget {
    Q_OBJECT
public:
    ResultTable(QWidget* parent, const char* objectName);

    // Empties the table and gives it these columns and `rows` empty rows.
    void Reset(const QStringList& headings, int rows);
    void SetText(int row, int column, const QString& text,
                 Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter);
    // A number, or a blank cell for a NaN (a value the column lacks).
    void SetNumber(int row, int column, double value);

    // The headings, then a line per row; numbers as the shortest text that
    // keeps their value, a text with a comma or a quote in quotes.
    std::vector<std::string> CsvLines() const;
};

}  // namespace kelvo

#include "gui/ResultTable.h"

#include <QHeaderView>
#include <cmath>

#include "core/text/Numbers.h"

namespace kelvo {
namespace {

// What a number's cell keeps beside the text it shows.
constexpr int kValueRole = Qt::UserRole + 1;

std::string CsvCell(const std::string& s)
{
    if (s.find_first_of(",\"\n") == std::string::npos) return s;
    std::string q = "\"";
    for (const char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

}  // namespace

ResultTable::ResultTable(QWidget* parent, const char* objectName) : QTableWidget(parent)
{
    setObjectName(objectName);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void ResultTable::Reset(const QStringList& headings, int rows)
{
    clear();
    setColumnCount(static_cast<int>(headings.size()));
    setHorizontalHeaderLabels(headings);
    setRowCount(rows);
}

void ResultTable::SetText(int row, int column, const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(alignment);
    setItem(row, column, item);
}

void ResultTable::SetNumber(int row, int column, double value)
{
    if (std::isnan(value)) {
        SetText(row, column, QString());
        return;
    }
    SetText(row, column, QString::fromStdString(FormatForPeople(value, 6)));
    item(row, column)->setData(kValueRole, value);
}

std::vector<std::string> ResultTable::CsvLines() const
{
    std::vector<std::string> lines;
    std::string line;
    for (int c = 0; c < columnCount(); ++c) {
        const QTableWidgetItem* heading = horizontalHeaderItem(c);
        if (c > 0) line += ',';
        line += CsvCell(heading ? heading->text().toStdString() : std::string());
    }
    lines.push_back(line);
    for (int r = 0; r < rowCount(); ++r) {
        line.clear();
        for (int c = 0; c < columnCount(); ++c) {
            if (c > 0) line += ',';
            const QTableWidgetItem* cell = item(r, c);
            if (!cell) continue;
            const QVariant value = cell->data(kValueRole);
            line += value.isValid() ? FormatGeneral(value.toDouble())
                                    : CsvCell(cell->text().toStdString());
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace kelvo

#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QPushButton;
class QWidget;

namespace kelvo {

// The picture of `widget` (a chart, a table) as a PNG file, written whole
// or not at all; throws kelvo::Error when it cannot be made.
void SaveWidgetPng(QWidget* widget, const QString& path);
// Lines of CSV into a file, each ended by CR LF.
void SaveCsvLines(const QString& path, const std::vector<std::string>& lines);

// "Save PNG..." (SavePngButton) and "Save CSV..." (SaveCsvButton): each asks
// for a file and hands its path to `save`, through the error handler.
QPushButton* SavePngButton(QWidget* parent, const std::function<void(const QString&)>& save);
QPushButton* SaveCsvButton(QWidget* parent, const std::function<void(const QString&)>& save);

}  // namespace kelvo

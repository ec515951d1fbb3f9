/*
 * Shows the property rows of one frame, chosen by number, in a two-column read-only grid, and
 * places itself beside the model view without covering the picked frame. ShowFrame puts a frame
 * number in the read-only label, and Refresh reads that label back to fill the grid, so every fill
 * goes through Refresh. Closing by any route clears the workspace's selected frame and asks for a
 * redraw.
 */
#include "gui/FrameProperties.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/text/Numbers.h"
#include "core/view/Picking.h"
#include "gui/CommandHandler.h"
#include "gui/DialogButtons.h"

namespace kelvo {

namespace {

// The least number of rows the grid holds; a frame with more rows adds to it.
constexpr int kRows = 11;

}  // namespace

FrameProperties::FrameProperties(Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace)
{
    setObjectName("TForm9");
    setWindowTitle("Frame Properties");

    frameLabel_ = new QLineEdit(this);
    frameLabel_->setObjectName("Edit1");
    frameLabel_->setReadOnly(true);
    QPushButton* refresh = MakeButton(this, "Refresh", "Button1", [this] { Refresh(); });

    grid_ = new QTableWidget(kRows, 2, this);
    grid_->setObjectName("StringGrid1");
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setColumnWidth(0, 120);
    grid_->setColumnWidth(1, 110);
    grid_->verticalHeader()->setDefaultSectionSize(24);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < kRows; ++row) {
        const bool titled = static_cast<std::size_t>(row) < FramePropertyTitles.size();
        SetCell(row, 0, titled ? FramePropertyTitles[row] : "");
        SetCell(row, 1, "");
    }
    // Wide enough for both columns and the vertical scroll bar, which is always shown, so the
    // horizontal bar switched off above is never needed.
    grid_->setFixedWidth(120 + 110 + grid_->verticalScrollBar()->sizeHint().width() +
                         2 * grid_->frameWidth());

    QPushButton* ok = MakeButton(this, "OK", "Button2", [this] { close(); });

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("Frame Label", this));
    top->addWidget(frameLabel_);
    top->addWidget(refresh);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_);
    layout->addLayout(ButtonRow({ok}));
}

void FrameProperties::showEvent(QShowEvent* event)
{
    // Only a show the program asks for reloads the selected frame; a spontaneous one, such as
    // restoring from minimized, keeps what is shown.
    if (!event->spontaneous())
        RunCommand(this, [this] { ShowFrame(workspace_.View.SelectedFrame); });
    QDialog::showEvent(event);
}

void FrameProperties::ShowFrame(std::int32_t frame)
{
    frameLabel_->setText(frame != 0 ? QString::number(frame) : QString());
    Refresh();
}

void FrameProperties::Refresh()
{
    const QString label = frameLabel_->text();
    PropertyRows rows;
    // The label is set only by ShowFrame, so it holds a frame number or nothing; with nothing, no
    // rows are read and only the titles are shown.
    if (!label.isEmpty()) rows = FramePropertyRows(workspace_.Model, ParseInt(label.toStdString()));
    // Never fewer than kRows rows. Rows past the frame's own are blanked, and they get titles only
    // when the frame gave no rows.
    grid_->setRowCount(std::max<int>(kRows, static_cast<int>(rows.size())));
    for (int row = 0; row < grid_->rowCount(); ++row) {
        QString title, value;
        if (static_cast<std::size_t>(row) < rows.size()) {
            title = QString::fromLocal8Bit(rows[row].first);
            value = QString::fromLocal8Bit(rows[row].second);
        } else if (rows.empty() && static_cast<std::size_t>(row) < FramePropertyTitles.size()) {
            title = FramePropertyTitles[row];
        }
        SetCell(row, 0, title);
        SetCell(row, 1, value);
    }
    // The values with their units are never cut off: the columns take what
    // the longest needs, and the window follows.
    grid_->resizeColumnsToContents();
    // Adds 8 pixels past the widest text, with floors of 120 and 110 so that short values keep the
    // opening widths.
    grid_->setColumnWidth(0, std::max(grid_->columnWidth(0) + 8, 120));
    grid_->setColumnWidth(1, std::max(grid_->columnWidth(1) + 8, 110));
    grid_->setFixedWidth(grid_->columnWidth(0) + grid_->columnWidth(1) +
                         grid_->verticalScrollBar()->sizeHint().width() + 2 * grid_->frameWidth());
    // The dialog resizes to fit the new grid width.
    adjustSize();
}

void FrameProperties::PlaceBeside(const QRect& view, const QPoint& picked)
{
    // Outside the view when the screen has room on either side; otherwise
    // within it, on the side away from the picked frame, which stays in sight.
    const QScreen* screen = QGuiApplication::screenAt(view.center());
    const QRect room = screen ? screen->availableGeometry() : view;
    const QSize size = frameGeometry().size();
    int x = 0;
    // Right of the view first, then left of it. Example: the view spans x 0 to 999, the screen 0
    // to 1279 and the window is 400 wide. Neither side fits, and a pick at x 700, right of the
    // centre, puts the window at x 0, inside the view.
    if (view.right() + 1 + size.width() <= room.right() + 1)
        x = view.right() + 1;
    else if (view.left() - size.width() >= room.left())
        x = view.left() - size.width();
    else
        x = picked.x() > view.center().x() ? view.left() : view.right() + 1 - size.width();
    // The top lines up with the view's but is pulled back onto the screen; a window taller than
    // the screen sits at the screen's top.
    const int y =
        std::clamp(view.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
    move(x, y);
}

void FrameProperties::SetCell(int row, int column, const QString& text)
{
    if (!grid_->item(row, column)) grid_->setItem(row, column, new QTableWidgetItem);
    grid_->item(row, column)->setText(text);
}

void FrameProperties::done(int result)
{
    // Every way of closing (OK, the close box, Escape) passes through here.
    QDialog::done(result);
    // With the selection cleared, reopening without a new pick shows an empty grid.
    workspace_.View.SelectedFrame = 0;
    emit RedrawRequested();
}

}  // namespace kelvo

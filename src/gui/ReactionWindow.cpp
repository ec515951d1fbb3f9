#include "gui/ReactionWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <array>
#include <limits>

#include "core/post/AppliedLoad.h"
#include "core/post/ResultFiles.h"
#include "gui/DialogButtons.h"
#include "gui/ResultExport.h"
#include "gui/ResultTable.h"

namespace kelvo {
namespace {

constexpr const char* kDirections[6] = {"FX", "FY", "FZ", "MX", "MY", "MZ"};

// "FX (N)", "MX (N·mm)": in the units of the model file.
QString Heading(const Model& model, int direction)
{
    const QString force = QString::fromStdString(model.Units.Force);
    const QString unit = direction < 3 ? force
                                       : force + QStringLiteral("\u00b7") +
                                             QString::fromStdString(model.Units.Length);
    return QStringLiteral("%1 (%2)").arg(kDirections[direction], unit);
}

// The totals of the sum table, a column each, a row per direction.
struct SumColumn {
    const char* Title;
    std::array<double, 6> (*Values)(const Workspace&);
};
// Not a number: a cell the column has no value for, left blank.
constexpr double kBlank = std::numeric_limits<double>::quiet_NaN();

// The load that the reactions balance, at the step loaded, as the
// procedure of the settings applied it: forces only (the loads' moments are
// not summed), and none for the dynamic procedures.
std::array<double, 6> AppliedLoad(const Workspace& ws)
{
    std::array<double, 6> out{kBlank, kBlank, kBlank, kBlank, kBlank, kBlank};
    const auto applied =
        AppliedLoadAtStep(ws.Model, ws.Settings, ws.Results.ReactionStep, ws.Results.ReactionTime);
    if (applied)
        for (std::size_t d = 0; d < 3; ++d) out[d] = (*applied)[d];
    return out;
}

const SumColumn kSumColumns[] = {
    {"Sum of reactions", [](const Workspace& ws) { return SumOfReactions(ws.Model, ws.Results); }},
    {"Applied load", &AppliedLoad},
};

}  // namespace

ReactionWindow::ReactionWindow(Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace)
{
    setObjectName("ReactionWindow");
    setWindowTitle("Support Reactions");
    resize(720, 520);
    status_ = new QLabel(this);
    status_->setObjectName("ReactionStatus");
    status_->setWordWrap(true);
    joints_ = new ResultTable(this, "ReactionTable");
    sums_ = new ResultTable(this, "ReactionSums");
    auto* sumsNote = new QLabel(
        "Sums of the forces along the global axes and of the moments about the axes through "
        "the origin (each joint's moment plus its place times its force), beside the load "
        "that the static procedure of the analysis settings applied at that step.",
        this);
    sumsNote->setWordWrap(true);
    arrows_ = new QCheckBox("Draw the forces as arrows in the view", this);
    arrows_->setObjectName("ArrowsCheck");
    connect(arrows_, &QCheckBox::toggled, this, [this](bool on) {
        if (workspace_.Settings.ShowReaction == on) return;
        workspace_.Settings.ShowReaction = on;
        emit RedrawRequested();
    });
    QPushButton* csv = SaveCsvButton(this, [this](const QString& path) { SaveCsv(path); });
    QPushButton* close = MakeButton(this, "Close", "CloseButton", [this] { hide(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(joints_, 3);
    layout->addWidget(sumsNote);
    layout->addWidget(sums_, 2);
    layout->addWidget(arrows_);
    layout->addLayout(ButtonRow({csv, close}));
    Fill();
}

void ReactionWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) Fill();
    QDialog::showEvent(event);
}

void ReactionWindow::Fill()
{
    const Model& model = workspace_.Model;
    const Results& results = workspace_.Results;
    arrows_->setChecked(workspace_.Settings.ShowReaction);
    const std::vector<JointReaction>& reactions = results.Reactions;

    QStringList headings{"Joint"};
    for (int d = 0; d < 6; ++d) headings << Heading(model, d);
    joints_->Reset(headings, static_cast<int>(reactions.size()));
    for (std::size_t r = 0; r < reactions.size(); ++r) {
        const int row = static_cast<int>(r);
        joints_->SetText(row, 0, QString::number(reactions[r].Joint));
        // A direction the joint is free in has no reaction.
        for (int d = 0; d < 6; ++d)
            joints_->SetNumber(
                row, d + 1,
                reactions[r].Fixed[std::size_t(d)] ? reactions[r].Values[std::size_t(d)] : kBlank);
    }

    QStringList sumHeadings{"Direction"};
    for (const SumColumn& column : kSumColumns) sumHeadings << column.Title;
    sums_->Reset(sumHeadings, reactions.empty() ? 0 : 6);
    if (!reactions.empty()) {
        for (int d = 0; d < 6; ++d)
            sums_->SetText(d, 0, Heading(model, d), Qt::AlignLeft | Qt::AlignVCenter);
        int c = 1;
        for (const SumColumn& column : kSumColumns) {
            const std::array<double, 6> values = column.Values(workspace_);
            for (int d = 0; d < 6; ++d) sums_->SetNumber(d, c, values[std::size_t(d)]);
            ++c;
        }
    }

    status_->setText(
        reactions.empty()
            ? QStringLiteral("No reactions loaded: load a step in Post > Deformation from a run "
                             "that recorded them (RecReaction).")
            : QStringLiteral("Step %1: the reactions of %2 fixed joints.")
                  .arg(results.ReactionStep)
                  .arg(reactions.size()));
}

void ReactionWindow::SaveCsv(const QString& path)
{
    // The joints' table, then the sums under a blank line.
    std::vector<std::string> lines = joints_->CsvLines();
    lines.emplace_back();
    const std::vector<std::string> sums = sums_->CsvLines();
    lines.insert(lines.end(), sums.begin(), sums.end());
    SaveCsvLines(path, lines);
}

QString ReactionWindow::StatusText() const
{
    return status_->text();
}

}  // namespace kelvo

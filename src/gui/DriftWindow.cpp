/*
 * Shows the storey drift ratios of the model in a table, either for the step the workspace holds
 * or as an envelope over every recorded step of a results folder. The folder comes from the
 * function passed in and is asked for on each envelope fill. Fill picks the view by the combo
 * box's index and runs at construction, whenever the choice changes and on each show that the
 * program makes. The envelope pass is made again only when a key built from the first joint file
 * and the joint count changes; otherwise the kept result is shown. The status label says what the
 * table holds or why it is empty.
 */
#include "gui/DriftWindow.h"

#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <exception>

#include "core/post/Drifts.h"
#include "core/post/ResultFiles.h"
#include "gui/DialogButtons.h"
#include "gui/ResultExport.h"

namespace kelvo {
namespace {

QString LevelsNote(const Model& model)
{
    // A model with diaphragms takes its levels from their masters; without any, joints are grouped
    // by elevation.
    return model.DiaphragmCount() > 0
               ? QStringLiteral("the levels are the base and the diaphragms' masters")
               : QStringLiteral("each level moves as the mean of the joints at its elevation");
}

}  // namespace

DriftWindow::DriftWindow(const Workspace& workspace, std::function<QString()> folder,
                         QWidget* parent)
    : QDialog(parent), workspace_(workspace), folder_(std::move(folder))
{
    setObjectName("DriftWindow");
    setWindowTitle("Storey Drifts");
    resize(640, 380);
    show_ = new QComboBox(this);
    show_->setObjectName("DriftShow");
    show_->addItems({"Step loaded", "Envelope over the steps"});
    connect(show_, &QComboBox::currentIndexChanged, this, [this] { Fill(); });
    auto* showLabel = new QLabel("Show:", this);
    showLabel->setBuddy(show_);
    status_ = new QLabel(this);
    status_->setObjectName("DriftStatus");
    status_->setWordWrap(true);
    table_ = new ResultTable(this, "DriftTable");
    QPushButton* csv = SaveCsvButton(this, [this](const QString& path) { SaveCsv(path); });
    // Close only hides the window, so the kept envelope, its key and the choice remain for the
    // next show.
    QPushButton* close = MakeButton(this, "Close", "CloseButton", [this] { hide(); });
    auto* choice = new QHBoxLayout;
    choice->addWidget(showLabel);
    choice->addWidget(show_);
    choice->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(status_);
    layout->addWidget(table_, 1);
    layout->addLayout(ButtonRow({csv, close}));
    Fill();
}

void DriftWindow::showEvent(QShowEvent* event)
{
    // Spontaneous shows come from the window system, such as a restore from minimised; only shows
    // made by the program refill the table.
    if (!event->spontaneous()) Fill();
    QDialog::showEvent(event);
}

void DriftWindow::ShowEnvelope(bool envelope)
{
    const int index = envelope ? 1 : 0;
    // Setting the index it already has emits no signal, so that case refills here; otherwise the
    // signal refills and a call here would fill twice.
    if (show_->currentIndex() != index)
        show_->setCurrentIndex(index);  // refills through its signal
    else
        Fill();
}

void DriftWindow::Fill()
{
    if (show_->currentIndex() == 1)
        FillEnvelope();
    else
        FillStep();
}

void DriftWindow::FillStep()
{
    const Results& results = workspace_.Results;
    // A mode shape on display (ModeShown not 0) counts as no step loaded, as do absent
    // displacements; the levels are then left empty.
    const bool loaded = !results.JointDisplacements.empty() && results.ModeShown == 0;
    const std::vector<StoreyLevel> levels =
        loaded ? BuildingLevels(workspace_.Model) : std::vector<StoreyLevel>{};
    const std::vector<StoreyDrift> drifts = StoreyDrifts(levels, results);
    table_->Reset({"Storey", "Bottom", "Top", "Drift ratio X", "Drift ratio Y"},
                  static_cast<int>(drifts.size()));
    for (std::size_t i = 0; i < drifts.size(); ++i) {
        const int row = static_cast<int>(i);
        const StoreyDrift& d = drifts[i];
        table_->SetText(row, 0, QString::number(d.Storey));
        table_->SetNumber(row, 1, d.Bottom);
        table_->SetNumber(row, 2, d.Top);
        table_->SetNumber(row, 3, d.Ratio[0]);
        table_->SetNumber(row, 4, d.Ratio[1]);
    }
    // The not-loaded check comes first, so a model with no step loaded is never reported as having
    // no storeys.
    if (!loaded)
        status_->setText("No step loaded: load one in Post > Deformation.");
    else if (drifts.empty())
        status_->setText("The model has no storeys: its joints stand at one elevation.");
    else
        status_->setText(QStringLiteral("Step %1: %2 storeys; %3.")
                             .arg(workspace_.Settings.ResultStep)
                             .arg(drifts.size())
                             .arg(LevelsNote(workspace_.Model)));
}

void DriftWindow::FillEnvelope()
{
    // The table is emptied first, so every early return leaves no rows under the reason in the
    // status.
    table_->Reset({"Storey", "Bottom", "Top", "Drift ratio X", "Step X", "Drift ratio Y", "Step Y"},
                  0);
    const QString folder = folder_ ? folder_() : QString();
    // A model without joints is treated like a missing folder.
    if (folder.isEmpty() || workspace_.Model.JointCount() == 0) {
        status_->setText("No results folder: open one in Post > Deformation.");
        return;
    }
    const std::vector<StoreyLevel> levels = BuildingLevels(workspace_.Model);
    if (levels.empty()) {
        status_->setText("The model has no storeys: its joints stand at one elevation.");
        return;
    }
    // A pass over every step, made again only when the files are others:
    // moving the deformation window's step changes nothing here.
    const QFileInfo first(
        QString::fromStdString(InFolder(folder.toStdString(), JointResultFile(0))));
    // A new path, size or modification time of the first joint file, or a new joint count, gives
    // another key and so another pass over the steps.
    const QString key = QStringLiteral("%1|%2|%3|%4")
                            .arg(first.absoluteFilePath())
                            .arg(first.size())
                            .arg(first.lastModified().toMSecsSinceEpoch())
                            .arg(workspace_.Model.JointCount());
    if (key != envelopeKey_) {
        // The key is cleared before the pass, so a pass that throws leaves no key and the next
        // fill tries again instead of taking the old envelope for current.
        envelopeKey_.clear();
        try {
            envelope_ = DriftEnvelope(folder.toStdString(), workspace_.Model, levels);
        } catch (const std::exception& e) {
            // The choice stays; the reason stands where the table would.
            status_->setText(QStringLiteral("No envelope: %1").arg(QString::fromUtf8(e.what())));
            return;
        }
        envelopeKey_ = key;
    }
    const std::vector<StoreyDrift>& drifts = envelope_;
    // Reset already set the seven columns; only the rows are set here.
    table_->setRowCount(static_cast<int>(drifts.size()));
    for (std::size_t i = 0; i < drifts.size(); ++i) {
        const int row = static_cast<int>(i);
        const StoreyDrift& d = drifts[i];
        table_->SetText(row, 0, QString::number(d.Storey));
        table_->SetNumber(row, 1, d.Bottom);
        table_->SetNumber(row, 2, d.Top);
        table_->SetNumber(row, 3, d.Ratio[0]);
        // Each direction has its own step: the step where that direction's largest ratio occurs.
        table_->SetText(row, 4, QString::number(d.Step[0]));
        table_->SetNumber(row, 5, d.Ratio[1]);
        table_->SetText(row, 6, QString::number(d.Step[1]));
    }
    status_->setText(
        drifts.empty()
            ? QStringLiteral("The folder holds no recorded step.")
            : QStringLiteral("Envelope over the steps: the largest drift ratio of each storey "
                             "with the step it occurs at; %1 storeys; %2.")
                  .arg(drifts.size())
                  .arg(LevelsNote(workspace_.Model)));
}

void DriftWindow::SaveCsv(const QString& path)
{
    // The lines come from the table, so the file holds whichever view is shown.
    SaveCsvLines(path, table_->CsvLines());
}

QString DriftWindow::StatusText() const
{
    return status_->text();
}

}  // namespace kelvo

/*
 * Builds the main window around one table of commands: each tool button and menu item is a QAction
 * made from its row, and triggering one runs the row's handler through RunCommand. The window owns
 * the other windows and routes the view surface's mouse, wheel and resize signals into the
 * workspace's view state. Its status panels show the operation, the mouse mode, the element counts
 * and a note. Importing a file replaces the model, makes the result windows forget or refill,
 * applies the model's settings file and reports what happened in the note. A finished solver run
 * opens its results in the deformation window.
 */
#include "gui/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRubberBand>
#include <QShowEvent>
#include <QSizeGrip>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <stdexcept>

#include "core/Error.h"
#include "core/Version.h"
#include "core/check/ModelCheck.h"
#include "core/model/SettingsFile.h"
#include "core/s2k/OpenModel.h"
#include "core/view/Picking.h"
#include "core/view/ViewTransform.h"
#include "draw/PainterCanvas.h"
#include "gui/AnalysisSettingsDialog.h"
#include "gui/BusyWork.h"
#include "gui/CommandHandler.h"
#include "gui/DeformationDialog.h"
#include "gui/DriftWindow.h"
#include "gui/ElidedLabel.h"
#include "gui/ForceWindow.h"
#include "gui/FrameProperties.h"
#include "gui/GuiSettings.h"
#include "gui/HelpBrowser.h"
#include "gui/ImportReportWindow.h"
#include "gui/LoadDisplayDialog.h"
#include "gui/MaterialViewer.h"
#include "gui/PreferencesDialog.h"
#include "gui/ReactionWindow.h"
#include "gui/RecentFiles.h"
#include "gui/RecorderSettingsDialog.h"
#include "gui/SaveDialog.h"
#include "gui/ScriptWindow.h"
#include "gui/SectionEditor.h"
#include "gui/SolverRunWindow.h"
#include "gui/ToolIcons.h"
#include "gui/V14ConverterWindow.h"
#include "gui/ViewOptionsDialog.h"
#include "gui/ViewSurface.h"

namespace kelvo {

// Everything about one command in one place. The object names are those that
// tests and users' scripts find the controls by; a command without a handler
// belongs to a window that does not exist yet: shown, but disabled.
struct MainWindow::CommandRow {
    // The key that Row looks a row up by; find_if returns the first row that has it.
    MainCommand Command;
    const char* Caption;   // the menu item's text and the tool button's tip
    const char* MenuItem;  // object name of the menu item, or null
    const char* Button;    // object name of the tool button, or null
    ToolIcon Icon;         // of the tool button
    // A MainWindow member to call; a null one leaves the action disabled and makes
    // Run(MainCommand) refuse.
    Handler Run;
};

namespace {

constexpr int kWheelStep = 120;  // one notch of an ordinary mouse wheel

// Each status panel's caption and least width in pixels, in order. Panel 0 is the operation and
// panel 1 the mouse mode. Each named panel from 2 on is followed by the panel holding its count (3
// joints, 5 frames, up to 15), and the last panel is the note.
const std::array<std::pair<const char*, int>, MainWindow::kPanelCount> kPanels = {{
    {"Operation", 80},
    {"", 50},
    {"Node", 50},
    {"", 50},
    {"Frame", 50},
    {"", 50},
    {"Shell", 50},
    {"", 50},
    {"Solid", 50},
    {"", 50},
    {"Mat", 50},
    {"", 50},
    {"Fsec", 50},
    {"", 50},
    {"Wsec", 50},
    {"", 50},
    {"", 50},
}};

// The width a framed status panel needs for `text`: the text, the frame, the
// margin and the indent that a framed label keeps, and a little air.
int PanelWidth(const QLabel* label, const QString& text)
{
    // Example: a text 40 pixels wide, in a label with a 2-pixel frame, no margin and an 'x' 8
    // pixels wide, needs 40 + 4 + 0 + 4 + 4 = 52 pixels.
    const QFontMetrics fm = label->fontMetrics();
    return fm.horizontalAdvance(text) + 2 * label->frameWidth() + 2 * label->margin() +
           fm.horizontalAdvance(QLatin1Char('x')) / 2 + 4;
}

// Any other button, such as a side button, counts as the left one.
MouseButton ButtonOf(Qt::MouseButton button)
{
    switch (button) {
        case Qt::RightButton: return MouseButton::Right;
        case Qt::MiddleButton: return MouseButton::Middle;
        default: return MouseButton::Left;
    }
}

// Shows a window beside the main window, or brings it to the front when it is
// open already (it is not filled again then).
void BringUp(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

// The table is a static built on the first call. A command with no row throws std::logic_error, so
// every MainCommand passed to MakeAction or Run needs a row here first.
const MainWindow::CommandRow& MainWindow::Row(MainCommand command)
{
    using enum MainCommand;
    using M = MainWindow;
    // A row with a null MenuItem is a tool button only, and one with a null Button is a menu item
    // only; the icon of a row with no button is never used. Every command in the tool bar's groups
    // has a Button name, and every command in the menus has a MenuItem name.
    static const CommandRow kRows[] = {
        {Open, "Import Sap2000 txt file", "ImportSap2000txtfile1", "ToolButton1", ToolIcon::Open,
         &M::OpenModel},
        {Reload, "Reload", "Reload1", nullptr, {}, &M::ReloadModel},
        {SaveSettings, "Save Settings", "SaveSettings1", nullptr, {}, &M::SaveModelSettings},
        {ExportView, "Export View", "ExportView1", nullptr, {}, &M::ExportView},
        {Quit, "Quit", "Quit1", nullptr, {}, &M::QuitProgram},
        {ConvertV14, kConverterTitle, "Sap2000V14toSap2000v6s2k1", nullptr, {}, &M::ShowConverter},
        {Pan, "Pan", "Pan1", "ToolButton3", ToolIcon::Pan, &M::ArmPanMode},
        {ZoomAll, "Zoom All", "ZoomAll1", "ToolButton13", ToolIcon::ZoomAll, &M::ZoomAllView},
        {ZoomWindow, "Zoom Window", "ZoomWindow1", "ZoomWindowButton", ToolIcon::ZoomWindow,
         &M::ArmZoomWindowMode},
        {Rotate, "Rotate View", "RotateView1", "ToolButton4", ToolIcon::Rotate, &M::ArmRotateMode},
        {Refresh, "Refresh", "Refresh1", "ToolButton2", ToolIcon::Refresh, &M::RefreshView},
        {PlaneXY, "XY View", "XYView1", "ToolButton10", ToolIcon::XYView, &M::ShowPlaneXY},
        {PlaneXZ, "XZ View", "XZView1", "ToolButton11", ToolIcon::XZView, &M::ShowPlaneXZ},
        {PlaneYZ, "YZ View", "YZView1", "ToolButton12", ToolIcon::YZView, &M::ShowPlaneYZ},
        {View3D, "3-D View", "View3D1", "View3DButton", ToolIcon::View3D, &M::ShowView3D},
        {ViewOption, "View Option", "ViewOption1", "ToolButton9", ToolIcon::ViewOption,
         &M::ShowViewOptions},
        {ShowLoad, "Show Load", "ShowLoads1", "ToolButton16", ToolIcon::ShowLoad,
         &M::ShowLoadDisplay},
        {Preferences, "Preferences", "Preferences1", nullptr, {}, &M::ShowPreferences},
        {Select, "Select Element", nullptr, "ToolButton17", ToolIcon::Select, &M::ArmSelectMode},
        {Inert, "No Mouse Action", nullptr, "ToolButton30", ToolIcon::Inert, &M::ArmInertMode},
        {FrameSection, "Frame Section", "FrameSection1", "ToolButton5", ToolIcon::FrameSection,
         &M::ShowSectionEditor},
        {Material, "Material", "Material1", "ToolButton6", ToolIcon::Material,
         &M::ShowMaterialViewer},
        {RecorderSetting, "Recorder Setting", "RecorderSetting1", "ToolButton24",
         ToolIcon::Recorder, &M::ShowRecorderSettings},
        {AnalysisCase, "Analysis Case", "AnalysisCase1", "ToolButton19", ToolIcon::Analysis,
         &M::ShowAnalysisSettings},
        {CheckModel, "Check Model", "CheckModel1", nullptr, {}, &M::ShowModelCheck},
        {TclFile, "OpenSEES tcl File", "OpenSEEStclFile1", "ToolButton8", ToolIcon::Script,
         &M::ShowScriptWindow},
        {RunSolver, "Run OpenSEES", "RunOpenSEES1", "ToolButton26", ToolIcon::Run,
         &M::ChooseAndRunSolver},
        {ClearResults, "Clear Results", nullptr, "ToolButton27", ToolIcon::ClearResults,
         &M::ClearResultsView},
        {Deformation, "Deformation", "Deform1", "ToolButton25", ToolIcon::Deformation,
         &M::ShowDeformation},
        {Reactions, "Reactions", "Reactions1", nullptr, {}, &M::ShowReactions},
        {StoreyDrifts, "Storey Drifts", "StoreyDrifts1", nullptr, {}, &M::ShowDrifts},
        {Force, "Force", "Force1", nullptr, {}, &M::ShowForces},
        {Tutorial, "Kelvo Tutorial", "Manuel1", nullptr, {}, &M::OpenTutorial},
        {About, "About", "About1", nullptr, {}, &M::ShowAbout},
    };
    const auto row = std::find_if(std::begin(kRows), std::end(kRows),
                                  [command](const CommandRow& r) { return r.Command == command; });
    if (row == std::end(kRows)) throw std::logic_error("a main-window command has no row");
    return *row;
}

MainWindow::MainWindow(Workspace& workspace, QWidget* parent)
    : QMainWindow(parent), workspace_(workspace)
{
    setObjectName("TForm1");
    // No pop-up to hide the tool bar, which has no other way back.
    setContextMenuPolicy(Qt::NoContextMenu);
    setWindowTitle(TitleText());
    resize(1116, 739);

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Mid);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    // The surface sits inside a sunken panel with a 2-pixel margin, so the picture it draws is
    // framed.
    surface_ = new ViewSurface(panel);
    panelLayout->addWidget(surface_);
    setCentralWidget(panel);

    // The surface, and each window whose changes show in the view, ask for
    // one full redraw.
    const auto redraw = [this] { Run([this] { RedrawView(); }); };
    // The old size comes with the signal and the new one from the surface's image, so ResizeView
    // can adjust the view state to the change before the full redraw.
    connect(surface_, &ViewSurface::Resized, this, [this](QSize old) {
        Run([this, old] {
            const QImage& image = surface_->Image();
            ResizeView(workspace_.View, old.width(), old.height(), image.width(), image.height());
            RedrawView();
        });
    });
    connect(surface_, &ViewSurface::MousePressed, this, &MainWindow::OnMousePressed);
    connect(surface_, &ViewSurface::MouseMoved, this, &MainWindow::OnMouseMoved);
    connect(surface_, &ViewSurface::MouseReleased, this, &MainWindow::OnMouseReleased);
    // Drag steps and wheel steps draw the light picture with RenderMoving; Settled brings the full
    // one once the surface is quiet.
    connect(surface_, &ViewSurface::Settled, this, redraw);
    // A child of the surface, so its geometry is in the same coordinates as the mouse positions
    // the surface reports.
    band_ = new QRubberBand(QRubberBand::Rectangle, surface_);

    // The order matters. The tool bar's actions are made before the menus' and so come first in
    // actions_. The Recent Files menu needs the File menu and its Save Settings item. AddKeys
    // needs every menu item in place.
    CreateToolBar();
    CreateMenus();
    CreateRecentFilesMenu();
    AddKeys();
    CreateStatusBar();

    // The other windows, once, in their fixed order.
    viewOptions_ = new ViewOptionsDialog(workspace_.Settings, this);
    preferences_ = new PreferencesDialog(this);
    // Read once here and again each time the preferences dialog is accepted, not at each turn of
    // the wheel.
    reverseWheel_ = WheelZoomReversed();
    connect(preferences_, &QDialog::accepted, this,
            [this] { reverseWheel_ = WheelZoomReversed(); });
    loadDisplay_ = new LoadDisplayDialog(workspace_, this);
    frameProperties_ = new FrameProperties(workspace_, this);
    converter_ = new V14ConverterWindow(this);
    importReport_ = new ImportReportWindow(this);
    sectionEditor_ = new SectionEditor(workspace_, this);
    materialViewer_ = new MaterialViewer(workspace_.Model, this);
    recorderSettings_ = new RecorderSettingsDialog(workspace_.Settings, this);
    analysisSettings_ = new AnalysisSettingsDialog(workspace_, this);
    connect(sectionEditor_, &SectionEditor::RedrawRequested, this, redraw);
    connect(viewOptions_, &ViewOptionsDialog::RedrawRequested, this, redraw);
    connect(loadDisplay_, &LoadDisplayDialog::RedrawRequested, this, redraw);
    connect(frameProperties_, &FrameProperties::RedrawRequested, this, redraw);
    script_ = new ScriptWindow(workspace_, this);
    solverRun_ = new SolverRunWindow(this);
    // The run window's field is the setting: the next script is written for it.
    connect(solverRun_, &SolverRunWindow::ProcessesChanged, this,
            [this](int processes) { workspace_.Settings.Processes = processes; });
    deformation_ = new DeformationDialog(workspace_, this);
    connect(deformation_, &DeformationDialog::RedrawRequested, this, redraw);
    reactions_ = new ReactionWindow(workspace_, this);
    // Reactions and drifts are refilled when the deformation window loads results; the force and
    // drift windows ask it for the results folder at the moment they need it.
    connect(deformation_, &DeformationDialog::ResultsLoaded, reactions_, &ReactionWindow::Fill);
    connect(reactions_, &ReactionWindow::RedrawRequested, this, redraw);
    forces_ = new ForceWindow(
        workspace_, [this] { return deformation_->Folder(); }, this);
    connect(forces_, &ForceWindow::RedrawRequested, this, redraw);
    drifts_ = new DriftWindow(
        workspace_, [this] { return deformation_->Folder(); }, this);
    connect(deformation_, &DeformationDialog::ResultsLoaded, drifts_, &DriftWindow::Fill);
    // A finished run of the open model shows its results at once.
    connect(solverRun_, &SolverRunWindow::Finished, this, [this] {
        const std::optional<SolverVerdict> verdict = solverRun_->Verdict();
        // Nothing opens for a run without a verdict, for a run with no model open, or for any
        // outcome but finished with or without warnings.
        if (!verdict || workspace_.Model.JointCount() == 0) return;
        if (verdict->Outcome != RunOutcome::Finished &&
            verdict->Outcome != RunOutcome::FinishedWithWarnings)
            return;
        // The folder is read now and carried into the deferred command.
        const QString folder = solverRun_->Folder();
        Run([this, folder] {
            deformation_->OpenFinishedRun(folder);
            BringUp(deformation_);
        });
    });
    connect(solverRun_, &SolverRunWindow::RunAgainRequested, this,
            [this](const QString& script) { Run([this, script] { RunAgain(script); }); });
    connect(solverRun_, &SolverRunWindow::ShowResultsRequested, this, [this](const QString& dir) {
        deformation_->SetFolder(dir);
        BringUp(deformation_);
    });
}

MainWindow::~MainWindow() = default;

// Each call adds one pair to actions_, so a command that is both a tool button and a menu item has
// two actions. Either one triggers Run(command), which checks the handler and the enabled state
// again.
QAction* MainWindow::MakeAction(MainCommand command, const char* name)
{
    const CommandRow& row = Row(command);
    auto* action = new QAction(row.Caption, this);
    action->setObjectName(name);
    action->setEnabled(row.Run != nullptr);
    connect(action, &QAction::triggered, this, [this, command] { Run(command); });
    actions_.emplace_back(command, action);
    return action;
}

bool MainWindow::Run(MainCommand command)
{
    const Handler handler = Row(command).Run;
    // IsEnabled reads the first action made for the command, so a command that is neither on the
    // tool bar nor in a menu never runs.
    if (!handler || !IsEnabled(command)) return false;
    return Run([this, handler] { (this->*handler)(); });
}

bool MainWindow::IsEnabled(MainCommand command) const
{
    // For a command with two actions this is the tool button's, made first; SetEnabled keeps both
    // alike.
    for (const auto& [c, action] : actions_)
        if (c == command) return action->isEnabled();
    return false;
}

void MainWindow::SetEnabled(MainCommand command, bool enabled)
{
    // Every action of the command, so the menu item and the tool button stay in step.
    for (const auto& [c, action] : actions_)
        if (c == command) action->setEnabled(enabled);
}

// The groups give the buttons' order from left to right.
void MainWindow::CreateToolBar()
{
    using enum MainCommand;
    // A separator between groups.
    const std::initializer_list<MainCommand> kGroups[] = {
        {Open},
        {FrameSection, Material},
        {PlaneXY, PlaneXZ, PlaneYZ, View3D, ZoomAll, ZoomWindow, Rotate, Pan, Refresh},
        {ShowLoad, ViewOption, Select, Inert},
        {AnalysisCase, RecorderSetting, TclFile},
        {RunSolver, ClearResults, Deformation},
    };

    auto* bar = new QToolBar(this);
    bar->setObjectName("ToolBar1");
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(20, 20));
    addToolBar(Qt::TopToolBarArea, bar);
    for (const auto& group : kGroups) {
        // A separator goes before every group but the first, the only time the bar is still empty.
        if (!bar->actions().isEmpty()) bar->addSeparator();
        for (const MainCommand command : group) {
            const CommandRow& row = Row(command);
            // The action takes the button's object name, and so does the widget the bar makes for
            // it, so tests and scripts can find either.
            QAction* action = MakeAction(command, row.Button);
            action->setIcon(MakeToolIcon(row.Icon));
            action->setToolTip(row.Caption);
            bar->addAction(action);
            QWidget* button = bar->widgetForAction(action);
            button->setObjectName(row.Button);
            // Every button gets the same fixed size, whatever its icon.
            button->setFixedSize(27, 26);
        }
    }
}

void MainWindow::CreateMenus()
{
    using enum MainCommand;
    // A command, or a separator of that object name.
    struct Entry {
        MainCommand Command;
        const char* Separator = nullptr;
    };
    // A separator entry leaves Command value-initialised; only its Separator name is read.
    const auto separator = [](const char* name) { return Entry{{}, name}; };
    struct Menu {
        const char* Name;
        const char* Caption;
        std::initializer_list<Entry> Items;
    };
    const Menu kMenus[] = {
        {"File1",
         "&File",
         {{Open},
          {Reload},
          {SaveSettings},
          {ExportView},
          separator("N8"),
          {ConvertV14},
          separator("N9"),
          {Quit}}},
        {"View1",
         "&View",
         {{Pan},
          {ZoomAll},
          {ZoomWindow},
          {Rotate},
          {Refresh},
          separator("N2"),
          {PlaneXY},
          {PlaneXZ},
          {PlaneYZ},
          {View3D},
          separator("N3"),
          {ViewOption},
          {ShowLoad},
          separator("N10"),
          {Preferences}}},
        {"Define1",
         "&Define",
         {{FrameSection}, {Material}, separator("N5"), {RecorderSetting}, {AnalysisCase}}},
        {"Gen_tcl1", "&Gen_tcl", {{CheckModel}, {TclFile}, separator("N4"), {RunSolver}}},
        {"Post1", "&Post", {{Deformation}, {Reactions}, {StoreyDrifts}, {Force}}},
        {"Help1", "&Help", {{Tutorial}, separator("N7"), {About}}},
    };

    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    for (const Menu& menu : kMenus) {
        QMenu* m = bar->addMenu(menu.Caption);
        m->setObjectName(menu.Name);
        for (const Entry& item : menu.Items) {
            // Separators are named too, so a script can find them by name.
            if (item.Separator)
                m->addSeparator()->setObjectName(item.Separator);
            else
                m->addAction(MakeAction(item.Command, Row(item.Command).MenuItem));
        }
    }
    // Until there is a file to read again.
    SetEnabled(Reload, false);
    SetEnabled(SaveSettings, false);
}

void MainWindow::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    for (int k = 0; k < kPanelCount; ++k) {
        // The last panel's note may be long: it is elided, never clipped.
        auto* label = k == kPanelCount - 1 ? new ElidedLabel(kPanels[k].first, bar)
                                           : new QLabel(kPanels[k].first, bar);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(k));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Room for the caption, or for a count of seven digits, in the font
        // in use, however large.
        const bool count = k >= 3 && k % 2 == 1 && k < kPanelCount - 1;
        label->setFixedWidth(std::max(
            kPanels[k].second,
            PanelWidth(label, count ? QStringLiteral("0000000") : QString(kPanels[k].first))));
        panels_[k] = label;
        // The last panel takes what room is left.
        bar->addWidget(label, k == kPanelCount - 1 ? 1 : 0);
    }
    // The mouse-mode panel grows to its longest text, which 50 pixels cut off.
    QLabel* mode = panels_[1];
    int modeWidth = mode->width();
    // The widest of these names sets the mode panel's fixed width, so no mode's text is cut.
    for (const char* text :
         {"Pan", "Rotate View", "Zoom Window", "Select Elem", "No Mouse Action", "None"}) {
        modeWidth = std::max(modeWidth, PanelWidth(mode, text));
    }
    mode->setFixedWidth(modeWidth);
    // The last panel says what happened last: what a pick found, what was
    // loaded or exported. A long note is elided in the middle rather than
    // widening the window; its tip holds all of it.
    QLabel* note = panels_[kPanelCount - 1];
    // The note is never narrower than the text kNoFrameHere needs.
    note->setMinimumWidth(std::max(note->width(), PanelWidth(note, kNoFrameHere)));
    // A narrow window drops counts rather than growing past the screen.
    bar->setMinimumWidth(1);
}

// Starts from what always shows: panels 0 and 1, the note's least width, the gaps between them,
// the size grip and 8 pixels more. Each pair of caption and count from the left then adds its
// widths. Since used only grows, once a pair does not fit, every pair to its right is hidden too.
void MainWindow::FitStatusPanels()
{
    // The operation, the mouse mode and the note always show; the pairs of
    // caption and count go from the right, as many as the bar has no room for.
    QStatusBar* bar = statusBar();
    // The layout's spacing, 0 when it is negative or there is no layout, plus 4 for each gap.
    const int spacing = std::max(0, bar->layout() ? bar->layout()->spacing() : 0) + 4;
    // A throwaway size grip gives the grip's width; without a grip it counts as 0.
    const QSize grip = bar->isSizeGripEnabled() ? QSizeGrip(nullptr).sizeHint() : QSize();
    int used = panels_[0]->width() + panels_[1]->width() +
               panels_[kPanelCount - 1]->minimumWidth() + 3 * spacing + grip.width() + 8;
    // The pairs are (2, 3), (4, 5) and so on up to (14, 15); the note is not one of them.
    for (int k = 2; k + 1 < kPanelCount - 1; k += 2) {
        used += panels_[k]->width() + panels_[k + 1]->width() + 2 * spacing;
        const bool fits = used <= bar->width();
        panels_[k]->setVisible(fits);
        panels_[k + 1]->setVisible(fits);
    }
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Each resize decides again which pairs fit, so widening the window brings them back.
    FitStatusPanels();
}

ElidedLabel* MainWindow::Note() const
{
    return static_cast<ElidedLabel*>(panels_[kPanelCount - 1]);
}

// panels_.at throws for any panel outside the range other than the note's.
QString MainWindow::PanelText(int panel) const
{
    // The note's whole text, however much of it the panel has room for.
    return panel == kPanelCount - 1 ? Note()->FullText() : panels_.at(panel)->text();
}

QString MainWindow::MessageText() const
{
    return Note()->FullText();
}

void MainWindow::ShowMessage(const QString& text)
{
    Note()->SetFullText(text);
}

bool MainWindow::Run(const std::function<void()>& command)
{
    // Command handlers and mouse handlers run through here; the result is RunCommand's.
    return RunCommand(this, command);
}

void MainWindow::OpenModel()
{
    // The dialog opens in the folder of the file imported last, or in its own default when there
    // is none.
    const QString start = reloadPath_.isEmpty() ? QString() : QFileInfo(reloadPath_).path();
    const QString path = QFileDialog::getOpenFileName(this, "Import Sap2000 txt file", start,
                                                      "s2k file (*.s2k *.S2K)");
    // An empty path means the dialog was cancelled, and nothing changes.
    if (path.isEmpty()) return;
    ImportFile(path);
}

void MainWindow::ReloadModel()
{
    if (!reloadPath_.isEmpty()) ImportFile(reloadPath_);
}

void MainWindow::ImportFile(const QString& path)
{
    // Set before the read is tried, so Reload reads this same path again.
    reloadPath_ = path;
    SetEnabled(MainCommand::Reload, true);
    const std::string file = QFile::encodeName(path).toStdString();
    QElapsedTimer clock;
    clock.start();
    // The window goes on drawing the model it has until the new one is whole.
    OpenedModel opened;
    // The read runs under RunBusy; the old model stays installed and drawn until InstallModel
    // takes the new one.
    RunBusy(statusBar(), [&] { opened = ReadModelFile(file); });
    const double seconds = clock.elapsed() / 1000.0;
    // Compared before InstallModel takes the new model and its path.
    const bool sameFile = opened.Path == workspace_.ModelPath;
    InstallModel(workspace_, std::move(opened));
    // The results went with the model they came from.
    deformation_->ForgetResults(sameFile);
    reactions_->Fill();
    forces_->Forget();
    drifts_->Fill();
    SetEnabled(MainCommand::SaveSettings, true);
    // Windows that list what the model had; edits there were for it.
    sectionEditor_->DiscardEdits();
    for (QWidget* window : std::initializer_list<QWidget*>{frameProperties_, sectionEditor_,
                                                           materialViewer_, analysisSettings_})
        window->close();
    // The model's own settings file, when it has one; a bad one is shown
    // once the model is in and applies nothing. Another model starts from
    // the defaults, not from what the last one was set to; the same file
    // read again keeps what was set since.
    if (!sameFile) ResetModelSettings(workspace_.Settings);
    std::string settingsFault;
    QString settingsNote;
    std::vector<std::string> settingsWarnings;
    // ReadModelSettings returns the path of the file it read, empty when there is none, and fills
    // settingsWarnings. An Error is kept, not thrown, until the model is shown.
    try {
        const std::string read = ReadModelSettings(workspace_, settingsWarnings);
        if (!read.empty())
            settingsNote =
                "; settings from " + QFileInfo(QFile::decodeName(read.c_str())).fileName();
    } catch (const Error& e) {
        settingsFault = e.what();
        settingsNote = "; settings not applied";
    }
    // Counts first, then the full picture, then Zoom All, which uses the drawn image's size and
    // redraws when it changes the view.
    ShowCounts();
    RedrawView();
    ZoomAllView();
    AddRecentFile(path);
    setWindowTitle(TitleText());
    // The counts are in the panels beside it.
    ShowMessage(QStringLiteral("Loaded %1 in %2 s")
                    .arg(QFileInfo(path).fileName(), QString::number(seconds, 'f', 2)) +
                ImportReportNote(workspace_.ImportReport) + settingsNote);
    // The report window is shown for a report with lines and hidden for an empty one.
    importReport_->ShowReport(QFileInfo(path).fileName(), workspace_.ImportReport);
    // Each settings warning gets a message box of its own, after the model is in and shown.
    for (const std::string& warning : settingsWarnings)
        QMessageBox::warning(this, kApplicationTitle, QString::fromStdString(warning));
    // Thrown last, so the new model stays installed and drawn and only the settings are reported
    // as failed.
    if (!settingsFault.empty()) throw Error(settingsFault);
}

QString MainWindow::TitleText() const
{
    // Example: a model path ending in frame.s2k puts "frame.s2k - " in front of the program's
    // name, author and version; with no model the title is those alone.
    const QString program =
        QStringLiteral("%1 by %2  Ver %3").arg(kProductName, kAuthorName, kVersion);
    if (workspace_.ModelPath.empty()) return program;
    const QString file = QFileInfo(QFile::decodeName(workspace_.ModelPath.c_str())).fileName();
    return file + " - " + program;
}

void MainWindow::ExportView()
{
    const QString path =
        AskSaveFile(this, "Export View", NameBesideModel(workspace_.ModelPath, ".png", "view"),
                    "PNG picture", "png");
    if (!path.isEmpty()) SaveViewPng(path);
}

void MainWindow::SaveViewPng(const QString& path)
{
    // A name with no suffix gets ".png"; a name with any suffix is kept as it is.
    const QString file = QFileInfo(path).suffix().isEmpty() ? path + ".png" : path;
    SavePng(surface_->Image(), QFile::encodeName(file).toStdString());
    ShowMessage("Exported the view to " + file);
}

void MainWindow::QuitProgram()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A section editor that is open and refuses to close keeps the main window open too.
    if (sectionEditor_->isVisible() && !sectionEditor_->close()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::CreateRecentFilesMenu()
{
    recentMenu_ = new QMenu("Recent Files", this);
    recentMenu_->setObjectName("RecentFiles1");
    // Recent Files goes just above the Save Settings item of the File menu.
    findChild<QMenu*>("File1")->insertMenu(MenuAction(MainCommand::SaveSettings), recentMenu_);
    // Filled as it opens, so that it shows what another window added too.
    connect(recentMenu_, &QMenu::aboutToShow, this, &MainWindow::FillRecentFilesMenu);
    // Filled once now as well, so the submenu has its items before it is first opened.
    FillRecentFilesMenu();
}

void MainWindow::FillRecentFilesMenu()
{
    recentMenu_->clear();
    const QStringList files = RecentFiles();
    // Items are numbered from 1 with '&', so the digit is their key; the tips hold the whole path.
    for (int k = 0; k < files.size(); ++k) {
        const QString path = files[k];
        QAction* item = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(k + 1).arg(QFileInfo(path).fileName()));
        item->setObjectName(QStringLiteral("RecentFile%1").arg(k + 1));
        item->setToolTip(path);
        item->setStatusTip(path);
        // The path is copied into the lambda, since the menu is cleared and refilled the next time
        // it opens.
        connect(item, &QAction::triggered, this,
                [this, path] { Run([this, path] { OpenRecentFile(path); }); });
    }
    // A disabled "(none)" item stands for an empty list.
    if (files.isEmpty()) recentMenu_->addAction("(none)")->setEnabled(false);
}

void MainWindow::OpenRecentFile(const QString& path)
{
    // A file that no longer exists is taken off the list, and nothing is imported.
    if (!QFileInfo::exists(path)) {
        // The menu is filled afresh when it next opens; this item is still running.
        RemoveRecentFile(path);
        ShowMessage(path + " no longer exists; it was taken off Recent Files");
        return;
    }
    ImportFile(path);
}

QAction* MainWindow::MenuAction(MainCommand command) const
{
    const char* name = Row(command).MenuItem;
    // Matches the object name too, since a command on the tool bar also has a tool-button action;
    // null for a command with no menu item.
    for (const auto& [c, action] : actions_)
        if (c == command && name && action->objectName() == name) return action;
    return nullptr;
}

void MainWindow::AddKeys()
{
    using enum MainCommand;
    const std::pair<MainCommand, QKeySequence> shortcuts[] = {
        {Open, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {Reload, QKeySequence(Qt::Key_F5)},
        {Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {ZoomAll, QKeySequence(Qt::Key_Home)},
    };
    // Each command here must have a menu item, since its action is found by the MenuItem name.
    for (const auto& [command, keys] : shortcuts) MenuAction(command)->setShortcut(keys);

    // Each item gets the first letter of its caption that no item before it
    // in its menu has: a word's first letter if it can, else any.
    for (QAction* top : menuBar()->actions()) {
        QString used;
        for (QAction* item : top->menu()->actions()) {
            QString text = item->text();
            // Items whose text already holds a '&' keep it and add nothing to used.
            if (item->isSeparator() || text.contains('&')) continue;
            qsizetype at = -1;
            // Pass 0 looks only at the first letters of words; pass 1, tried only when pass 0
            // found none, looks at any letter or digit.
            for (int pass = 0; pass < 2 && at < 0; ++pass) {
                for (qsizetype k = 0; k < text.size() && at < 0; ++k) {
                    const bool wordStart = k == 0 || text[k - 1] == ' ';
                    if (text[k].isLetterOrNumber() && (pass == 1 || wordStart) &&
                        !used.contains(text[k].toLower()))
                        at = k;
                }
            }
            // An item with no free letter gets no key.
            if (at < 0) continue;
            used += text[at].toLower();
            item->setText(text.insert(at, '&'));
        }
    }
}

void MainWindow::UpdateBand()
{
    const ViewState& view = workspace_.View;
    // The band shows only while a zoom window is being dragged; any other mode hides it.
    if (view.MouseMode != MouseZoomWindowDragging) {
        band_->hide();
        return;
    }
    // normalized() turns a drag up or to the left into a rectangle with positive width and height.
    band_->setGeometry(
        QRect(QPoint(view.DragStartX, view.DragStartY), QPoint(view.LastMouseX, view.LastMouseY))
            .normalized());
    band_->show();
}

void MainWindow::SaveModelSettings()
{
    // With no model open there is no path to put the settings beside.
    if (workspace_.ModelPath.empty()) throw Error("No model is open.");
    const std::string path = SettingsPathFor(workspace_.ModelPath);
    SaveSettingsFile(path, workspace_.Settings, workspace_.Model);
    ShowMessage("settings saved to " + QFileInfo(QFile::decodeName(path.c_str())).fileName());
}

void MainWindow::RedrawView()
{
    surface_->Render(workspace_);
}

void MainWindow::ZoomAllView()
{
    const QImage& image = surface_->Image();
    // ZoomAll returns whether it changed the view; only then is the picture drawn again.
    if (ZoomAll(workspace_, image.width(), image.height())) RedrawView();
}

void MainWindow::ShowCounts()
{
    const Model& m = workspace_.Model;
    // Each count goes to the panel right of its caption: 3 joints, 5 frames, 7 shells, 9 solids,
    // 11 materials, 13 frame sections, 15 shell sections.
    const std::pair<int, std::int32_t> counts[] = {
        {3, m.JointCount()},         {5, m.FrameCount()},     {7, m.ShellElemCount},
        {9, m.SolidCount()},         {11, m.MaterialCount()}, {13, m.FrameSectionCount()},
        {15, m.ShellSectionCount()},
    };
    for (const auto& [panel, count] : counts) {
        // A negative count is shown as 0.
        panels_[panel]->setText(QString::number(std::max<std::int32_t>(count, 0)));
    }
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Only the first show the program makes refreshes the view, not one the window system repeats.
    if (event->spontaneous() || shownOnce_) return;
    shownOnce_ = true;
    Run([this] { RefreshView(); });
}

void MainWindow::wheelEvent(QWheelEvent* event)
{
    // Fine-grained wheels and touch pads send small angles; a zoom step is a notch.
    wheelAngle_ += event->angleDelta().y();
    // Example: three turns of 40 add up to 120, one step with nothing left over; -200 is one step
    // the other way with -80 kept, since the division truncates towards zero.
    const int steps = wheelAngle_ / kWheelStep;
    if (steps == 0) return;
    wheelAngle_ -= steps * kWheelStep;
    // About the pointer when it is over the drawing, else about the centre.
    const int w = surface_->Image().width(), h = surface_->Image().height();
    QPointF at = surface_->mapFrom(this, event->position());
    // A position outside the image, such as over the window's frame, zooms about the image's
    // centre.
    if (!QRectF(0, 0, w, h).contains(at)) at = QPointF(w / 2.0, h / 2.0);
    // Each step is one WheelZoom call; the direction flips when the preference reverses the wheel.
    Run([=, this] {
        for (int k = 0; k < std::abs(steps); ++k)
            WheelZoom(workspace_.View, (steps > 0) != reverseWheel_, at.x(), at.y(), w, h);
        // A light picture only; the full one comes with Settled.
        surface_->RenderMoving(workspace_);
    });
    event->accept();
}

void MainWindow::ApplyNavigation(const NavigationResult& result)
{
    // Status text goes to the mouse-mode panel.
    if (result.Status) panels_[1]->setText(QString::fromStdString(*result.Status));
    if (result.PickMessage) {
        ShowMessage(QString::fromStdString(*result.PickMessage));
        // A Frame Properties window that is already open follows the new pick.
        if (frameProperties_->isVisible())
            frameProperties_->ShowFrame(workspace_.View.SelectedFrame);
    }
    if (result.ShowFrameProperties) {
        // Placed only when it opens; a window already open stays where it is. It goes beside the
        // frame's midpoint on screen when the selected frame is a number from 1 to FrameCount, and
        // beside the surface's centre otherwise.
        if (!frameProperties_->isVisible()) {
            const std::int32_t frame = workspace_.View.SelectedFrame;
            QPoint picked = surface_->rect().center();
            if (frame >= 1 && frame <= workspace_.Model.FrameCount()) {
                const ScreenPoint mid = surface_->Screen().Frame(frame).Mid;
                picked = QPoint(mid.X, mid.Y);
            }
            frameProperties_->ShowFrame(frame);
            frameProperties_->PlaceBeside(
                QRect(surface_->mapToGlobal(QPoint(0, 0)), surface_->size()),
                surface_->mapToGlobal(picked));
        }
        BringUp(frameProperties_);
    }
    if (result.Redraw) RedrawView();
    // Called on every result, so the band follows each move and is hidden once the drag ends.
    UpdateBand();
}

void MainWindow::OnMousePressed(Qt::MouseButton button, int x, int y)
{
    Run([=, this] {
        ApplyNavigation(MouseDown(workspace_, surface_->Screen(), ButtonOf(button), x, y));
    });
}

void MainWindow::OnMouseMoved(int x, int y)
{
    // The image size is read when the signal comes, before the command runs.
    const int w = surface_->Image().width(), h = surface_->Image().height();
    Run([=, this] {
        // A drag step may draw the light picture; the full one follows when the mouse rests.
        NavigationResult result = MouseMove(workspace_.View, x, y, w, h);
        if (result.Redraw) surface_->RenderMoving(workspace_);
        // Cleared so that ApplyNavigation does not follow the light picture with a full one.
        result.Redraw = false;
        ApplyNavigation(result);
    });
}

void MainWindow::OnMouseReleased(Qt::MouseButton button, int x, int y)
{
    const int w = surface_->Image().width(), h = surface_->Image().height();
    Run([=, this] { ApplyNavigation(MouseUp(workspace_.View, x, y, w, h, ButtonOf(button))); });
}

void MainWindow::ShowPlane(PlaneView plane)
{
    // The picture is drawn in the new plane before Zoom All fits the model to it.
    SetPlaneView(workspace_.View, plane);
    RedrawView();
    ZoomAllView();
}

void MainWindow::ShowPlaneXY()
{
    ShowPlane(PlaneView::XY);
}
void MainWindow::ShowPlaneXZ()
{
    ShowPlane(PlaneView::XZ);
}
void MainWindow::ShowPlaneYZ()
{
    ShowPlane(PlaneView::YZ);
}
void MainWindow::ShowView3D()
{
    ShowPlane(PlaneView::ThreeD);
}

void MainWindow::ArmPanMode()
{
    ApplyNavigation(ArmPan(workspace_.View));
}
void MainWindow::ArmRotateMode()
{
    ApplyNavigation(ArmRotate(workspace_.View));
}
void MainWindow::ArmZoomWindowMode()
{
    ApplyNavigation(ArmZoomWindow(workspace_.View));
}
void MainWindow::ArmSelectMode()
{
    ApplyNavigation(ArmSelectElem(workspace_.View));
}
void MainWindow::ArmInertMode()
{
    ApplyNavigation(ArmInert(workspace_.View));
}

void MainWindow::RefreshView()
{
    // Puts the shown load case back to 0, the value Show Load stores when it has no case.
    workspace_.Settings.ShowLoadCase = 0;
    RedrawView();
}

void MainWindow::ShowLoadDisplay()
{
    BringUp(loadDisplay_);
}
void MainWindow::ShowViewOptions()
{
    BringUp(viewOptions_);
}
void MainWindow::ShowPreferences()
{
    // Load runs before every showing, not only the first.
    preferences_->Load();
    BringUp(preferences_);
}
void MainWindow::ShowConverter()
{
    BringUp(converter_);
}

void MainWindow::ClearResultsView()
{
    // As after an import, the result windows are refilled or told to forget before the picture is
    // drawn without results.
    workspace_.Results.Clear();
    reactions_->Fill();
    forces_->Forget();
    drifts_->Fill();
    RedrawView();
}

void MainWindow::ShowScriptWindow()
{
    BringUp(script_);
}

void MainWindow::ChooseAndRunSolver()
{
    // The dialog starts at the script window's saved path; cancelling runs nothing.
    const QString script = QFileDialog::getOpenFileName(this, "Run OpenSEES", script_->SavedPath(),
                                                        "tcl file (*.tcl)");
    if (script.isEmpty()) return;
    RunSolverOn(script);
}

void MainWindow::ShowModelCheck()
{
    const ModelCheckResult check = CheckModel(workspace_.Model, workspace_.Settings);
    QStringList lines;
    for (const std::string& line : CheckReportLines(check)) lines << QString::fromStdString(line);
    // The verdict comes first, then the report lines when there are any.
    const QString verdict = check.Passed() ? QStringLiteral("The model passes the check.")
                                           : QStringLiteral("The model cannot be solved.");
    QMessageBox box(
        check.Passed() ? QMessageBox::Information : QMessageBox::Warning, kApplicationTitle,
        lines.isEmpty() ? verdict : verdict + "\n\n" + lines.join('\n'), QMessageBox::Ok, this);
    box.setObjectName("ModelCheckBox");
    box.exec();
}

void MainWindow::RunSolverOn(const QString& script)
{
    // The script may have been edited by hand, but it was written from the
    // model: a model the check fails would only come back as a solver
    // failure that says nothing of why.
    if (workspace_.Model.JointCount() > 0) {
        const ModelCheckResult check = CheckModel(workspace_.Model, workspace_.Settings);
        if (!check.Passed()) {
            QMessageBox box(
                QMessageBox::Warning, kApplicationTitle,
                QString::fromStdString(CheckRefusal(check)) + "\n\nRun the solver anyway?",
                QMessageBox::NoButton, this);
            box.setObjectName("CheckRefusalBox");
            QPushButton* anyway = box.addButton("Run Anyway", QMessageBox::AcceptRole);
            box.setDefaultButton(box.addButton(QMessageBox::Cancel));
            box.exec();
            // Anything but Run Anyway, whether Cancel or closing the box, stops here.
            if (box.clickedButton() != anyway) return;
        }
    }
    BringUp(solverRun_);
    // 1 in the window is the ordinary run, whatever a settings file says.
    solverRun_->SetProcesses(workspace_.Settings.Processes);
    // Read back after setting it, so the run uses the count the window holds; above 0 the parallel
    // solver is started. The workspace is passed only when a model path is set.
    const int processes = solverRun_->Processes();
    // The script is the one the script window made of the model open.
    solverRun_->Start(processes > 0 ? ParallelSolverPath() : SolverPath(), script,
                      workspace_.Settings.RunTimeout,
                      workspace_.ModelPath.empty() ? nullptr : &workspace_, processes);
}

void MainWindow::RunAgain(const QString& script)
{
    // The model may have changed since: the script is written anew, unless
    // there is no model to write it from (a script chosen by itself).
    if (workspace_.Model.JointCount() > 0) {
        // Generate rewrites the script from the model as it is now, and SaveTo writes it over the
        // same file.
        script_->Generate();
        script_->SaveTo(script);
    }
    RunSolverOn(script);
}

void MainWindow::ShowDeformation()
{
    BringUp(deformation_);
}

void MainWindow::ShowReactions()
{
    BringUp(reactions_);
}

void MainWindow::ShowForces()
{
    BringUp(forces_);
}

void MainWindow::ShowDrifts()
{
    BringUp(drifts_);
}

void MainWindow::ShowSectionEditor()
{
    BringUp(sectionEditor_);
}

void MainWindow::ShowMaterialViewer()
{
    BringUp(materialViewer_);
}

void MainWindow::ShowAnalysisSettings()
{
    BringUp(analysisSettings_);
}

void MainWindow::ShowRecorderSettings()
{
    BringUp(recorderSettings_);
}

void MainWindow::OpenTutorial()
{
    const QString target = TutorialTarget();
    // A plain path is taken as a local file.
    const QUrl url = QUrl::fromUserInput(target, QString(), QUrl::AssumeLocalFile);
    // A missing local guide is reported before anything is opened.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        throw Error("The user guide " + QFile::encodeName(url.toLocalFile()).toStdString() +
                    " cannot be found");
    }
    if (QDesktopServices::openUrl(url)) return;
    // No web browser here: the guide that comes with the program reads well
    // enough in a window of its own.
    if (!url.isLocalFile()) throw Error("No program was found to open " + target.toStdString());
    // The help browser is made at the first fallback and kept for later ones.
    if (!helpBrowser_) helpBrowser_ = new HelpBrowser(this);
    helpBrowser_->Show(url);
}

void MainWindow::ShowAbout()
{
    // The box shows rich text, so the licence text is escaped to appear as written.
    QMessageBox box(QMessageBox::Information, kApplicationTitle,
                    QStringLiteral("<b>%1</b><p>Version %2</p><p>by %3</p><p>Licence: %4</p>")
                        .arg(kProductName, kVersion, kAuthorName, LicenceText().toHtmlEscaped()),
                    QMessageBox::Ok, this);
    box.setObjectName("AboutBox");
    box.setTextFormat(Qt::RichText);
    box.exec();
}

}  // namespace kelvo

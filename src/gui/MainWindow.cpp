#include "gui/MainWindow.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QShowEvent>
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
#include "core/model/SettingsFile.h"
#include "core/s2k/OpenModel.h"
#include "core/view/Picking.h"
#include "core/view/ViewTransform.h"
#include "draw/PainterCanvas.h"
#include "gui/AnalysisSettingsDialog.h"
#include "gui/CommandHandler.h"
#include "gui/FrameProperties.h"
#include "gui/GuiSettings.h"
#include "gui/LoadDisplayDialog.h"
#include "gui/MaterialViewer.h"
#include "gui/RecorderSettingsDialog.h"
#include "gui/SectionEditor.h"
#include "gui/ToolIcons.h"
#include "gui/ViewOptionsDialog.h"
#include "gui/ViewSurface.h"

namespace kelvo {

// Everything about one command in one place. The object names are those that
// tests and users' scripts find the controls by; a command without a handler
// belongs to a window that does not exist yet: shown, but disabled.
struct MainWindow::CommandRow {
    MainCommand Command;
    const char* Caption;   // the menu item's text and the tool button's tip
    const char* MenuItem;  // object name of the menu item, or null
    const char* Button;    // object name of the tool button, or null
    ToolIcon Icon;         // of the tool button
    Handler Run;
};

namespace {

constexpr int kWheelStep = 120;  // one notch of an ordinary mouse wheel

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

const MainWindow::CommandRow& MainWindow::Row(MainCommand command)
{
    using enum MainCommand;
    using M = MainWindow;
    static const CommandRow kRows[] = {
        {Open, "Import Sap2000 txt file", "ImportSap2000txtfile1", "ToolButton1", ToolIcon::Open,
         &M::OpenModel},
        {Reload, "Reload", "Reload1", nullptr, {}, &M::ReloadModel},
        {SaveSettings, "Save Settings", "SaveSettings1", nullptr, {}, &M::SaveModelSettings},
        {ConvertV14,
         "Sap2000V14 to Sap2000 v6 (s2k)",
         "Sap2000V14toSap2000v6s2k1",
         nullptr,
         {},
         nullptr},
        {Pan, "Pan", "Pan1", "ToolButton3", ToolIcon::Pan, &M::ArmPanMode},
        {ZoomAll, "Zoom All", "ZoomAll1", "ToolButton13", ToolIcon::ZoomAll, &M::ZoomAllView},
        {Rotate, "Rotate View", "RotateView1", "ToolButton4", ToolIcon::Rotate, &M::ArmRotateMode},
        {Refresh, "Refresh", "Refresh1", "ToolButton2", ToolIcon::Refresh, &M::RefreshView},
        {PlaneXY, "XY View", "XYView1", "ToolButton10", ToolIcon::XYView, &M::ShowPlaneXY},
        {PlaneXZ, "XZ View", "XZView1", "ToolButton11", ToolIcon::XZView, &M::ShowPlaneXZ},
        {PlaneYZ, "YZ View", "YZView1", "ToolButton12", ToolIcon::YZView, &M::ShowPlaneYZ},
        {ViewOption, "View Option", "ViewOption1", "ToolButton9", ToolIcon::ViewOption,
         &M::ShowViewOptions},
        {ShowLoad, "Show Load", "ShowLoads1", "ToolButton16", ToolIcon::ShowLoad,
         &M::ShowLoadDisplay},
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
        {TclFile, "OpenSEES tcl File", "OpenSEEStclFile1", "ToolButton8", ToolIcon::Script,
         nullptr},
        {RunSolver, "Run OpenSEES", "RunOpenSEES1", "ToolButton26", ToolIcon::Run, nullptr},
        {ClearResults, "Clear Results", nullptr, "ToolButton27", ToolIcon::ClearResults,
         &M::ClearResultsView},
        {Deformation, "Deformation", "Deform1", "ToolButton25", ToolIcon::Deformation, nullptr},
        // The menu keeps a place for it; it does nothing.
        {Force, "Force", "Force1", nullptr, {}, nullptr},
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
    setWindowTitle(QStringLiteral("%1 by %2  %3").arg(kProductName, kAuthorName, kCaptionVersion));
    resize(1116, 739);

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Mid);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    surface_ = new ViewSurface(panel);
    panelLayout->addWidget(surface_);
    setCentralWidget(panel);

    // The surface, and each window whose changes show in the view, ask for
    // one full redraw.
    const auto redraw = [this] { Run([this] { RedrawView(); }); };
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

    CreateToolBar();
    CreateMenus();
    CreateStatusBar();

    // The other windows, once, in their fixed order.
    viewOptions_ = new ViewOptionsDialog(workspace_.Settings, this);
    loadDisplay_ = new LoadDisplayDialog(workspace_, this);
    frameProperties_ = new FrameProperties(workspace_, this);
    sectionEditor_ = new SectionEditor(workspace_, this);
    materialViewer_ = new MaterialViewer(workspace_.Model, this);
    recorderSettings_ = new RecorderSettingsDialog(workspace_.Settings, this);
    analysisSettings_ = new AnalysisSettingsDialog(workspace_, this);
    connect(sectionEditor_, &SectionEditor::RedrawRequested, this, redraw);
    connect(viewOptions_, &ViewOptionsDialog::RedrawRequested, this, redraw);
    connect(loadDisplay_, &LoadDisplayDialog::RedrawRequested, this, redraw);
    connect(frameProperties_, &FrameProperties::RedrawRequested, this, redraw);
}

MainWindow::~MainWindow() = default;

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
    if (!handler || !IsEnabled(command)) return false;
    return Run([this, handler] { (this->*handler)(); });
}

bool MainWindow::IsEnabled(MainCommand command) const
{
    for (const auto& [c, action] : actions_)
        if (c == command) return action->isEnabled();
    return false;
}

void MainWindow::SetEnabled(MainCommand command, bool enabled)
{
    for (const auto& [c, action] : actions_)
        if (c == command) action->setEnabled(enabled);
}

void MainWindow::CreateToolBar()
{
    using enum MainCommand;
    // A separator between groups.
    const std::initializer_list<MainCommand> kGroups[] = {
        {Open},
        {FrameSection, Material},
        {PlaneXY, PlaneXZ, PlaneYZ, ZoomAll, Rotate, Pan, Refresh},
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
        if (!bar->actions().isEmpty()) bar->addSeparator();
        for (const MainCommand command : group) {
            const CommandRow& row = Row(command);
            QAction* action = MakeAction(command, row.Button);
            action->setIcon(MakeToolIcon(row.Icon));
            action->setToolTip(row.Caption);
            bar->addAction(action);
            QWidget* button = bar->widgetForAction(action);
            button->setObjectName(row.Button);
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
    const auto separator = [](const char* name) { return Entry{{}, name}; };
    struct Menu {
        const char* Name;
        const char* Caption;
        std::initializer_list<Entry> Items;
    };
    const Menu kMenus[] = {
        {"File1", "File", {{Open}, {Reload}, {SaveSettings}, separator("N8"), {ConvertV14}}},
        {"View1",
         "View",
         {{Pan},
          {ZoomAll},
          {Rotate},
          {Refresh},
          separator("N2"),
          {PlaneXY},
          {PlaneXZ},
          {PlaneYZ},
          separator("N3"),
          {ViewOption},
          {ShowLoad}}},
        {"Define1",
         "Define",
         {{FrameSection}, {Material}, separator("N5"), {RecorderSetting}, {AnalysisCase}}},
        {"Gen_tcl1", "Gen_tcl", {{TclFile}, separator("N4"), {RunSolver}}},
        {"Post1", "Post", {{Deformation}, {Force}}},
        {"Help1", "Help", {{Tutorial}, separator("N7"), {About}}},
    };

    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    for (const Menu& menu : kMenus) {
        QMenu* m = bar->addMenu(menu.Caption);
        m->setObjectName(menu.Name);
        for (const Entry& item : menu.Items) {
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
        auto* label = new QLabel(kPanels[k].first, bar);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(k));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setFixedWidth(kPanels[k].second);
        panels_[k] = label;
        bar->addWidget(label);
    }
    // The mouse-mode panel grows to its longest text, which 50 pixels cut off.
    QLabel* mode = panels_[1];
    int modeWidth = mode->width();
    for (const char* text : {"Pan", "Rotate View", "Select Elem", "None"}) {
        const int needed = mode->fontMetrics().horizontalAdvance(text) + 2 * mode->frameWidth() +
                           2 * mode->margin() + 4;
        modeWidth = std::max(modeWidth, needed);
    }
    mode->setFixedWidth(modeWidth);
    // The last panel says what a pick found.
    QLabel* pick = panels_[kPanelCount - 1];
    pick->setFixedWidth(
        std::max(pick->width(), pick->fontMetrics().horizontalAdvance(kNoFrameHere) +
                                    2 * pick->frameWidth() + 2 * pick->margin() + 4));
}

QString MainWindow::PanelText(int panel) const
{
    return panels_.at(panel)->text();
}

bool MainWindow::Run(const std::function<void()>& command)
{
    return RunCommand(this, command);
}

void MainWindow::OpenModel()
{
    const QString start = reloadPath_.isEmpty() ? QString() : QFileInfo(reloadPath_).path();
    const QString path = QFileDialog::getOpenFileName(this, "Import Sap2000 txt file", start,
                                                      "s2k file (*.s2k *.S2K)");
    if (path.isEmpty()) return;
    ImportFile(path);
}

void MainWindow::ReloadModel()
{
    if (!reloadPath_.isEmpty()) ImportFile(reloadPath_);
}

void MainWindow::ImportFile(const QString& path)
{
    reloadPath_ = path;
    SetEnabled(MainCommand::Reload, true);
    kelvo::OpenModel(workspace_, QFile::encodeName(path).toStdString());
    SetEnabled(MainCommand::SaveSettings, true);
    // Windows that list what the model had.
    for (QWidget* window : std::initializer_list<QWidget*>{frameProperties_, sectionEditor_,
                                                           materialViewer_, analysisSettings_})
        window->close();
    // The model's own settings file, when it has one; a bad one is shown
    // once the model is in and applies nothing.
    std::string settingsFault;
    QString settingsNote;
    try {
        const std::string read = ReadModelSettings(workspace_);
        if (!read.empty())
            settingsNote = "settings from " + QFileInfo(QFile::decodeName(read.c_str())).fileName();
    } catch (const Error& e) {
        settingsFault = e.what();
        settingsNote = "settings not applied";
    }
    ShowNote(settingsNote);
    ShowCounts();
    RedrawView();
    ZoomAllView();
    if (!settingsFault.empty()) throw Error(settingsFault);
}

void MainWindow::SaveModelSettings()
{
    if (workspace_.ModelPath.empty()) throw Error("No model is open.");
    const std::string path = SettingsPathFor(workspace_.ModelPath);
    SaveSettingsFile(path, workspace_.Settings, workspace_.Model);
    ShowNote("settings saved to " + QFileInfo(QFile::decodeName(path.c_str())).fileName());
}

void MainWindow::ShowNote(const QString& text)
{
    QLabel* note = panels_[kPanelCount - 1];
    note->setText(text);
    const int needed = note->fontMetrics().horizontalAdvance(text) + 2 * note->frameWidth() +
                       2 * note->margin() + 4;
    if (needed > note->width()) note->setFixedWidth(needed);
}

void MainWindow::RedrawView()
{
    RenderView(workspace_, surface_->Screen(), surface_->Image());
    surface_->update();
}

void MainWindow::ZoomAllView()
{
    const QImage& image = surface_->Image();
    if (ZoomAll(workspace_, image.width(), image.height())) RedrawView();
}

void MainWindow::ShowCounts()
{
    const Model& m = workspace_.Model;
    const std::pair<int, std::int32_t> counts[] = {
        {3, m.JointCount()},         {5, m.FrameCount()},     {7, m.ShellElemCount},
        {9, m.SolidCount()},         {11, m.MaterialCount()}, {13, m.FrameSectionCount()},
        {15, m.ShellSectionCount()},
    };
    for (const auto& [panel, count] : counts) {
        panels_[panel]->setText(QString::number(std::max<std::int32_t>(count, 0)));
    }
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous() || shownOnce_) return;
    shownOnce_ = true;
    Run([this] { RefreshView(); });
}

void MainWindow::wheelEvent(QWheelEvent* event)
{
    // Fine-grained wheels and touch pads send small angles; a zoom step is a notch.
    wheelAngle_ += event->angleDelta().y();
    const int steps = wheelAngle_ / kWheelStep;
    if (steps == 0) return;
    wheelAngle_ -= steps * kWheelStep;
    Run([this, steps] {
        for (int k = 0; k < std::abs(steps); ++k) WheelZoom(workspace_.View, steps < 0);
        RedrawView();
    });
    event->accept();
}

void MainWindow::ApplyNavigation(const NavigationResult& result)
{
    if (result.Status) panels_[1]->setText(QString::fromStdString(*result.Status));
    if (result.PickMessage) {
        panels_[kPanelCount - 1]->setText(QString::fromStdString(*result.PickMessage));
        if (frameProperties_->isVisible())
            frameProperties_->ShowFrame(workspace_.View.SelectedFrame);
    }
    if (result.ShowFrameProperties) BringUp(frameProperties_);
    if (result.Redraw) RedrawView();
}

void MainWindow::OnMousePressed(Qt::MouseButton button, int x, int y)
{
    Run([=, this] {
        ApplyNavigation(MouseDown(workspace_, surface_->Screen(), ButtonOf(button), x, y));
    });
}

void MainWindow::OnMouseMoved(int x, int y)
{
    const int w = surface_->Image().width(), h = surface_->Image().height();
    Run([=, this] { ApplyNavigation(MouseMove(workspace_.View, x, y, w, h)); });
}

void MainWindow::OnMouseReleased(int x, int y)
{
    const int w = surface_->Image().width(), h = surface_->Image().height();
    Run([=, this] { ApplyNavigation(MouseUp(workspace_.View, x, y, w, h)); });
}

void MainWindow::ShowPlane(PlaneView plane)
{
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

void MainWindow::ArmPanMode()
{
    ApplyNavigation(ArmPan(workspace_.View));
}
void MainWindow::ArmRotateMode()
{
    ApplyNavigation(ArmRotate(workspace_.View));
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

void MainWindow::ClearResultsView()
{
    workspace_.Results.Clear();
    RedrawView();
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
    const QUrl url = QUrl::fromUserInput(target, QString(), QUrl::AssumeLocalFile);
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        throw Error("The user guide " + QFile::encodeName(url.toLocalFile()).toStdString() +
                    " cannot be found");
    }
    if (!QDesktopServices::openUrl(url)) {
        throw Error("No program was found to open " + target.toStdString());
    }
}

void MainWindow::ShowAbout()
{
    QMessageBox box(
        QMessageBox::Information, kApplicationTitle,
        QStringLiteral("<b>%1</b><p>Version %2</p><p>by %3</p><p>Licence: %4</p>")
            .arg(kProductName, KELVO_VERSION, kAuthorName, LicenceText().toHtmlEscaped()),
        QMessageBox::Ok, this);
    box.setObjectName("AboutBox");
    box.setTextFormat(Qt::RichText);
    box.exec();
}

}  // namespace kelvo

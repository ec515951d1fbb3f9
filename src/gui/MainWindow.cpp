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

#include "core/Error.h"
#include "core/s2k/OpenModel.h"
#include "core/view/ViewTransform.h"
#include "draw/PainterCanvas.h"
#include "gui/CommandHandler.h"
#include "gui/FrameProperties.h"
#include "gui/GuiSettings.h"
#include "gui/LoadDisplayDialog.h"
#include "gui/ToolIcons.h"
#include "gui/ViewOptionsDialog.h"
#include "gui/ViewSurface.h"

namespace kelvo {

// A tool button, or a separator when Button is null. A command without a
// handler belongs to a window that does not exist yet: shown, but disabled.
struct MainWindow::ToolCommand {
    const char* Button;
    ToolIcon Icon;
    const char* Tip;
    Handler Run;
};

// A menu item runs the command of the tool button it names, or its own
// handler; "-" is a separator.
struct MainWindow::MenuCommand {
    const char* Name;
    const char* Caption;
    const char* Button;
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
    connect(surface_, &ViewSurface::Resized, this, redraw);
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
    connect(viewOptions_, &ViewOptionsDialog::RedrawRequested, this, redraw);
    connect(loadDisplay_, &LoadDisplayDialog::RedrawRequested, this, redraw);
    connect(frameProperties_, &FrameProperties::RedrawRequested, this, redraw);
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::MakeAction(const char* name, const QString& caption, Handler handler)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    if (handler) {
        connect(action, &QAction::triggered, this,
                [this, handler] { Run([=, this] { (this->*handler)(); }); });
    } else {
        action->setEnabled(false);
    }
    return action;
}

void MainWindow::CreateToolBar()
{
    static const ToolCommand kTools[] = {
        {"ToolButton1", ToolIcon::Open, "Import Sap2000 txt file", &MainWindow::OpenModel},
        {},
        {"ToolButton5", ToolIcon::FrameSection, "Frame Section", nullptr},
        {"ToolButton6", ToolIcon::Material, "Material", nullptr},
        {},
        {"ToolButton10", ToolIcon::XYView, "XY View", &MainWindow::ShowPlaneXY},
        {"ToolButton11", ToolIcon::XZView, "XZ View", &MainWindow::ShowPlaneXZ},
        {"ToolButton12", ToolIcon::YZView, "YZ View", &MainWindow::ShowPlaneYZ},
        {"ToolButton13", ToolIcon::ZoomAll, "Zoom All", &MainWindow::ZoomAllView},
        {"ToolButton4", ToolIcon::Rotate, "Rotate View", &MainWindow::ArmRotateMode},
        {"ToolButton3", ToolIcon::Pan, "Pan", &MainWindow::ArmPanMode},
        {"ToolButton2", ToolIcon::Refresh, "Refresh", &MainWindow::RefreshView},
        {},
        {"ToolButton16", ToolIcon::ShowLoad, "Show Load", &MainWindow::ShowLoadDisplay},
        {"ToolButton9", ToolIcon::ViewOption, "View Option", &MainWindow::ShowViewOptions},
        {"ToolButton17", ToolIcon::Select, "Select Element", &MainWindow::ArmSelectMode},
        {"ToolButton30", ToolIcon::Inert, "No Mouse Action", &MainWindow::ArmInertMode},
        {},
        {"ToolButton19", ToolIcon::Analysis, "Analysis Case", nullptr},
        {"ToolButton24", ToolIcon::Recorder, "Recorder Setting", nullptr},
        {"ToolButton8", ToolIcon::Script, "OpenSEES tcl File", nullptr},
        {},
        {"ToolButton26", ToolIcon::Run, "Run OpenSEES", nullptr},
        {"ToolButton27", ToolIcon::ClearResults, "Clear Results", &MainWindow::ClearResultsView},
        {"ToolButton25", ToolIcon::Deformation, "Deformation", nullptr},
    };

    auto* bar = new QToolBar(this);
    bar->setObjectName("ToolBar1");
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(20, 20));
    addToolBar(Qt::TopToolBarArea, bar);
    for (const ToolCommand& tool : kTools) {
        if (!tool.Button) {
            bar->addSeparator();
            continue;
        }
        QAction* action = MakeAction(tool.Button, tool.Tip, tool.Run);
        action->setIcon(MakeToolIcon(tool.Icon));
        action->setToolTip(tool.Tip);
        bar->addAction(action);
        QWidget* button = bar->widgetForAction(action);
        button->setObjectName(tool.Button);
        button->setFixedSize(27, 26);
    }
}

void MainWindow::CreateMenus()
{
    struct Menu {
        const char* Name;
        const char* Caption;
        std::initializer_list<MenuCommand> Items;
    };
    const Menu kMenus[] = {
        {"File1",
         "File",
         {{"ImportSap2000txtfile1", "Import Sap2000 txt file", "ToolButton1", nullptr},
          {"Reload1", "Reload", nullptr, &MainWindow::ReloadModel},
          {"N8", "-", nullptr, nullptr},
          {"Sap2000V14toSap2000v6s2k1", "Sap2000V14 to Sap2000 v6 (s2k)", nullptr, nullptr}}},
        {"View1",
         "View",
         {{"Pan1", "Pan", "ToolButton3", nullptr},
          {"ZoomAll1", "Zoom All", "ToolButton13", nullptr},
          {"RotateView1", "Rotate View", "ToolButton4", nullptr},
          {"Refresh1", "Refresh", "ToolButton2", nullptr},
          {"N2", "-", nullptr, nullptr},
          {"XYView1", "XY View", "ToolButton10", nullptr},
          {"XZView1", "XZ View", "ToolButton11", nullptr},
          {"YZView1", "YZ View", "ToolButton12", nullptr},
          {"N3", "-", nullptr, nullptr},
          {"ViewOption1", "View Option", "ToolButton9", nullptr},
          {"ShowLoads1", "Show Load", "ToolButton16", nullptr}}},
        {"Define1",
         "Define",
         {{"FrameSection1", "Frame Section", "ToolButton5", nullptr},
          {"Material1", "Material", "ToolButton6", nullptr},
          {"N5", "-", nullptr, nullptr},
          {"RecorderSetting1", "Recorder Setting", "ToolButton24", nullptr},
          {"AnalysisCase1", "Analysis Case", "ToolButton19", nullptr}}},
        {"Gen_tcl1",
         "Gen_tcl",
         {{"OpenSEEStclFile1", "OpenSEES tcl File", "ToolButton8", nullptr},
          {"N4", "-", nullptr, nullptr},
          {"RunOpenSEES1", "Run OpenSEES", "ToolButton26", nullptr}}},
        {"Post1",
         "Post",
         {{"Deform1", "Deformation", "ToolButton25", nullptr},
          {"Force1", "Force", nullptr, nullptr}}},
        {"Help1",
         "Help",
         {{"Manuel1", "Kelvo Tutorial", nullptr, &MainWindow::OpenTutorial},
          {"N7", "-", nullptr, nullptr},
          {"About1", "About", nullptr, &MainWindow::ShowAbout}}},
    };

    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    for (const Menu& menu : kMenus) {
        QMenu* m = bar->addMenu(menu.Caption);
        m->setObjectName(menu.Name);
        for (const MenuCommand& item : menu.Items) {
            if (QStringLiteral("-") == item.Caption) {
                m->addSeparator()->setObjectName(item.Name);
                continue;
            }
            QAction* action = nullptr;
            if (item.Button) {
                // The menu item and its tool button share one action's handler and state.
                const QAction* tool = findChild<QAction*>(item.Button);
                action = new QAction(item.Caption, this);
                action->setObjectName(item.Name);
                action->setEnabled(tool->isEnabled());
                connect(action, &QAction::triggered, tool, &QAction::trigger);
            } else {
                action = MakeAction(item.Name, item.Caption, item.Run);
            }
            m->addAction(action);
        }
    }
    reload_ = findChild<QAction*>("Reload1");
    reload_->setEnabled(false);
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
    reload_->setEnabled(true);
    kelvo::OpenModel(workspace_, QFile::encodeName(path).toStdString());
    frameProperties_->close();
    ShowCounts();
    RedrawView();
    ZoomAllView();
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
        {3, m.JointCount},         {5, m.FrameCount},     {7, m.ShellElemCount},
        {9, m.SolidCount},         {11, m.MaterialCount}, {13, m.FrameSectionCount},
        {15, m.ShellSectionCount},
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
    if (result.ShowFrameProperties) BringUp(frameProperties_);
    if (result.Redraw) RedrawView();
}

void MainWindow::OnMousePressed(Qt::MouseButton button, int x, int y)
{
    Run([=, this] {
        ApplyNavigation(MouseDown(workspace_.View, surface_->Screen(), ButtonOf(button), x, y));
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

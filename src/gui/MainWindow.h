#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "core/session/Workspace.h"
#include "core/view/Navigation.h"
#include "core/view/ViewTransform.h"

class QAction;
class QLabel;
class QMenu;
class QRubberBand;

namespace kelvo {

class AnalysisSettingsDialog;
class DeformationDialog;
class FrameProperties;
class LoadDisplayDialog;
class MaterialViewer;
class ReactionWindow;
class ForceWindow;
class DriftWindow;
class RecorderSettingsDialog;
class ScriptWindow;
class SectionEditor;
class SolverRunWindow;
class V14ConverterWindow;
class ImportReportWindow;
class ElidedLabel;
class HelpBrowser;
class PreferencesDialog;
class ViewOptionsDialog;
class ViewSurface;

// What a menu item or a tool button does. A menu item and a tool button of
// the same command run the same handler and are enabled together.
enum class MainCommand {
    Open,
    Reload,
    ExportView,
    Quit,
    SaveSettings,
    ConvertV14,
    Pan,
    ZoomAll,
    ZoomWindow,
    Rotate,
    Refresh,
    PlaneXY,
    PlaneXZ,
    PlaneYZ,
    View3D,
    ViewOption,
    ShowLoad,
    Preferences,
    Select,
    Inert,
    FrameSection,
    Material,
    RecorderSetting,
    AnalysisCase,
    CheckModel,
    TclFile,
    RunSolver,
    ClearResults,
    Deformation,
    Reactions,
    StoreyDrifts,
    Force,
    Tutorial,
    About,
};

// The main window ("TForm1"): menu, tool bar, the drawing surface and the
// status bar with the model counts. It creates the other windows once and
// shows them on demand; every command runs through RunCommand, so an error
// ends up in the "Kelvo" box and the program goes on.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kPanelCount = 17;

    explicit MainWindow(Workspace& workspace, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs one command through the error handler; true when it ran to its end.
    bool Run(const std::function<void()>& command);
    // Runs a menu or tool-bar command as its menu item would; false when it
    // is disabled or failed.
    bool Run(MainCommand command);
    bool IsEnabled(MainCommand command) const;

    // Asks for a .s2k file and imports it; cancelling changes nothing.
    void OpenModel();
    // Imports the file last chosen again, from disk.
    void ReloadModel();
    // Reads and imports the file, on a thread of its own while the window
    // stays painted. The model, the lines and the path are replaced only when
    // the import succeeds; then the selection ends, the counts are shown, the
    // view is redrawn and fitted, the file heads Recent Files, the title
    // names it and the status bar says what was loaded in how long. Throws
    // on failure.
    void ImportFile(const QString& path);
    // Asks where, then writes the view as it is on the screen as a PNG.
    void ExportView();
    // Writes the view as a PNG to `path` (".png" added when it has no suffix).
    void SaveViewPng(const QString& path);
    // "frame3d.s2k - Kelvo by Morven  Ver 0.1.0"; without a model the part
    // after the dash.
    QString TitleText() const;

    // One full repaint of the surface from the workspace.
    void RedrawView();
    void ZoomAllView();
    void ShowCounts();

    QString PanelText(int panel) const;
    // The last panel's note: what a pick found, what was loaded, exported or dropped.
    QString MessageText() const;
    ViewSurface* Surface() const { return surface_; }
    ViewOptionsDialog* ViewOptions() const { return viewOptions_; }
    PreferencesDialog* Preferences() const { return preferences_; }
    // nullptr until the guide had to be shown inside the program.
    HelpBrowser* HelpBrowserWindow() const { return helpBrowser_; }
    LoadDisplayDialog* LoadDisplay() const { return loadDisplay_; }
    FrameProperties* FramePropertiesWindow() const { return frameProperties_; }
    V14ConverterWindow* Converter() const { return converter_; }
    ImportReportWindow* ImportReport() const { return importReport_; }
    ScriptWindow* Script() const { return script_; }
    SolverRunWindow* SolverRun() const { return solverRun_; }
    DeformationDialog* Deformation() const { return deformation_; }
    ReactionWindow* Reactions() const { return reactions_; }
    ForceWindow* Forces() const { return forces_; }
    DriftWindow* Drifts() const { return drifts_; }
    // Runs the solver on `script` in the run window. When the open model
    // fails the model check, asks first (the "CheckRefusalBox", which names
    // what the check found) and runs only if told to go on anyway.
    void RunSolverOn(const QString& script);
    // "Run Again" in the run window: writes the script anew from the open
    // model into `script` and runs it (in the same folder).
    void RunAgain(const QString& script);
    // Checks the open model under its settings and shows what the check
    // found in the "ModelCheckBox".
    void ShowModelCheck();
    SectionEditor* SectionEditorWindow() const { return sectionEditor_; }
    MaterialViewer* MaterialViewerWindow() const { return materialViewer_; }
    AnalysisSettingsDialog* AnalysisSettingsWindow() const { return analysisSettings_; }
    RecorderSettingsDialog* RecorderSettingsWindow() const { return recorderSettings_; }
    Workspace& WorkspaceRef() const { return workspace_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Edits not applied in the section window are asked about before the
    // program closes; Cancel keeps it open.
    void closeEvent(QCloseEvent* event) override;
    // The wheel zooms about the model point under the pointer.
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using Handler = void (MainWindow::*)();
    struct CommandRow;
    static const CommandRow& Row(MainCommand command);

    void CreateToolBar();
    void CreateMenus();
    void CreateStatusBar();
    // Shows the status panels that the bar's width has room for.
    void FitStatusPanels();
    // The action of one menu item or tool button, named `name`.
    QAction* MakeAction(MainCommand command, const char* name);
    void SetEnabled(MainCommand command, bool enabled);
    // The menu's action of a command (the tool bar has its own).
    QAction* MenuAction(MainCommand command) const;
    // Keyboard: the menus' and items' mnemonics, and the shortcuts.
    void AddKeys();
    void CreateRecentFilesMenu();
    void FillRecentFilesMenu();
    void OpenRecentFile(const QString& path);
    void ShowMessage(const QString& text);
    // The zoom window's band, shown while it is dragged.
    void UpdateBand();

    void ApplyNavigation(const NavigationResult& result);
    void OnMousePressed(Qt::MouseButton button, int x, int y);
    void OnMouseMoved(int x, int y);
    void OnMouseReleased(Qt::MouseButton button, int x, int y);

    // The commands of the tool buttons and menu items.
    void ShowPlane(PlaneView plane);
    void ShowPlaneXY();
    void ShowPlaneXZ();
    void ShowPlaneYZ();
    void ShowView3D();
    void ArmPanMode();
    void ArmRotateMode();
    void ArmZoomWindowMode();
    void QuitProgram();
    void ArmSelectMode();
    void ArmInertMode();
    void RefreshView();
    void ShowLoadDisplay();
    void ShowViewOptions();
    void ShowPreferences();
    void ShowConverter();
    void ClearResultsView();
    void ShowScriptWindow();
    void ChooseAndRunSolver();
    void ShowDeformation();
    void ShowReactions();
    void ShowForces();
    void ShowDrifts();
    void SaveModelSettings();
    void ShowSectionEditor();
    void ShowMaterialViewer();
    void ShowAnalysisSettings();
    void ShowRecorderSettings();
    void OpenTutorial();
    void ShowAbout();

    Workspace& workspace_;
    ViewSurface* surface_ = nullptr;
    ViewOptionsDialog* viewOptions_ = nullptr;
    PreferencesDialog* preferences_ = nullptr;
    HelpBrowser* helpBrowser_ = nullptr;
    LoadDisplayDialog* loadDisplay_ = nullptr;
    FrameProperties* frameProperties_ = nullptr;
    V14ConverterWindow* converter_ = nullptr;
    ImportReportWindow* importReport_ = nullptr;
    ScriptWindow* script_ = nullptr;
    SolverRunWindow* solverRun_ = nullptr;
    DeformationDialog* deformation_ = nullptr;
    ReactionWindow* reactions_ = nullptr;
    ForceWindow* forces_ = nullptr;
    DriftWindow* drifts_ = nullptr;
    SectionEditor* sectionEditor_ = nullptr;
    MaterialViewer* materialViewer_ = nullptr;
    AnalysisSettingsDialog* analysisSettings_ = nullptr;
    RecorderSettingsDialog* recorderSettings_ = nullptr;
    std::array<QLabel*, kPanelCount> panels_{};
    ElidedLabel* Note() const;  // the last panel
    QMenu* recentMenu_ = nullptr;
    QRubberBand* band_ = nullptr;
    std::vector<std::pair<MainCommand, QAction*>> actions_;
    QString reloadPath_;
    bool reverseWheel_ = false;  // read from the settings file at start and on OK
    int wheelAngle_ = 0;         // eighths of a degree not yet turned into a zoom step
    bool shownOnce_ = false;
};

}  // namespace kelvo

#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "core/model/Workspace.h"
#include "core/view/Navigation.h"
#include "core/view/ViewTransform.h"

class QAction;
class QLabel;

namespace kelvo {

class AnalysisSettingsDialog;
class FrameProperties;
class LoadDisplayDialog;
class MaterialViewer;
class RecorderSettingsDialog;
class SectionEditor;
class ViewOptionsDialog;
class ViewSurface;

// What a menu item or a tool button does. A menu item and a tool button of
// the same command run the same handler and are enabled together.
enum class MainCommand {
    Open,
    Reload,
    SaveSettings,
    ConvertV14,
    Pan,
    ZoomAll,
    Rotate,
    Refresh,
    PlaneXY,
    PlaneXZ,
    PlaneYZ,
    ViewOption,
    ShowLoad,
    Select,
    Inert,
    FrameSection,
    Material,
    RecorderSetting,
    AnalysisCase,
    TclFile,
    RunSolver,
    ClearResults,
    Deformation,
    Force,
    Tutorial,
    About,
};

// The main window ("TForm1"): menu, tool bar, the drawing surface and the
// status bar with the model counts. It creates the other windows once and
// shows them on demand; every command runs through RunCommand, so an error
// ends up in the "Tundra" box and the program goes on.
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
    // Reads and imports the file. The model, the lines and the path are
    // replaced only when the import succeeds; then the selection ends, the
    // counts are shown and the view is redrawn and fitted. Throws on failure.
    void ImportFile(const QString& path);

    // One full repaint of the surface from the workspace.
    void RedrawView();
    void ZoomAllView();
    void ShowCounts();
    // A short note in the last panel of the status bar.
    void ShowNote(const QString& text);

    QString PanelText(int panel) const;
    ViewSurface* Surface() const { return surface_; }
    ViewOptionsDialog* ViewOptions() const { return viewOptions_; }
    LoadDisplayDialog* LoadDisplay() const { return loadDisplay_; }
    FrameProperties* FramePropertiesWindow() const { return frameProperties_; }
    SectionEditor* SectionEditorWindow() const { return sectionEditor_; }
    MaterialViewer* MaterialViewerWindow() const { return materialViewer_; }
    AnalysisSettingsDialog* AnalysisSettingsWindow() const { return analysisSettings_; }
    RecorderSettingsDialog* RecorderSettingsWindow() const { return recorderSettings_; }
    Workspace& WorkspaceRef() const { return workspace_; }

protected:
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    using Handler = void (MainWindow::*)();
    struct CommandRow;
    static const CommandRow& Row(MainCommand command);

    void CreateToolBar();
    void CreateMenus();
    void CreateStatusBar();
    // The action of one menu item or tool button, named `name`.
    QAction* MakeAction(MainCommand command, const char* name);
    void SetEnabled(MainCommand command, bool enabled);

    void ApplyNavigation(const NavigationResult& result);
    void OnMousePressed(Qt::MouseButton button, int x, int y);
    void OnMouseMoved(int x, int y);
    void OnMouseReleased(int x, int y);

    // The commands of the tool buttons and menu items.
    void ShowPlane(PlaneView plane);
    void ShowPlaneXY();
    void ShowPlaneXZ();
    void ShowPlaneYZ();
    void ArmPanMode();
    void ArmRotateMode();
    void ArmSelectMode();
    void ArmInertMode();
    void RefreshView();
    void ShowLoadDisplay();
    void ShowViewOptions();
    void ClearResultsView();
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
    LoadDisplayDialog* loadDisplay_ = nullptr;
    FrameProperties* frameProperties_ = nullptr;
    SectionEditor* sectionEditor_ = nullptr;
    MaterialViewer* materialViewer_ = nullptr;
    AnalysisSettingsDialog* analysisSettings_ = nullptr;
    RecorderSettingsDialog* recorderSettings_ = nullptr;
    std::array<QLabel*, kPanelCount> panels_{};
    std::vector<std::pair<MainCommand, QAction*>> actions_;
    QString reloadPath_;
    int wheelAngle_ = 0;  // eighths of a degree not yet turned into a zoom step
    bool shownOnce_ = false;
};

}  // namespace kelvo

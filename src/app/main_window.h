#pragma once
// The editor's main window: the canvas with its items, the toolbar that adds
// them, the ruler and guide lines, "生成代码" and "预览效果", the side panel
// and the status bar "状态提示". It owns the layout document for the whole
// run, builds and lays out its controls, and is the host of every property
// window; adding and removing (ComponentEditing), the mouse on the canvas
// (CanvasInteraction) and generation with the clipboard and the preview
// page (CodeGeneration) are classes of their own.

#include "app/canvas_interaction.h"
#include "app/editor_document.h"
#include "app/layout_files.h"
#include "document/layout_model.h"
#include "components/layout_check.h"
#include "document/snapping.h"
#include "generation/emitter.h"
#include "properties/property_host.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSize>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QMenu;
class QMouseEvent;
class QPushButton;
class QStatusBar;
class QToolButton;

namespace vitrine {

struct KindInfo;
class Autosave;
class CanvasOverlay;
class CodeGeneration;
class EditHistory;
class ComponentEditing;
class GuideLines;
class ModuleSettingsWindow;
class PropertyWindowManager;
class SelectionFrame;
class SidePanel;
class TemplateSource;

struct EditorOptions {
    // The screen the layout fills; empty: the screen the window is on.
    QSize screenSize;
    // The template server; empty: only the templates the program carries.
    QUrl templateServer;
    // Where the layout is kept a moment after every change, for recovery
    // after a crash; empty: it is not kept.
    QString autosaveFile;
};

class MainWindow : public QWidget,
                   public PropertyHost,
                   private CanvasInteraction::Host,
                   private LayoutFiles::Host {
    Q_OBJECT
public:
    using Document = EditorDocument;

    // `folder` is the settings folder, already opened; `folderOpen` is false
    // when it could not be created (kinds with settings files then write
    // nothing, and the editor goes on).
    MainWindow(std::unique_ptr<SettingsFolder> folder, bool folderOpen, EditorOptions options = {});
    ~MainWindow() override;

    // Shows the window laid out over the screen, opens "背景设置" and starts
    // fetching the templates.
    void start();

    // PropertyHost
    QWidget* hostWindow() override { return this; }
    QWidget* selectedItem() override;
    int selectedNumber() override;
    void setItemPicture(QWidget* item, const QPixmap& picture) override;
    int canvasLeft() override;
    QLabel* canvasLabel() override { return canvas_; }
    ComponentLayer& components() override { return doc_.components; }
    BackgroundLayer& background() override { return doc_.background; }
    const SettingsFolder* settings() override { return folderOpen_ ? folder_.get() : nullptr; }
    void showStatus(const QString& text) override;
    QNetworkAccessManager& network() override { return network_; }
    QWidget* groupMember(int position) override;
    int groupPosition() override;
    void showGroup(bool shown) override;
    void moveCompanions(QWidget* leader, QPoint delta) override;
    void layoutChanged(const QString& what, const QString& mergeKey = {}) override;
    void saveItem(const ItemSave& save) override;

    Document& document() { return doc_; }
    const SettingsFolder& settingsFolder() const { return *folder_; }
    PropertyWindowManager& propertyWindows() { return *windows_; }
    ModuleSettingsWindow& moduleSettings() { return *moduleSettings_; }
    SelectionFrame& selectionFrame() { return *frame_; }
    SidePanel& sidePanel() { return *panel_; }
    LayoutFiles& files() { return *files_; }
    EditHistory& history() { return *history_; }
    Autosave& autosave() { return *autosave_; }
    QString statusText() const;
    QMenu* contextMenu() const { return menu_; }
    CanvasInteraction& interaction() { return *interaction_; }
    CanvasOverlay& overlay() { return *overlay_; }

    // The keys of the canvas and the menu of a selection.
    // Moves the selected items by `step` (the arrow keys); the presses of
    // one burst make one undo step.
    void nudge(QPoint step);
    // Selects every component and text on the canvas (Ctrl+A).
    void selectAll();
    // Ctrl+C, Ctrl+V and Ctrl+D: through the system clipboard, as a
    // fragment of a layout file, so that a copy outlives the layout.
    void copySelection();
    void pasteClipboard();
    void duplicateSelection();
    void alignSelection(Alignment alignment);
    void distributeSelection(bool horizontally);
    // Moves `item` (with its companions) back into the part of the canvas
    // the window shows, when none of it can be reached there.
    bool bringBack(QWidget* item);
    // What the toolbar buttons do.
    CanvasItem* addComponent(const KindInfo& kind);
    TextItem* addText();
    // "移除" of the pop-up menu.
    void removeSelected();
    // Handles hidden, every property window closed; "背景设置" stays.
    void clearSelection() override;
    void generateCode();
    void openPreview();
    // "检查": what the shop page will make of the layout, in the side panel,
    // which comes forward when `show`.
    std::vector<Finding> checkLayout(bool show = true);
    // Selects the component (or text) in `row` as a press on it does.
    void selectRow(Finding::Place place, int row);
    // The layout as it stands, as a layout file keeps it.
    // What the canvas, its rows and the settings files show.
    LayoutFile currentLayout() { return captureCanvas(); }
    // Opens a layout file in place of the layout, as "打开" does without asking.
    bool openLayout(const QString& path) { return files_->open(path); }

signals:
    // The window was closed; the program ends with it.
    void closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createToolbar();
    // The undo stack, its actions and shortcuts, and the buttons 撤销 and 重做.
    void createHistory();
    void applyLayout();
    QSize screenSize() const;
    void raiseOverlays();

    // CanvasInteraction::Host
    void openWindowFor(const QString& kind) override;
    void itemReshaped(QWidget* item, const QString& kind) override;
    void popUpMenu(QPoint global) override;
    void itemsMoved(const std::vector<QWidget*>& items) override;
    QRect reachableArea() override;
    std::vector<int> guideLineTops() override;
    void selectionChanged() override;

    // The keys of the canvas and the entries of the menu of a selection.
    void createEditingActions();
    // Adds the items of `fragment` `shift` pixels from its places and
    // selects them.
    // `sources`, when given, are the items its components were copied from:
    // the copies show their pictures.
    // The selected items as a fragment to copy; none when nothing is selected.
    std::optional<LayoutFile> selectedFragment(std::vector<QPointer<CanvasItem>>* sources);
    void pasteFragment(const LayoutFile& fragment, QPoint shift, const QString& what,
                       const std::vector<QPointer<CanvasItem>>& sources = {});
    // The model takes the places `items` were moved to, as one step named
    // `what`; steps with the same non-empty `mergeKey` in a row make one.
    void commitPlaces(const std::vector<QWidget*>& items, const QString& what, const QString& mergeKey = {});
    // Moves the selected items to the places `arrange` gives for their
    // rectangles, as one step named `what`.
    void placeSelection(const std::function<std::vector<QPoint>(const std::vector<QRect>&)>& arrange,
                        const QString& what);
    // The place the module takes on the canvas, in canvas pixels.
    QRect moduleArea() const;
    // LayoutFiles::Host
    LayoutFile captureLayout() override;
    LayoutFile captureCanvas();
    bool restoreLayout(const LayoutFile& layout) override;
    QWidget* dialogParent() override { return this; }

    // Puts `layout` in place of the one shown; "背景设置" shows its
    // settings when `showModuleSettings`, and keeps its place otherwise.
    void putLayout(const LayoutFile& layout, bool showModuleSettings);
    // The canvas follows a change of the layout model; after a whole step
    // the texts, "背景设置" and the layers list follow too.
    void followModel(const ModelChange& change);
    // Takes what the canvas shows into the model, should their items differ.
    void syncModel();
    void afterModelStep();
    void makeRoomForPropertyWindow();
    void refreshLayers();
    void updateTitle();
    // At start: a layout an earlier editor left in the autosave file is
    // offered back.
    void offerRecovery();
    void closeEditor();

    EditorOptions options_;
    std::unique_ptr<SettingsFolder> folder_;
    bool folderOpen_;
    CanvasItem* templateItem_ = nullptr;  // "图片框1"
    TextItem* templateText_ = nullptr;    // "透明标签1"
    Document doc_;
    QNetworkAccessManager network_;
    SeededRandom random_;

    QWidget* topBand_ = nullptr;     // "外形框10"
    QWidget* rulerBand_ = nullptr;   // "外形框11"
    QLabel* logo_ = nullptr;
    QLabel* toolbar_ = nullptr;      // "图片框_顶背景"
    QLabel* ruler_ = nullptr;
    QLabel* canvas_ = nullptr;       // "标签_背景"
    QPushButton* globalButton_ = nullptr;
    QPushButton* fileButton_ = nullptr;
    QPushButton* undoButton_ = nullptr;
    QPushButton* redoButton_ = nullptr;
    QLabel* documentLabel_ = nullptr;  // the document's name, marked while it has unsaved changes
    QPushButton* checkButton_ = nullptr;
    QPushButton* generateButton_ = nullptr;
    QPushButton* previewButton_ = nullptr;
    QPushButton* minimiseButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QLabel* statusPane_ = nullptr;
    QMenu* menu_ = nullptr;
    GuideLines* guides_ = nullptr;
    SelectionFrame* frame_ = nullptr;
    SidePanel* panel_ = nullptr;
    CanvasOverlay* overlay_ = nullptr;
    QToolButton* layersButton_ = nullptr;  // shows and hides the side panel
    QList<QAction*> groupActions_;         // aligning and distributing, in the menu of a selection
    QElapsedTimer lastNudge_;
    QList<QWidget*> nudged_;               // what the burst of arrow keys moves
    int nudgeBursts_ = 0;
    QByteArray lastPasted_;
    QByteArray copied_;                    // what this window put on the clipboard, and from where
    std::vector<QPointer<CanvasItem>> copiedFrom_;
    int pastes_ = 0;                       // of the same clipboard in a row
    int sizeRequests_ = 0;

    std::unique_ptr<TemplateSource> templates_;
    std::unique_ptr<PropertyWindowManager> windows_;
    std::unique_ptr<ModuleSettingsWindow> moduleSettings_;
    std::unique_ptr<ComponentEditing> editing_;
    CanvasInteraction* interaction_ = nullptr;
    std::unique_ptr<CodeGeneration> generation_;
    LayoutFiles* files_ = nullptr;
    EditHistory* history_ = nullptr;
    Autosave* autosave_ = nullptr;
    bool replayed_ = false;                 // the step being followed is an undo or a redo
    bool moduleShownBeforeReplay_ = false;  // "背景设置" was open when it began
};

}  // namespace vitrine

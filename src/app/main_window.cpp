#include "app/main_window.h"

#include "app/autosave.h"
#include "app/builtin_pictures.h"
#include "app/canvas_overlay.h"
#include "app/code_generation.h"
#include "app/component_editing.h"
#include "app/edit_history.h"
#include "app/guide_lines.h"
#include "app/layout_files.h"
#include "app/main_layout.h"
#include "app/selection_frame.h"
#include "app/side_panel.h"
#include "components/kinds.h"
#include "document/component_kind.h"
#include "generation/template_source.h"
#include "properties/item_preview.h"
#include "properties/module_settings_window.h"
#include "properties/property_windows.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace vitrine {
using namespace Qt::StringLiterals;

namespace {

// The property windows open at the right edge.
const QString kPictureAddedStatus =
    u"添加一张图片成完，鼠标右键点击图片可删除，鼠标左键点击图片可进行属性设置，设置完成请务必点击 保存配置..."_s;
const QString kRemovedStatus = u"组件删除完成，点击上方组件名称添加对应组件..."_s;
const QString kGlobalStatus =
    u"模块尺寸为必须填写，如果需要透明背景，请删除背景颜色和背景图地址，所有数据修改完成后请点击 保存设置..."_s;
// Shown instead of the pipeline's last text when the preview page could not be written.
const QString kPreviewFailedStatus =
    u"代码已生成并复制到剪切板，但预览文件 yl.htm 写入失败，预览效果无法打开，请检查程序所在文件夹是否可写..."_s;
// Instead of a bare success when the check found something.
const QString kDoneWithFindingsStatus = u"代码已生成并复制到剪切板，有 %1 条提示，请查看左侧 检查 结果..."_s;
const QString kCheckedStatus = u"检查完成，有 %1 条提示，点击提示可选中对应组件..."_s;
const QString kCheckedCleanStatus = u"检查完成，没有发现问题..."_s;

// Shown when the page was written but its sample pictures were not.
const QString kSamplesFailedStatus =
    u"代码已生成并复制到剪切板，但预览用的示例图片写入失败，预览中的默认图片将无法显示，请检查程序所在文件夹是否可写..."_s;

constexpr QRect kTemplateItemGeometry{9, 247, 120, 120};
constexpr QRect kTemplateTextGeometry{64, 200, 75, 22};
constexpr int kMaxSizeRequests = 3;

void fill(QWidget* w, const QColor& colour) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
}

template <class W>
W* named(W* w, const QString& name, const QRect& geometry) {
    w->setObjectName(name);
    w->setGeometry(geometry);
    return w;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
    auto* b = named(new QPushButton(text, parent), name, geometry);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAccessibleName(QString(text).replace(u'\n', QString()));
    return b;
}

}  // namespace

MainWindow::MainWindow(std::unique_ptr<SettingsFolder> folder, bool folderOpen, EditorOptions options)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      options_(std::move(options)),
      folder_(std::move(folder)),
      folderOpen_(folderOpen),
      templateItem_(new CanvasItem(this)),
      templateText_(new TextItem(this)),
      doc_(QPointer<CanvasItem>(templateItem_), [](QPointer<CanvasItem>& h, int n) { setTagNumber(h, n); },
           [](QPointer<TextItem>& h, int n) { setTagNumber(h, n); }, removalSpan) {
    Q_ASSERT(folder_);
    setWindowTitle(u"Vitrine 店铺装修"_s);
    if (folderOpen_) doc_.setSettingsFolder(folder_.get(), componentSettingsPrefixes(), {textKind().settingsPrefix});
    createControls();
    templates_ = std::make_unique<TemplateSource>();
    windows_ = std::make_unique<PropertyWindowManager>(*this);
    moduleSettings_ = std::make_unique<ModuleSettingsWindow>(*this);
    generation_ = std::make_unique<CodeGeneration>(doc_.components, doc_.background, *folder_,
                                                   [this] { return settings(); }, *templates_, random_);
    editing_ = std::make_unique<ComponentEditing>(doc_, templateItem_, templateText_, nullptr,
                                                  [this] { return canvasLeft(); }, windows_.get());
    interaction_ = new CanvasInteraction(doc_, *editing_, *frame_, *overlay_, *this, this);
    editing_->watchWith(interaction_);
    createEditingActions();

    files_ = new LayoutFiles(*this, this);
    fileButton_->setMenu(files_->menu());
    addActions(files_->actions());
    connect(files_, &LayoutFiles::stateChanged, this, &MainWindow::updateTitle);
    createHistory();
    connect(history_, &EditHistory::changed, this, &MainWindow::updateTitle);
    connect(history_, &EditHistory::changed, this, &MainWindow::refreshLayers);
    autosave_ = new Autosave(options_.autosaveFile, [this] { return history_->current(); }, this);
    connect(history_, &EditHistory::changed, autosave_, &Autosave::changed);
}

void MainWindow::createHistory() {
    history_ = new EditHistory([this] { return captureCanvas(); }, this);
    // The canvas follows the model's own commands, undos and redos.
    connect(&history_->model(), &LayoutModel::changed, this, [this](const ModelChange& change) {
        if (!history_->committing()) followModel(change);
    });
    connect(&history_->stack(), &QUndoStack::indexChanged, this, [this] {
        if (!history_->committing()) afterModelStep();
    });
    // Each says in the status bar what it undid or redid.
    QUndoStack& stack = history_->stack();
    auto* undo = new QAction(u"撤销"_s, this);
    connect(undo, &QAction::triggered, this, [this, &stack] {
        if (!stack.canUndo()) return;
        const QString step = stack.undoText();
        stack.undo();
        showStatus(u"已撤销：%1..."_s.arg(step));
    });
    undo->setShortcut(QKeySequence::Undo);
    auto* redo = new QAction(u"重做"_s, this);
    connect(redo, &QAction::triggered, this, [this, &stack] {
        if (!stack.canRedo()) return;
        const QString step = stack.redoText();
        stack.redo();
        showStatus(u"已重做：%1..."_s.arg(step));
    });
    redo->setShortcuts({QKeySequence(u"Ctrl+Shift+Z"_s), QKeySequence(u"Ctrl+Y"_s)});
    // Also while "背景设置" or a property window is the active window; a
    // field being typed in keeps Ctrl+Z for its own text.
    for (QAction* a : {undo, redo}) a->setShortcutContext(Qt::ApplicationShortcut);
    addActions({undo, redo});
    connect(undoButton_, &QPushButton::clicked, undo, &QAction::trigger);
    connect(redoButton_, &QPushButton::clicked, redo, &QAction::trigger);
    connect(&history_->stack(), &QUndoStack::canUndoChanged, undoButton_, &QPushButton::setEnabled);
    connect(&history_->stack(), &QUndoStack::canRedoChanged, redoButton_, &QPushButton::setEnabled);
    undoButton_->setEnabled(false);
    redoButton_->setEnabled(false);
}

MainWindow::~MainWindow() {
    windows_->closeAll();
    windows_.reset();
    moduleSettings_.reset();
    templates_.reset();  // stops the fetches still running
    folder_->removePreview();
}

// Each control starts where the design has it on a 1200-pixel screen;
// applyLayout then places it for the screen the editor runs on.
void MainWindow::createControls() {
    fill(this, QColor(0xc9, 0xcc, 0xd1));
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);

    // The hidden templates every new item is copied from.
    named(templateItem_, u"图片框1"_s, kTemplateItemGeometry);
    if (const KindInfo* picture = findKind(kind::Picture)) templateItem_->setPicture(kindPicture(*picture));
    templateItem_->setCursor(Qt::SizeAllCursor);
    templateItem_->hide();
    named(templateText_, u"透明标签1"_s, kTemplateTextGeometry);
    templateText_->setCursor(Qt::SizeAllCursor);
    templateText_->hide();

    canvas_ = named(new QLabel(this), u"标签_背景"_s, {136, design::CanvasTop, design::CanvasWidth, 510});
    fill(canvas_, Qt::white);
    canvas_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    topBand_ = named(new QFrame(this), u"外形框10"_s, {0, 0, 1200, design::TopBandHeight});
    fill(topBand_, QColor(0x23, 0x27, 0x2e));
    logo_ = named(new QLabel(topBand_), u"图片框_logo"_s, {QPoint(16, 0), design::Logo});
    logo_->setPixmap(logoPicture());
    globalButton_ = button(topBand_, u"超级按钮_全局"_s, u"全局设置 ☆"_s, {QPoint(92, design::GlobalButtonTop), design::GlobalButton});
    globalButton_->setToolTip(u"背景设置：模块的宽度、高度、背景颜色和背景图"_s);
    fileButton_ = button(topBand_, u"超级按钮_文件"_s, u"文件"_s, {QPoint(174, design::GlobalButtonTop), design::FileButton});
    fileButton_->setToolTip(u"打开、保存布局文件 (Ctrl+O, Ctrl+S)"_s);
    // The window has no title bar: the name shows under the buttons.
    documentLabel_ = named(new QLabel(topBand_), u"标签_文档名"_s, {92, 50, 130, 14});
    QPalette dim = documentLabel_->palette();
    dim.setColor(QPalette::WindowText, QColor(0xb8, 0xbd, 0xc6));
    documentLabel_->setPalette(dim);
    toolbar_ = named(new QLabel(topBand_), u"图片框_顶背景"_s, {QPoint(140, 0), design::Toolbar});
    QPalette light = toolbar_->palette();
    light.setColor(QPalette::WindowText, QColor(0xe8, 0xea, 0xee));
    toolbar_->setPalette(light);
    undoButton_ = button(topBand_, u"超级按钮_撤销"_s, u"撤销"_s, {QPoint(890, 2), design::HistoryButton});
    undoButton_->setToolTip(u"撤销上一步 (Ctrl+Z)"_s);
    redoButton_ = button(topBand_, u"超级按钮_重做"_s, u"重做"_s, {QPoint(890, 34), design::HistoryButton});
    redoButton_->setToolTip(u"重做撤销的一步 (Ctrl+Shift+Z 或 Ctrl+Y)"_s);
    checkButton_ = button(topBand_, u"超级按钮_检查"_s, u"检查"_s, {QPoint(946, 0), design::BigButton});
    checkButton_->setToolTip(u"检查布局：未保存的组件、示例图片、http 地址、超出模块等问题"_s);
    generateButton_ = button(topBand_, u"超级按钮_生成"_s, u"生成\n代码"_s, {QPoint(1006, 0), design::BigButton});
    previewButton_ = button(topBand_, u"超级按钮_预览"_s, u"预览\n效果"_s, {QPoint(1066, 0), design::BigButton});
    generateButton_->setToolTip(u"生成整个布局的代码并复制到剪贴板，同时写出预览页"_s);
    previewButton_->setToolTip(u"在浏览器里打开预览页，看看店铺里的效果"_s);
    minimiseButton_ = button(topBand_, u"超级按钮_最小化"_s, u"-"_s, {QPoint(1133, design::WindowButtonTop), design::WindowButton});
    closeButton_ = button(topBand_, u"超级按钮_关闭"_s, u"×"_s, {QPoint(1166, design::WindowButtonTop), design::WindowButton});
    minimiseButton_->setAccessibleName(u"最小化"_s);
    closeButton_->setAccessibleName(u"关闭"_s);
    minimiseButton_->setToolTip(u"最小化"_s);
    closeButton_->setToolTip(u"关闭编辑器 (Alt+F4)，有未保存的修改时会先询问"_s);
    rulerBand_ = named(new QFrame(topBand_), u"外形框11"_s, {0, design::RulerBandTop, 1200, design::RulerBandHeight});
    fill(rulerBand_, QColor(0x2a, 0x2d, 0x32));
    ruler_ = named(new QLabel(rulerBand_), u"图片框_刻度"_s, {QPoint(133, design::RulerTop), design::Ruler});
    ruler_->setPixmap(rulerPicture());

    statusBar_ = named(new QStatusBar(this), u"状态提示"_s, {0, 608, 1200, design::StatusBarHeight});
    statusBar_->setSizeGripEnabled(false);
    fill(statusBar_, QColor(0xee, 0xef, 0xf1));
    statusPane_ = new QLabel(statusBar_);
    statusPane_->setObjectName(u"状态提示_窗格1"_s);
    statusBar_->addWidget(statusPane_);

    createToolbar();
    frame_ = new SelectionFrame(this);
    overlay_ = new CanvasOverlay(this);
    panel_ = new SidePanel(this);
    panel_->hide();
    layersButton_ = new QToolButton(statusBar_);
    layersButton_->setObjectName(u"按钮_图层"_s);
    layersButton_->setText(u"图层"_s);
    layersButton_->setCheckable(true);
    layersButton_->setFocusPolicy(Qt::NoFocus);
    layersButton_->setToolTip(u"显示或隐藏图层和检查面板：每个组件的编号、位置和保存状态"_s);
    layersButton_->setAccessibleName(u"图层"_s);
    statusBar_->addPermanentWidget(layersButton_);
    connect(layersButton_, &QToolButton::clicked, this, [this](bool shown) {
        if (!shown) return panel_->hide();
        panel_->showLayers();
    });
    connect(panel_, &SidePanel::shownChanged, layersButton_, &QToolButton::setChecked);
    connect(panel_, &SidePanel::shownChanged, this, [this](bool shown) {
        if (shown) refreshLayers();
    });
    connect(panel_, &SidePanel::chosen, this, &MainWindow::selectRow);

    menu_ = new QMenu(this);
    menu_->setObjectName(u"弹出菜单"_s);
    QAction* remove = menu_->addAction(u"移除"_s);
    remove->setObjectName(u"移除"_s);
    connect(remove, &QAction::triggered, this, &MainWindow::removeSelected);
    groupActions_ << menu_->addSeparator();
    const std::pair<QString, Alignment> alignments[] = {
        {u"左对齐"_s, Alignment::Left},   {u"水平居中对齐"_s, Alignment::Centre}, {u"右对齐"_s, Alignment::Right},
        {u"顶端对齐"_s, Alignment::Top}, {u"垂直居中对齐"_s, Alignment::Middle}, {u"底端对齐"_s, Alignment::Bottom}};
    for (const auto& entry : alignments) {
        const Alignment alignment = entry.second;
        QAction* a = menu_->addAction(entry.first);
        const QString& text = entry.first;
        a->setObjectName(text);
        connect(a, &QAction::triggered, this, [this, alignment] { alignSelection(alignment); });
        groupActions_ << a;
    }
    groupActions_ << menu_->addSeparator();
    for (const auto& entry : {std::pair{u"水平等距分布"_s, true}, std::pair{u"垂直等距分布"_s, false}}) {
        const bool horizontally = entry.second;
        const QString& text = entry.first;
        QAction* a = menu_->addAction(text);
        a->setObjectName(text);
        connect(a, &QAction::triggered, this, [this, horizontally] { distributeSelection(horizontally); });
        groupActions_ << a;
    }

    connect(globalButton_, &QPushButton::clicked, this, [this] {
        moduleSettings_->openAndLoad();
        showStatus(kGlobalStatus);
    });
    connect(checkButton_, &QPushButton::clicked, this, [this] {
        const std::vector<Finding> findings = checkLayout();
        showStatus(findings.empty() ? kCheckedCleanStatus : kCheckedStatus.arg(findings.size()));
    });
    connect(generateButton_, &QPushButton::clicked, this, &MainWindow::generateCode);
    connect(previewButton_, &QPushButton::clicked, this, &MainWindow::openPreview);
    connect(minimiseButton_, &QPushButton::clicked, this, [this] {
        clearSelection();
        showMinimized();
    });
    connect(closeButton_, &QPushButton::clicked, this, &MainWindow::closeEditor);
}

void MainWindow::createToolbar() {
    const std::vector<const KindInfo*> kinds = toolbarKinds();
    const ToolbarPlaces places = toolbarPlaces(static_cast<int>(kinds.size()));
    toolbar_->setPixmap(toolbarPicture(places.separator));
    auto add = [this](const KindInfo& kind, const QRect& place) {
        auto* b = button(toolbar_, u"按钮_"_s + kind.kind, kind.kind, place);
        b->setToolTip(u"添加一个%1组件到画布"_s.arg(kind.kind));
        connect(b, &QPushButton::clicked, this, [this, &kind] {
            if (kind.layer == KindLayer::Background)
                addText();
            else
                addComponent(kind);
        });
        return b;
    };
    for (std::size_t i = 0; i < kinds.size(); ++i) add(*kinds[i], places.button(static_cast<int>(i)));
    // A group's companions come only with their leader: on its own an arrow
    // would belong to no carousel.
    const std::vector<const KindInfo*> companions = companionKinds();
    for (std::size_t i = 0; i < companions.size(); ++i)
        add(*companions[i], places.hiddenButton(static_cast<int>(i)))->hide();
    guides_ = new GuideLines(this, toolbar_, places.guidesLeft, [this](const QString& s) { showStatus(s); });
}

void MainWindow::start() {
    if (!options_.screenSize.isValid() && screen()) move(screen()->geometry().topLeft());
    applyLayout();
    show();
    raise();
    activateWindow();
    moduleSettings_->openAndLoad();
    // A generation before "背景设置" was ever saved makes sound code from the
    // values the window shows.
    moduleSettings_->storeQuietly();
    files_->markUnchanged();
    history_->reset();
    setFocus(Qt::OtherFocusReason);  // the keys of the canvas work from the start
    templates_->start(options_.templateServer);
    offerRecovery();
}

QSize MainWindow::screenSize() const {
    if (options_.screenSize.isValid()) return options_.screenSize;
    if (const QScreen* s = screen()) return s->geometry().size();
    return {1366, 768};
}

void MainWindow::applyLayout() {
    const MainLayout l = computeMainLayout(screenSize());
    // The window always takes the screen's size; a window manager that
    // insists on another size is given up on after a few tries.
    if (size() == l.window) {
        sizeRequests_ = 0;
    } else if (sizeRequests_ < kMaxSizeRequests) {
        ++sizeRequests_;
        resize(l.window);
    }
    topBand_->resize(l.bandWidth, topBand_->height());
    rulerBand_->resize(l.bandWidth, rulerBand_->height());
    closeButton_->move(l.closeLeft, closeButton_->y());
    minimiseButton_->move(l.minimiseLeft, minimiseButton_->y());
    ruler_->move(l.rulerLeft, ruler_->y());
    guides_->applyLayout(l);
    overlay_->setGeometry(0, design::CanvasTop, l.window.width(), l.statusBar.top() - design::CanvasTop);
    statusBar_->setGeometry(l.statusBar);
    statusPane_->setFixedWidth(l.statusPaneWidth);
    checkButton_->move(l.checkLeft, checkButton_->y());
    undoButton_->move(l.historyLeft, undoButton_->y());
    redoButton_->move(l.historyLeft, redoButton_->y());
    generateButton_->move(l.generateLeft, generateButton_->y());
    previewButton_->move(l.previewLeft, previewButton_->y());
    // The module settings may have widened the canvas and moved its left;
    // its width and top stay, its left goes back on the edge line.
    canvas_->setGeometry(l.canvasLeft, canvas_->y(), canvas_->width(), l.canvasHeight);
    logo_->move(l.logoLeft, logo_->y());
    toolbar_->move(l.toolbarLeft, toolbar_->y());
    globalButton_->move(l.globalLeft, globalButton_->y());
    fileButton_->move(l.fileLeft, fileButton_->y());
    documentLabel_->move(l.globalLeft, documentLabel_->y());
    fileButton_->raise();
    panel_->setGeometry(l.sidePanel);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyLayout();
}

void MainWindow::raiseOverlays() {
    guides_->raise();
    overlay_->raise();
    panel_->raise();
    frame_->raise();
}

// ---- the host of the property windows ----

QWidget* MainWindow::selectedItem() { return editing_->selectedItem(); }

int MainWindow::selectedNumber() { return tagNumber(selectedItem()); }

void MainWindow::setItemPicture(QWidget* item, const QPixmap& picture) {
    if (CanvasItem* c = editing_->registeredItem(item)) c->setPicture(picture);
}

int MainWindow::canvasLeft() { return guides_->leftLine()->x(); }

void MainWindow::showStatus(const QString& text) { statusPane_->setText(text); }

QString MainWindow::statusText() const { return statusPane_->text(); }

QWidget* MainWindow::groupMember(int position) { return editing_->groupMember(position); }

int MainWindow::groupPosition() { return editing_->groupPosition(); }

void MainWindow::showGroup(bool shown) {
    if (doc_.selection.canvasItemFlag != 1 || !selectedItem()) return;
    syncModel();
    const int n = tagNumber(selectedItem());
    history_->model().showGroup(history_->model().componentAt(n), shown, editing_->leaderOf(n) == n);
}

void MainWindow::saveItem(const ItemSave& save) {
    // A component's or a text's save is one command of the model, which
    // the canvas, the row and the settings file then follow.
    LayoutModel& model = history_->model();
    const bool text = save.layer == &doc_.background;
    syncModel();
    const ItemId id = !save.item || (text && save.row < 1) ? 0 : text ? model.textAt(save.row) : model.componentAt(save.row);
    const ModelItem* m = model.find(id);
    if (!m) {
        PropertyHost::saveItem(save);
        return;
    }
    QStringList cells = m->item.cells;
    for (const auto& [column, value] : save.columns)
        if (column >= 0 && column < cells.size()) cells[column] = value;
    // The file lists its keys in the order the window stores them; the
    // model, which keeps them by name, then finds the file as it should be.
    if (!save.keys.empty() && settings() && !save.prefix.isEmpty())
        settings()->file(save.prefix, save.row).write(save.keys);
    model.saveItem(id, cells, save.prefix.isEmpty() ? std::vector<std::pair<QString, QString>>{} : save.keys,
                   QRect(save.geometry.topLeft() - QPoint(canvasLeft(), kCanvasTop), save.geometry.size()));
}

void MainWindow::syncModel() {
    // Every change ends in a command or a checkpoint, so the canvas and the
    // model hold the same items; should that ever not be so, what the
    // canvas shows is taken first, as a step of its own, before the next
    // command counts on the numbers.
    const LayoutModel& model = history_->model();
    if (static_cast<int>(model.components().size()) != doc_.items.size() - 1 ||
        static_cast<int>(model.texts().size()) != doc_.texts.size())
        history_->checkpoint(u"修改"_s);
}

void MainWindow::layoutChanged(const QString& what, const QString& mergeKey) {
    if (history_) history_->checkpoint(what, mergeKey);
}

void MainWindow::moveCompanions(QWidget* leader, QPoint delta) { editing_->moveCompanions(leader, delta); }

// ---- adding and removing ----

CanvasItem* MainWindow::addComponent(const KindInfo& kind) {
    syncModel();
    LayoutModel& model = history_->model();
    const ItemId id = model.addComponent(kind.kind, editing_->nextPlace());
    if (!id) return nullptr;
    if (kind.kind == kind::Picture) showStatus(kPictureAddedStatus);
    return doc_.items.at(model.numberOf(id)).data();
}

TextItem* MainWindow::addText() {
    syncModel();
    LayoutModel& model = history_->model();
    const ItemId id = model.addText(editing_->nextPlace());
    return id ? doc_.texts.at(model.numberOf(id)).data() : nullptr;
}

void MainWindow::removeSelected() {
    const QList<QWidget*> selected = interaction_->selectedItems();
    frame_->hideAll();
    syncModel();
    if (selected.size() > 1) {
        // Several items go as one step.
        clearSelection();
        history_->stack().beginMacro(u"移除"_s);
        editing_->removeItems(std::vector<QWidget*>(selected.begin(), selected.end()), history_->model());
        history_->stack().endMacro();
    } else {
        editing_->removeSelected(history_->model());
        interaction_->forgetSelection();
    }
    showStatus(kRemovedStatus);
}

// ---- selecting ----

void MainWindow::clearSelection() {
    frame_->hideAll();
    windows_->closeAll();
    if (interaction_) interaction_->forgetSelection();
}

void MainWindow::makeRoomForPropertyWindow() {
    // "背景设置" opens where the property windows do: it steps aside,
    // keeping what it shows, as closing it would.
    if (moduleSettings_->isVisible()) {
        moduleSettings_->storeQuietly();
        moduleSettings_->hide();
        history_->checkpoint(u"背景设置"_s);
    }
}

void MainWindow::openWindowFor(const QString& kind) {
    makeRoomForPropertyWindow();
    const bool canvasHadKeys = focusWidget() == this;
    windows_->open(kind);
    // A window system that gives the new window the keyboard anyway gives it back.
    // (Qt counts the main window active while a window of its own is, so
    // the request goes to its window directly; the window system may not
    // have handed over yet, so it is made whatever is active now.)
    if (canvasHadKeys) {
        if (QWindow* w = windowHandle()) w->requestActivate();
        setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::popUpMenu(QPoint global) {
    const int selected = static_cast<int>(interaction_->selectedItems().size());
    for (QAction* a : groupActions_) {
        const bool distributes = a->objectName().endsWith(u"分布"_s);
        a->setVisible(selected > (distributes ? 2 : 1) || (a->isSeparator() && selected > 1));
    }
    menu_->popup(global);
}

void MainWindow::itemReshaped(QWidget* item, const QString& kind) {
    // The model moves the companions with their leader and lets a saved
    // component keep its new place, as its save stores it.
    syncModel();
    LayoutModel& model = history_->model();
    const int n = tagNumber(item);
    const ItemId id = kind == textKind().kind ? model.textAt(n) : model.componentAt(n);
    model.setGeometry(id, QRect(item->pos() - QPoint(canvasLeft(), kCanvasTop), item->size()));
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    // The empty canvas (the module's ground, or the window's surface beside it).
    const QPoint at = event->position().toPoint();
    QWidget* under = childAt(at);
    const bool onCanvas = at.y() >= design::CanvasTop && at.y() < statusBar_->y() && (!under || under == canvas_);
    if (onCanvas) setFocus(Qt::MouseFocusReason);
    interaction_->pressedOutside(event, onCanvas);
    event->accept();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    interaction_->movedOutside(event);
    event->accept();
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
    // The empty canvas, or the window's own surface.
    interaction_->releasedOutside(event);
    event->accept();
}

// ---- generation, preview and the window's own buttons ----

void MainWindow::generateCode() {
    // What "背景设置" shows is what its closing would store.
    if (moduleSettings_->isVisible()) {
        moduleSettings_->storeQuietly();
        history_->checkpoint(u"背景设置"_s);
    }
    // The code is made from the layout model, which holds what the canvas
    // shows: every change ends in a command or a checkpoint, and this one
    // takes whatever might not have.
    history_->checkpoint(u"修改"_s);
    LayoutModel& model = history_->model();
    LayoutSnapshot snapshot(model);
    const CodeGeneration::Outcome outcome =
        generation_->generate(snapshot.components, snapshot.background, &snapshot, &snapshot.numbers);
    // Each component keeps the numbers its code drew, so that its class
    // names stay the same at the next generation, after undo and reopening.
    history_->keepNumbers(snapshot.numbers);
    for (int n = 2; n <= doc_.items.size(); ++n) setKeptNumbers(doc_.items.at(n).data(), model.numbers(model.componentAt(n)));
    for (const QString& status : outcome.statuses) showStatus(status);
    if (!outcome.refused) {
        // A component left out or broken in the shop is no success.
        // The panel comes forward only when there is something to read in it.
        const std::vector<Finding> findings = checkLayout(false);
        if (!findings.empty()) {
            panel_->showFindings();
            showStatus(kDoneWithFindingsStatus.arg(findings.size()));
        }
    }
    if (!outcome.previewWritten) showStatus(kPreviewFailedStatus);
    if (!outcome.samplesWritten) showStatus(kSamplesFailedStatus);
    clearSelection();
}

std::vector<Finding> MainWindow::checkLayout(bool show) {
    std::vector<Finding> findings = vitrine::checkLayout({doc_.components, doc_.background, settings()});
    refreshLayers();
    panel_->setFindings(findings);
    if (show) panel_->showFindings();
    return findings;
}

void MainWindow::openPreview() {
    // Nothing generated yet: generate first, so the preview shows this layout.
    // Still none: the status bar says why the code could not be made.
    if (!generation_->previewExists()) generateCode();
    generation_->openPreview();
}

LayoutFile MainWindow::captureCanvas() {
    // What "背景设置" shows is what its closing would store.
    if (moduleSettings_->isVisible()) moduleSettings_->storeQuietly();
    return editing_->capture(settings());
}

LayoutFile MainWindow::captureLayout() {
    // The document is the model; what "背景设置" shows counts as stored.
    if (moduleSettings_->isVisible()) {
        moduleSettings_->storeQuietly();
        history_->checkpoint(u"背景设置"_s);
    }
    return history_->current();
}

bool MainWindow::restoreLayout(const LayoutFile& layout) {
    if (!ComponentEditing::fits(layout)) return false;
    putLayout(layout, true);
    history_->reset();  // another layout: nothing of the last one to undo
    return true;
}

void MainWindow::followModel(const ModelChange& change) {
    // An undo or redo closes the windows before their items change, so
    // that what was typed in them is kept; a component whose save it
    // undid or redid forgets what was typed for it.
    if (change.replay) {
        clearSelection();
        moduleShownBeforeReplay_ = moduleShownBeforeReplay_ || moduleSettings_->isVisible();
    }
    std::vector<QWidget*> changed;
    editing_->follow(history_->model(), change, settings(), change.replay ? &changed : nullptr);
    for (QWidget* item : changed) windows_->forgetUnsavedEdits(item);
    replayed_ = replayed_ || change.replay;
}

void MainWindow::afterModelStep() {
    // The texts show what they hold, as their windows would show it.
    if (const properties::WindowForm* form = textKind().form ? textKind().form() : nullptr)
        for (int t = 1; t <= doc_.texts.size(); ++t)
            showStoredOnItem(doc_.texts.at(t).data(), *form, doc_.background, t,
                             settings() ? settings()->snapshot(textKind().settingsPrefix, t) : SettingsSnapshot::none());
    if (replayed_) {
        // "背景设置" shows the module row, and the canvas follows its size.
        moduleSettings_->openAndLoad();
        if (!moduleShownBeforeReplay_) moduleSettings_->hide();
    }
    replayed_ = moduleShownBeforeReplay_ = false;
    raiseOverlays();
    refreshLayers();
}

void MainWindow::putLayout(const LayoutFile& layout, bool showModuleSettings) {
    const bool moduleShown = moduleSettings_->isVisible();
    clearSelection();
    std::vector<QWidget*> changed;
    editing_->restore(layout, settings(), &changed);
    for (QWidget* item : changed) windows_->forgetUnsavedEdits(item);
    // The texts show what they hold, as their windows would show it.
    if (const properties::WindowForm* form = textKind().form ? textKind().form() : nullptr)
        for (int t = 1; t <= doc_.texts.size(); ++t)
            showStoredOnItem(doc_.texts.at(t).data(), *form, doc_.background, t,
                             settings() ? settings()->snapshot(textKind().settingsPrefix, t) : SettingsSnapshot::none());
    // "背景设置" shows the module row, and the canvas follows its size.
    moduleSettings_->openAndLoad();
    if (!showModuleSettings && !moduleShown) moduleSettings_->hide();
    raiseOverlays();
    refreshLayers();
}

void MainWindow::offerRecovery() {
    if (!autosave_->leftBehind()) return;
    QMessageBox box(QMessageBox::Question, u"Vitrine"_s,
                    u"上次编辑器没有正常关闭，找到了它自动保存的布局。\n要恢复这个布局吗？"_s, QMessageBox::NoButton, this);
    box.setObjectName(u"恢复提示"_s);
    QPushButton* restore = box.addButton(u"恢复"_s, QMessageBox::AcceptRole);
    box.addButton(u"放弃"_s, QMessageBox::RejectRole);
    box.setDefaultButton(restore);
    box.exec();
    if (box.clickedButton() != restore) {
        autosave_->discard();
        return;
    }
    const LayoutReadResult read = autosave_->read();
    if (!read.layout || !ComponentEditing::fits(*read.layout)) {
        autosave_->setAside();
        showStatus(u"自动保存的布局无法读取，已另存为 %1，当前布局没有改变..."_s.arg(
            QDir::toNativeSeparators(autosave_->path() + u".unreadable"_s)));
        return;
    }
    putLayout(*read.layout, true);
    // Not saved anywhere yet: the layout counts as changed until it is.
    history_->reset();
    autosave_->changed();
    updateTitle();
    showStatus(u"已恢复上次自动保存的布局，它还没有保存为文件，请点击 文件 - 保存..."_s);
}

void MainWindow::updateTitle() {
    const bool changed = files_->hasUnsavedChanges();
    setWindowTitle(files_->displayName() + u"[*] - Vitrine 店铺装修"_s);
    setWindowModified(changed);
    documentLabel_->setText(files_->displayName() + (changed ? u" *（未保存）"_s : QString()));
    documentLabel_->setToolTip(files_->path().isEmpty() ? u"尚未保存为布局文件"_s : QDir::toNativeSeparators(files_->path()));
}

void MainWindow::closeEditor() { close(); }

void MainWindow::closeEvent(QCloseEvent* event) {
    // "×", Alt+F4 and the window manager's close all come here.
    if (!files_->maySetAside()) {
        event->ignore();
        return;
    }
    clearSelection();
    if (folderOpen_) {
        doc_.setSettingsFolder(nullptr, {}, {});
        folder_->removeAll();
        folderOpen_ = false;
    }
    autosave_->discard();
    event->accept();
    emit closed();
}

}  // namespace vitrine

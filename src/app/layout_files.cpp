/*
 * Runs the "文件" menu for one layout document: its actions call open, save and saveAs. Those read
 * and write layout files through the Host, and the Host captures or replaces the editor's layout.
 * unchanged_ holds the layout captured at the last open, save or markUnchanged. hasUnsavedChanges
 * compares a fresh capture against it, and each change of it emits stateChanged. Paths that open
 * or save successfully are moved to the front of a recent list in a settings file. That menu is
 * rebuilt each time it is about to show.
 */
#include "app/layout_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace vitrine {
using namespace Qt::StringLiterals;

namespace {

// remember keeps at most this many paths, dropping the oldest from the end.
constexpr int kMaxRecent = 8;
const QString kFilter = u"Vitrine 布局 (*.vitrine)"_s;

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// Each call makes a new QSettings on recent.ini in the writable config folder, so every read and
// write goes through its own object.
QSettings recentStore() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return QSettings(dir + u"/recent.ini"_s, QSettings::IniFormat);
}

}  // namespace

LayoutFiles::LayoutFiles(Host& host, QObject* parent) : QObject(parent), host_(host) {
    menu_ = new QMenu;
    menu_->setObjectName(u"菜单_文件"_s);
    // The menu has no parent widget, so it is deleted together with this object.
    connect(this, &QObject::destroyed, menu_, [menu = menu_] { delete menu; });
    open_ = menu_->addAction(u"打开..."_s, this, &LayoutFiles::chooseAndOpen);
    open_->setObjectName(u"打开"_s);
    open_->setShortcut(QKeySequence::Open);
    save_ = menu_->addAction(u"保存"_s, this, [this] { save(); });
    save_->setObjectName(u"保存"_s);
    save_->setShortcut(QKeySequence::Save);
    saveAs_ = menu_->addAction(u"另存为..."_s, this, [this] { saveAs(); });
    saveAs_->setObjectName(u"另存为"_s);
    saveAs_->setShortcut(QKeySequence(u"Ctrl+Shift+S"_s));
    recent_ = menu_->addMenu(u"最近打开"_s);
    recent_->setObjectName(u"最近打开"_s);
    connect(recent_, &QMenu::aboutToShow, this, &LayoutFiles::fillRecentMenu);
    // The shortcuts also work while another top-level window of the application is active.
    for (QAction* a : actions()) a->setShortcutContext(Qt::ApplicationShortcut);
}

QList<QAction*> LayoutFiles::actions() const { return {open_, save_, saveAs_}; }

QString LayoutFiles::displayName() const { return path_.isEmpty() ? u"未命名"_s : QFileInfo(path_).fileName(); }

void LayoutFiles::markUnchanged() {
    unchanged_ = host_.captureLayout();
    emit stateChanged();
}

// Captures the layout anew on every call and compares it with the baseline, so any change counts.
bool LayoutFiles::hasUnsavedChanges() { return host_.captureLayout() != unchanged_; }

bool LayoutFiles::open(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        host_.showStatus(u"无法打开 %1：文件不存在或无法读取，当前布局没有改变..."_s.arg(shown(path)));
        return false;
    }
    // Oversized files are refused before any byte is read; the read below is bounded as well.
    if (file.size() > kMaxFileSize) {
        host_.showStatus(u"无法打开 %1：文件过大，不是 Vitrine 布局文件，当前布局没有改变..."_s.arg(shown(path)));
        return false;
    }
    const LayoutReadResult read = readLayoutFile(file.read(kMaxFileSize + 1));
    using Problem = LayoutReadResult::Problem;
    QString problem;
    switch (read.problem) {
    case Problem::None: break;
    case Problem::NotALayout: problem = u"这不是 Vitrine 布局文件"_s; break;
    case Problem::Damaged: problem = u"文件已损坏或不完整"_s; break;
    case Problem::NewerFormat:
        problem = u"文件由更新版本的 Vitrine 保存（格式 %1），请先升级本程序"_s.arg(read.version);
        break;
    }
    // Restoring is tried only when the file parsed; a false from restoreLayout, which leaves the
    // layout as it was, becomes the unknown-components message.
    if (problem.isEmpty() && !host_.restoreLayout(*read.layout)) problem = u"文件中有本程序不认识的组件"_s;
    if (!problem.isEmpty()) {
        host_.showStatus(u"无法打开 %1：%2，当前布局没有改变..."_s.arg(shown(path), problem));
        return false;
    }
    // Stored absolute so that the same file reached through different relative paths gives one
    // entry in the recent list.
    path_ = QFileInfo(path).absoluteFilePath();
    remember(path_);
    // The baseline is captured after the restore, so the opened layout counts as unchanged.
    markUnchanged();
    host_.showStatus(u"已打开布局 %1..."_s.arg(shown(path_)));
    return true;
}

bool LayoutFiles::saveTo(const QString& path) {
    // This one capture is both written and kept as the baseline, so the saved state is exactly
    // what went to disk.
    const LayoutFile layout = host_.captureLayout();
    const QByteArray bytes = writeLayoutFile(layout, QCoreApplication::applicationVersion());
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed open, a short write or a failed
    // commit leaves any existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        file.cancelWriting();
        host_.showStatus(u"保存失败：%1 无法写入，布局没有保存，请换一个位置再试..."_s.arg(shown(path)));
        return false;
    }
    path_ = QFileInfo(path).absoluteFilePath();
    unchanged_ = layout;
    remember(path_);
    emit stateChanged();
    host_.showStatus(u"布局已保存到 %1..."_s.arg(shown(path_)));
    return true;
}

// Without a path this goes through the dialog, and a cancelled dialog returns false.
bool LayoutFiles::save() { return path_.isEmpty() ? saveAs() : saveTo(path_); }

bool LayoutFiles::saveAs() {
    QString start = path_.isEmpty()
                        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u"/未命名.vitrine"_s
                        : path_;
    QString path = QFileDialog::getSaveFileName(host_.dialogParent(), u"另存为"_s, start, kFilter);
    if (path.isEmpty()) return false;
    // The suffix is added only when the chosen name has none: "shop" gains "." plus kLayoutSuffix,
    // while "shop.txt" stays as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += u"."_s + kLayoutSuffix;
    return saveTo(path);
}

void LayoutFiles::chooseAndOpen() {
    // The unsaved-changes question comes before the file dialog, and cancelling it ends here.
    if (!maySetAside()) return;
    const QString start = path_.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                          : QFileInfo(path_).absolutePath();
    const QString path = QFileDialog::getOpenFileName(host_.dialogParent(), u"打开布局"_s, start, kFilter);
    if (!path.isEmpty()) open(path);
}

// True at once when nothing changed. "不保存" gives true. "保存" gives true only when the save
// succeeds, which includes the save-as dialog not being cancelled.
bool LayoutFiles::maySetAside() {
    if (!hasUnsavedChanges()) return true;
    QMessageBox box(QMessageBox::Question, u"Vitrine"_s,
                    u"布局“%1”有未保存的修改，是否保存？"_s.arg(displayName()), QMessageBox::NoButton,
                    host_.dialogParent());
    box.setObjectName(u"未保存提示"_s);
    QPushButton* save = box.addButton(u"保存"_s, QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(u"不保存"_s, QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(u"取消"_s, QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == discard) return true;
    if (box.clickedButton() == save) return this->save();
    // "取消", Escape and closing the box all land here.
    return false;
}

QStringList LayoutFiles::recentFiles() const { return recentStore().value(u"recent"_s).toStringList(); }

void LayoutFiles::remember(const QString& path) {
    // Move to front: removing the path first keeps each path listed once. With eight entries
    // already present, a new path pushes the last one out.
    QStringList list = recentFiles();
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > kMaxRecent) list.removeLast();
    QSettings store = recentStore();
    store.setValue(u"recent"_s, list);
}

void LayoutFiles::fillRecentMenu() {
    // Rebuilt on every aboutToShow, so the menu reflects the latest saves and files that have
    // since disappeared.
    recent_->clear();
    const QStringList list = recentFiles();
    for (const QString& path : list) {
        QAction* a = recent_->addAction(shown(path), this, [this, path] {
            if (maySetAside()) open(path);
        });
        // Missing files stay listed but cannot be chosen.
        a->setEnabled(QFileInfo::exists(path));
    }
    if (list.isEmpty()) recent_->addAction(u"（无）"_s)->setEnabled(false);
}

}  // namespace vitrine

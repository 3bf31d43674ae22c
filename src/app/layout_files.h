#pragma once
// Layouts kept as files: "打开", "保存", "另存为" and "最近打开" of the
// "文件" menu, the question about unsaved changes before a layout is set
// aside, and the document's name for the window title. Whether the layout
// has unsaved changes is whether it differs from what was last opened or
// saved, so that no change can slip past unmarked.

#include "document/layout_file.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QWidget;

namespace vitrine {

class LayoutFiles : public QObject {
    Q_OBJECT
public:
    // What the files ask of the editor.
    class Host {
    public:
        virtual ~Host() = default;
        virtual LayoutFile captureLayout() = 0;
        // Replaces the layout; false (and nothing changed) when it holds
        // kinds or groups this editor does not know.
        virtual bool restoreLayout(const LayoutFile& layout) = 0;
        virtual void showStatus(const QString& text) = 0;
        virtual QWidget* dialogParent() = 0;
    };

    // The largest file "打开" reads.
    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

    explicit LayoutFiles(Host& host, QObject* parent = nullptr);

    // "文件": 打开 (Ctrl+O), 保存 (Ctrl+S), 另存为 (Ctrl+Shift+S), 最近打开.
    QMenu* menu() const { return menu_; }
    QList<QAction*> actions() const;

    // Opens `path` in place of the layout, without asking; false, with the
    // reason in the status bar and nothing changed, when it cannot.
    bool open(const QString& path);
    // Writes the layout to `path` at once (no half-written file is ever
    // left); false, with the reason in the status bar, when it cannot.
    bool saveTo(const QString& path);
    // "保存": to the file it came from, else as "另存为".
    bool save();
    bool saveAs();
    // "打开": asks about unsaved changes, then for the file.
    void chooseAndOpen();

    // The layout as it stands is the one on disk (or the empty start).
    void markUnchanged();
    bool hasUnsavedChanges();
    // Before the layout is set aside (closing, opening another): asks
    // "保存" / "不保存" / "取消" when it has unsaved changes; true when the
    // caller may go on.
    bool maySetAside();

    QString path() const { return path_; }
    // The name for the title: the file's name, or "未命名".
    QString displayName() const;
    QStringList recentFiles() const;

signals:
    // The document's name or its saved state may have changed.
    void stateChanged();

private:
    void remember(const QString& path);
    void fillRecentMenu();

    Host& host_;
    QString path_;
    LayoutFile unchanged_;
    QMenu* menu_ = nullptr;
    QMenu* recent_ = nullptr;
    QAction* open_ = nullptr;
    QAction* save_ = nullptr;
    QAction* saveAs_ = nullptr;
};

}  // namespace vitrine

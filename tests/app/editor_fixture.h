#pragma once
// A started editor on a fresh program folder, laid out for a 1366 × 768
// screen, and the mouse as the user works it. Every point is in main-window
// pixels; the events go through the window system layer, so a drag goes to
// the control that was pressed, as it does on a real screen.

#include "app/canvas_item.h"
#include "app/main_window.h"

#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <QTest>
#include <memory>

namespace testsupport {

class Editor {
public:
    // `autosave`: where the editor keeps its layout for recovery; empty: nowhere.
    explicit Editor(QSize screen = {1366, 768}, const QString& autosave = {});
    ~Editor();

    vitrine::MainWindow& window() { return *window_; }
    QString base() const { return base_.path(); }
    // Destroys the main window, as the end of the program does.
    void destroy();

    template <class W = QWidget>
    W* find(const QString& name) const {
        return window_->findChild<W*>(name);
    }
    // Registry entry n, text entry t.
    vitrine::CanvasItem* item(int n);
    vitrine::TextItem* text(int t);
    QString cell(int row, int column);
    int rows();

    // Clicks the toolbar button with `caption`; returns the new item.
    vitrine::CanvasItem* add(const QString& caption);
    vitrine::TextItem* addText();

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void moveTo(QPoint at);
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // Press, move in two steps, release (with `atRelease` held).
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers atRelease = {});
    // Drags `item` so that its top left corner lands on canvas point
    // `canvas`, exactly: Alt is held at the release, so nothing snaps.
    void dragTo(QWidget* item, QPoint canvas);
    // The code of the layout the editor holds, made with fixed templates and
    // every random number at its lowest, so that it can be compared.
    QString code();
    // Right-clicks at `at` and chooses "移除" in the menu that opens.
    bool removeAt(QPoint at, bool menuOnPress = false);

    bool handlesShown();

private:
    QTemporaryDir base_;
    std::unique_ptr<vitrine::MainWindow> window_;
};

// The centre of a control in main-window pixels.
QPoint centreOf(const QWidget* w);

// Answers the next message box that opens by clicking its button `button`,
// as the user would; `asked` (may be null) is set when it came.
void answerNextQuestion(const QString& button, bool* asked = nullptr);

// Whether `actual` equals the fixed expected text kept in
// tests/app/expected/`name` (UTF-8). When it does not, `actual` is written
// beside the test program as `name`.actual, to be looked at and compared.
bool matchesExpected(const QString& name, const QString& actual);

// Takes the addresses the editor asks the desktop to open, in place of the
// browser (QDesktopServices::setUrlHandler).
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

}  // namespace testsupport

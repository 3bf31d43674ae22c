/*
 * A test fixture that builds a MainWindow over a settings folder at base_'s path and drives it
 * only through QTest mouse events on that window. Canvas items and texts are found by their
 * numbers in the document's maps, and add() relies on those numbers running on from the current
 * size. The first Editor installs a message handler that drops the offscreen platform's warnings.
 * Free helpers answer a pending QMessageBox by polling for it, and compare produced text with a
 * stored expected file, writing what differed beside the test binary.
 */
#include "editor_fixture.h"

#include "app/selection_frame.h"
#include "components/kinds.h"
#include "generation/pipeline.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace vitrine;

namespace testsupport {

namespace {
// The offscreen platform cannot raise windows; it says so for every window.
QtMessageHandler previousHandler = nullptr;
// Only warnings that begin with this text are dropped; every other message still reaches the
// handler that was installed before.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(u"This plugin does not support"_s)) return;
    previousHandler(type, context, message);
}
}  // namespace

Editor::Editor(QSize screen, const QString& autosave) {
    // A function-local static runs its lambda once per process, so only the first Editor installs
    // the handler and the earlier one stays saved.
    static const bool quiet = [] {
        previousHandler = qInstallMessageHandler(quietHandler);
        return true;
    }();
    Q_UNUSED(quiet);
    auto folder = std::make_unique<SettingsFolder>(base_.path());
    // The window is still built when the folder fails to open; only the flag tells it so.
    const bool opened = folder->open() == SettingsFolder::OpenResult::Ok;
    EditorOptions options;
    options.screenSize = screen;
    options.autosaveFile = autosave;
    window_ = std::make_unique<MainWindow>(std::move(folder), opened, options);
    window_->start();
    window_->move(0, 0);
    // A window that never appears only gives a warning, and the Editor is used anyway.
    if (!QTest::qWaitForWindowExposed(window_.get())) qWarning("the main window was not exposed");
}

Editor::~Editor() = default;

// Closes the window before the Editor itself goes, for tests that need it gone early.
void Editor::destroy() { window_.reset(); }

CanvasItem* Editor::item(int n) {
    auto& items = window_->document().items;
    // An unknown number gives null and adds nothing to the map.
    return items.contains(n) ? items.at(n).data() : nullptr;
}

TextItem* Editor::text(int t) {
    auto& texts = window_->document().texts;
    return texts.contains(t) ? texts.at(t).data() : nullptr;
}

QString Editor::cell(int row, int column) { return window_->document().components.getCell(row, column); }

int Editor::rows() { return window_->document().components.rowCount(); }

CanvasItem* Editor::add(const QString& caption) {
    auto* button = find<QPushButton>(u"按钮_"_s + caption);
    if (!button) return nullptr;
    // The new item's number is taken to be the old count plus one. For example, a carousel added
    // to an editor holding one item brings three (itself and two arrows), the count goes from 1 to
    // 4, and item 2 is returned; the next carousel added comes back as item 5.
    const int before = window_->document().items.size();
    QTest::mouseClick(button, Qt::LeftButton);
    return window_->document().items.size() > before ? item(before + 1) : nullptr;
}

TextItem* Editor::addText() {
    const int before = window_->document().texts.size();
    QTest::mouseClick(find<QPushButton>(u"按钮_"_s + textKind().kind), Qt::LeftButton);
    return window_->document().texts.size() > before ? text(before + 1) : nullptr;
}

void Editor::press(QPoint at, Qt::MouseButton button) { QTest::mousePress(window_.get(), button, {}, at); }

void Editor::moveTo(QPoint at) { QTest::mouseMove(window_.get(), at); }

void Editor::release(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    QTest::mouseRelease(window_.get(), button, modifiers, at);
}

void Editor::click(QPoint at, Qt::MouseButton button) {
    press(at, button);
    release(at, button);
}

// The extra move at the midpoint lets the window see motion between press and release, not a jump.
void Editor::drag(QPoint from, QPoint to, Qt::KeyboardModifiers atRelease) {
    press(from);
    moveTo(from + (to - from) / 2);
    moveTo(to);
    release(to, Qt::LeftButton, atRelease);
}

void Editor::dragTo(QWidget* item, QPoint canvas) {
    const QPoint target(window_->canvasLeft() + canvas.x(), kCanvasTop + canvas.y());
    // Unlike the carousel test's own placed(), this release holds Alt down.
    drag(centreOf(item), centreOf(item) + (target - item->pos()), Qt::AltModifier);
}

QString Editor::code() {
    struct Lowest : RandomSource {
        // Always returning the low bound makes each drawn number the same on every run, so the
        // generated code can be compared exactly.
        int uniform(int low, int) override { return low; }
    } random;
    const TemplateSet templates{u"<M>"_s, u"<W>"_s, u"<T>735206914</T>"_s, u"<J>735206914</J>"_s};
    auto& doc = window_->document();
    return generate({doc.components, doc.background, window_->settings(), templates, random, emitterFor,
                     textKind().emitter})
        .code;
}

// Returns false when the menu is not open at the press (if menuOnPress is set), does not open
// within two seconds, lacks the 移除 action, or does not close within two seconds of the click.
bool Editor::removeAt(QPoint at, bool menuOnPress) {
    QMenu* menu = window_->contextMenu();
    press(at, Qt::RightButton);
    if (menuOnPress && !menu->isVisible()) return false;
    release(at, Qt::RightButton);
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) return false;
    QAction* remove = menu->findChild<QAction*>(u"移除"_s);
    if (!remove) return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(remove).center());
    return QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000);
}

bool Editor::handlesShown() {
    // True only when every handle 外形框N named in kHandles is showing.
    for (const HandleName& h : kHandles)
        if (find(u"外形框"_s + QString::number(h.number))->isHidden()) return false;
    return true;
}

// The centre is in the parent's coordinates, which is what the Editor's mouse calls on the main
// window expect.
QPoint centreOf(const QWidget* w) { return w->geometry().center(); }

// Every 20 ms it looks for an active modal QMessageBox and clicks the first button whose text
// matches, setting *asked first when it is given. With no box and no matching button, the timer is
// deleted after ten seconds.
void answerNextQuestion(const QString& button, bool* asked) {
    // Owned by the application, so that it goes with it when no box came.
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, button, asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        for (QAbstractButton* b : box->buttons())
            if (b->text() == button) {
                if (asked) *asked = true;
                poll->deleteLater();
                b->click();
                return;
            }
    });
    poll->start(20);
    QTimer::singleShot(10000, poll, &QObject::deleteLater);  // nothing came
}

bool matchesExpected(const QString& name, const QString& actual) {
    // The expected file is read as UTF-8. A missing file counts as a mismatch, and the actual text
    // is then written next to the test binary with ".actual" added to its name.
    QFile expected(QStringLiteral(VITRINE_EXPECTED_DIR "/") + name);
    if (expected.open(QIODevice::ReadOnly) && QString::fromUtf8(expected.readAll()) == actual) return true;
    QFile out(QCoreApplication::applicationDirPath() + u'/' + name + u".actual"_s);
    if (out.open(QIODevice::WriteOnly)) out.write(actual.toUtf8());
    qWarning("%s differs from the expected text; what came out is in %s", qPrintable(name), qPrintable(out.fileName()));
    return false;
}

}  // namespace testsupport

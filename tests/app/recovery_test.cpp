// The real editor, started as the owner starts it on an X display, worked
// with the mouse, then killed with SIGKILL: started again, it offers the
// layout it kept, and the restored layout makes the code the killed one
// made just before it died.

#include "document/layout_file.h"
#include "editor_fixture.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

using namespace Qt::StringLiterals;
using namespace vitrine;

namespace {

// Runs a tool to its end (at most `seconds`); its standard output.
QByteArray run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env,
               int seconds = 20) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    if (!p.waitForFinished(seconds * 1000)) {
        p.kill();
        p.waitForFinished();
        qWarning("%s %s did not finish", qPrintable(program), qPrintable(arguments.join(u' ')));
    }
    return p.readAllStandardOutput();
}

// A display number no X server holds.
int freeDisplay() {
    for (int n = 57; n < 120; ++n)
        if (!QFile::exists(u"/tmp/.X%1-lock"_s.arg(n)) && !QFile::exists(u"/tmp/.X11-unix/X%1"_s.arg(n))) return n;
    return -1;
}

}  // namespace

class RecoveryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void aKilledEditorsLayoutComesBack() {
        for (const QString& tool : {u"Xvfb"_s, u"xdotool"_s, u"xclip"_s})
            QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(), qPrintable(tool + u" is missing: scripts/install-deps.sh installs it"_s));
        QTemporaryDir dir;
        // The program in a folder of its own, where its settings folder goes too.
        const QString program = dir.filePath(u"vitrine"_s);
        QVERIFY(QFile::copy(QStringLiteral(VITRINE_PROGRAM), program));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        // A saved picture to start from.
        LayoutFile start;
        StoredItem picture;
        picture.cells = {u"图片"_s, u"20"_s, u"30"_s, u"120"_s, u"120"_s, u"_blank"_s, u"http://127.0.0.1:9/p.png"_s,
                         u"https://shop.example/"_s, u"新品"_s, u"1"_s};
        picture.geometry = {20, 30, 120, 120};
        start.components = {picture};
        const QString startFile = dir.filePath(u"start.vitrine"_s);
        {
            QFile f(startFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(writeLayoutFile(start, u"test"_s));
        }

        const int display = freeDisplay();
        QVERIFY(display > 0);
        QProcess xvfb;
        xvfb.start(u"Xvfb"_s, {u":%1"_s.arg(display), u"-screen"_s, u"0"_s, u"1366x768x24"_s, u"-nolisten"_s, u"tcp"_s});
        QVERIFY(xvfb.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(u"/tmp/.X11-unix/X%1"_s.arg(display)), 10000);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"DISPLAY"_s, u":%1"_s.arg(display));
        env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        env.insert(u"XDG_DATA_HOME"_s, dir.filePath(u"data"_s));
        env.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u"config"_s));
        env.remove(u"WAYLAND_DISPLAY"_s);
        // In an instrumented build the X keyboard library reads a string the
        // strict check takes for an overflow; the check is for our code.
        if (env.contains(u"ASAN_OPTIONS"_s))
            env.insert(u"ASAN_OPTIONS"_s, env.value(u"ASAN_OPTIONS"_s) + u":strict_string_checks=0"_s);
        const QString autosave = dir.filePath(u"data/Vitrine/autosave.vitrine"_s);

        QProcess editor;
        editor.setProcessEnvironment(env);
        editor.start(program, {startFile});
        QVERIFY(editor.waitForStarted());
        // A busy machine or an instrumented build may take long to show it.
        // Shown, with the layout opened (its name in the title).
        QVERIFY(!run(u"xdotool"_s, {u"search"_s, u"--sync"_s, u"--onlyvisible"_s, u"--name"_s, u"start.vitrine"_s}, env,
                     120)
                     .isEmpty());
        QTest::qWait(500);

        auto xdo = [&](const QStringList& args) { run(u"xdotool"_s, args, env); };
        // The saved picture (canvas 20, 30; the canvas starts at x 210, y 90)
        // dragged 100 right and 50 down, then a new picture from the toolbar.
        xdo({u"mousemove"_s, u"290"_s, u"180"_s, u"mousedown"_s, u"1"_s});
        xdo({u"mousemove"_s, u"340"_s, u"205"_s});
        xdo({u"mousemove"_s, u"390"_s, u"230"_s, u"mouseup"_s, u"1"_s});
        xdo({u"mousemove"_s, u"364"_s, u"19"_s, u"click"_s, u"1"_s});
        xdo({u"mousemove"_s, u"1192"_s, u"33"_s, u"click"_s, u"1"_s});  // 生成代码
        QString before;
        QTRY_VERIFY_WITH_TIMEOUT(
            (before = QString::fromUtf8(run(u"xclip"_s, {u"-o"_s, u"-selection"_s, u"clipboard"_s}, env)))
                .contains(u"top:80px;left:120px;"_s),
            30000);
        // A moment for the layout to be kept (both pictures), and the editor dies.
        auto keptComponents = [&] {
            QFile f(autosave);
            if (!f.open(QIODevice::ReadOnly)) return std::size_t{0};
            const LayoutReadResult r = readLayoutFile(f.readAll());
            return r.layout ? r.layout->components.size() : std::size_t{0};
        };
        QTRY_COMPARE_WITH_TIMEOUT(keptComponents(), std::size_t{2}, 30000);
        ::kill(static_cast<pid_t>(editor.processId()), SIGKILL);
        QVERIFY(editor.waitForFinished());
        xvfb.terminate();
        xvfb.waitForFinished();
        QVERIFY(QFile::exists(autosave));

        // Started again, it asks; "恢复" brings the layout back.
        bool asked = false;
        testsupport::answerNextQuestion(u"恢复"_s, &asked);
        testsupport::Editor e({1366, 768}, autosave);
        QVERIFY(asked);
        QCOMPARE(e.rows(), 4);
        QTest::mouseClick(e.find<QPushButton>(u"超级按钮_生成"_s), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), before);
        // Kept until a clean end.
        QVERIFY(QFile::exists(autosave));
        testsupport::answerNextQuestion(u"不保存"_s);
        QVERIFY(e.window().close());
        QVERIFY(!QFile::exists(autosave));
    }

    void aKeptLayoutCanBeLetGo() {
        QTemporaryDir dir;
        const QString autosave = dir.filePath(u"autosave.vitrine"_s);
        {
            QFile f(autosave);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(writeLayoutFile({}, u"test"_s));
        }
        testsupport::answerNextQuestion(u"放弃"_s);
        testsupport::Editor e({1366, 768}, autosave);
        QVERIFY(!QFile::exists(autosave));
        QCOMPARE(e.rows(), 2);
    }
};

QTEST_MAIN(RecoveryTest)
#include "recovery_test.moc"

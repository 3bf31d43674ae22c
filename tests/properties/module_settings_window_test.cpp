// "背景设置": the module settings row loaded with its defaults, the edition
// combo and the radio groups mirroring their hidden fields, the canvas
// preview, and the store on "保存设置" and on closing.

#include "properties/module_settings_form.h"
#include "properties/module_settings_window.h"
#include "properties/form_widgets.h"
#include "properties/test_host.h"
#include "properties/window_driver.h"
#include "support/http_server.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vitrine;
using namespace vitrine::properties;
using namespace Qt::StringLiterals;
using namespace windowdriver;
using testsupport::HttpServer;

namespace {

// A click on the button's indicator, where the user aims.
void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); }

// Looks the save button up by its object name; findChild returns null when no child carries that
// name.
QPushButton* saveButton(QWidget* w) { return w->findChild<QPushButton*>(u"按钮1"_s); }

// Reads the cells of the module settings row from the host's background layer, the row this window
// stores into.
QStringList moduleRow(TestHost& host) { return rowCells(host.backgroundLayer, ModuleSettingsRow); }

}  // namespace

// Each test builds its own TestHost and window, so no row, status or widget state passes from one
// test to the next.
class ModuleSettingsWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The opening test runs twice, once storing through the 保存设置 button and once through closing
    // the window, because both paths must write the same row.
    void openingAndClosingStoresTheDefaults_data() {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("closed by the user") << false;
        QTest::newRow("保存设置") << true;
    }
    void openingAndClosingStoresTheDefaults() {
        QFETCH(bool, byButton);
        TestHost host;
        ModuleSettingsWindow window(host);
        window.openAndLoad();
        // Beside the main window's right edge, where the property windows open.
        QCOMPARE(window.pos(), QPoint(TestHost::kWidth - window.width() - 5, 95));
        QCOMPARE(window.windowTitle(), u"背景设置"_s);
        // Index 1 of the edition combo box is the default edition, 专业版, which is also the first
        // cell the row gets on storing.
        QCOMPARE(window.findChild<QComboBox*>(u"组合框1"_s)->currentIndex(), 1);
        // The four default radio buttons match the stored texts: 单选框2 scroll (单选框1 is fixed), 单选框6
        // no-repeat, 单选框7 top and 单选框11 center.
        QVERIFY(window.findChild<QRadioButton*>(u"单选框2"_s)->isChecked());
        QVERIFY(window.findChild<QRadioButton*>(u"单选框6"_s)->isChecked());
        QVERIFY(window.findChild<QRadioButton*>(u"单选框7"_s)->isChecked());
        QVERIFY(window.findChild<QRadioButton*>(u"单选框11"_s)->isChecked());
        if (byButton)
            QTest::mouseClick(saveButton(&window), Qt::LeftButton);
        else
            window.close();
        // Either way the window ends hidden.
        QVERIFY(!window.isVisible());
        // The defaults stored are edition 专业版, width 950, height kHeight minus 110, scroll,
        // no-repeat, top, center and 0 in the last cell, with three cells left empty.
        QCOMPARE(moduleRow(host), QStringList({u"专业版"_s, u"950"_s, QString::number(TestHost::kHeight - 110), {}, {},
                                               u"scroll"_s, u"no-repeat"_s, u"top"_s, u"center"_s, {}, u"0"_s}));
        // Exactly one status, the saved text, so closing reports the same way the button does.
        QCOMPARE(host.statuses, QStringList{module::kSavedText});
    }

    void reopeningShowsTheStoredRow() {
        TestHost host;
        ModuleSettingsWindow window(host);
        window.openAndLoad();
        auto* combo = window.findChild<QComboBox*>(u"组合框1"_s);
        combo->setFocus();
        // Down from the default index 1 selects index 2, and the combo writes that entry's text
        // into its hidden edition field at once.
        QTest::keyClick(combo, Qt::Key_Down);  // "基础版"
        QCOMPARE(field(&window, module::kEditionField)->text(), u"基础版"_s);
        // Non-numeric width text is kept verbatim in the row, not converted to a number.
        act(&window, kWidthField, u"abc"_s);
        // 单选框1 is the fixed choice, so the attachment cell reads fixed after saving.
        click(window.findChild<QRadioButton*>(u"单选框1"_s));
        QTest::mouseClick(saveButton(&window), Qt::LeftButton);
        QCOMPARE(moduleRow(host).mid(0, 2), QStringList({u"基础版"_s, u"abc"_s}));  // stored as typed
        QCOMPARE(host.backgroundLayer.getCell(ModuleSettingsRow, modcol::Attachment), u"fixed"_s);

        // The form gets 天猫版 without a save, and reopening from the global button reloads from the
        // row: the combo returns to index 2, the stored 基础版, not the unsaved entry.
        window.form().setText(module::kEditionField, u"天猫版"_s);  // unsaved, then reloaded
        window.openFromGlobalButton();
        QCOMPARE(combo->currentIndex(), 2);
        QVERIFY(window.findChild<QRadioButton*>(u"单选框1"_s)->isChecked());
        // Reopening this way reports the open hint as its latest status.
        QCOMPARE(host.statuses.last(), module::kOpenHint);
    }

    // Each row sets one hidden field's text through the form and names the radio button that must
    // be checked afterwards.
    void choicesMirrorTheirFields_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("checked");  // the radio button checked afterwards
        QTest::newRow("repeat-y selects 纵向平铺") << u"编辑框_平铺"_s << u"repeat-y"_s << u"单选框5"_s;
        QTest::newRow("repeat-x selects 横向平铺") << u"编辑框_平铺"_s << u"repeat-x"_s << u"单选框4"_s;
        // sideways matches no choice, so the default no-repeat button 单选框6 stays checked.
        QTest::newRow("a text of no choice changes nothing") << u"编辑框_平铺"_s << u"sideways"_s << u"单选框6"_s;
        QTest::newRow("bottom selects 下") << u"编辑框_上下"_s << u"bottom"_s << u"单选框9"_s;
        QTest::newRow("right selects 右") << u"编辑框_左右"_s << u"right"_s << u"单选框10"_s;
        QTest::newRow("left selects 左") << u"编辑框_左右"_s << u"left"_s << u"单选框12"_s;
        QTest::newRow("fixed selects 是") << u"编辑框_固定"_s << u"fixed"_s << u"单选框1"_s;
    }
    void choicesMirrorTheirFields() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, checked);
        TestHost host;
        ModuleSettingsWindow window(host);
        window.openAndLoad();
        // The text is set through the form, not by key presses, so the mirroring must follow any
        // change of the field's text.
        window.form().setText(name, text);
        QVERIFY(window.findChild<QRadioButton*>(checked)->isChecked());
        // and back: clicking the radio button writes its value
        click(window.findChild<QRadioButton*>(u"单选框3"_s));
        QCOMPARE(field(&window, u"编辑框_平铺"_s)->text(), u"repeat"_s);
    }

    // Each row gives a typed width, the canvas preview's expected left edge and its expected shown
    // width.
    void canvasPreviewOfTheWidth_data() {
        QTest::addColumn<QString>("width");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("shownWidth");
        // 1200 is centred on the main window: left = kWidth / 2 − 600.
        QTest::newRow("1200 is centred") << u"1200"_s << TestHost::kWidth / 2 - 600 << 1200;
        QTest::newRow("950 at the canvas origin") << u"950"_s << TestHost::kCanvasLeft << 950;
        QTest::newRow("951 truncated") << u"951"_s << 207 << 951;  // 683 − 475.5
        // abc parses to 0, and the empty preview stays at kCanvasLeft.
        QTest::newRow("abc is 0") << u"abc"_s << TestHost::kCanvasLeft << 0;
    }
    void canvasPreviewOfTheWidth() {
        QFETCH(QString, width);
        QFETCH(int, left);
        QFETCH(int, shownWidth);
        TestHost host;
        ModuleSettingsWindow window(host);
        window.openAndLoad();
        // The height is set to 400 first, so only the typed width decides the preview's left edge
        // and width.
        act(&window, kHeightField, u"400"_s);
        act(&window, kWidthField, width);
        QCOMPARE(host.canvas->geometry(), QRect(left, kCanvasTop, shownWidth, 400));
        // The width cell stays empty: typing moves only the preview, and nothing reaches the row
        // before a save.
        QCOMPARE(host.backgroundLayer.getCell(ModuleSettingsRow, modcol::Width), QString());  // only a preview
    }

    void canvasLabelShowsWhenThereIsABackground() {
        TestHost host;
        ModuleSettingsWindow window(host);
        window.openAndLoad();
        QVERIFY(!host.canvas->isVisibleTo(&host));  // no colour, no picture: transparent
        act(&window, module::kColourField, u"#fff"_s);
        QVERIFY(host.canvas->isVisibleTo(&host));
        act(&window, module::kPictureField, u"bg.png"_s);
        // The colour is cleared while a picture remains, so the canvas stays visible.
        act(&window, module::kColourField, QString());
        QVERIFY(host.canvas->isVisibleTo(&host));
        act(&window, module::kPictureField, QString());  // both cleared, the picture last
        QVERIFY(!host.canvas->isVisibleTo(&host));
        // Even when hidden again, the canvas keeps the full main-window width and the height
        // kHeight − 110.
        QCOMPARE(host.canvas->size(), QSize(TestHost::kWidth, TestHost::kHeight - 110));
    }

    void colourPicker() {
        TestHost host;
        ModuleSettingsWindow window(host);
        window.openAndLoad();
        QPushButton* picker = window.findChild<QPushButton*>(module::kColourPicker);
        // The picker is announced by its caption.
        QCOMPARE(picker->accessibleName(), picker->text());
        QTest::mouseClick(picker, Qt::LeftButton);
        // The dialog is found as a child of the window, so the picker opens it parented there.
        QColorDialog* dialog = window.findChild<QColorDialog*>();
        QVERIFY(dialog);
        dialog->setCurrentColor(QColor(10, 187, 204));
        dialog->accept();
        // The picked colour is written as uppercase hex: 10, 187 and 204 become 0A, BB and CC.
        QCOMPARE(field(&window, module::kColourField)->text(), u"#0ABBCC"_s);
        // The canvas background takes the picked colour through its palette's Window role.
        QCOMPARE(host.canvas->palette().color(QPalette::Window), QColor(10, 187, 204));
        // Typing a colour does not recolour the canvas.
        act(&window, module::kColourField, u"#000000"_s);
        QCOMPARE(host.canvas->palette().color(QPalette::Window), QColor(10, 187, 204));
    }

    void backgroundPicturePreview_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("shown");
        QTest::newRow("a PNG is shown") << 200 << true;
        QTest::newRow("404 shows none") << 404 << false;
    }
    // A local server answers /bg.png with an 8 × 6 PNG under the row's status, so both a good
    // answer and a 404 are exercised.
    void backgroundPicturePreview() {
        QFETCH(int, status);
        QFETCH(bool, shown);
        HttpServer server;
        HttpServer::Route r;
        r.status = status;
        r.body = pngBytes(8, 6);
        r.contentType = "image/png";
        server.route(u"/bg.png"_s, r);
        TestHost host;
        ModuleSettingsWindow window(host);
        window.openAndLoad();
        // 800.9 shows as 800: only the leading whole number is used, and setting the picture's
        // address must not change that width.
        act(&window, kWidthField, u"800.9"_s);
        field(&window, module::kPictureField)->setText(server.url(u"/bg.png"_s).toString());
        QCOMPARE(host.canvas->width(), 800);
        // Typing the address alone, with no save, sends exactly one request.
        QTRY_COMPARE(server.hits(u"/bg.png"_s), 1);
        if (shown) QTRY_COMPARE(host.canvas->pixmap().size(), QSize(8, 6));
        // The extra wait gives a 404 answer time to arrive, so a pixmap that appeared anyway would
        // be caught below.
        QTest::qWait(100);
        QCOMPARE(!host.canvas->pixmap().isNull(), shown);
        // Text that is no address clears the shown picture at once, without waiting on the
        // network.
        field(&window, module::kPictureField)->setText(u"no picture"_s);
        QVERIFY(host.canvas->pixmap().isNull());
        QVERIFY(host.statuses.isEmpty());  // nothing reported
    }

    void everyControlCarriesItsName() {
        TestHost host;
        ModuleSettingsWindow window(host);
        window.openAndLoad();
        for (auto* f : window.findChildren<QLineEdit*>()) {
            // Hidden fields are skipped; every shown field needs an accessible name and a label
            // whose buddy it is.
            if (!f->isVisible()) continue;
            QVERIFY2(!f->accessibleName().isEmpty(), qPrintable(f->objectName()));
            bool buddied = false;
            for (auto* label : window.findChildren<QLabel*>()) buddied = buddied || label->buddy() == f;
            QVERIFY2(buddied, qPrintable(f->objectName()));
        }
        // Radio buttons are announced by their captions, and the save button by kSaveText.
        for (auto* r : window.findChildren<QRadioButton*>()) QCOMPARE(r->accessibleName(), r->text());
        QCOMPARE(saveButton(&window)->accessibleName(), kSaveText);
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs every private slot as a test, each
// data row separately.
QTEST_MAIN(ModuleSettingsWindowTest)
#include "module_settings_window_test.moc"

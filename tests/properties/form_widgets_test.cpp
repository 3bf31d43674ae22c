// The framework's choosers and the hidden value fields they drive, on a
// declaration made for the test: a combo box, a radio group, a check box
// and a chooser whose value is computed.

#include "properties/form_widgets.h"
#include "generation/text_rules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace vitrine;
using namespace vitrine::properties;
using namespace Qt::StringLiterals;

namespace {

// Counts calls of the form's hooks.chosen; init() zeroes it, so each test sees only its own
// chooser events.
int chosenCalls = 0;

// The compute for 组合框2: the width field times (12 + index) / 10, so index 0 with width 220 gives
// 264, and index 3 with width 300 gives 450.
QString zoomWidth(const FieldAccess& fields, int index) {
    return formatInteger(static_cast<long long>(textToNumber(fields.text(u"编辑框_宽"_s)) * (12 + index) / 10));
}

// Hidden fields (shown false) are the value fields the choosers write; their initial texts decide
// what each chooser shows when the form is built.
WindowForm testForm() {
    WindowForm w;
    w.caption = u"测试"_s;
    w.fields = {
        {.name = u"编辑框_对齐"_s, .initial = u"left"_s, .shown = false},
        {.name = u"编辑框_样式"_s, .shown = false},
        {.name = u"编辑框_开关"_s, .initial = u"block"_s, .shown = false},
        {.name = u"编辑框_宽"_s, .caption = u"宽"_s, .initial = u"220"_s},
        {.name = u"编辑框_倍数"_s, .initial = u"264"_s, .shown = false},
        {.name = u"编辑框_头像"_s, .caption = u"头像"_s, .initial = u"http://a/1.png"_s},
        {.name = u"编辑框_分流"_s, .initial = u"on"_s, .shown = false},
        {.name = u"编辑框_类型"_s, .initial = u"0"_s, .shown = false},
        {.name = u"编辑框_地址"_s, .initial = u"a/数字"_s, .shown = false},
    };
    // The radio chooser has no name; its buttons take their names from the third element of each
    // choice. 组合框3's choices also carry a further field write each.
    w.choosers = {
        {.type = ChooserType::Combo,
         .name = u"组合框1"_s,
         .caption = u"对齐方式"_s,
         .valueField = u"编辑框_对齐"_s,
         .choices = {{u"居左"_s, u"left"_s}, {u"居中"_s, u"center"_s}, {u"居右"_s, u"right"_s}}},
        {.type = ChooserType::Radio,
         .caption = u"图标样式"_s,
         .valueField = u"编辑框_样式"_s,
         .choices = {{u"橙色"_s, u"1"_s, u"单选框1"_s}, {u"蓝色"_s, u"2"_s, u"单选框2"_s}}},
        {.type = ChooserType::Check,
         .name = u"选择框1"_s,
         .caption = u"显示箭头"_s,
         .valueField = u"编辑框_开关"_s,
         .choices = {{u"显示"_s, u"block"_s}, {u"隐藏"_s, u"none"_s}}},
        {.type = ChooserType::Combo,
         .name = u"组合框2"_s,
         .caption = u"放大比例"_s,
         .valueField = u"编辑框_倍数"_s,
         .choices = {{u"1.2 倍"_s, {}}, {u"1.3 倍"_s, {}}, {u"1.4 倍"_s, {}}, {u"1.5 倍"_s, {}}},
         .compute = zoomWidth},
        {.type = ChooserType::Check,
         .name = u"选择框2"_s,
         .caption = u"显示头像"_s,
         .valueField = u"编辑框_头像"_s,
         .choices = {{u"显示"_s, u"http://a/default.png"_s}, {u"隐藏"_s, {}}},
         .follows = ChooserFollows::Emptiness},
        {.type = ChooserType::Check,
         .name = u"选择框3"_s,
         .caption = u"分流"_s,
         .valueField = u"编辑框_分流"_s,
         .choices = {{u"分流"_s, u"on"_s}, {u"不分流"_s, u"off"_s}},
         .follows = ChooserFollows::Nothing},
        {.type = ChooserType::Combo,
         .name = u"组合框3"_s,
         .caption = u"类型"_s,
         .valueField = u"编辑框_类型"_s,
         .choices = {{u"甲"_s, u"0"_s, {}, {{u"编辑框_地址"_s, u"a/数字"_s}}},
                     {u"乙"_s, u"1"_s, {}, {{u"编辑框_地址"_s, u"b/数字"_s}}}}},
    };
    // Each chooser event the user makes runs this hook once; loading a field runs none.
    w.hooks.chosen = [](FieldAccess&, const QString&, int) { ++chosenCalls; };
    return w;
}

// What a chooser shows: the combo index, the ticked state, or the checked radio's objectName.
QString shown(QWidget& window, const QString& chooser) {
    // The chooser name is ignored for radios: the first checked radio anywhere in the window is
    // reported, so callers pass "单选框", which names no widget.
    if (auto* combo = window.findChild<QComboBox*>(chooser)) return QString::number(combo->currentIndex());
    if (auto* check = window.findChild<QCheckBox*>(chooser)) return check->isChecked() ? u"ticked"_s : u"cleared"_s;
    for (auto* radio : window.findChildren<QRadioButton*>())
        if (radio->isChecked()) return radio->objectName();
    return u"none"_s;
}

}  // namespace

class FormWidgetsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { chosenCalls = 0; }

    // left selects entry 0, block ticks 选择框1, an empty style checks no radio, an address ticks
    // 选择框2, and 选择框3 stays cleared even though its field holds "on".
    void initialValuesShowInTheChoosers() {
        const WindowForm declaration = testForm();
        QWidget window;
        FormWidgets form(declaration, &window);
        QCOMPARE(shown(window, u"组合框1"_s), u"0"_s);
        QCOMPARE(shown(window, u"选择框1"_s), u"ticked"_s);
        QCOMPARE(shown(window, u"单选框"_s), u"none"_s);  // an empty value selects no radio button
        QCOMPARE(shown(window, u"选择框2"_s), u"ticked"_s);   // any address ticks it
        QCOMPARE(shown(window, u"选择框3"_s), u"cleared"_s);  // it never follows its field
    }

    void fieldSelectsChooser_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("chooser");
        QTest::addColumn<QString>("expected");
        QTest::newRow("combo entry") << u"编辑框_对齐"_s << u"center"_s << u"组合框1"_s << u"1"_s;
        // Text matching no entry leaves the combo at its previous index and the check box ticked;
        // a computed combo shows -1 for a value it never produced.
        QTest::newRow("combo, no entry") << u"编辑框_对齐"_s << u"middle"_s << u"组合框1"_s << u"0"_s;
        QTest::newRow("radio button") << u"编辑框_样式"_s << u"2"_s << u"单选框"_s << u"单选框2"_s;
        QTest::newRow("radio, no entry") << u"编辑框_样式"_s << u"3"_s << u"单选框"_s << u"none"_s;
        QTest::newRow("check box cleared") << u"编辑框_开关"_s << u"none"_s << u"选择框1"_s << u"cleared"_s;
        QTest::newRow("check box, no entry") << u"编辑框_开关"_s << u"half"_s << u"选择框1"_s << u"ticked"_s;
        QTest::newRow("emptiness: any text ticks") << u"编辑框_头像"_s << u"http://b/2.png"_s << u"选择框2"_s << u"ticked"_s;
        QTest::newRow("emptiness: empty clears") << u"编辑框_头像"_s << QString() << u"选择框2"_s << u"cleared"_s;
        QTest::newRow("a chooser that only writes") << u"编辑框_分流"_s << u"on"_s << u"选择框3"_s << u"cleared"_s;
        QTest::newRow("computed value selects nothing") << u"编辑框_倍数"_s << u"999"_s << u"组合框2"_s << u"-1"_s;
    }
    // Setting a field moves its chooser, keeps the text exactly as given, and calls no hook.
    void fieldSelectsChooser() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, chooser);
        QFETCH(QString, expected);
        const WindowForm declaration = testForm();
        QWidget window;
        FormWidgets form(declaration, &window);
        form.setText(field, text);
        QCOMPARE(shown(window, chooser), expected);
        QCOMPARE(form.text(field), text);
        QCOMPARE(chosenCalls, 0);  // selecting by the field runs no chooser rule
    }

    void typingIntoAValueFieldSelectsToo() {
        const WindowForm declaration = testForm();
        QWidget window;
        FormWidgets form(declaration, &window);
        // The field is cleared and "right" typed key by key; only the finished text matches an
        // entry, which moves 组合框1 to 2.
        QLineEdit* field = form.field(u"编辑框_对齐"_s);
        field->clear();
        QTest::keyClicks(field, u"right"_s);
        QCOMPARE(shown(window, u"组合框1"_s), u"2"_s);
        QCOMPARE(chosenCalls, 0);
    }

    void chooserWritesField_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("combo, next entry") << u"组合框1"_s << u"编辑框_对齐"_s << u"center"_s;
        QTest::newRow("radio button") << u"单选框2"_s << u"编辑框_样式"_s << u"2"_s;
        QTest::newRow("check box") << u"选择框1"_s << u"编辑框_开关"_s << u"none"_s;
        QTest::newRow("emptiness: clearing the check box empties") << u"选择框2"_s << u"编辑框_头像"_s << QString();
        QTest::newRow("a check box that only writes") << u"选择框3"_s << u"编辑框_分流"_s << u"on"_s;
        QTest::newRow("computed: 220 × 1.2") << u"组合框2"_s << u"编辑框_倍数"_s << u"264"_s;
    }
    // The window is shown and exposed so that key and mouse events reach the widgets; each row is
    // one user choice and must call the hook exactly once.
    void chooserWritesField() {
        QFETCH(QString, control);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        const WindowForm declaration = testForm();
        QWidget window;
        FormWidgets form(declaration, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* widget = window.findChild<QWidget*>(control);
        QVERIFY(widget);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Down);  // the user picks the next entry
        } else {
            // x 6 at mid-height lands on the indicator of a check box or radio button, so the
            // click toggles it.
            QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));  // on the indicator
        }
        QCOMPARE(form.text(field), expected);
        QCOMPARE(chosenCalls, 1);
    }

    void aChoiceWritesItsFurtherFields() {
        const WindowForm declaration = testForm();
        QWidget window;
        FormWidgets form(declaration, &window);
        window.show();
        form.setText(u"编辑框_类型"_s, u"1"_s);  // the field alone moves the chooser, and writes nothing more
        QCOMPARE(shown(window, u"组合框3"_s), u"1"_s);
        QCOMPARE(form.text(u"编辑框_地址"_s), u"a/数字"_s);
        auto* combo = window.findChild<QComboBox*>(u"组合框3"_s);
        combo->setFocus();
        // Key_Up goes back to entry 0; the field follows, and the next Key_Down writes both the
        // type 1 and the address b/数字 that this entry carries.
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(form.text(u"编辑框_类型"_s), u"0"_s);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(form.text(u"编辑框_类型"_s), u"1"_s);
        QCOMPARE(form.text(u"编辑框_地址"_s), u"b/数字"_s);
    }

    // Four Key_Down presses end on entry 3 (1.5 times), so width 300 gives 450; a later width
    // change leaves the computed value as it was.
    void computedValueIsNotRecomputedLater() {
        const WindowForm declaration = testForm();
        QWidget window;
        FormWidgets form(declaration, &window);
        window.show();
        form.setText(u"编辑框_宽"_s, u"300"_s);
        auto* combo = window.findChild<QComboBox*>(u"组合框2"_s);
        combo->setFocus();
        for (int i = 0; i < 4; ++i) QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(form.text(u"编辑框_倍数"_s), u"450"_s);
        form.setText(u"编辑框_宽"_s, u"200"_s);
        QCOMPARE(form.text(u"编辑框_倍数"_s), u"450"_s);
    }
};

QTEST_MAIN(FormWidgetsTest)
#include "form_widgets_test.moc"

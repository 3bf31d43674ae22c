/*
 * Builds the widgets of one property window from a declarative WindowForm and keeps them in step
 * with each other. The window holds tabbed pages (or one plain page), line and multi-line fields,
 * choosers, colour pickers and a grid of repeated rows whose visibility follows a count field.
 * Every change to a field's text ends in runRules, which refills emptied fields, holds the count
 * in range, updates enabled states and choosers, then notifies listeners and the form's hook.
 * Choosers write into their value field through choose, while selectFor sets them from that field
 * without emitting their user signals. load and store run the declared steps against a layer row,
 * a settings file or an item's geometry, skipping rows beyond the count.
 */
#include "properties/form_widgets.h"

#include "document/layer.h"
#include "document/settings_file.h"
#include "generation/text_rules.h"
#include "properties/long_text.h"
#include "properties/property_host.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>

namespace vitrine {
using namespace Qt::StringLiterals;
using namespace properties;

// Packs red into the low byte, green into the next and blue into the third, the order colourToText
// reads. For example, red 255, green 128 and blue 0 give 0x0080FF, written with red first.
QString colourText(const QColor& colour) {
    const auto bgr = static_cast<std::uint32_t>(colour.red()) | static_cast<std::uint32_t>(colour.green()) << 8 |
                     static_cast<std::uint32_t>(colour.blue()) << 16;
    return colourToText(bgr);
}

// The whole widget tree is built here, so it exists with its initial values once construction
// ends. `extraHidden` adds hidden line fields that the declaration does not list.
FormWidgets::FormWidgets(const WindowForm& declaration, QWidget* window, const std::vector<std::pair<QString, QString>>& extraHidden)
    : declaration_(declaration), window_(window) {
    build(extraHidden);
}

FormWidgets::~FormWidgets() = default;

// The edit is registered in fields_ under its name, which text, setText and runRules look up; a
// later field of the same name replaces it there. Its initial text is set before build connects
// textChanged, so filling it runs no rule.
QLineEdit* FormWidgets::makeField(const QString& name, const QString& initial, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    acceptLongText(edit, [this, name] { emit textCut(name); });
    edit->setText(initial);
    fields_.insert(name, edit);
    return edit;
}

// A fixed height and Tab moving focus keep the box from growing or swallowing the Tab key inside
// the form.
QPlainTextEdit* FormWidgets::makeBox(const QString& name, const QString& initial, QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setPlainText(initial);
    box->setTabChangesFocus(true);
    box->setFixedHeight(53);
    boxes_.insert(name, box);
    return box;
}

void FormWidgets::build(const std::vector<std::pair<QString, QString>>& extraHidden) {
    std::vector<QWidget*> pages;
    std::vector<QFormLayout*> forms;
    // There is at least one page even when none are declared, so the clamp on each field's page
    // always has a valid range. Without tabs that single page is content_ itself.
    const int pageCount = std::max<int>(1, static_cast<int>(declaration_.pages.size()));
    QTabWidget* tabs = nullptr;
    if (!declaration_.pages.isEmpty()) {
        tabs = new QTabWidget(window_);
        tabs->setObjectName(declaration_.pagesName);
        content_ = tabs;
    } else {
        content_ = new QWidget(window_);
    }
    for (int p = 0; p < pageCount; ++p) {
        // A tab page gets its parent from addTab below.
        QWidget* page = tabs ? new QWidget : content_;
        auto* form = new QFormLayout(page);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        if (tabs) tabs->addTab(page, declaration_.pages[p]);
        pages.push_back(page);
        forms.push_back(form);
    }

    // The last shown field's line layout, which a sameRow field joins. It is reset after grid and
    // hidden fields, so a sameRow field that follows them starts a line of its own.
    QHBoxLayout* row = nullptr;
    for (const FieldForm& f : declaration_.fields) {
        const int p = std::clamp(f.page, 0, pageCount - 1);
        QWidget* page = pages[p];
        QFormLayout* form = forms[p];
        if (f.slot > 0) {
            // The repeated rows stand together where their first field is declared.
            if (!rowsGrid_) form->addRow(buildRepeatedRows(page));
            // The grid is made by the first slot field met, on that field's page. Every later slot
            // field is parented to the grid's widget whatever page it declares.
            QLineEdit* edit = makeField(f.name, f.initial, rowsGrid_->parentWidget());
            // Its column: after the row label, in the order the row's fields are declared.
            const auto first = declaration_.fields.data();
            // Counts the earlier fields with the same slot. If slot 1 declares fields A then B, A
            // takes column 1 and B column 2, and column 0 holds the row number.
            const int column = 1 + static_cast<int>(std::count_if(first, &f, [&](const FieldForm& o) { return o.slot == f.slot; }));
            // Only slot 1's fields put their caption into header row 0, so each column is
            // captioned once.
            if (f.slot == 1) rowsGrid_->addWidget(new QLabel(f.caption, rowsGrid_->parentWidget()), 0, column);
            // The slot is written with two digits, so caption "Name" in slot 3 reads "Name 03".
            edit->setAccessibleName(u"%1 %2"_s.arg(f.caption).arg(f.slot, 2, 10, QChar(u'0')));
            rowsGrid_->addWidget(edit, f.slot, column);
            rowWidgets_[static_cast<std::size_t>(f.slot - 1)].push_back(edit);
            row = nullptr;
            continue;
        }
        // A chooser stands in place of its hidden value field, or just above a shown one.
        for (const ChooserForm& c : declaration_.choosers)
            if (c.valueField == f.name) addChooser(c, page, form);

        QWidget* edit = f.multiLine ? static_cast<QWidget*>(makeBox(f.name, f.initial, page))
                                    : makeField(f.name, f.initial, page);
        // A hidden field stays registered and connected, so loads, saves and rules still reach it.
        if (!f.shown) {
            edit->hide();
            row = nullptr;
            continue;
        }
        edit->setAccessibleName(f.accessibleName.isEmpty() ? f.caption : f.accessibleName);
        auto* caption = new QLabel(f.caption, page);
        caption->setBuddy(edit);
        if (f.sameRow && row) {
            if (f.caption.isEmpty())
                caption->hide();  // the fields follow each other
            else
                row->addWidget(caption);
            row->addWidget(edit, 1);
        } else {
            auto* line = new QWidget(page);
            row = new QHBoxLayout(line);
            row->setContentsMargins(0, 0, 0, 0);
            row->addWidget(edit, 1);
            form->addRow(caption, line);
        }
        // The unit goes into the current line, which after a sameRow field is the shared one.
        if (!f.unit.isEmpty()) row->addWidget(new QLabel(f.unit, page));
        for (const ColourPickerForm& picker : declaration_.colourPickers) {
            if (picker.field != f.name) continue;
            auto* button = new QPushButton(u"选择颜色"_s, page);
            // The click carries the picker's name, not a widget, to openColourDialog.
            button->setObjectName(picker.name);
            button->setAccessibleName(button->text());
            connect(button, &QPushButton::clicked, this, [this, name = picker.name] { openColourDialog(name); });
            row->addWidget(button);
        }
    }
    // Hidden extra fields hang off the window itself and are connected below with the rest.
    for (const auto& [name, initial] : extraHidden) makeField(name, initial, window_)->hide();

    // Connections are made only after every field holds its initial text, so building runs no
    // rule.
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it)
        connect(it.value(), &QLineEdit::textChanged, this, [this, name = it.key()] { runRules(name); });
    for (auto it = boxes_.cbegin(); it != boxes_.cend(); ++it)
        connect(it.value(), &QPlainTextEdit::textChanged, this, [this, name = it.key()] { runRules(name); });
    // The choosers show the initial values; no rule runs before the first load.
    for (const Chooser& c : choosers_) selectFor(c.declaration->valueField);
    // runRules has not run yet, so dependent fields get their enabled state from the initial texts
    // here.
    for (const FieldForm& f : declaration_.fields)
        if (!f.enabledBy.isEmpty()) field(f.name)->setEnabled(text(f.enabledBy) == f.enabledValue);
    // Shows only as many rows as the initial count allows, and sets the buttons' states.
    if (rowsGrid_) applyCount();
}

// Lays the rows out in a grid: row 0 holds the column captions and rows 1 to maxCount the numbered
// slots. The +/- strip sits at row maxCount+1 and spans every column, since a span of -1 runs to
// the last one.
QWidget* FormWidgets::buildRepeatedRows(QWidget* page) {
    const RepeatedRowsForm& rows = declaration_.repeated;
    auto* area = new QWidget(page);
    rowsGrid_ = new QGridLayout(area);
    rowsGrid_->setContentsMargins(0, 0, 0, 0);
    rowsGrid_->setVerticalSpacing(4);
    // Each slot's widgets (its number label and its fields) are kept together, so applyCount can
    // show or hide a whole row.
    rowWidgets_.assign(static_cast<std::size_t>(std::max(0, rows.maxCount)), {});
    for (int slot = 1; slot <= rows.maxCount; ++slot) {
        auto* label = new QLabel(u"%1"_s.arg(slot, 2, 10, QChar(u'0')), area);
        rowsGrid_->addWidget(label, slot, 0);
        rowWidgets_[static_cast<std::size_t>(slot - 1)].push_back(label);
    }
    // The strip sits just below the last row shown: the grid closes up over hidden rows.
    auto* strip = new QFrame(area);
    strip->setObjectName(rows.stripName);
    strip->setFrameShape(QFrame::StyledPanel);
    auto* line = new QHBoxLayout(strip);
    line->setContentsMargins(4, 2, 4, 2);
    addRow_ = new QPushButton(u"+"_s, strip);
    addRow_->setObjectName(rows.addName);
    addRow_->setAccessibleName(u"增加一行"_s);
    removeRow_ = new QPushButton(u"-"_s, strip);
    removeRow_->setObjectName(rows.removeName);
    removeRow_->setAccessibleName(u"减少一行"_s);
    line->addStretch();
    line->addWidget(addRow_);
    line->addWidget(removeRow_);
    line->addStretch();
    rowsGrid_->addWidget(strip, rows.maxCount + 1, 0, 1, -1);
    // The buttons only step the count field's text; runRules then holds the new value in range and
    // applyCount shows the rows. For example, "3" plus one is written as "4".
    auto step = [this](int by) {
        const QString& count = declaration_.repeated.countField;
        setText(count, formatInteger(textToInteger(text(count)) + by));
    };
    connect(addRow_, &QPushButton::clicked, this, [step] { step(1); });
    connect(removeRow_, &QPushButton::clicked, this, [step] { step(-1); });
    return area;
}

// Row index i is slot i+1 and is shown while i < count, so a count of 2 shows slots 1 and 2. The
// buttons are disabled at the declared bounds.
void FormWidgets::applyCount() {
    const RepeatedRowsForm& rows = declaration_.repeated;
    const long long count = textToInteger(text(rows.countField));
    for (std::size_t i = 0; i < rowWidgets_.size(); ++i)
        for (QWidget* w : rowWidgets_[i]) w->setVisible(static_cast<long long>(i) < count);
    addRow_->setEnabled(count < rows.maxCount);
    removeRow_->setEnabled(count > rows.minCount);
    emit rowsChanged();
}

// A slot of 0 or less marks a field outside the repeated rows and always counts. Otherwise only
// slots up to the current count are loaded or saved.
bool FormWidgets::slotCounted(int slot) const {
    return slot <= 0 || slot <= textToInteger(text(declaration_.repeated.countField));
}

void FormWidgets::addChooser(const ChooserForm& c, QWidget* page, QFormLayout* form) {
    Chooser chooser;
    chooser.declaration = &c;
    // The lambdas capture the chooser's future position rather than a pointer, since choosers_ may
    // reallocate as later choosers are pushed.
    const int index = static_cast<int>(choosers_.size());
    switch (c.type) {
    case ChooserType::Combo: {
        auto* combo = new QComboBox(page);
        combo->setObjectName(c.name);
        for (const ChoiceForm& e : c.choices) combo->addItem(e.text);
        // A combo starts with nothing selected, so its shown entry comes only from selectFor or a
        // choice.
        combo->setCurrentIndex(-1);
        combo->setAccessibleName(c.caption);
        auto* caption = new QLabel(c.caption, page);
        caption->setObjectName(c.captionName);
        caption->setBuddy(combo);
        form->addRow(caption, combo);
        // activated fires only on a user's choice, never on setCurrentIndex, so selectFor does not
        // re-run the choice.
        connect(combo, &QComboBox::activated, this, [this, index](int i) { choose(choosers_[index], i); });
        chooser.combo = combo;
        break;
    }
    case ChooserType::Radio: {
        auto* group = new QWidget(page);
        group->setObjectName(c.name);
        group->setAccessibleName(c.caption);
        auto* line = new QHBoxLayout(group);
        line->setContentsMargins(0, 0, 0, 0);
        chooser.radios = new QButtonGroup(group);
        for (int i = 0; i < static_cast<int>(c.choices.size()); ++i) {
            auto* radio = new QRadioButton(c.choices[i].text, group);
            radio->setObjectName(c.choices[i].name);
            radio->setAccessibleName(c.choices[i].text);
            chooser.radios->addButton(radio, i);
            line->addWidget(radio);
        }
        auto* caption = new QLabel(c.caption, page);
        caption->setObjectName(c.captionName);
        // The caption's shortcut goes to the first radio; a group with no entries gets no buddy.
        if (!chooser.radios->buttons().isEmpty()) caption->setBuddy(chooser.radios->buttons().first());
        form->addRow(caption, group);
        connect(chooser.radios, &QButtonGroup::idClicked, this, [this, index](int i) { choose(choosers_[index], i); });
        break;
    }
    case ChooserType::Check: {
        auto* check = new QCheckBox(c.caption, page);
        check->setObjectName(c.name);
        check->setAccessibleName(c.caption);
        form->addRow(check);
        // A ticked box chooses entry 0 and an unticked one entry 1, matching how selectFor and
        // showChoice set it.
        connect(check, &QCheckBox::clicked, this, [this, index](bool ticked) { choose(choosers_[index], ticked ? 0 : 1); });
        chooser.check = check;
        break;
    }
    }
    choosers_.push_back(chooser);
}

// Only line fields are found; multi-line boxes and unknown names give null.
QLineEdit* FormWidgets::field(const QString& name) const { return fields_.value(name); }

const FieldForm* FormWidgets::fieldForm(const QString& name) const {
    for (const FieldForm& f : declaration_.fields)
        if (f.name == name) return &f;
    return nullptr;
}

// Multi-line boxes are looked up before line fields; an unknown name reads as an empty string.
QString FormWidgets::text(const QString& field) const {
    if (const QPlainTextEdit* box = boxes_.value(field)) return box->toPlainText();
    const QLineEdit* edit = fields_.value(field);
    return edit ? edit->text() : QString();
}

// Rules run exactly once whichever branch is taken: when the text changes, the textChanged
// connection runs them; when it does not, the call below runs them directly. A load that writes an
// unchanged value still updates choosers and hooks, and an unknown name does nothing.
void FormWidgets::setText(const QString& field, const QString& text) {
    if (QPlainTextEdit* box = boxes_.value(field)) {
        if (box->toPlainText() != text)
            box->setPlainText(text);  // textChanged runs the rules
        else
            runRules(field);
        return;
    }
    QLineEdit* edit = fields_.value(field);
    if (!edit) return;
    if (edit->text() != text)
        edit->setText(text);  // textChanged runs the rules
    else
        runRules(field);
}

// A name that matches no field maps to an empty string.
QMap<QString, QString> FormWidgets::values(const QStringList& fields) const {
    QMap<QString, QString> v;
    for (const QString& f : fields) v.insert(f, text(f));
    return v;
}

void FormWidgets::runRules(const QString& name) {
    const FieldForm* f = fieldForm(name);
    // Refilling goes back through setText and runs these rules again with the refill, so nothing
    // further happens on this pass. It stops there as long as whenEmpty itself is not empty.
    if (f && !f->whenEmpty.isEmpty() && text(name).isEmpty()) {
        setText(name, f->whenEmpty);  // the refilled text runs the rules
        return;
    }
    const RepeatedRowsForm& rows = declaration_.repeated;
    if (rowsGrid_ && name == rows.countField) {
        // The count stays where the rows and the code can follow it: anything
        // else (a file without it, a hand-edited one) is held to the nearest count.
        const QString held = formatInteger(std::clamp<long long>(textToInteger(text(name)), rows.minCount, rows.maxCount));
        if (held != text(name)) {
            setText(name, held);
            return;
        }
        applyCount();
    }
    for (const FieldForm& other : declaration_.fields)
        if (other.enabledBy == name) field(other.name)->setEnabled(text(name) == other.enabledValue);
    selectFor(name);
    emit fieldChanged(name);
    if (declaration_.hooks.fieldChanged) declaration_.hooks.fieldChanged(*this, name);
}

namespace {

// The entry a value field's text selects, -1 for none.
int entryFor(const ChooserForm& c, const QString& value) {
    // A computed chooser never follows its field. Under Emptiness the first entry whose value is
    // empty exactly when the text is empty wins, so "abc" selects the first entry with a non-empty
    // value.
    if (c.compute || c.follows == ChooserFollows::Nothing) return -1;
    for (int i = 0; i < static_cast<int>(c.choices.size()); ++i) {
        const QString& v = c.choices[i].value;
        const bool match =
            c.follows == ChooserFollows::Emptiness ? v.isEmpty() == value.isEmpty() : v == value;
        if (match) return i;
    }
    return -1;
}

}  // namespace

// Sets every chooser bound to `field` to the entry its current text selects, leaving a chooser as
// it is when no entry matches.
void FormWidgets::selectFor(const QString& field) {
    const QString value = text(field);
    for (const Chooser& c : choosers_) {
        if (c.declaration->valueField != field) continue;
        const int match = entryFor(*c.declaration, value);
        if (match < 0) continue;  // a value of no entry changes nothing
        // Selecting by program emits neither activated nor clicked: the chooser's rule does not run.
        if (c.combo) c.combo->setCurrentIndex(match);
        if (c.check) c.check->setChecked(match == 0);
        if (c.radios) c.radios->button(match)->setChecked(true);
    }
}

// Only changes what a chooser shows, with its signals blocked; the value field is not touched. A
// radio index with no button is ignored.
void FormWidgets::showChoice(const QString& name, int index) {
    for (const Chooser& c : choosers_) {
        if (c.declaration->name != name) continue;
        if (c.combo) {
            const QSignalBlocker quiet(c.combo);
            c.combo->setCurrentIndex(index);
        }
        if (c.check) {
            const QSignalBlocker quiet(c.check);
            c.check->setChecked(index == 0);
        }
        if (c.radios)
            if (QAbstractButton* b = c.radios->button(index)) {
                const QSignalBlocker quiet(c.radios);
                b->setChecked(true);
            }
    }
}

void FormWidgets::choose(const Chooser& c, int index) {
    // Indices outside the entries (a combo reset to -1, say) do nothing.
    if (index < 0 || index >= static_cast<int>(c.declaration->choices.size())) return;
    const QString value = c.declaration->compute ? c.declaration->compute(*this, index) : c.declaration->choices[index].value;
    // Writing the value runs its field's rules, which may re-select this chooser. The entry's
    // paired fields are then written in their declared order, and the hook runs last, seeing all
    // of them.
    setText(c.declaration->valueField, value);
    for (const auto& [field, text] : c.declaration->choices[index].also) setText(field, text);
    if (declaration_.hooks.chosen) declaration_.hooks.chosen(*this, c.declaration->name, index);
}

void FormWidgets::openColourDialog(const QString& picker) {
    QString field;
    // When pickers share a name, the last one declared decides the field.
    for (const ColourPickerForm& p : declaration_.colourPickers)
        if (p.name == picker) field = p.field;
    const QColor current = QColor::fromString(text(field));
    // Text that does not read as a colour opens the dialog on white. The dialog is opened without
    // blocking and deletes itself when closed, so the colour arrives only through pickColour.
    auto* dialog = new QColorDialog(current.isValid() ? current : QColor(Qt::white), window_);
    dialog->setObjectName(u"颜色对话框"_s);
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QColorDialog::colorSelected, this, [this, picker](const QColor& c) { pickColour(picker, c); });
    dialog->open();
}

// Every picker with this name writes its field and emits colourPicked.
void FormWidgets::pickColour(const QString& picker, const QColor& colour) {
    for (const ColourPickerForm& p : declaration_.colourPickers)
        if (p.name == picker) {
            setText(p.field, colourText(colour));
            emit colourPicked(picker, colour);
        }
}

namespace {

// Left is measured from the host's canvas left edge and top from kCanvasTop, while size is taken
// as it stands. A missing item or Geometry::None gives an empty string.
QString itemGeometry(const QWidget* item, Geometry g, const HostMetrics& host) {
    if (!item) return {};
    switch (g) {
    case Geometry::Left: return formatInteger(item->x() - host.canvasLeft);
    case Geometry::Top: return formatInteger(item->y() - kCanvasTop);
    case Geometry::Width: return formatInteger(item->width());
    case Geometry::Height: return formatInteger(item->height());
    case Geometry::None: break;
    }
    return {};
}

}  // namespace

// Steps for rows beyond the count are skipped. A column step without a layer writes an empty cell.
// With a translation table, an unmatched cell takes s.text, so pairs {"1","a"} turn "1" into "a"
// and "x" into s.text.
void FormWidgets::runStep(const LoadStep& s, const RowAccess& from) {
    if (!slotCounted(s.slot)) return;
    switch (s.source) {
    case LoadStep::Source::Column: {
        QString cell = from.layer ? from.layer->getCell(from.row, s.column) : QString();
        if (!s.translate.empty()) {
            const auto match = std::find_if(s.translate.begin(), s.translate.end(),
                                            [&](const auto& pair) { return pair.first == cell; });
            cell = match == s.translate.end() ? s.text : match->second;
        }
        setText(s.field, cell);
        break;
    }
    case LoadStep::Source::SettingsKey:
        // Without settings or a prefix this clears the field, whereas StoredKey below leaves it
        // alone unless the stored file holds the key.
        setText(s.field, from.settings && !from.prefix.isEmpty() ? from.settings->file(from.prefix, from.row).read(s.key)
                                                                 : QString());
        break;
    case LoadStep::Source::StoredKey:
        if (from.settings && !from.prefix.isEmpty()) {
            const SettingsSnapshot stored(from.settings->filePath(from.prefix, from.row));
            if (stored.contains(s.key)) setText(s.field, stored.read(s.key));
        }
        break;
    case LoadStep::Source::ItemGeometry:
        setText(s.field, itemGeometry(from.item, s.geometry, from.metrics));
        break;
    case LoadStep::Source::DefaultIfEmpty:
        // A default is written only into an empty field, computed from the metrics when the step
        // has a function.
        if (text(s.field).isEmpty()) setText(s.field, s.compute ? s.compute(*this, from.metrics) : s.text);
        break;
    case LoadStep::Source::Computed:
        if (s.compute) setText(s.field, s.compute(*this, from.metrics));
        break;
    }
}

// The declared steps run in order, so a later step sees what earlier ones wrote; saved data comes
// last.
void FormWidgets::load(const RowAccess& from) {
    for (const LoadStep& s : declaration_.load) runStep(s, from);
    if (!declaration_.savedData.steps.empty()) loadSavedData(from);
}

// The step fields are reset to their initial texts even when no file exists, each reset running
// its rules. Returns whether a saved file was found and read.
bool FormWidgets::loadSavedData(const RowAccess& from) {
    const std::vector<LoadStep>& steps = declaration_.savedData.steps;
    // Back to the form's start first, so that nothing typed or loaded for
    // another component stays in a field the file does not fill.
    for (const LoadStep& s : steps)
        if (const FieldForm* f = fieldForm(s.field)) setText(f->name, f->initial);
    const bool saved = from.settings && !from.prefix.isEmpty() && from.settings->file(from.prefix, from.row).exists();
    if (saved)
        for (const LoadStep& s : steps) runStep(s, from);
    return saved;
}

// Appends to the caller's vectors without clearing them, and skips rows beyond the count.
void FormWidgets::stored(std::vector<std::pair<int, QString>>* columns,
                         std::vector<std::pair<QString, QString>>* keys) const {
    for (const SaveStep& s : declaration_.save) {
        if (!slotCounted(s.slot)) continue;
        if (s.target == SaveStep::Target::Column)
            columns->emplace_back(s.column, text(s.field));
        else
            keys->emplace_back(s.key, text(s.field));
    }
}

void FormWidgets::store(const RowAccess& to) const {
    std::vector<std::pair<int, QString>> columns;
    std::vector<std::pair<QString, QString>> keys;
    stored(&columns, &keys);
    // Cells are written one at a time in the order of the save steps; with no layer they are
    // dropped.
    if (to.layer)
        for (const auto& [column, value] : columns) to.layer->setCell(to.row, column, value);
    // All keys in one write; a file that cannot be written is not reported.
    if (!keys.empty() && to.settings && !to.prefix.isEmpty()) to.settings->file(to.prefix, to.row).write(keys);
}

}  // namespace vitrine

/*
 * Builds the pieces that property window declarations are made of: load and save steps, the shared
 * geometry fields and the shared choosers. checkForm() checks a finished WindowForm for names,
 * pages, rows and steps that do not fit together, and returns one message per problem.
 * storedGeometry() turns an item's rectangle into the columns and settings keys that the form's
 * geometry save steps would store. Every builder fills only the members its kind of step uses and
 * leaves the others at their defaults, such as column -1 and slot 0.
 */
#include "properties/window_form.h"

#include "document/layer.h"
#include "generation/text_rules.h"

#include <QSet>
#include <algorithm>

namespace vitrine::properties {
using namespace Qt::StringLiterals;

using Source = LoadStep::Source;

LoadStep fromColumn(const QString& field, int column) { return {.field = field, .source = Source::Column, .column = column}; }
LoadStep fromColumnTranslated(const QString& field, int column, std::vector<std::pair<QString, QString>> translate,
                              const QString& otherwise) {
    // `otherwise` goes into `text`, which a Column step writes when the cell matches none of the
    // pairs in `translate`.
    return {.field = field, .source = Source::Column, .column = column, .text = otherwise, .translate = std::move(translate)};
}
LoadStep fromKey(const QString& field, const QString& key) { return {.field = field, .source = Source::SettingsKey, .key = key}; }
LoadStep fromStoredKey(const QString& field, const QString& key) {
    return {.field = field, .source = Source::StoredKey, .key = key};
}
LoadStep fromItem(const QString& field, Geometry geometry) {
    return {.field = field, .source = Source::ItemGeometry, .geometry = geometry};
}
LoadStep defaultIfEmpty(const QString& field, const QString& text) {
    return {.field = field, .source = Source::DefaultIfEmpty, .text = text};
}
// Unlike computed() below, a DefaultIfEmpty step with `compute` writes its value only when the
// field is empty.
LoadStep defaultIfEmpty(const QString& field, QString (*compute)(const FieldAccess&, const HostMetrics&)) {
    return {.field = field, .source = Source::DefaultIfEmpty, .compute = compute};
}
LoadStep computed(const QString& field, QString (*compute)(const FieldAccess&, const HostMetrics&)) {
    return {.field = field, .source = Source::Computed, .compute = compute};
}

SaveStep toColumn(const QString& field, int column) {
    return {.field = field, .target = SaveStep::Target::Column, .column = column};
}
SaveStep toKey(const QString& field, const QString& key) {
    return {.field = field, .target = SaveStep::Target::SettingsKey, .key = key};
}

// Keeps the order of the list, and a load or save runs its steps in that order.
std::vector<LoadStep> fromColumns(std::initializer_list<ColumnField> fields) {
    std::vector<LoadStep> steps;
    for (const auto& [field, column] : fields) steps.push_back(fromColumn(field, column));
    return steps;
}
std::vector<SaveStep> toColumns(std::initializer_list<ColumnField> fields) {
    std::vector<SaveStep> steps;
    for (const auto& [field, column] : fields) steps.push_back(toColumn(field, column));
    return steps;
}

ChooserForm linkTargetChooser(const QString& valueField) {
    return {.type = ChooserType::Combo,
            .name = u"组合框1"_s,
            .caption = u"打开方式"_s,
            .valueField = valueField,
            .choices = {{u"新窗口"_s, u"_blank"_s}, {u"当前窗口"_s, u"_self"_s}}};
}

ChooserForm fontChooser(const QString& valueField) {
    ChooserForm c{.type = ChooserType::Combo, .name = u"组合框2"_s, .caption = u"文字字体"_s, .valueField = valueField};
    // Each family's shown text and written value are the same, so a loaded value that names a
    // family selects that family's entry.
    for (const QString& family : {u"宋体"_s, u"黑体"_s, u"仿宋"_s, u"楷体"_s, u"微软雅黑"_s, u"impact"_s})
        c.choices.push_back({family, family});
    return c;
}

std::vector<FieldForm> geometryFields(int page) {
    // `name` binds to the namespace-scope field-name constants, which outlive this local array.
    const struct {
        const QString& name;
        QString caption;
        Geometry geometry;
    } rows[] = {
        {kLeftField, u"图片距左"_s, Geometry::Left},
        {kTopField, u"图片距顶"_s, Geometry::Top},
        {kWidthField, u"图片宽度"_s, Geometry::Width},
        {kHeightField, u"图片高度"_s, Geometry::Height},
    };
    std::vector<FieldForm> fields;
    for (const auto& r : rows) {
        FieldForm f;
        f.name = r.name;
        f.caption = r.caption;
        // The page is not checked here; checkForm() flags a page that the window does not have.
        f.page = page;
        f.geometry = r.geometry;
        f.unit = u"PX"_s;
        fields.push_back(f);
    }
    return fields;
}

std::vector<LoadStep> geometryFromItem() {
    return {fromItem(kWidthField, Geometry::Width), fromItem(kHeightField, Geometry::Height),
            fromItem(kLeftField, Geometry::Left), fromItem(kTopField, Geometry::Top)};
}

std::vector<SaveStep> geometryToColumns() {
    return {toColumn(kLeftField, col::Left), toColumn(kTopField, col::Top), toColumn(kWidthField, col::Width),
            toColumn(kHeightField, col::Height)};
}

QStringList checkForm(const WindowForm& declaration) {
    QStringList problems;
    QSet<QString> fields;
    // The protocol's hidden fields count as declared, so steps may name them and a field that
    // declares one of them again is reported as twice.
    if (declaration.protocol) fields << kSavedField << kLoadField;
    for (const FieldForm& f : declaration.fields) {
        if (f.name.isEmpty()) problems << u"a field without a name"_s;
        // The check comes before the insert, so only the second and later uses of a name are
        // reported.
        if (fields.contains(f.name)) problems << u"field %1 declared twice"_s.arg(f.name);
        fields << f.name;
        // Page 0 is always valid, even with no pages, which means a single page without tabs. With
        // pages {"a","b"}, page 1 passes and page 2 is flagged.
        if (f.page < 0 || (f.page > 0 && f.page >= declaration.pages.size()))
            problems << u"field %1 on page %2, which does not exist"_s.arg(f.name).arg(f.page);
        if (f.shown && f.caption.isEmpty() && f.accessibleName.isEmpty())
            problems << u"shown field %1 has no caption"_s.arg(f.name);
    }
    QSet<QString> controls;
    // Controls share one namespace with the fields. An empty name is skipped, which makes optional
    // control names free to leave out.
    auto named = [&](const QString& name, const QString& what) {
        if (name.isEmpty()) return;
        if (fields.contains(name) || controls.contains(name)) problems << u"%1 %2 named twice"_s.arg(what, name);
        controls << name;
    };
    for (const ChooserForm& c : declaration.choosers) {
        named(c.name, u"chooser"_s);
        if (!fields.contains(c.valueField))
            problems << u"chooser %1 drives %2, which is not declared"_s.arg(c.name, c.valueField);
        // A check box needs its ticked and cleared entries, so it needs 2 and may not have more; a
        // combo box or radio group needs at least 1.
        const size_t wanted = c.type == ChooserType::Check ? 2 : 1;
        if (c.choices.size() < wanted) problems << u"chooser %1 has too few entries"_s.arg(c.name);
        if (c.type == ChooserType::Check && c.choices.size() > 2)
            problems << u"check box %1 has more than two entries"_s.arg(c.name);
        named(c.captionName, u"chooser caption"_s);
        for (const ChoiceForm& e : c.choices) {
            if (c.type == ChooserType::Radio) named(e.name, u"radio button"_s);
            for (const auto& [field, text] : e.also)
                if (!fields.contains(field))
                    problems << u"entry %1 of chooser %2 writes %3, which is not declared"_s.arg(e.text, c.name, field);
        }
        // With `compute` set the field selects nothing, so the emptiness rule has nothing to
        // check. Otherwise, choices {"", ""} give 2 empties and are flagged, and {"", "x"} pass.
        if (c.follows == ChooserFollows::Emptiness && !c.compute) {
            const auto empties = std::count_if(c.choices.begin(), c.choices.end(),
                                               [](const ChoiceForm& e) { return e.value.isEmpty(); });
            if (empties != 1 || c.choices.size() < 2)
                problems << u"chooser %1 follows emptiness but needs one entry of empty value and another"_s.arg(c.name);
        }
    }
    if (!declaration.groupShownChooser.isEmpty()) {
        const auto& all = declaration.choosers;
        // The chooser must be found by name among this window's choosers and must be a Check.
        const bool check = std::any_of(all.begin(), all.end(), [&](const ChooserForm& c) {
            return c.name == declaration.groupShownChooser && c.type == ChooserType::Check;
        });
        if (!check) problems << u"the group's box %1 is not a check box of the window"_s.arg(declaration.groupShownChooser);
    }
    for (const ColourPickerForm& p : declaration.colourPickers) {
        named(p.name, u"colour picker"_s);
        if (!fields.contains(p.field)) problems << u"colour picker %1 writes %2, which is not declared"_s.arg(p.name, p.field);
    }
    const RepeatedRowsForm& rows = declaration.repeated;
    // Rows are checked only when the window has them; with maxCount 0 the remaining members are
    // ignored.
    if (rows.maxCount > 0) {
        if (!fields.contains(rows.countField)) problems << u"the repeated rows count in %1, which is not declared"_s.arg(rows.countField);
        if (rows.minCount < 0 || rows.minCount > rows.maxCount) problems << u"the repeated rows count from more than they may"_s;
        named(rows.stripName, u"strip"_s);
        named(rows.addName, u"button"_s);
        named(rows.removeName, u"button"_s);
    }
    // Slot 0 means outside the rows and always passes. With maxCount 3, slots 0 to 3 pass and 4 or
    // -1 are flagged. With no rows, only slot 0 passes.
    auto inRows = [&](int slot) { return slot >= 0 && slot <= rows.maxCount; };
    for (const FieldForm& f : declaration.fields) {
        if (!inRows(f.slot)) problems << u"field %1 stands in row %2, which does not exist"_s.arg(f.name).arg(f.slot);
        if (!f.enabledBy.isEmpty() && !fields.contains(f.enabledBy))
            problems << u"field %1 is enabled by %2, which is not declared"_s.arg(f.name, f.enabledBy);
    }
    // Pointers gather the ordinary and saved-data steps into one list, so both go through the same
    // checks below.
    std::vector<const LoadStep*> loads;
    for (const LoadStep& s : declaration.load) loads.push_back(&s);
    for (const LoadStep& s : declaration.savedData.steps) {
        loads.push_back(&s);
        // The saved-data load reads the settings file back, so any other source is reported.
        if (s.source != Source::SettingsKey) problems << u"saved data of %1 not read from the settings file"_s.arg(s.field);
    }
    for (const LoadStep* s : loads) {
        if (!fields.contains(s->field)) problems << u"a load step writes %1, which is not declared"_s.arg(s->field);
        if (s->source == Source::Computed && !s->compute)
            problems << u"the computed load step of %1 computes nothing"_s.arg(s->field);
        if (!inRows(s->slot)) problems << u"a load step of %1 runs in a row that does not exist"_s.arg(s->field);
    }
    if (!declaration.savedData.buttonName.isEmpty()) named(declaration.savedData.buttonName, u"button"_s);
    for (const SaveStep& s : declaration.save) {
        if (!fields.contains(s.field)) problems << u"a save step reads %1, which is not declared"_s.arg(s.field);
        if (!inRows(s.slot)) problems << u"a save step of %1 runs in a row that does not exist"_s.arg(s.field);
    }
    // Both optional fields are checked the same way: when set, each must name a declared field.
    for (const QString* f : {&declaration.fetchAfterSave, &declaration.requireHttpIn})
        if (!f->isEmpty() && !fields.contains(*f)) problems << u"%1 is named but not declared"_s.arg(*f);
    for (const auto& [field, geometry] : declaration.geometryOnSave)
        if (!fields.contains(field) || geometry == Geometry::None)
            problems << u"the geometry a save applies from %1 is not declared"_s.arg(field);
    if (!declaration.requireHttpIn.isEmpty() && declaration.refusedText.isEmpty())
        problems << u"a save that can be refused needs its refusal text"_s;
    return problems;
}

// Walks the save steps in order and keeps only those whose field is a geometry field, found by
// name, with the first match winning. For the rectangle (10, 20, 300, 150) and
// geometryToColumns(), the columns come out as Left→10, Top→20, Width→300 and Height→150, each
// formatted by formatInteger.
StoredGeometry storedGeometry(const WindowForm& form, const QRect& canvasGeometry) {
    StoredGeometry stored;
    // A form that does not save stores nothing, so moving its item writes nothing either.
    if (!form.saves) return stored;
    for (const SaveStep& s : form.save) {
        const auto f = std::find_if(form.fields.begin(), form.fields.end(),
                                    [&](const FieldForm& candidate) { return candidate.name == s.field; });
        // Save steps for fields the form does not declare, and for non-geometry fields, are
        // skipped without a report.
        if (f == form.fields.end() || f->geometry == Geometry::None) continue;
        long long value = 0;
        switch (f->geometry) {
        case Geometry::Left: value = canvasGeometry.x(); break;
        case Geometry::Top: value = canvasGeometry.y(); break;
        case Geometry::Width: value = canvasGeometry.width(); break;
        case Geometry::Height: value = canvasGeometry.height(); break;
        case Geometry::None: break;
        }
        // The target decides the list: a Column step goes to `columns`, and any other step goes to
        // `keys` under its settings key.
        if (s.target == SaveStep::Target::Column)
            stored.columns.emplace_back(s.column, formatInteger(value));
        else
            stored.keys.emplace_back(s.key, formatInteger(value));
    }
    return stored;
}

}  // namespace vitrine::properties

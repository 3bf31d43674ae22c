#pragma once
// The widgets of a declared window (window_form.h) and the rules that tie
// them together: a QLineEdit per field, the choosers mirroring their hidden
// value fields, the empty-text defaults, the colour pickers, and the load and
// store of the declared steps. The property windows and the module settings
// window are built on it.

#include "properties/window_form.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <utility>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QColor;
class QComboBox;
class QFormLayout;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QPlainTextEdit;
class QWidget;

namespace vitrine {

class Layer;
class SettingsFolder;

// Where a load reads from and a store writes to.
struct RowAccess {
    Layer* layer = nullptr;
    int row = -1;
    const SettingsFolder* settings = nullptr;  // null: settings-file keys read empty and are not written
    QString prefix;                            // the kind's settings-file prefix
    QWidget* item = nullptr;                   // the item whose geometry a load reads
    properties::HostMetrics metrics;
};

class FormWidgets : public QObject, public properties::FieldAccess {
    Q_OBJECT
public:
    // Builds the widgets inside `window`; content() is to be laid out by it.
    // `extraHidden` are hidden fields the window adds of its own (name, initial text).
    FormWidgets(const properties::WindowForm& declaration, QWidget* window,
             const std::vector<std::pair<QString, QString>>& extraHidden = {});
    ~FormWidgets() override;

    const properties::WindowForm& declaration() const { return declaration_; }
    // The pages (a QTabWidget when the declaration has pages).
    QWidget* content() const { return content_; }
    QLineEdit* field(const QString& name) const;
    const properties::FieldForm* fieldForm(const QString& name) const;

    QString text(const QString& field) const override;
    void setText(const QString& field, const QString& text) override;
    properties::CanvasAccess* canvas() const override { return canvas_; }
    void setCanvas(properties::CanvasAccess* canvas) { canvas_ = canvas; }
    QMap<QString, QString> values(const QStringList& fields) const;

    // What a pick of `colour` in the picker `picker` does.
    void pickColour(const QString& picker, const QColor& colour);

    // Runs the declared load steps in order, then reads the saved data back;
    // every write runs the rules.
    void load(const RowAccess& from);
    // Shows choice `index` of chooser `name` without storing it or running
    // any rule.
    void showChoice(const QString& name, int index);
    // Puts the fields of the saved data back to their initial texts and, when
    // the settings file exists, reads them from it. False when there is no file.
    bool loadSavedData(const RowAccess& from);
    // Whether repeated row `slot` is one of those the count shows; always for 0.
    bool slotCounted(int slot) const;
    // Stores the declared fields in order, exactly as they stand.
    void store(const RowAccess& to) const;
    // What store() writes: the row's columns and the settings file's keys, in order.
    void stored(std::vector<std::pair<int, QString>>* columns, std::vector<std::pair<QString, QString>>* keys) const;

signals:
    // After the generic rules of a change and before the kind's hook.
    void fieldChanged(const QString& name);
    // The rows shown changed, and with them the height the pages need.
    void rowsChanged();
    void colourPicked(const QString& picker, const QColor& colour);
    // A paste or drop into `field` was cut to the longest text a field takes.
    void textCut(const QString& field);

private:
    struct Chooser {
        const properties::ChooserForm* declaration = nullptr;
        QComboBox* combo = nullptr;
        QCheckBox* check = nullptr;
        QButtonGroup* radios = nullptr;
    };

    void build(const std::vector<std::pair<QString, QString>>& extraHidden);
    QWidget* buildRepeatedRows(QWidget* page);
    void applyCount();
    void runStep(const properties::LoadStep& s, const RowAccess& from);
    void addChooser(const properties::ChooserForm& c, QWidget* page, QFormLayout* form);
    QLineEdit* makeField(const QString& name, const QString& initial, QWidget* parent);
    QPlainTextEdit* makeBox(const QString& name, const QString& initial, QWidget* parent);
    void runRules(const QString& name);
    void choose(const Chooser& c, int index);
    void selectFor(const QString& field);
    void openColourDialog(const QString& picker);

    const properties::WindowForm& declaration_;
    QWidget* window_;
    QWidget* content_ = nullptr;
    QMap<QString, QLineEdit*> fields_;
    QMap<QString, QPlainTextEdit*> boxes_;  // the multi-line fields
    std::vector<Chooser> choosers_;
    properties::CanvasAccess* canvas_ = nullptr;
    // The repeated rows: the widgets of each row (label and fields), the strip and its buttons.
    QGridLayout* rowsGrid_ = nullptr;
    std::vector<std::vector<QWidget*>> rowWidgets_;
    QPushButton* addRow_ = nullptr;
    QPushButton* removeRow_ = nullptr;
};

// The text of a picked colour, "#RRGGBB".
QString colourText(const QColor& colour);

}  // namespace vitrine

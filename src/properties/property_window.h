#pragma once
// One property window built from its kind's declaration, running the
// protocol every kind shares: the ordinal over "○" in the saved marker's
// colour, the hidden saved and load fields, placement beside the main
// window, live geometry, and the save with its status texts.

#include "properties/property_host.h"
#include "properties/form_widgets.h"
#include "properties/window_form.h"

#include <QColor>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;

namespace vitrine {

// Shown when a window reopens on a component whose edits were not saved.
inline const QString kUnsavedEditsText =
    QStringLiteral("该组件上次的修改尚未保存，点击 恢复未保存的修改 可找回，或直接重新设置....");
inline const QString kEditsRestoredText = QStringLiteral("未保存的修改已恢复，请点击 保存设置 保存....");
inline const QString kRestoreText = QStringLiteral("恢复未保存的修改");
inline const QString kRestoreButton = QStringLiteral("按钮_恢复修改");

// What the user typed into a component's window and did not save, kept
// while the window is gone, per item. An entry goes with its item.
class DraftStore : public QObject {
    Q_OBJECT
public:
    using Edits = QMap<QString, QString>;
    // Adds to what is kept for `item`; later edits of a field win.
    void keep(QWidget* item, const Edits& edits);
    Edits find(QWidget* item) const;
    void discard(QWidget* item);

private:
    struct Entry {
        QPointer<QWidget> item;
        Edits edits;
    };
    void purge();
    std::vector<Entry> entries_;
};

// The selected item was moved or resized on the canvas. Once its component
// has been saved, what `form`'s save stores of its place and size (the row's
// geometry columns, or the keys of its settings file `prefix`) follows the
// item at once, so that the code is made where the owner sees it. A
// component never saved stays as it is; a window that only shows stores
// nothing.
void followSavedGeometry(PropertyHost& host, const properties::WindowForm& form, const QString& prefix);

class PropertyWindow : public QWidget, private properties::CanvasAccess {
    Q_OBJECT
public:
    // A top-level window owned by the main window. `settingsPrefix` names
    // the kind's settings files; `drafts` may be null.
    PropertyWindow(PropertyHost& host, const properties::WindowForm& declaration, QString settingsPrefix,
                   DraftStore* drafts);
    ~PropertyWindow() override;

    // Left at the main window's width − own width − 5, top 95.
    void placeBesideHost();
    // Loads the selected item; the load field shows "1" after it.
    void requestLoad();
    // Stores what the user typed and did not save into the draft store.
    void keepUnsavedEdits();

    FormWidgets& form() { return *form_; }
    const properties::WindowForm& declaration() const { return declaration_; }

private:
    // CanvasAccess, for the kind's own rules.
    QRect groupMember(int position) const override;
    int selectedPosition() const override;
    int canvasLeft() const override;
    void showGroup(bool shown) override;

    void onFieldChanged(const QString& name);
    void reloadSavedData();
    void fitHeight();
    void applyGeometry(properties::Geometry geometry, const QString& text);
    // `place` with the edge or size `geometry` taken from `text`, held within the bounds.
    QRect withGeometry(QRect place, properties::Geometry geometry, const QString& text);
    void setMarker(unsigned bgr);
    // The marker from the saved field: green for "1", orange for "0" or
    // empty, with the kind's unsaved text in the status bar when asked.
    void showSavedState(bool announceUnsaved);
    void load();
    void save();
    void offerUnsavedEdits();
    void restoreUnsavedEdits();
    RowAccess rowAccess(QWidget* item) const;
    int rowNumber() const;
    QStringList draftFields() const;

    PropertyHost& host_;
    const properties::WindowForm& declaration_;
    QString prefix_;
    QPointer<DraftStore> drafts_;
    std::unique_ptr<FormWidgets> form_;
    QLabel* ordinal_ = nullptr;
    QPushButton* restore_ = nullptr;
    QPushButton* reload_ = nullptr;
    // The item the last load was for, and the field values it left.
    QPointer<QWidget> loadedItem_;
    bool loading_ = false;
    QMap<QString, QString> loaded_;
};

}  // namespace vitrine

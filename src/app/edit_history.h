#pragma once
// Undo and redo of the layout in the editor. The layout model keeps the
// history; the editor's widgets and windows change the layout themselves,
// and each user action ends with a checkpoint, which hands the model what
// the layout has become: the items that changed make one step. Undoing or
// redoing a step changes the model, and the editor's items are put back to
// what it holds. Steps of one gesture (typing into one field) merge into one.

#include "document/layout_model.h"

#include <QObject>
#include <QString>
#include <functional>

namespace vitrine {

class EditHistory : public QObject {
    Q_OBJECT
public:
    using Capture = std::function<LayoutFile()>;
    using Restore = std::function<void(const LayoutFile&)>;

    EditHistory(Capture capture, Restore restore, QObject* parent = nullptr);
    ~EditHistory() override;

    QUndoStack& stack() { return model_.undoStack(); }
    const LayoutModel& model() const { return model_; }
    // The layout as it stands is where history starts (the start, or a layout
    // just opened): nothing before it can be undone.
    void reset();
    // After an action: a step named `text` when the layout changed since the
    // last checkpoint. Checkpoints with the same non-empty `mergeKey` in a
    // row make one step.
    void checkpoint(const QString& text, const QString& mergeKey = {});
    // A change that is no step of its own (numbers drawn for the code): the
    // layout as it stands becomes the current one without a step.
    void absorb();
    // The layout at the last checkpoint, undo or redo.
    LayoutFile current() const { return model_.file(); }

signals:
    // The layout changed by a step, an undo or a redo.
    void changed();

private:
    Capture capture_;
    Restore restore_;
    LayoutModel model_;
    bool committing_ = false;  // the model takes what the editor already shows
    bool restoring_ = false;
};

}  // namespace vitrine

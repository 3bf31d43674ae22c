#pragma once
// Undo and redo of the layout in the editor. The layout model keeps the
// history. Adding, removing, moving and showing arrows are the model's own
// commands, and the canvas follows the model; a change the editor's windows
// and tools make in place (a save, typed geometry, the module settings)
// ends with a checkpoint, which hands the model what the layout has become,
// and the items that changed make one step. Steps of one gesture (typing
// into one field) merge into one.

#include "document/layout_model.h"

#include <QObject>
#include <QString>
#include <functional>

namespace vitrine {

class EditHistory : public QObject {
    Q_OBJECT
public:
    using Capture = std::function<LayoutFile()>;

    explicit EditHistory(Capture capture, QObject* parent = nullptr);
    ~EditHistory() override;

    QUndoStack& stack() { return model_.undoStack(); }
    LayoutModel& model() { return model_; }
    const LayoutModel& model() const { return model_; }
    // While the model takes what the editor already shows: nothing is to follow.
    bool committing() const { return committing_; }
    // The layout as it stands is where history starts (the start, or a layout
    // just opened): nothing before it can be undone.
    void reset();
    // After an action: a step named `text` when the layout changed since the
    // last checkpoint. Checkpoints with the same non-empty `mergeKey` in a
    // row make one step.
    void checkpoint(const QString& text, const QString& mergeKey = {});
    // The numbers a generation drew, by component number: kept without a step.
    void keepNumbers(const std::map<int, std::vector<int>>& byNumber);
    // The layout as the model holds it.
    LayoutFile current() const { return model_.file(); }

signals:
    // The layout changed by a step, an undo or a redo.
    void changed();

private:
    Capture capture_;
    LayoutModel model_;
    bool committing_ = false;
};

}  // namespace vitrine

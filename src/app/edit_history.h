#pragma once
// Undo and redo of the layout. Each user action that changes the layout
// ends with a checkpoint; when the layout differs from the last checkpoint,
// one step holding the layout before and after goes onto the undo stack.
// Undoing puts the layout before back whole, so every action is undone the
// same way: rows, settings files, companions, numbers and places come back
// exactly. Steps of one gesture (typing into one field) merge into one.

#include "document/layout_file.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>

namespace vitrine {

class EditHistory : public QObject {
    Q_OBJECT
public:
    using Capture = std::function<LayoutFile()>;
    using Restore = std::function<void(const LayoutFile&)>;

    EditHistory(Capture capture, Restore restore, QObject* parent = nullptr);

    QUndoStack& stack() { return stack_; }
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
    const LayoutFile& current() const { return current_; }

signals:
    // The layout changed by a step, an undo or a redo.
    void changed();

private:
    friend class SnapshotStep;
    void put(const LayoutFile& layout);

    Capture capture_;
    Restore restore_;
    QUndoStack stack_;
    LayoutFile current_;
    QString lastMergeKey_;
};

}  // namespace vitrine

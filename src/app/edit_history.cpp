#include "app/edit_history.h"

namespace vitrine {

EditHistory::EditHistory(Capture capture, Restore restore, QObject* parent)
    : QObject(parent), capture_(std::move(capture)), restore_(std::move(restore)) {
    // An undo or redo changes the model one run at a time; the editor's
    // items are put back once the whole step is done.
    connect(&model_.undoStack(), &QUndoStack::indexChanged, this, [this] {
        if (committing_ || restoring_) return;
        restoring_ = true;
        restore_(model_.file());
        restoring_ = false;
        emit changed();
    });
}

// The stack clears itself when it goes: nothing is put back then.
EditHistory::~EditHistory() { disconnect(&model_.undoStack(), nullptr, this, nullptr); }

void EditHistory::reset() {
    committing_ = true;
    model_.load(capture_());
    committing_ = false;
}

void EditHistory::checkpoint(const QString& text, const QString& mergeKey) {
    committing_ = true;
    const bool stepped = model_.commit(capture_(), text, mergeKey);
    committing_ = false;
    if (stepped) emit changed();
}

void EditHistory::absorb() {
    const LayoutFile now = capture_();
    if (now == model_.file()) return;
    model_.keepNumbersOf(now);
    emit changed();
}

}  // namespace vitrine

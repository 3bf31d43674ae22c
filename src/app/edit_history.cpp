#include "app/edit_history.h"

#include <QUndoCommand>

namespace vitrine {

// One step: the whole layout before and after it.
class SnapshotStep : public QUndoCommand {
public:
    SnapshotStep(EditHistory& history, LayoutFile before, LayoutFile after, const QString& text, QString mergeKey,
                 bool joinsPrevious)
        : QUndoCommand(text),
          history_(history),
          before_(std::move(before)),
          after_(std::move(after)),
          mergeKey_(std::move(mergeKey)),
          joinsPrevious_(joinsPrevious) {}

    void undo() override { history_.put(before_); }
    void redo() override {
        // Pushed after the action: the layout is already the one after.
        if (first_) {
            first_ = false;
            return;
        }
        history_.put(after_);
    }
    int id() const override { return mergeKey_.isEmpty() ? -1 : 1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const SnapshotStep*>(other);
        if (!next->joinsPrevious_ || next->mergeKey_ != mergeKey_) return false;
        after_ = next->after_;
        return true;
    }

private:
    EditHistory& history_;
    LayoutFile before_;
    LayoutFile after_;
    QString mergeKey_;
    bool joinsPrevious_;
    bool first_ = true;
};

EditHistory::EditHistory(Capture capture, Restore restore, QObject* parent)
    : QObject(parent), capture_(std::move(capture)), restore_(std::move(restore)) {
    stack_.setUndoLimit(0);  // no limit: a step is one layout, and a long session keeps them all
}

void EditHistory::reset() {
    stack_.clear();
    current_ = capture_();
    lastMergeKey_.clear();
}

void EditHistory::checkpoint(const QString& text, const QString& mergeKey) {
    LayoutFile now = capture_();
    if (now == current_) return;
    LayoutFile before = std::move(current_);
    current_ = now;
    // A merge only joins steps of one gesture: the step before must be the
    // newest one and carry the same key.
    const bool joinable = !mergeKey.isEmpty() && mergeKey == lastMergeKey_ && stack_.index() == stack_.count();
    stack_.push(new SnapshotStep(*this, std::move(before), std::move(now), text, mergeKey, joinable));
    lastMergeKey_ = mergeKey;
    emit changed();
}

void EditHistory::absorb() {
    LayoutFile now = capture_();
    if (now == current_) return;
    current_ = std::move(now);
    emit changed();
}

void EditHistory::put(const LayoutFile& layout) {
    restore_(layout);
    current_ = layout;
    lastMergeKey_.clear();
    emit changed();
}

}  // namespace vitrine

#include "app/edit_history.h"

namespace vitrine {

EditHistory::EditHistory(Capture capture, QObject* parent) : QObject(parent), capture_(std::move(capture)) {
    connect(&model_.undoStack(), &QUndoStack::indexChanged, this, [this] {
        if (!committing_) emit changed();
    });
}

// The stack clears itself when it goes, and whoever follows it may be half
// gone already (the main window, whose child this is): nobody hears of it.
EditHistory::~EditHistory() {
    model_.undoStack().disconnect();
    model_.disconnect();
    committing_ = true;
}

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

void EditHistory::keepNumbers(const std::map<int, std::vector<int>>& byNumber) {
    bool drawn = false;
    for (const auto& [number, numbers] : byNumber)
        drawn = drawn || model_.numbers(model_.componentAt(number)) != numbers;
    model_.keepNumbers(byNumber);
    if (drawn) emit changed();
}

}  // namespace vitrine

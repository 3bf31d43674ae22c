#include "properties/long_text.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <algorithm>

namespace vitrine {
using namespace Qt::StringLiterals;

QString longTextCutMessage() { return u"粘贴的文字太长，只保留了前 %1 个字符...."_s.arg(kLongTextLimit); }

namespace {

// Takes over the ways text arrives in bulk when it will not fit: the line
// edit's own cutting of an over-long insert takes time in the square of its
// length (a minute for a million characters), so what fits is inserted here
// and the rest is dropped, and said.
class CutWatch : public QObject {
public:
    CutWatch(QLineEdit* edit, std::function<void()> cut) : QObject(edit), edit_(edit), cut_(std::move(cut)) {
        edit->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The type first: the edit is asked nothing for other events, which
        // also come while it is being destroyed (its focus going).
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::Drop && type != QEvent::ContextMenu) return false;
        if (watched != edit_ || edit_->isReadOnly()) return false;
        switch (type) {
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) return pasteCut();
                break;
            case QEvent::Drop: return dropCut(static_cast<QDropEvent*>(event));
            case QEvent::ContextMenu: return showMenu(static_cast<QContextMenuEvent*>(event));
            default: break;
        }
        return false;
    }

private:
    // Room for a paste: the clipboard goes in place of the selection.
    qsizetype room() const { return edit_->maxLength() - (edit_->text().size() - edit_->selectedText().size()); }

    void insertCut(const QString& text) {
        edit_->insert(text.left(std::max<qsizetype>(0, room())));
        if (cut_) cut_();
    }

    // True when the paste was too long and has been done here.
    bool pasteCut() {
        const QString clip = QGuiApplication::clipboard()->text();
        if (clip.size() <= room()) return false;
        insertCut(clip);
        return true;
    }

    bool dropCut(QDropEvent* event) {
        const QMimeData* data = event->mimeData();
        if (!data || !data->hasText() || edit_->text().size() + data->text().size() <= edit_->maxLength())
            return false;
        edit_->deselect();
        edit_->setCursorPosition(edit_->cursorPositionAt(event->position().toPoint()));
        insertCut(data->text());
        event->acceptProposedAction();
        return true;
    }

    // The field's own menu; an over-long paste from it is done here too.
    bool showMenu(QContextMenuEvent* event) {
        QMenu* menu = edit_->createStandardContextMenu();
        if (!menu) return false;
        for (QAction* action : menu->actions()) {
            if (action->objectName() != u"edit-paste"_s) continue;
            action->disconnect(edit_);
            connect(action, &QAction::triggered, this, [this] {
                if (!pasteCut()) edit_->paste();
            });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        return true;
    }

    QLineEdit* edit_;
    std::function<void()> cut_;
};

}  // namespace

void acceptLongText(QLineEdit* edit, std::function<void()> cut) {
    if (!edit) return;
    edit->setMaxLength(kLongTextLimit);
    new CutWatch(edit, std::move(cut));
}

}  // namespace vitrine

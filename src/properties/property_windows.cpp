/*
 * Keeps at most one property window per kind, opening, raising, closing and reloading them for the
 * editor. A kind's declaration comes from textKind() when the kind matches it, else from
 * findKind(), and a kind without a form gets no window. Every window shares the host and one
 * DraftStore, so unsaved edits outlive a window being closed and reopened. The map holds QPointer
 * guards, so a window destroyed elsewhere reads as null and is rebuilt by the next open().
 */
#include "properties/property_windows.h"

#include "components/kinds.h"
#include "properties/property_window.h"

#include <QPointer>
#include <map>

namespace vitrine {

struct PropertyWindowManager::Impl {
    explicit Impl(PropertyHost& h) : host(h) {}
    PropertyHost& host;
    DraftStore drafts;
    // Keyed by kind; an entry may hold a null guard once its window is gone, and open() and
    // showGroupHidden() treat that like a missing entry.
    std::map<QString, QPointer<PropertyWindow>> windows;
};

PropertyWindowManager::PropertyWindowManager(PropertyHost& host, QObject* parent)
    : QObject(parent), d(new Impl(host)) {}

// Windows are deleted before Impl, because the windows point at the drafts that Impl owns.
PropertyWindowManager::~PropertyWindowManager() {
    closeAll();
    delete d;
}

void PropertyWindowManager::open(const QString& kind) {
    const KindInfo* info = kind == textKind().kind ? &textKind() : findKind(kind);
    const properties::WindowForm* declaration = info && info->form ? info->form() : nullptr;
    if (!declaration) return;
    // operator[] inserts a null guard for a kind seen for the first time, so the check below also
    // covers a new kind.
    QPointer<PropertyWindow>& w = d->windows[kind];
    if (!w) {
        w = new PropertyWindow(d->host, *declaration, info->settingsPrefix, &d->drafts);
        w->placeBesideHost();
        // The click that opened it was on the canvas: the keyboard stays
        // there until the user clicks into the window.
        w->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    w->show();
    w->raise();
    // Runs on every open, not only on creation, so a reused window shows the item selected now.
    w->requestLoad();
}

void PropertyWindowManager::closeAll() {
    // A guard whose window is already gone yields null, and deleting null does nothing.
    for (auto& [kind, w] : d->windows) delete w.data();
    d->windows.clear();
}

void PropertyWindowManager::close(const QString& kind) {
    auto it = d->windows.find(kind);
    if (it == d->windows.end()) return;
    delete it->second.data();
    d->windows.erase(it);
}

void PropertyWindowManager::forgetUnsavedEdits(QWidget* item) { d->drafts.discard(item); }

void PropertyWindowManager::followGeometry(const QString& kind) {
    const KindInfo* info = kind == textKind().kind ? &textKind() : findKind(kind);
    const properties::WindowForm* form = info && info->form ? info->form() : nullptr;
    if (form) followSavedGeometry(d->host, *form, info->settingsPrefix);
}

void PropertyWindowManager::showGroupHidden(const QString& kind) {
    auto it = d->windows.find(kind);
    // Both a kind never opened and a window already destroyed are skipped.
    if (it == d->windows.end() || !it->second) return;
    PropertyWindow& w = *it->second;
    const QString& chooser = w.declaration().groupShownChooser;
    if (!chooser.isEmpty()) w.form().showChoice(chooser, 1);
}

QWidget* PropertyWindowManager::window(const QString& kind) const {
    auto it = d->windows.find(kind);
    return it == d->windows.end() ? nullptr : it->second.data();
}

}  // namespace vitrine

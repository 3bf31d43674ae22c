#pragma once
// The one registry of component kinds. Each kind module describes itself in
// a `KindInfo` (its `kindInfo()`); the registry is the list of those in
// toolbar order, and everything that goes over "all kinds" is derived from
// it: the toolbar and what follows it, the kinds a row may hold, removal,
// the settings prefixes, emitters and property windows. Adding a kind is one
// module under components/ and one line in kinds.cpp.

#include "generation/emitter.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vitrine {

namespace properties {
struct WindowForm;  // a property window declared as data
}

// Where a kind's rows live: the component layer (canvas items, numbered from
// 2) or the background layer (texts, numbered from 1).
enum class KindLayer { Components, Background };

// The placeholder a new item of the kind shows until the user saves a
// picture of their own.
enum class CanvasPicture {
    Named,         // the kind's name on a ground of its own colour
    Landscape,     // the picture box's landscape
    Banner,        // the carousel's sample banner
    LeftChevron,   // the arrows over a carousel
    RightChevron,
};

// A kind that comes with companions: the components at the next numbers,
// added, shown, hidden and removed with it and never on their own.
struct Companion {
    QString kind;
    bool rightCorner = false;  // placed inside the leader's bottom-right corner, else its bottom-left
    // The keys of the leader's settings file that keep the companion's place
    // as an offset from the leader's; empty when the place is not kept.
    QString offsetLeftKey;
    QString offsetTopKey;
};
struct ItemGroup {
    std::vector<Companion> companions;  // at numbers leader + 1, leader + 2, ...
    int flagColumn = 0;                 // the leader's row records whether they are shown
    QString shownFlag;
    QString hiddenFlag;
};

struct KindInfo {
    QString kind;                                  // column 0 of its row, and its toolbar button's caption
    KindLayer layer = KindLayer::Components;
    QSize newSize;                                 // the size of a new item
    CanvasPicture picture = CanvasPicture::Named;
    Emitter emitter = nullptr;                     // null for kinds whose code another kind emits
    bool showsHandles = true;                      // whether a selection shows the eight handles
    QString settingsPrefix;                        // of its settings file; empty when the row holds everything
    const properties::WindowForm* (*form)() = nullptr;  // its property window
    std::optional<ItemGroup> group;                // the companions it leads
};

// The description of each kind, in toolbar order; a companion has no button
// and comes after the kinds that do.
const std::vector<const KindInfo*>& kindRegistry();

// Adds `kind` at the end of the registry for as long as the object lives, as
// one more line in kinds.cpp would. Made for tests of the registry itself.
class ExtraKind {
public:
    explicit ExtraKind(const KindInfo& kind);
    ~ExtraKind();
    ExtraKind(const ExtraKind&) = delete;
    ExtraKind& operator=(const ExtraKind&) = delete;

private:
    const KindInfo& kind_;
};

// The kinds of the component layer, in registry order.
std::vector<const KindInfo*> componentKinds();
// The kinds with a toolbar button of their own, in toolbar order.
std::vector<const KindInfo*> toolbarKinds();
// The companion kinds, which have a hidden button each.
std::vector<const KindInfo*> companionKinds();
// The text component, the kind that lives in the background layer.
const KindInfo& textKind();
// The component kind named `kind`; null for a text that names none.
const KindInfo* findKind(const QString& kind);
// The emitter of a component kind, null when it has none.
Emitter emitterFor(const QString& kind);
// The prefixes of the component kinds' settings files.
QStringList componentSettingsPrefixes();

// The group `kind` leads, or null.
const ItemGroup* groupLedBy(const QString& kind);
// The leader of the group `kind` is a companion in, or null; `position` gets
// its place after the leader (1 for the first companion).
const KindInfo* leaderOfCompanion(const QString& kind, int* position = nullptr);
// How many consecutive rows the removal of a component of `kind` takes: the
// kind with its companions, nothing for a companion alone (the editor hides
// the group instead) or for a text that names no kind.
int removalSpan(const QString& kind);

}  // namespace vitrine

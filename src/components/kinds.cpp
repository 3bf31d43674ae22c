/*
 * Keeps every kind's KindInfo in one function-local vector and answers each registry question by
 * scanning it in order: which kinds sit on the component layer or the toolbar, which are
 * companions, which kind a row's name means, its emitter, its group and how many rows removing it
 * takes. ExtraKind appends to and erases from the same vector, so lists taken from kindRegistry
 * must not be iterated while one is created or destroyed.
 */
#include "components/kinds.h"

#include "components/image/carousel.h"
#include "components/image/double_sided.h"
#include "components/image/magnifier.h"
#include "components/image/picture.h"
#include "components/link/link_icons.h"
#include "components/link/qr_code.h"
#include "components/link/video.h"
#include "components/widget/countdown.h"
#include "components/widget/customer_service.h"
#include "components/widget/search.h"
#include "components/widget/text.h"

#include <algorithm>

namespace vitrine {

namespace {

std::vector<const KindInfo*>& registry() {
    // The last two entries, the carousel's arrows, come after every kind with a button; the vector
    // is not const so ExtraKind can add to it.
    static std::vector<const KindInfo*> kinds{
        &picture::kindInfo(),
        &carousel::kindInfo(),
        &magnifier::kindInfo(),
        &double_sided::kindInfo(),
        &countdown::kindInfo(),
        &link_icons::wangwang_group::kindInfo(),
        &link_icons::cart::kindInfo(),
        &qr_code::kindInfo(),
        &customer_service::kindInfo(),
        &video::kindInfo(),
        &search::kindInfo(),
        &text::kindInfo(),
        &link_icons::share::kindInfo(),
        &link_icons::favourite::kindInfo(),
        &link_icons::like::kindInfo(),
        &link_icons::follow::kindInfo(),
        &carousel::leftArrowInfo(),
        &carousel::rightArrowInfo(),
    };
    return kinds;
}

// A kind is a companion when any group in the registry lists it.
bool isCompanion(const KindInfo& k) { return leaderOfCompanion(k.kind) != nullptr; }

}  // namespace

const std::vector<const KindInfo*>& kindRegistry() { return registry(); }

ExtraKind::ExtraKind(const KindInfo& kind) : kind_(kind) { registry().push_back(&kind_); }

ExtraKind::~ExtraKind() {
    auto& kinds = registry();
    kinds.erase(std::remove(kinds.begin(), kinds.end(), &kind_), kinds.end());
}

std::vector<const KindInfo*> componentKinds() {
    std::vector<const KindInfo*> out;
    for (const KindInfo* k : registry())
        if (k->layer == KindLayer::Components) out.push_back(k);
    return out;
}

std::vector<const KindInfo*> toolbarKinds() {
    std::vector<const KindInfo*> out;
    for (const KindInfo* k : registry())
        if (!isCompanion(*k)) out.push_back(k);
    return out;
}

std::vector<const KindInfo*> companionKinds() {
    std::vector<const KindInfo*> out;
    for (const KindInfo* k : registry())
        if (isCompanion(*k)) out.push_back(k);
    return out;
}

const KindInfo& textKind() {
    for (const KindInfo* k : registry())
        if (k->layer == KindLayer::Background) return *k;
    // The first background-layer kind wins; the text module's own description is the fallback when
    // none is registered.
    return text::kindInfo();
}

const KindInfo* findKind(const QString& kind) {
    for (const KindInfo* k : registry())
        if (k->layer == KindLayer::Components && k->kind == kind) return k;
    return nullptr;
}

Emitter emitterFor(const QString& kind) {
    const KindInfo* k = findKind(kind);
    return k ? k->emitter : nullptr;
}

QStringList componentSettingsPrefixes() {
    QStringList prefixes;
    for (const KindInfo* k : componentKinds())
        if (!k->settingsPrefix.isEmpty()) prefixes << k->settingsPrefix;
    return prefixes;
}

const ItemGroup* groupLedBy(const QString& kind) {
    const KindInfo* k = findKind(kind);
    return k && k->group ? &*k->group : nullptr;
}

const KindInfo* leaderOfCompanion(const QString& kind, int* position) {
    for (const KindInfo* k : registry()) {
        if (!k->group) continue;
        const std::vector<Companion>& companions = k->group->companions;
        for (std::size_t i = 0; i < companions.size(); ++i)
            if (companions[i].kind == kind) {
                // Positions are 1-based: the first companion sits at the leader's number plus 1.
                if (position) *position = static_cast<int>(i) + 1;
                return k;
            }
    }
    return nullptr;
}

int removalSpan(const QString& kind) {
    if (leaderOfCompanion(kind)) return 0;
    // A leader removes itself and each companion after it, so a group of two companions spans 3
    // rows.
    if (const ItemGroup* group = groupLedBy(kind)) return 1 + static_cast<int>(group->companions.size());
    return findKind(kind) ? 1 : 0;
}

}  // namespace vitrine

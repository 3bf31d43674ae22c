/*
 * Builds the side panel as two tabs of lists, layers and findings, whose entries each carry a
 * place and a row in two item data roles. A click on an entry in either list emits chosen with
 * that pair. markLayers finds layer entries by the same pair to mark the canvas selection.
 * setLayers and setFindings rebuild their list from scratch on each call, so marks must be set
 * again after setLayers. Showing or hiding the panel emits shownChanged.
 */
#include "app/side_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vitrine {
using namespace Qt::StringLiterals;

namespace {

// The two roles every entry stores: which table the item is in and its row there.
constexpr int kPlaceRole = Qt::UserRole;
constexpr int kRowRole = Qt::UserRole + 1;

QListWidget* makeList(const QString& name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setWordWrap(true);
    list->setAlternatingRowColors(true);
    // Clicking an entry leaves the keyboard focus where it was, so the canvas keys keep working.
    list->setFocusPolicy(Qt::NoFocus);
    return list;
}

void addEntry(QListWidget* list, Finding::Place place, int row, const QString& text) {
    auto* item = new QListWidgetItem(text, list);
    item->setData(kPlaceRole, static_cast<int>(place));
    item->setData(kRowRole, row);
    item->setToolTip(text);
}

// A 12-pixel dot with a slightly darker outline, for the saved-state colour.
QIcon markerIcon(const QColor& colour) {
    QPixmap pm(12, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colour.darker(130));
    p.setBrush(colour);
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    return QIcon(pm);
}

}  // namespace

SidePanel::SidePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(u"侧边面板"_s);
    setAutoFillBackground(true);
    auto* close = new QPushButton(u"×"_s, this);
    close->setObjectName(u"按钮_隐藏面板"_s);
    close->setAccessibleName(u"隐藏面板"_s);
    close->setToolTip(u"隐藏面板，点击 检查 或状态栏右侧的 图层 可再次打开"_s);
    close->setFixedSize(22, 20);
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(u"选择夹_面板"_s);
    layers_ = makeList(u"列表_图层"_s, tabs_);
    findings_ = makeList(u"列表_检查"_s, tabs_);
    // The entries of the selected items are marked; a click selects on the canvas.
    layers_->setSelectionMode(QAbstractItemView::MultiSelection);
    tabs_->addTab(layers_, u"图层"_s);
    tabs_->addTab(findings_, u"检查"_s);
    tabs_->setCornerWidget(close, Qt::TopRightCorner);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);

    for (QListWidget* list : {layers_, findings_})
        connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
            emit chosen(static_cast<Finding::Place>(item->data(kPlaceRole).toInt()), item->data(kRowRole).toInt());
        });
}

void SidePanel::setLayers(const QList<Layer>& layers) {
    // Repainting is off while the list is refilled and turned back on at the end.
    layers_->setUpdatesEnabled(false);
    layers_->clear();
    for (const Layer& l : layers) {
        addEntry(layers_, l.place, l.row, l.text);
        // The entry just added is the last one.
        QListWidgetItem* entry = layers_->item(layers_->count() - 1);
        if (l.marker.isValid()) entry->setIcon(markerIcon(l.marker));
        if (!l.tip.isEmpty()) entry->setToolTip(l.tip);
    }
    layers_->setUpdatesEnabled(true);
}

void SidePanel::markLayers(const QList<QPair<Finding::Place, int>>& selected) {
    for (int i = 0; i < layers_->count(); ++i) {
        QListWidgetItem* entry = layers_->item(i);
        const QPair<Finding::Place, int> key{static_cast<Finding::Place>(entry->data(kPlaceRole).toInt()),
                                             entry->data(kRowRole).toInt()};
        entry->setSelected(selected.contains(key));
    }
}

void SidePanel::showLayers() {
    tabs_->setCurrentWidget(layers_);
    show();
    raise();
}

void SidePanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    emit shownChanged(true);
}

void SidePanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit shownChanged(false);
}

void SidePanel::setFindings(const std::vector<Finding>& findings) {
    findings_->clear();
    for (const Finding& f : findings) addEntry(findings_, f.place, f.row, findingText(f));
    if (findings.empty()) {
        auto* none = new QListWidgetItem(u"没有发现问题，可以放心粘贴到店铺"_s, findings_);
        // Enabled but not selectable.
        none->setFlags(Qt::ItemIsEnabled);
    }
    // The findings tab shows the count, e.g. "检查 (3)", and only its name when nothing was found.
    tabs_->setTabText(1, findings.empty() ? u"检查"_s : u"检查 (%1)"_s.arg(findings.size()));
}

void SidePanel::showFindings() {
    tabs_->setCurrentWidget(findings_);
    show();
    raise();
}

}  // namespace vitrine

#pragma once
// The panel beside the canvas: "图层", every component and text in number
// order with its kind, saved state, place and whether it lies outside the
// module, and "检查", what the last check found. Choosing an entry selects
// its component.

#include "components/layout_check.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QWidget>
#include <vector>

class QListWidget;
class QTabWidget;

namespace vitrine {

class SidePanel : public QWidget {
    Q_OBJECT
public:
    struct Layer {
        Finding::Place place;
        int row;
        QString text;
        QColor marker;  // the saved state, as the number's colour tells it
        QString tip;
    };

    explicit SidePanel(QWidget* parent);

    void setLayers(const QList<Layer>& layers);
    void setFindings(const std::vector<Finding>& findings);
    // Shows the panel with the page of the findings in front.
    void showFindings();
    // Shows the panel with the page of the layers in front.
    void showLayers();
    // Marks the entries of the selected items, each given by place and row.
    void markLayers(const QList<QPair<Finding::Place, int>>& selected);

    QListWidget* layersList() const { return layers_; }
    QListWidget* findingsList() const { return findings_; }

signals:
    void chosen(Finding::Place place, int row);
    // The panel was shown or hidden.
    void shownChanged(bool shown);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTabWidget* tabs_ = nullptr;
    QListWidget* layers_ = nullptr;
    QListWidget* findings_ = nullptr;
};

}  // namespace vitrine

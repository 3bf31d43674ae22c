#pragma once
// The panel beside the canvas: "图层", every component in the order the code
// will have them, and "检查", what the last check found. Choosing an entry
// selects its component.

#include "components/layout_check.h"

#include <QList>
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
    };

    explicit SidePanel(QWidget* parent);

    void setLayers(const QList<Layer>& layers);
    void setFindings(const std::vector<Finding>& findings);
    // Shows the panel with the page of the findings in front.
    void showFindings();

    QListWidget* layersList() const { return layers_; }
    QListWidget* findingsList() const { return findings_; }

signals:
    void chosen(Finding::Place place, int row);

private:
    QTabWidget* tabs_ = nullptr;
    QListWidget* layers_ = nullptr;
    QListWidget* findings_ = nullptr;
};

}  // namespace vitrine

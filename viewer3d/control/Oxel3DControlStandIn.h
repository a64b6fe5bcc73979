/*
 * Fills the control's interface with a single label and empty answers, so a host can run its usual
 * calls without special cases. Settings and passed arrays are dropped, and nothing here raises the
 * block value requests. The only state is the label and an empty layer list.
 */
#pragma once
// Default 3D viewer while the viewer is not built: its widget only says so, it takes no
// arrays and stores no layer.
#include <QLabel>

#include "viewer3d/control/Oxel3DControl.h"

namespace oxel {

class Oxel3DControlStandIn : public Oxel3DControl {
public:
  // The label is a child of the parent, which deletes it; this class only keeps a plain pointer.
  explicit Oxel3DControlStandIn(QWidget *parent)
      : mWidget(new QLabel("The 3D viewer is not available yet.", parent)) {
    mWidget->setObjectName("Oxel3D1");
    mWidget->setAlignment(Qt::AlignCenter);
    mWidget->hide();
  }
  QWidget *Widget() override { return mWidget; }
  void setbLetUserEditLegend(bool) override {}
  void setSubtitle(const std::string &) override {}
  void setbShowLabelsTab(bool) override {}
  void PassArrays(const std::vector<double> &, const std::vector<bool> &,
                  const std::vector<double> &) override {}
  void PassValueAndIncludeArrays(const std::vector<double> &, const std::vector<bool> &) override {}
  void PassValueArray(const std::vector<double> &) override {}
  std::shared_ptr<clsGISStructurePrint> AddGISLayer(const std::shared_ptr<clsGISStructurePrint> &,
                                                    const std::string &, bool) override {
    // Null is the interface's answer for a layer that was not stored.
    return nullptr;
  }
  // The reference is to a member, so it is valid only as long as this control.
  clsGISStructurePrints &getClsGISLayers() override { return mLayers; }
  void setToViewDBMode(IHasDBForSavingViews *, bool) override {}
  void tearDown() override {}

private:
  class NoLayers : public clsGISStructurePrints {
  public:
    void RemoveGISLayerIfThere(const std::shared_ptr<clsGISStructurePrint> &) override {}
  };
  QLabel *mWidget;
  NoLayers mLayers;
};

} // namespace oxel

/*
 * One object stands in for the viewer control and for both interfaces reached through it, so calls
 * made on the control, its view or its grid all land in the same instance and a subclass can
 * record them in one place. Setters drop their arguments, and getters answer with fixed values or
 * with the two members. Only the grid setup looks at what it is given. The placeholder panel
 * exists just when a parent widget was passed.
 */
#pragma once
// A 3D viewer control for host tests that takes every call and does nothing with it: no
// drawing, no arrays kept; a grid the control would refuse is refused with the control's
// error. Tests override what they want to record.
#include <QLabel>
#include <QPointer>

#include "viewer3d/control/Oxel3DControl.h"
#include "viewer3d/control/Oxel3DGridChecks.h"
#include "viewer3d/control/Oxel3DLayers.h"

namespace test {

class QuietOxel3DControl : public oxel::Oxel3DControl, public oxel::IOxel3DView, public oxel::IOxel3DGrid {
public:
  // The panel is made a child of `parent`; none without a parent.
  explicit QuietOxel3DControl(QWidget *parent = nullptr) {
    if (parent) {
      mPanel = new QLabel(parent);
      // An explicit hide keeps the panel out of sight even when the parent is shown later; Qt
      // would otherwise show the child along with it.
      mPanel->hide();
    }
  }

  // Null when no parent was given, and also once the parent has deleted the panel.
  QWidget *Widget() override { return mPanel; }
  void setbLetUserEditLegend(bool) override {}
  void setSubtitle(const std::string &) override {}
  void setbShowLabelsTab(bool) override {}
  void PassArrays(const std::vector<double> &, const std::vector<bool> &,
                  const std::vector<double> &) override {}
  void PassValueAndIncludeArrays(const std::vector<double> &, const std::vector<bool> &) override {}
  void PassValueArray(const std::vector<double> &) override {}
  std::shared_ptr<oxel::clsGISStructurePrint> AddGISLayer(const std::shared_ptr<oxel::clsGISStructurePrint> &,
                                                          const std::string &, bool) override {
    // The layer passed in is not added to mLayers, and the caller gets an empty pointer back.
    return nullptr;
  }
  oxel::clsGISStructurePrints &getClsGISLayers() override { return mLayers; }
  void tearDown() override {}

  void deletePointGroups() override {}
  void addPoint(double, double, double, double, const oxel::AddPointOptions &) override {}
  // Stays false even after setbDrawMaps(true), since the setter stores nothing.
  bool bDrawMaps() const override { return false; }
  void setbDrawMaps(bool) override {}
  void setFillContainer(bool) override {}
  void setAllowShowBasicOptionsFrame(bool) override {}
  void setshowHideLightingOptionsCheckbox(long) override {}
  void setBlocksAndIsosurfaceEnabled(bool, bool) override {}
  void setbShowPerspectiveTab(bool) override {}
  void setbShowMirrorTab(bool) override {}
  void setbShowTranslationTab(bool) override {}
  void setbShowSlicingTab(bool) override {}
  void setbShowElevationGridTab(bool) override {}
  void setbShow2DValueGridTab(bool) override {}
  void setbAllowBorderShells(bool) override {}
  void setbAllowMultipleIsosurfaceShells(bool) override {}
  void setHelpFileAndContextID(const std::string &, long) override {}
  void setToViewDBMode(oxel::IHasDBForSavingViews *, bool) override {}
  // The reference is to this object itself, so it is valid only as long as the control lives.
  oxel::IOxel3DView &getCView3D() override { return *this; }
  void SetMinandMaxValuetoViewQuietly(double, double) override {}
  void setbLogMessagesToFile(bool) override {}
  void setmaximumNumberOfShells(long) override {}
  void setupGrid(long nx, long ny, double, double, double dx, double dy, const std::vector<double> &z, double,
                 double, bool, const oxel::SetupGridOptions &) override {
    // The check takes z before dx and dy, unlike the parameter list above. An override of
    // setupGrid that still wants bad grids refused has to call this version.
    oxel::Oxel3DGridChecks::checkGridSetup(nx, ny, z, dx, dy);
  }
  oxel::IOxel3DGrid &getCMorvelGrid() override { return *this; }
  void setRemediationColor(long) override {}
  void setbDrawRemediationBlocks(bool) override {}
  void setbDrawKrigBlocks(bool) override {}
  forms::Canvas *pbxLegend() override { return nullptr; }
  void setXAxisTitle(const std::string &) override {}
  void setYAxisTitle(const std::string &) override {}
  void setZAxisTitle(const std::string &) override {}
  void setcLegend(std::shared_ptr<oxel::ColorLegend>) override {}
  void setMaintitle(const std::string &) override {}
  void Refresh() override {}

protected:
  oxel::Oxel3DLayers mLayers;
  // The parent widget owns the label; QPointer resets itself to null when the label is destroyed,
  // so no dangling pointer is handed out.
  QPointer<QLabel> mPanel;
};

} // namespace test

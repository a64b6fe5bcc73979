#pragma once
// The 3D viewer control until the viewer is built: its widget is a panel that says the 3D
// view is not available yet. It takes every call of the control's interface and keeps
// nothing (no arrays, no GIS layer); a refused grid is refused as the control refuses it.
#include <memory>

#include "viewer3d/control/Oxel3DControl.h"

namespace oxel {

class Oxel3DStandIn : public Oxel3DControl {
public:
  // The panel is made a child of `parent` (the host window owns it); none without a parent.
  explicit Oxel3DStandIn(QWidget *parent = nullptr);
  ~Oxel3DStandIn() override;

  QWidget *Widget() override;
  void setbLetUserEditLegend(bool) override {}
  void setSubtitle(const std::string &) override {}
  void setbShowLabelsTab(bool) override {}
  void PassArrays(const std::vector<double> &, const std::vector<bool> &, const std::vector<double> &) override {}
  void PassValueAndIncludeArrays(const std::vector<double> &, const std::vector<bool> &) override {}
  void PassValueArray(const std::vector<double> &) override {}
  std::shared_ptr<clsGISStructurePrint> AddGISLayer(const std::shared_ptr<clsGISStructurePrint> &, const std::string &,
                                                    bool) override {
    return nullptr;
  }
  clsGISStructurePrints &getClsGISLayers() override;
  void tearDown() override {}

  void deletePointGroups() override {}
  void addPoint(double, double, double, double, const AddPointOptions &) override {}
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
  void setToViewDBMode(IHasDBForSavingViews *, bool) override {}
  CView3D &getCView3D() override;
  void setbLogMessagesToFile(bool) override {}
  void setmaximumNumberOfShells(long) override {}
  void setupGrid(long numberXValues, long numberYValues, double xBegin, double yBegin, double xDelta, double yDelta,
                 const std::vector<double> &zvalues, double dMintoView, double dMaxtoView,
                 bool bInterpretPositiveZasNegativeZ, const SetupGridOptions &options) override;
  CMorvelGrid &getCMorvelGrid() override;
  void setbDrawRemediationBlocks(bool) override {}
  void setbDrawKrigBlocks(bool) override {}
  forms::Canvas *pbxLegend() override { return nullptr; }
  void setXAxisTitle(const std::string &) override {}
  void setYAxisTitle(const std::string &) override {}
  void setZAxisTitle(const std::string &) override {}
  void setcLegend(std::shared_ptr<ColorLegend>) override {}
  void setMaintitle(const std::string &) override {}
  void Refresh() override {}

private:
  struct Parts;
  std::unique_ptr<Parts> mParts;
};

// The grid checks of the control: the text of the first rule a grid breaks (" Number of x
// values must be positive" ...), empty for a grid the control takes.
std::string GridSetupProblem(long numberXValues, long numberYValues, const std::vector<double> &zvalues,
                             double xDelta, double yDelta);

} // namespace oxel

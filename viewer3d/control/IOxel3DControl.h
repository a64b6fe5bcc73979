#pragma once
// The public interface of the 3D viewer control as the host drives it: sample points,
// the options and option tabs it offers, help, saved views in the host's database, the
// value range to view, the block grid with its layer levels, which blocks to draw, the
// colour legend, the titles and the repaint. Property setters are named after the
// properties; optional arguments come in small option records.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "viewer3d/util/Oxel3DErrors.h"

namespace forms {
class Canvas;
}

namespace oxel {

class ColorLegend;
class IHasDBForSavingViews;

// What the host sets on the control's view state: the range of values to view, without
// change events.
class IOxel3DView {
public:
  virtual ~IOxel3DView() = default;
  virtual void SetMinandMaxValuetoViewQuietly(double dNewMinValuetoView, double dNewMaxValuetoView) = 0;
};

// What the host sets on the control's block grid: the colour of the remediation blocks
// (red + 256 green + 65536 blue).
class IOxel3DGrid {
public:
  virtual ~IOxel3DGrid() = default;
  virtual void setRemediationColor(long colour) = 0;
};

struct AddPointOptions {
  std::optional<std::string> groupName;
  std::optional<std::string> pointName;
  std::optional<bool> doNotRepaintYet;
};

struct SetupGridOptions {
  std::optional<bool> bRetainCurrentView;
  std::optional<bool> bUpdateViewToDefault;
  std::optional<double> XTwiddle, YTwiddle, ZTwiddle;
};

class IOxel3DControl {
public:
  virtual ~IOxel3DControl() = default;

  virtual void deletePointGroups() = 0;
  virtual void addPoint(double X, double Y, double Z, double Value, const AddPointOptions &options = {}) = 0;
  virtual bool bDrawMaps() const = 0;
  virtual void setbDrawMaps(bool value) = 0;
  virtual void setFillContainer(bool value) = 0;
  virtual void setAllowShowBasicOptionsFrame(bool value) = 0;
  // Any value but 0 shows the check box of the lighting options.
  virtual void setshowHideLightingOptionsCheckbox(long value) = 0;
  virtual void setBlocksAndIsosurfaceEnabled(bool enabled, bool bRedrawNow) = 0;
  virtual void setbShowPerspectiveTab(bool value) = 0;
  virtual void setbShowMirrorTab(bool value) = 0;
  virtual void setbShowTranslationTab(bool value) = 0;
  virtual void setbShowSlicingTab(bool value) = 0;
  virtual void setbShowElevationGridTab(bool value) = 0;
  virtual void setbShow2DValueGridTab(bool value) = 0;
  virtual void setbAllowBorderShells(bool value) = 0;
  virtual void setbAllowMultipleIsosurfaceShells(bool value) = 0;
  virtual void setHelpFileAndContextID(const std::string &helpfilename, long HelpContextID) = 0;
  // Saved views go to the host's database (the host's IHasDBForSavingViews) from now on.
  virtual void setToViewDBMode(IHasDBForSavingViews *whohasDBForSavingViews,
                               bool ensureTableAndColumnsExist) = 0;
  virtual IOxel3DView &getCView3D() = 0;
  virtual void setbLogMessagesToFile(bool value) = 0;
  virtual void setmaximumNumberOfShells(long value) = 0;
  // Grid lines (one more than blocks) in x and y, the layer levels in zvalues (from index
  // 1); a count below 1, no level above index 0 or a delta of 0 raises
  // ERR_ILLEGAL_GRID_SETUP_PARAMETER (source "Oxel3D").
  virtual void setupGrid(long numberXValues, long numberYValues, double xBegin, double yBegin, double xDelta,
                         double yDelta, const std::vector<double> &zvalues, double dMintoView,
                         double dMaxtoView, bool bInterpretPositiveZasNegativeZ,
                         const SetupGridOptions &options = {}) = 0;
  virtual IOxel3DGrid &getCMorvelGrid() = 0;
  virtual void setbDrawRemediationBlocks(bool value) = 0;
  virtual void setbDrawKrigBlocks(bool value) = 0;
  // The control's colour legend box.
  virtual forms::Canvas *pbxLegend() = 0;
  virtual void setXAxisTitle(const std::string &value) = 0;
  virtual void setYAxisTitle(const std::string &value) = 0;
  virtual void setZAxisTitle(const std::string &value) = 0;
  // The legend that colours blocks and points; the control keeps the reference.
  virtual void setcLegend(std::shared_ptr<ColorLegend> legend) = 0;
  virtual void setMaintitle(const std::string &value) = 0;
  virtual void Refresh() = 0;
};

} // namespace oxel

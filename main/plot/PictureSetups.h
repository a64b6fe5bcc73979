#pragma once
// The set-up routines of the picture contents as the draw dispatcher calls them: one member
// per set-up, each given what the dispatcher prepared for this draw, each answering whether
// it drew a complete picture. The program's set-ups read the rest of their inputs from the
// program-wide state; tests install their own.
#include <memory>

class QObject;
class clsDataSpatialExtent;
class clsErrorReport;
class clsGeospatialParameters;
class clsMapStructure;
namespace forms {
class Canvas;
}

namespace plot {

class PlotWindowSeam;

// One draw: the content, the drawing arguments of the dispatcher and what it prepared.
struct DrawContext {
  long content = 0;
  // The plot window; none when a window draws a picture of its own.
  PlotWindowSeam *plotWindow = nullptr;
  forms::Canvas *target = nullptr;
  QObject *statusBar = nullptr;
  forms::Canvas *source = nullptr;
  bool twoDimensionalOnly = false;
  bool show3DView = false;
  // The fresh map description of this draw.
  std::shared_ptr<clsMapStructure> map;
  clsErrorReport *errorReport = nullptr;
  // New sample maps (13, 42): the estimation parameters, site boundaries and data extent
  // chosen for the design.
  std::shared_ptr<clsGeospatialParameters> designEstimation;
  std::shared_ptr<clsDataSpatialExtent> designSiteBoundaries, designDataExtent;
};

class PictureSetups {
public:
  virtual ~PictureSetups() = default;
  virtual bool SetupResultsGalleryPicture(DrawContext &draw) = 0; // 41
  virtual bool SetupRoseDiagram(DrawContext &draw) = 0;           // 34
  virtual bool SetupHistogramGraph(DrawContext &draw) = 0;        // 2, 6
  virtual bool SetupCDFGraph(DrawContext &draw) = 0;              // 43, 44
  virtual bool SetupCorrelationModelGraph(DrawContext &draw) = 0; // 5
  virtual bool SetupCostCurveGraph(DrawContext &draw) = 0;        // 12, 40
  virtual bool SetupSiteMap(DrawContext &draw) = 0;               // 11
  virtual bool SetupDataPlotMap(DrawContext &draw) = 0;           // 1
  virtual bool SetupCrossValidationMap(DrawContext &draw) = 0;    // 36
  virtual bool SetupGeneralDataScreenMap(DrawContext &draw) = 0;  // 20
  virtual bool SetupDataScreenMap(DrawContext &draw) = 0;         // 19
  virtual bool SetupTotalPointRiskMap(DrawContext &draw) = 0;     // 18
  virtual bool SetupPointDoseMap(DrawContext &draw) = 0;          // 32
  virtual bool SetupGridMap(DrawContext &draw) = 0;               // 7
  // The block maps (8, 37, 14, 17, 33, 9, 10, 39, 30, 31, 23, 24): one frame, the content
  // tells them apart.
  virtual bool SetupBlockMap(DrawContext &draw) = 0;
  virtual bool SetupNewSampleMap(DrawContext &draw) = 0; // 13, 42
};

// The set-ups in use; never null.
PictureSetups &CurrentPictureSetups();
// Installs set-ups (nullptr restores the program's); gives the previous ones.
PictureSetups *SetPictureSetups(PictureSetups *setups);

} // namespace plot

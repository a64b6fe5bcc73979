#pragma once
// The Geobayesian prior windows that the step panel and the main window open: the set-up
// screen, the name dialog of a new prior and the painting window of a prior's blocks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/core/PriorClassGrid.h"
#include "main/core/clsDataSpatialExtent.h"

class clsAlphaBetaData;
class clsDataSpatialExtent;
class clsGISDraw;
class clsGeospatialParameters;
class clsGridDefinition;
class clsMediaData;
class colAxisFormats;
class colLayer;
class colLayerDesigns;
class colPolygonLevels;
class colTitles;
namespace dao {
class Database;
}

namespace analysis {

// What the name dialog of a new prior is given and gives back: the name, the threshold, the
// block grid laid over the prior's site (`siteOf` the hard-data contaminant chosen), the
// hard-data contaminant (0 for none) and the layer design chosen; the lists describe the project's layer
// designs and data names: the contaminant names (with the pooled entries after them), the contaminant numbers
// of each medium by position, the number of contaminants of each medium and which contaminants are included
// in the current analysis type. A list that is missing offers no hard data.
struct PriorRequest {
  std::string name;
  double threshold = 0;
  std::function<clsDataSpatialExtent(long hardDataChemicalId)> siteOf;
  std::shared_ptr<clsGridDefinition> grid;
  long hardDataChemicalId = 0;
  std::string layerDesignToBeUsed;

  colLayerDesigns *layerDesigns = nullptr;
  colPolygonLevels *polygonLevels = nullptr;
  const clsMediaData *media = nullptr;
  const std::vector<std::string> *contaminantNames = nullptr;
  const std::vector<std::vector<long>> *contaminantsOfMedium = nullptr;
  const std::vector<long> *contaminantsPerMedium = nullptr;
  const std::vector<bool> *included = nullptr;
};

// What the painting window of a prior is given: the prior's stored classes of every block
// and the program's objects it works on (its layers, layer designs and polygon levels are
// the program's own, so shapes and polygon levels changed there stay). On return the
// threshold is as it came, `classes` is the value-class record the window ends with (a new
// one after "Restore Defaults") and `showOnlyActivePolygons` the window's choice.
struct PriorView {
  dao::Database *db = nullptr;
  std::string name;
  long projectKind = 0;
  std::shared_ptr<clsGeospatialParameters> geospatialParameters;
  std::shared_ptr<clsDataSpatialExtent> extent;
  std::shared_ptr<colLayer> currentLayers;
  colLayerDesigns *layerDesigns = nullptr;
  PriorClassGrid blockClasses;
  double threshold = 0;
  const std::vector<std::shared_ptr<clsGISDraw>> *gisOverlays = nullptr; // from index 1
  std::shared_ptr<colAxisFormats> axisFormats;
  std::shared_ptr<colTitles> titles;
  colPolygonLevels *polygonLevels = nullptr;
  bool showOnlyActivePolygons = false;
  std::shared_ptr<clsAlphaBetaData> classes;
};

class PriorSteps {
public:
  virtual ~PriorSteps() = default;
  // The main window's "Add Geobayesian Data" command: the set-up screen, whose OK runs
  // `createANewPrior` while the screen is still open.
  virtual void SetupGeoBayesianApproach(const std::function<void()> &createANewPrior) = 0;
  // The name dialog of a new prior; the request holds what the analyst entered last and
  // receives the new entries. Gives false when the analyst cancelled.
  virtual bool ShowNewProbabilisticDataForm(PriorRequest &request) = 0;
  // The painting window of a prior's blocks; returns when it has closed.
  virtual void ShowProfessionalJudgementForm(PriorView &view) = 0;
};

// The prior windows of the program, unless a test installed its own; never null.
PriorSteps &CurrentPriorSteps();
// Installs the steps (nullptr restores the program's); gives the previous ones.
PriorSteps *SetPriorSteps(PriorSteps *steps);

} // namespace analysis

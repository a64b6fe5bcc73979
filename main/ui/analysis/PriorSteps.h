#pragma once
// The Geobayesian prior data windows that the step panel and the main window open: the
// set-up screen, the name dialog of a new prior, the painting window of a prior's blocks and
// the prior editing of the prior data step.
#include <memory>
#include <string>
#include <vector>

class clsDataSpatialExtent;
class clsGeospatialParameters;
class clsGridDefinition;
class colLayerDesigns;
class colPolygonLevels;
class clsMediaData;
namespace dao {
class Database;
}

namespace analysis {

// What the name dialog of a new prior is given and gives back: the name, the threshold, the
// block grid over the extent, the hard-data contaminant (0 for none) and the layer design
// chosen; the lists describe the project's data names and layer designs.
struct PriorRequest {
  std::string name;
  double threshold = 0;
  std::shared_ptr<clsDataSpatialExtent> extent;
  std::shared_ptr<clsGridDefinition> grid;
  long hardDataChemicalId = 0;
  std::string layerDesignToBeUsed;
};

// What the painting window of a prior is given; it may change the threshold.
struct PriorView {
  dao::Database *db = nullptr;
  std::string name;
  long projectKind = 0;
  clsGeospatialParameters *geospatialParameters = nullptr;
  std::shared_ptr<clsDataSpatialExtent> extent;
  std::vector<long> blockClasses; // by flat block index, entry 0 unused
  double threshold = 0;
};

class PriorSteps {
public:
  virtual ~PriorSteps() = default;
  // The main window's "Add Geobayesian Data" command: the set-up screen.
  virtual void SetupGeoBayesianApproach() = 0;
  // The name dialog of a new prior; the request holds what the analyst entered last and
  // receives the new entries. Gives false when the analyst cancelled.
  virtual bool ShowNewProbabilisticDataForm(PriorRequest &request) = 0;
  // The painting window of a prior's blocks.
  virtual void ShowProfessionalJudgementForm(PriorView &view) = 0;
  // The prior data step's editing of the current prior.
  virtual void EditProfessionalJudgmentData() = 0;
};

// The steps in use; never null.
PriorSteps &CurrentPriorSteps();
// Installs the steps (nullptr restores the default); gives the previous ones.
PriorSteps *SetPriorSteps(PriorSteps *steps);
// Whether steps other than the default are installed: the commands that make a prior are
// available only then.
bool PriorStepsAreInstalled();

} // namespace analysis

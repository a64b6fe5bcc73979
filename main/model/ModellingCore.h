#pragma once
// The modelling core's decisions that the step panel and the site step need before a
// picture is made: which data points and blocks take part (site boundary, layers, polygon
// levels) and which contaminants of a medium enter a pooled computation for the chosen
// radionuclide and carcinogen groups.
#include <vector>

class colLayer;
class clsGridDefinition;
class clsErrorReport;
class clsMediaData;

namespace model {

class ModellingCore {
public:
  virtual ~ModellingCore() = default;
  // Sets the include flags of the data points and grid blocks for the picture content;
  // a failure is left in the error record.
  virtual void ConfigureSpatialInclusions(long pictureContent, const colLayer *layers,
                                          const clsGridDefinition *grid, clsErrorReport &errors,
                                          const clsMediaData &media) = 0;
  // The contaminants (numbers, 1-based list; element 0 unused) of the medium that enter a
  // pooled computation, and their number.
  virtual void SelectPooledContaminantsByRiskType(long radId, long carcId, long mediumId,
                                                  const std::vector<std::vector<long>> &contaminantsOfMedium,
                                                  long &count, std::vector<long> &list) = 0;
};

// The modelling core in use; never null.
ModellingCore &CurrentModellingCore();
// Installs a modelling core (nullptr restores the default); gives the previous one.
ModellingCore *SetModellingCore(ModellingCore *core);

} // namespace model

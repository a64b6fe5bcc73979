#pragma once
// Default modelling core while inclusion and the risk grouping of contaminants are not
// built: inclusion fails with a "not available yet" error, and no contaminant is taken
// into a pooled computation.
#include "main/model/ModellingCore.h"

namespace model {

class ModellingCoreStandIn : public ModellingCore {
public:
  void ConfigureSpatialInclusions(long pictureContent, const colLayer *layers, const clsGridDefinition *grid,
                                  clsErrorReport &errors, const clsMediaData &media) override;
  void SelectPooledContaminantsByRiskType(long radId, long carcId, long mediumId,
                                          const std::vector<std::vector<long>> &contaminantsOfMedium,
                                          long &count, std::vector<long> &list) override;
};

} // namespace model

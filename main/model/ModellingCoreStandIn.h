#pragma once
// Default modelling core while inclusion, the risk grouping of contaminants and the
// layering check are not built: inclusion fails with a "not available yet" error, no
// contaminant is taken into a pooled computation, and the layering check tells the
// analyst that it is not available yet.
#include "main/model/ModellingCore.h"

namespace model {

class ModellingCoreStandIn : public ModellingCore {
public:
  void ConfigureSpatialInclusions(long pictureContent, const colLayer *layers, const clsGridDefinition *grid,
                                  clsErrorReport &errors, const clsMediaData &media) override;
  void SelectPooledContaminantsByRiskType(long radId, long carcId, long mediumId,
                                          const std::vector<std::vector<long>> &contaminantsOfMedium,
                                          long &count, std::vector<long> &list) override;
  void WarnAboutDataOutsideLayering(const clsDataSpatialExtent &dataExtent, const colLayer &layers) override;
};

} // namespace model

#pragma once
// A modelling core for tests: records the inclusion requests, and takes every contaminant
// of the medium into a pooled computation.
#include <vector>

#include "main/model/ModellingCore.h"

class ModellingCoreFake : public model::ModellingCore {
public:
  void ConfigureSpatialInclusions(long pictureContent, const colLayer *, const clsGridDefinition *,
                                  clsErrorReport &, const clsMediaData &) override {
    ++inclusionRuns;
    lastInclusionContent = pictureContent;
  }
  void SelectPooledContaminantsByRiskType(long, long, long mediumId,
                                          const std::vector<std::vector<long>> &contaminantsOfMedium,
                                          long &count, std::vector<long> &list) override {
    list.assign(1, 0);
    if (mediumId >= 0 && mediumId < static_cast<long>(contaminantsOfMedium.size())) {
      const auto &members = contaminantsOfMedium[static_cast<size_t>(mediumId)];
      for (size_t i = 1; i < members.size(); ++i)
        list.push_back(members[i]);
    }
    count = static_cast<long>(list.size()) - 1;
  }

  long inclusionRuns = 0;
  long lastInclusionContent = 0;
};

#pragma once
// Default modelling core while inclusion and the risk grouping of contaminants are not
// built: inclusion and the choice of the contaminants of a pooled computation fail with a
// "not available yet" error. The decision goal and the statistics windows tell the
// analyst that they are not available yet; the goal leaves an error in the record.
#include "main/model/ModellingCore.h"

namespace model {

class ModellingCoreStandIn : public ModellingCore {
public:
  void ConfigureSpatialInclusions(long pictureContent, const colLayer *layers, const clsGridDefinition *grid,
                                  clsErrorReport &errors, const clsMediaData &media) override;
  void SelectPooledContaminantsByRiskType(long radId, long carcId, long mediumId,
                                          const std::vector<std::vector<long>> &contaminantsOfMedium,
                                          long &count, std::vector<long> &list,
                                          clsErrorReport &errors) override;
  void DetermineDecisionGoal(clsErrorReport &errors, bool showGoal) override;
  void ReportModelValueStatistics(const std::vector<double> &, const clsGridDefinition *, const colLayer *,
                                  const std::vector<bool> &, const std::string &, const colHTMLReports &,
                                  clsErrorReport &errors) override;
  void ReportDataStatistics(const CurrentAnalyteData &, const clsMediaData &, const std::vector<bool> &,
                            const colHTMLReports &, clsErrorReport &errors) override;
  void ReportSelectedDataStatistics(const CurrentAnalyteData &, const std::vector<bool> &,
                                    const std::string &, const colHTMLReports &,
                                    clsErrorReport &errors) override;
};

} // namespace model

#pragma once
// The modelling core of the program: inclusion of the current analyte's data points and of
// the blocks of the estimation grid by site boundary, layers and polygon levels, the
// decision goal of the selected analysis, the contaminants of a pooled risk by their risk
// type, and the statistics of samples and estimated blocks.
#include "main/model/ModellingCore.h"

namespace model {

class GeneralModellingCore : public ModellingCore {
public:
  // Fills the include flags of the current analyte's samples and of the blocks; without
  // layers or grid there is no layer and no block.
  void ConfigureSpatialInclusions(long pictureContent, const colLayer *layers, const clsGridDefinition *grid,
                                  clsErrorReport &errors, const clsMediaData &media) override;
  // The included and registered contaminants of the medium whose toxicological parameters
  // (in the session's open project's "Chemical Parameters") fit the choices; the reason in
  // the record when they cannot be read.
  void SelectPooledContaminantsByRiskType(const kova::Session &session, long radId, long carcId,
                                          long mediumId,
                                          const std::vector<std::vector<long>> &contaminantsOfMedium,
                                          long &count, std::vector<long> &list,
                                          clsErrorReport &errors) override;
  // The goal of the session's current contaminant from its records and the installed
  // decision goal sources.
  void DetermineDecisionGoal(kova::Session &session, clsErrorReport &errors, bool showGoal) override;
  void ReportModelValueStatistics(const std::vector<double> &blockValues, const clsGridDefinition *grid,
                                  const colLayer *layers, const std::vector<bool> &blockIncluded,
                                  const std::string &contaminantName, const colHTMLReports &reports,
                                  clsErrorReport &errors) override;
  // The members of the pooled entry under the session's data query at the included
  // sample locations, retrieved from its open project.
  void ReportDataStatistics(const kova::Session &session, const CurrentAnalyteData &samples,
                            const clsMediaData &media, const ProjectContaminantList &contaminants,
                            const colHTMLReports &reports, clsErrorReport &errors) override;
  void ReportSelectedDataStatistics(const CurrentAnalyteData &samples, const std::vector<bool> &included,
                                    const std::string &contaminantName, const colHTMLReports &reports,
                                    clsErrorReport &errors) override;
};

} // namespace model

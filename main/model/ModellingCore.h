#pragma once
// The modelling core's decisions that the step panel and the site step need before a
// picture is made: which data points and blocks take part (site boundary, layers, polygon
// levels) and which contaminants of a medium enter a pooled computation for the chosen
// radionuclide and carcinogen groups. It also works out the decision goal of the selected
// analysis, and hands the statistics of the current data or estimates to the library's
// univariate statistics window, which may add them to the current report.
#include <string>
#include <vector>

struct CurrentAnalyteData;
struct ProjectContaminantList;
namespace kova {
class Session;
}
class colHTMLReports;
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
  // pooled computation, and their number, by the matches and include flags of the session's
  // contaminants in its open project; a failure (count 0) is left in the error record.
  virtual void SelectPooledContaminantsByRiskType(const kova::Session &session, long radId, long carcId,
                                                  long mediumId,
                                                  const std::vector<std::vector<long>> &contaminantsOfMedium,
                                                  long &count, std::vector<long> &list,
                                                  clsErrorReport &errors) = 0;

  // Sets the decision goal of the session's selected analysis for its current contaminant and
  // the goal's description in its remedial design record and, with showGoal, shows the
  // description; a cancel or a goal that is not available leaves an error number in the record.
  virtual void DetermineDecisionGoal(kova::Session &session, clsErrorReport &errors, bool showGoal) = 0;
  // The statistics windows below leave what keeps them from showing (no data, no estimated
  // block, a cancel) in the error record; the caller tells the analyst its description.
  // The statistics of the included estimated blocks of the interpolated layers.
  virtual void ReportModelValueStatistics(const std::vector<double> &blockValues,
                                          const clsGridDefinition *grid, const colLayer *layers,
                                          const std::vector<bool> &blockIncluded,
                                          const std::string &contaminantName, const colHTMLReports &reports,
                                          clsErrorReport &errors) = 0;
  // The statistics of each included contaminant of the medium (the members of a pooled
  // entry, from the project's contaminants) under the session's data query, at the included
  // sample locations.
  virtual void ReportDataStatistics(const kova::Session &session, const CurrentAnalyteData &samples,
                                    const clsMediaData &media, const ProjectContaminantList &contaminants,
                                    const colHTMLReports &reports, clsErrorReport &errors) = 0;
  // The statistics of the samples whose include flag (1-based, like the samples) is set.
  virtual void ReportSelectedDataStatistics(const CurrentAnalyteData &samples,
                                            const std::vector<bool> &included,
                                            const std::string &contaminantName, const colHTMLReports &reports,
                                            clsErrorReport &errors) = 0;
};

// The modelling core in use; never null.
ModellingCore &CurrentModellingCore();
// Installs a modelling core (nullptr restores the default); gives the previous one.
ModellingCore *SetModellingCore(ModellingCore *core);

} // namespace model

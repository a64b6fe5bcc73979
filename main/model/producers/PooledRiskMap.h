#pragma once
// The summed human-health risk of a pooled entry: every pooled contaminant of the medium
// is estimated on its own over the pooled grid, its block estimates turned into risks and
// the risks added block by block. A block one of the summed contaminants has no estimate of
// has no total (-1e20); a contaminant the scenario gives no risk (RiskIsAvailable) is left out
// of the sums, as it is of the point risks, where a point sampled only for such contaminants
// has no risk. The block estimates of every contaminant go to the project table "Results
// Table" (one field per contaminant, by position). The run is all or nothing: after a
// failure or a cancel the results and the Results Table are as they were before it.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "main/model/estimation/EstimationContext.h"

class clsErrorReport;
class clsGeospatialParameters;
class clsMediaData;
class clsVariographySet;
class colLayer;

namespace analysis {
class HumanHealthRiskServices;
}
namespace dao {
class Database;
}
namespace kova {
class Feedback;
class Session;
} // namespace kova
namespace producers {

// One pooled contaminant with its own estimation settings.
struct PooledContaminant {
  long number = 0;
  std::string name;
  const clsGeospatialParameters *settings = nullptr;
  const clsVariographySet *variography = nullptr;
  bool logNormal = false;
  // The concentration left after remediation; -999 when not given.
  double postRemediationConcentration = -999;
};

// Simulated sample points of the pooled new-sample design: values[point][k] is the value of
// point `point` (1-based) for the k-th pooled contaminant (1-based), -1e20 for none.
struct SimulatedSamples {
  std::vector<double> eastings, northings, depths;
  std::vector<std::vector<double>> values;
  long Count() const { return eastings.empty() ? 0 : static_cast<long>(eastings.size()) - 1; }
};

struct PooledRiskRequest {
  PooledRiskRequest(kova::Session &session_, dao::Database &db_,
                    const clsGeospatialParameters &pooledSettings_, const colLayer &layers_,
                    const clsMediaData &media_)
      : session(session_), db(db_), pooledSettings(pooledSettings_), layers(layers_), media(media_) {}
  // The session the run is made for: the risk services read its project, contaminants and
  // risk choices, and the pooled contaminants are chosen from its matches.
  kova::Session &session;
  dao::Database &db;
  // The pooled entry's estimation parameters: the pooled grid and its layers.
  const clsGeospatialParameters &pooledSettings;
  const colLayer &layers;
  const clsMediaData &media;
  // The picture that asks; the pictures that clean blocks add the residual risk after
  // remediation (LeavesResidualRisk).
  long pictureContent = 17;
  // The pooled contaminants in order; position k + 1 names the field of the k-th.
  std::vector<PooledContaminant> contaminants;
  bool useOnlySelectedData = false;
  // 1: carcinogenic risks, summed and then corrected for high risk.
  long carcId = 1;
  // The radionuclide choice and the medium's membership table, which select the pooled
  // contaminants of the point risks.
  long radId = 0;
  std::vector<std::vector<long>> contaminantsOfMedium;
  // Whether the framework is three-dimensional: a contaminant's samples are then matched
  // to the pooled points by depth too, unless they all lie at one depth.
  bool threeDimensionalFramework = false;
  // The samples of a contaminant under the data query, and whether they spread in depth.
  std::function<void(long contaminant, estimation::SampleArrays &samples, bool &spreadInDepth)> retrieve;
  // The pooled entry's own samples, for the point risks.
  const estimation::SampleArrays *pooledSamples = nullptr;
  // Simulated samples; none: the summary window is shown.
  const SimulatedSamples *simulated = nullptr;
  // The line of the run in its caller's progress and the suffix of its caption; none: an own window.
  kova::Feedback *progress = nullptr;
  std::string captionSuffix;
  kova::Feedback *status = nullptr;
  analysis::HumanHealthRiskServices *risk = nullptr;
};

struct PooledRiskResults {
  std::vector<double> pooledBlockRisk, residualRiskSum;
  std::vector<bool> blockIncluded;
  std::vector<double> plottedValues;
  std::vector<bool> dataIncluded;
  // One summary line per pooled contaminant.
  std::vector<std::array<std::string, 3>> summary;
};

// Runs the pooled risk map; results are replaced only when it completes. False after a
// failure or a cancel (then in the record).
[[nodiscard]] bool PooledRiskMap(const PooledRiskRequest &request, PooledRiskResults &results,
                                 clsErrorReport &errors);
// The total risk at the pooled entry's own sample points (1-based): every pooled
// contaminant's uncorrected risk at its first sample at each point's place, summed, the
// include flags recomputed and points no pooled contaminant was sampled at excluded; a point
// sampled only for contaminants without a risk is kept at -1e20. False after a failure, with
// "An error occurred summing the total point risk." or the reason in the error record.
[[nodiscard]] bool PooledPointRisks(const PooledRiskRequest &request, const estimation::SampleArrays &points,
                                    std::vector<double> &risks, std::vector<bool> &included,
                                    clsErrorReport &errors);
// The remedial design map and the cost-benefit curve, the pictures that clean blocks.
constexpr long kRemedialDesignPicture = 10;
constexpr long kCostBenefitPicture = 12;
// Whether a cleaned block keeps a risk in this picture: the sum, over the contaminants with
// an estimate there, of the risk of their post-remediation concentrations. The area to clean
// and the cost curve take it as the block's backfill, so both price the same cleanup.
bool LeavesResidualRisk(long pictureContent);
// "Contaminant k of n" and the suffix after a blank.
std::string PooledParentCaption(long k, long n, const std::string &suffix);

} // namespace producers

/*
 * Estimates several contaminants on one block grid, turns the estimates into risks and adds these
 * up per block. PooledRiskMap runs a PooledRun inside a database transaction, and commits the
 * table and hands over the results only when the whole run succeeded. The run takes the
 * contaminants one after another: gather samples, check the grid, estimate, convert to risk, sum.
 * The correction for high risks and the risks at the sample points follow once all contaminants
 * are in. Failures and cancels travel as an ID in the shared error record together with a false
 * return.
 */
#include "main/model/producers/PooledRiskMap.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "main/analysis/HumanHealthRiskServices.h"
#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/colLayer.h"
#include "main/model/ModelErrorTrap.h"
#include "main/model/NotEstimated.h"
#include "main/model/ProgressWindows.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/ProducerContract.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/ResultsTable.h"
#include "platform/dao/Appender.h"
#include "platform/dao/DBEngine.h"
#include "platform/vbrt/RtError.h"

namespace producers {

namespace {

constexpr double kMissing = -1e20;
constexpr const char *kPleaseWait = "Please wait";
constexpr long kGeobayesianData = 8;

// A pooled contaminant's samples for the point risks: three-dimensional in a
// three-dimensional framework unless they all lie at one depth (Geobayesian data always).
modGeneralModeling::RetrievePooledMember MemberRetrieval(const PooledRiskRequest &r) {
  // The returned function holds the request by reference, so the request must outlive it.
  return [&r](long contaminant, modGeneralModeling::MemberSamples &member) {
    estimation::SampleArrays s;
    bool spread = false;
    if (r.retrieve)
      r.retrieve(contaminant, s, spread);
    // The search skips the unused entry 0 and looks for two neighbouring depths that differ.
    // Depths {0, 2, 2} are flat and {0, 2, 5} are not. The minimum keeps the start valid for an
    // empty array, which counts as flat.
    const auto flat = std::adjacent_find(s.depths.begin() + std::min<std::ptrdiff_t>(1, std::ssize(s.depths)),
                                         s.depths.end(), std::not_equal_to<>()) == s.depths.end();
    // The count is taken before the arrays are moved out of s.
    member.count = s.Count();
    member.threeD = r.threeDimensionalFramework && (r.media.MediaId() == kGeobayesianData || !flat);
    member.eastings = std::move(s.eastings);
    member.northings = std::move(s.northings);
    member.depths = std::move(s.depths);
    member.values = std::move(s.values);
  };
}

// The uncorrected risk of each value; a failure ends the point risks. A contaminant the scenario
// gives no risk has none at any of its values.
modGeneralModeling::ProduceContaminantRisks UncorrectedRisks(const kova::Session &session,
                                                             analysis::HumanHealthRiskServices &risk) {
  return [&session, &risk](long contaminant, const std::vector<double> &values, std::vector<double> &risks) {
    if (!risk.RiskIsAvailable(session, contaminant)) {
      risks.assign(values.size(), modGeneralModeling::kNotEstimated);
      return;
    }
    // The callback has no error record to report to, so the risk service writes into a local one
    // and its error goes on as an exception.
    clsErrorReport own;
    risk.ProduceRiskForOneContaminant(session, contaminant, false, values, risks, own);
    if (own.ErrorID() != 0)
      throw vbrt::RtError(own.ErrorID(), own.ErrorDescription());
  };
}

// One pooled contaminant's tallies for the summary.
struct Tally {
  // Counts only blocks inside the inclusion; allZero is cleared by the first risk other than 0 at
  // an estimated block.
  long unestimated = 0;
  bool allZero = true;
};

// Carries the state of one pooled run: Run once, then CloseProgress. It keeps references to the
// request and the error record, so both must outlive it. Its columns and tallies are 1-based while
// the request's contaminants are 0-based, so contaminant k is r.contaminants[k - 1].
class PooledRun {
public:
  PooledRun(const PooledRiskRequest &request, clsErrorReport &errors)
      : r(request), errors(errors),
        risk(request.risk ? *request.risk : analysis::CurrentHumanHealthRiskServices()) {}

  // Gives true when every contaminant was summed; the table is then written.
  [[nodiscard]] bool Run(PooledRiskResults &out) {
    // The block count comes first because the array sizes, the grid check and the table rows all
    // depend on it.
    blocks = modGeneralModeling::NumberOfBlocks(r.pooledSettings);
    const long n = static_cast<long>(r.contaminants.size());
    if (!CreateTable(n))
      return false;
    // A missing total means that no risk has been added yet. A block keeps it to the end if no
    // contaminant brings a risk.
    out.pooledBlockRisk.assign(std::size_t(blocks) + 1, kMissing);
    withoutTotal.assign(std::size_t(blocks) + 1, false);
    out.residualRiskSum.assign(std::size_t(blocks) + 1, 0.0);
    const long samples = r.pooledSamples ? r.pooledSamples->Count() : 0;
    out.plottedValues.assign(std::size_t(samples) + 1, 0.0);
    out.dataIncluded.assign(std::size_t(samples) + 1, false);
    columns.assign(std::size_t(n) + 1, {});
    tallies.assign(std::size_t(n) + 1, {});
    OpenProgress(n);
    // The inclusion flags must stand before the loop: each estimation takes them, and the tallies
    // use them.
    if (!IncludeBlocks(out.blockIncluded))
      return false;
    for (long k = 1; k <= n; ++k)
      if (!AddContaminant(k, out))
        return false;
    // The contaminants' risks are asked for uncorrected, so the correction is applied here to the
    // finished sums and not to their parts.
    if (r.carcId == 1) {
      modGeneralModeling::ApplyHighRiskCorrection(out.pooledBlockRisk);
      modGeneralModeling::ApplyHighRiskCorrection(out.residualRiskSum);
    }
    if (!PointRisks(out))
      return false;
    // The table is filled only after the point risks succeeded, from the estimates kept in
    // columns.
    WriteTable(n);
    out.summary = SummaryLines();
    return true;
  }

  // Closes only a window the run opened itself; a caller's progress stays open. The window pointer
  // is not reset, so no step may be shown after this.
  void CloseProgress() { ownWindow.reset(); }

private:
  bool CreateTable(long n) {
    bool created = false;
    modDatabaseOperations::CreateResultsTable(r.db, n, created);
    // A count over the limit gets its own message before the general one about the table.
    if (n > modDatabaseOperations::kMostPooledContaminants)
      Refuse(errors,
             "Too many contaminants.  A limit of 255 contaminants may be spatially estimated at once.");
    else if (!created)
      Refuse(errors, "The table \"Results Table\" could not be created in the project file.");
    return created;
  }

  // The progress has three levels: contaminants, layers of the grid, and the work inside a layer.
  // The caption suffix belongs to a caller's window and is dropped when the run opens its own.
  void OpenProgress(long n) {
    window = r.progress;
    suffix = r.progress ? r.captionSuffix : std::string();
    const long layers = r.pooledSettings.Layers()->Count();
    if (!window) {
      ownWindow = model::CreateEstimationWindow();
      window = ownWindow.get();
    }
    window->SetMaximum(double(n));
    window->Child().SetMaximum(double(layers));
    window->Child().Child().SetMaximum(1);
    Show(1, kPleaseWait);
  }

  // The contaminant's line, and the caption of the step under it.
  void Show(long k, const std::string &caption) {
    window->SetText(PooledParentCaption(k, long(r.contaminants.size()), suffix));
    window->SetProgress(double(k));
    window->Child().SetText(caption);
    window->Child().SetProgress(1);
    window->Child().Child().SetText(kPleaseWait);
  }

  // Shows the step of contaminant k; a confirmed cancel ends the run.
  [[nodiscard]] bool Step(long k, const std::string &caption) {
    Show(k, caption);
    if (!window->IsCanceled())
      return true;
    // A cancel is recorded as error -1 without a refusal message; the ID alone keeps the caller
    // from committing.
    errors.setErrorID(-1);
    return false;
  }

  bool IncludeBlocks(std::vector<bool> &included) {
    return IncludeBlocksOfGrid(*r.pooledSettings.GridDefinition(), r.layers, included, errors, r.status);
  }

  // Does all the work for one contaminant. Cancelling is possible before loading, before the
  // conversion to risk and after summing, and each false return ends the whole run.
  bool AddContaminant(long k, PooledRiskResults &out) {
    const PooledContaminant &c = r.contaminants[std::size_t(k - 1)];
    if (!Step(k, "Loading data values (Please wait)"))
      return false;
    if (r.status)
      r.status->SetText("Processing " + std::to_string(k) + " out of " +
                        std::to_string(r.contaminants.size()) + " (" + c.name + ").");
    estimation::SampleArrays data;
    bool spread = false;
    // SameGrid also refuses a contaminant without settings, so it must pass before LastOfItsMethod
    // and Estimate, which use the settings pointer unchecked.
    if (!GatherData(k, c, data, spread) || !SameGrid(c))
      return false;
    // The estimate is written straight into the contaminant's column, where it stays until
    // WriteTable needs it.
    std::vector<double> &estimate = columns[std::size_t(k)];
    std::vector<double> variance;
    Estimate(c, data, spread, !LastOfItsMethod(k), out.blockIncluded, estimate, variance);
    if (errors.ErrorID() != 0 || !Step(k, "Converting contours to risk (Please wait)"))
      return false;
    std::vector<double> risks;
    risk.ProduceRiskForOneContaminant(r.session, c.number, false, estimate, risks, errors);
    if (errors.ErrorID() != 0)
      return false;
    const bool available = risk.RiskIsAvailable(r.session, c.number);
    double residual = 0;
    // The residual stays 0 for a contaminant without a risk and for pictures that clean no block,
    // so a missing post-remediation concentration does not stop those.
    if (available && LeavesResidualRisk(r.pictureContent) && !ResidualRisk(c, residual))
      return false;
    Sum(k, estimate, risks, residual, available, out);
    if (!window->IsCanceled())
      return true;
    errors.setErrorID(-1);
    return false;
  }

  bool GatherData(long k, const PooledContaminant &c, estimation::SampleArrays &data, bool &spread) {
    estimation::SampleArrays retrieved;
    if (r.retrieve)
      r.retrieve(c.number, retrieved, spread);
    std::vector<bool> included(std::size_t(retrieved.Count()) + 1, false);
    if (retrieved.Count() > 0)
      modGeneralModeling::DetermineDataInclusion(retrieved.eastings, retrieved.northings, retrieved.depths,
                                                 included, r.layers, r.media.MediaId(), errors);
    if (errors.ErrorID() != 0)
      return false;
    long count = 0;
    if (retrieved.Count() > 0)
      modGeneralModeling::ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
          retrieved.values, retrieved.eastings, retrieved.northings, retrieved.depths, included, data.values,
          data.eastings, data.northings, data.depths, r.useOnlySelectedData, count);
    // The count is tested before the simulated points join, so a contaminant with simulated points
    // alone is refused.
    if (count == 0) {
      Refuse(errors, "No data points were available to complete the map.");
      return false;
    }
    AppendSimulated(k, data);
    return true;
  }

  // The simulated points that carry a value for the k-th contaminant join its data.
  void AppendSimulated(long k, estimation::SampleArrays &data) const {
    if (!r.simulated)
      return;
    const SimulatedSamples &s = *r.simulated;
    for (long i = 1; i <= s.Count(); ++i) {
      // The inner index is the contaminant's position k in the request, not its contaminant
      // number.
      const double v = s.values.at(std::size_t(i)).at(std::size_t(k));
      if (v == kMissing)
        continue;
      data.eastings.push_back(s.eastings.at(std::size_t(i)));
      data.northings.push_back(s.northings.at(std::size_t(i)));
      data.depths.push_back(s.depths.at(std::size_t(i)));
      data.values.push_back(v);
    }
  }

  // A contaminant whose grid has other blocks than the pooled grid cannot be summed.
  bool SameGrid(const PooledContaminant &c) {
    if (c.settings && modGeneralModeling::NumberOfBlocks(*c.settings) == blocks)
      return true;
    Refuse(errors,
           "The estimation grid of " + c.name +
               " does not have the blocks of the pooled grid. Give every pooled contaminant the grid of "
               "the pooled entry.");
    return false;
  }

  // Only the last contaminant of each interpolation method runs through the work files, so
  // that they end as runs of every contaminant through them would leave them.
  bool LastOfItsMethod(long k) const {
    const long method = r.contaminants[std::size_t(k - 1)].settings->ChosenInterpolationScheme();
    // The loop starts at index k, which is contaminant k + 1. With methods 3, 4, 3 the first
    // contaminant runs in process, while the second and third use the work files. Later
    // contaminants have not passed SameGrid yet, so their settings are tested for null here.
    for (std::size_t later = std::size_t(k); later < r.contaminants.size(); ++later)
      if (r.contaminants[later].settings &&
          r.contaminants[later].settings->ChosenInterpolationScheme() == method)
        return false;
    return true;
  }

  void Estimate(const PooledContaminant &c, const estimation::SampleArrays &data, bool spread, bool inProcess,
                const std::vector<bool> &included, std::vector<double> &estimate,
                std::vector<double> &variance) {
    // The estimation reports into the child line, which leaves the contaminant's own line
    // standing. Message boxes are off, and problems reach the run through the error record.
    PictureInputs inputs{r.session, data, r.layers, r.media, *c.settings};
    inputs.inProcess = inProcess;
    inputs.variography = c.variography;
    inputs.logNormal = c.logNormal;
    inputs.dataSpreadInDepth = spread;
    inputs.progress = &window->Child();
    inputs.showMessages = false;
    EstimateBlocks(inputs, data, included, c.settings->GSLIBEstimationOption(),
                   c.settings->GSLIBEstimationParameter(), estimate, variance, errors);
  }

  // The risk left in a cleaned block needs the concentration left after remediation.
  bool ResidualRisk(const PooledContaminant &c, double &residual) {
    // The value -999 stands for a concentration that was not entered; 0 is a valid entry and
    // passes.
    if (c.postRemediationConcentration == -999) {
      Refuse(errors,
             "The post-remediation concentration of " + c.name +
                 " is not given. Enter it in the remedial design before the residual risk is worked out.");
      return false;
    }
    residual =
        risk.ProduceRiskForContaminants(r.session, c.number, false, c.postRemediationConcentration, errors);
    return errors.ErrorID() == 0;
  }

  // A block's total is the sum of the risks of the contaminants the scenario gives a risk: a
  // block one of them has no estimate of has no total (the others' risks are not the whole of
  // it), and a contaminant without a risk adds nothing to any block, not even a 0. The tallies
  // of the summary count every contaminant.
  void Sum(long k, const std::vector<double> &estimate, const std::vector<double> &risks, double residual,
           bool available, PooledRiskResults &out) {
    // Risks of 1e-6 and 2e-6 give a block 3e-6. If the second contaminant has no estimate there,
    // the total becomes missing and stays so, whatever a third one adds.
    Tally &tally = tallies[std::size_t(k)];
    for (long b = 1; b <= blocks; ++b) {
      const std::size_t i = std::size_t(b);
      const bool estimated = !modGeneralModeling::IsNotEstimated(estimate.at(i));
      if (!estimated && out.blockIncluded[i])
        ++tally.unestimated;
      if (estimated && risks.at(i) != 0)
        tally.allZero = false;
      if (!available)
        continue;
      // The flag is needed besides the missing total, which alone could also mean that nothing was
      // added yet. It is never cleared during the run.
      if (!estimated)
        withoutTotal[i] = true;
      if (withoutTotal[i]) {
        out.pooledBlockRisk[i] = kMissing;
        continue;
      }
      const double riskHere = risks.at(i);
      // The first risk replaces the marker, because a sum with -1e20 would swallow it.
      out.pooledBlockRisk[i] =
          out.pooledBlockRisk[i] == kMissing ? riskHere : out.pooledBlockRisk[i] + riskHere;
      // The same residual goes to every block that still has a total, since it comes from one
      // concentration and not from the block's estimate.
      out.residualRiskSum[i] += residual;
    }
  }

  // A request without pooled samples counts as success and leaves the plotted arrays at their
  // single unused entry.
  bool PointRisks(PooledRiskResults &out) {
    return !r.pooledSamples ||
           PooledPointRisks(r, *r.pooledSamples, out.plottedValues, out.dataIncluded, errors);
  }

  // One row per block: the estimate of every contaminant by position, then the block number.
  void WriteTable(long n) {
    std::vector<std::string> fields;
    for (long k = 1; k <= n; ++k)
      fields.push_back(std::to_string(k));
    fields.push_back("TableIndexer");
    dao::TableAppender appender(r.db, modDatabaseOperations::kResultsTable, fields);
    // The row is 0-based and the columns are 1-based: with three contaminants, entries 0 to 2 hold
    // the estimates and entry 3 the block number.
    std::vector<dao::Value> row(std::size_t(n) + 1);
    for (long b = 1; b <= blocks; ++b) {
      for (long k = 1; k <= n; ++k)
        row[std::size_t(k - 1)] = columns[std::size_t(k)][std::size_t(b)];
      row[std::size_t(n)] = b;
      appender.Append(row);
    }
    appender.Close();
  }

  // Each line holds the contaminant's name, its number of included blocks without an estimate, and
  // "Yes" if no estimated block gave a risk other than 0.
  std::vector<std::array<std::string, 3>> SummaryLines() const {
    std::vector<std::array<std::string, 3>> lines;
    for (std::size_t k = 1; k < tallies.size(); ++k)
      lines.push_back({r.contaminants[k - 1].name, std::to_string(tallies[k].unestimated),
                       tallies[k].allZero ? "Yes" : ""});
    return lines;
  }

  const PooledRiskRequest &r;
  clsErrorReport &errors;
  analysis::HumanHealthRiskServices &risk;
  long blocks = 0;
  std::vector<std::vector<double>> columns;
  std::vector<Tally> tallies;
  // The blocks a contaminant with a risk has no estimate of.
  std::vector<bool> withoutTotal;
  // Points either to the caller's progress or to ownWindow, and owns neither.
  kova::Feedback *window = nullptr;
  std::unique_ptr<kova::Feedback> ownWindow;
  std::string suffix;
};

} // namespace

// Works out the summed risk at each sample point. All points start as included, and the retrieval
// and risk callbacks supply each contaminant's samples and uncorrected risks.
bool PooledPointRisks(const PooledRiskRequest &request, const estimation::SampleArrays &points,
                      std::vector<double> &risks, std::vector<bool> &included, clsErrorReport &errors) {
  clsRiskParameters choices;
  choices.setRadId(request.radId);
  choices.setCarcId(request.carcId);
  included.assign(std::size_t(points.Count()) + 1, true);
  bool ok = false;
  modGeneralModeling::CalculatePointRisks(
      request.session, {points.Count(), points.eastings, points.northings, points.depths}, choices,
      request.media.MediaId(), request.contaminantsOfMedium, request.layers, MemberRetrieval(request),
      UncorrectedRisks(request.session,
                       request.risk ? *request.risk : analysis::CurrentHumanHealthRiskServices()),
      risks, included, ok, errors);
  // The general message is used only when the calculation failed without recording an error, so a
  // more exact one is not overwritten.
  if (!ok && errors.ErrorID() == 0)
    Refuse(errors, "An error occurred summing the total point risk.");
  return ok;
}

bool LeavesResidualRisk(long pictureContent) {
  return pictureContent == kRemedialDesignPicture || pictureContent == kCostBenefitPicture;
}

// For k = 2, n = 5 and an empty suffix this gives "Contaminant 2 of 5 " with a trailing space.
std::string PooledParentCaption(long k, long n, const std::string &suffix) {
  return "Contaminant " + std::to_string(k) + " of " + std::to_string(n) + " " + suffix;
}

bool PooledRiskMap(const PooledRiskRequest &request, PooledRiskResults &results, clsErrorReport &errors) {
  ErrorLocationScope scope(errors, "PooledRiskMap");
  // The run is created outside the trapped block so that its window can still be closed after an
  // error.
  PooledRun run(request, errors);
  PooledRiskResults out;
  bool completed = false;
  model::TrapErrors(errors, [&] {
    projecttables::Transaction transaction;
    // The error record is tested as well as the return value, so an error noted on the way also
    // prevents the commit.
    completed = run.Run(out) && errors.ErrorID() == 0;
    if (completed)
      transaction.Commit();
  });
  run.CloseProgress();
  if (!completed || errors.ErrorID() != 0)
    return false;
  // The caller's results change only here, after the commit; before this point a failure leaves
  // them as they were.
  results = std::move(out);
  // The summary report is shown only for runs without simulated samples.
  if (!request.simulated)
    (request.risk ? *request.risk : analysis::CurrentHumanHealthRiskServices())
        .ShowSummedRiskReport(results.summary);
  return true;
}

} // namespace producers

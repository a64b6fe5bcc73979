/*
 * Settles how many new samples a design needs and draws that many at random. The count comes
 * either unchanged from the caller or from a statistics window, whose result and test parameters
 * are written back only once the window reports success. The draw is by rejection: uniform
 * positions in a box are kept when a layer takes them, up to a limit on the number of draws.
 * Points gather in a working copy that replaces the caller's set at the very end, so a refused
 * design changes nothing.
 */
#include "main/model/design/SimpleRandomDesign.h"

#include <cmath>

#include "main/core/clsErrorReport.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/colLayer.h"
#include "main/model/AnalystMessages.h"
#include "main/model/ModellingCore.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/modPolygonalCode.h"
#include "platform/vbrt/Random.h"
#include "risklib/stats/Statistics.h"

namespace design {

namespace {

constexpr long kSignTest = 1;
constexpr long kRankSum = 2;

// The window is handed local copies of the test parameters. They go back into the record only
// after ok is set, so a cancel gives ErrorID -1 and leaves both the record and the requested
// number alone.
void AskRankSumWindow(dao::Database &db, const SampleCountRequest &request, const clsRemedialDesign &remedial,
                      clsTestParameters &test, Statistics &statistics, long &requested,
                      clsErrorReport &errors) {
  double alpha = test.Alpha(), beta = test.Beta(), sd = test.StandardDeviation(), lbgr = test.LBGR();
  double goal = remedial.TheDecisionGoal();
  long total = 0, survey = 0, reference = 0;
  bool ok = false;
  statistics.ReturnWRSTestSampleSizeForm(db, alpha, beta, request.analyte, goal,
                                         remedial.DecisionGoalDescription(), sd, lbgr,
                                         !request.projectHoldsData, request.analysisType, total, survey,
                                         reference, request.reportFolder, request.reportName, ok);
  if (!ok) {
    errors.setErrorID(-1);
    return;
  }
  model::TellAnalyst("You need a total of " + std::to_string(total) + " samples. You need " +
                     std::to_string(survey) + " in your area of interest and " + std::to_string(reference) +
                     " in your reference area. KOVA will now plot the " + std::to_string(survey) +
                     " samples in your area of interest.");
  // Only the survey count becomes the number to place, since the reference samples lie outside the
  // area being designed: with 18 survey and 12 reference samples, 18 are requested.
  requested = survey;
  test.setAlpha(alpha);
  test.setBeta(beta);
  test.setStandardDeviation(sd);
  test.setLBGR(lbgr);
}

void AskSignTestWindow(dao::Database &db, const SampleCountRequest &request,
                       const clsRemedialDesign &remedial, clsTestParameters &test, Statistics &statistics,
                       long &requested, clsErrorReport &errors) {
  double alpha = test.Alpha(), beta = test.Beta(), sd = test.StandardDeviation(), lbgr = test.LBGR();
  double goal = remedial.TheDecisionGoal();
  double ratio = 0;
  // The present number goes in as the starting size, unlike the rank sum counts, which go in as 0.
  // This test has no reference area, so the one size is the whole result.
  long size = requested;
  bool ok = false;
  statistics.ReturnSignTestSampleSizeForm(
      db, alpha, beta, request.analyte, goal, remedial.DecisionGoalDescription(), sd, lbgr, ratio,
      !request.projectHoldsData, request.analysisType, size, request.reportFolder, request.reportName, ok);
  if (!ok) {
    errors.setErrorID(-1);
    return;
  }
  requested = size;
  test.setAlpha(alpha);
  test.setBeta(beta);
  test.setStandardDeviation(sd);
  test.setLBGR(lbgr);
}

// The first layer, in collection order, that takes the draw.
std::shared_ptr<clslayer> AcceptingLayer(const colLayer &layers, double x, double y, double z) {
  // Where layers overlap in depth, the lower index wins.
  for (long i = 1; i <= layers.Count(); ++i) {
    const auto &layer = layers.Item(i);
    // The polygon test takes the northing before the easting, the reverse of this function's own
    // parameter order.
    if (layer->Interpolate() && layer->PointIsInTheLayer(z) &&
        modPolygonalCode::PointIsInPolygonLevel(y, x, layer->PolygonLevel().get()))
      return layer;
  }
  return nullptr;
}

} // namespace

void CalculateRequiredNumberOfSamples(kova::Session &session, dao::Database &db,
                                      const SampleCountRequest &request, model::ModellingCore &core,
                                      const clsRemedialDesign &remedial,
                                      clsSampleDesignParameters &parameters, Statistics &statistics,
                                      long &requested, clsErrorReport &errors) {
  if (request.method != kSignTest && request.method != kRankSum)
    return;
  // The goal has to be worked out before either window opens, because both are given
  // TheDecisionGoal.
  core.DetermineDecisionGoal(session, errors, true);
  if (errors.ErrorID() > 0)
    return;
  if (request.method == kRankSum)
    AskRankSumWindow(db, request, remedial, *parameters.WilcoxonRankSumParameters(), statistics, requested,
                     errors);
  else
    AskSignTestWindow(db, request, remedial, *parameters.SignTestParameters(), statistics, requested, errors);
}

void StartRandomSequence(long seed) {
  if (seed == -999) {
    // k is a whole number from 0 to 99; a draw of 0.427 gives 42.
    const float k = std::floor(100.0f * vbrt::Rnd());
    vbrt::Rnd(k);
  } else {
    // A negative argument restarts the generator at a place fixed by its value, so seed 5 repeats
    // the same sequence on every run.
    vbrt::Rnd(-static_cast<float>(seed));
  }
}

long MostSimpleRandomDraws(long n) {
  // For 20 points this allows 1,020,000 draws. The fixed million keeps a small request from giving
  // up early where the polygons fill little of the box.
  return 1000 * n + 1000000;
}

void SimpleRandomDesign(NewSamplePoints &points, long n, double eastingMinimum, double eastingMaximum,
                        double northingMinimum, double northingMaximum, const colLayer &layers, bool core,
                        long seed, clsErrorReport &errors) {
  StartRandomSequence(seed);
  // The copy starts with the points already present, so the design adds to them. With n of 0 the
  // loop never runs and the set comes back as it was.
  NewSamplePoints drawn = points;
  const double top = layers.VerticalMinimum(), bottom = layers.VerticalMaximum();
  long accepted = 0;
  for (long draws = 0; accepted < n; ++draws) {
    if (draws >= MostSimpleRandomDraws(n)) {
      TellAndRefuse(errors, "No valid samples can be generated.");
      return;
    }
    // Each attempt uses three random numbers in the order easting, northing, depth, even when it
    // is rejected. Changing that order would change the points a given seed produces. Between 100
    // and 300, a draw of 0.25 gives 150.
    const double x = eastingMinimum + (eastingMaximum - eastingMinimum) * vbrt::Rnd();
    const double y = northingMinimum + (northingMaximum - northingMinimum) * vbrt::Rnd();
    const double z = vbrt::Rnd() * (bottom - top) + top;
    const auto layer = AcceptingLayer(layers, x, y, z);
    if (!layer)
      continue;
    ++accepted;
    if (!core) {
      // The drawn depth only picks the layer. The point itself sits at the layer's interpolation
      // depth, so all non-core points of one layer share it.
      drawn.Append(x, y, layer->VerticalInterpolationPoint());
      continue;
    }
    std::vector<double> e, nn, zz;
    long count = 0;
    // A core counts as one accepted draw however many points it adds: 10 draws over 3 active
    // layers can append 30 points. The arrays are read from element 1.
    modGeneralModeling::ProjectPointOntoActiveLayers(x, y, layers, e, nn, zz, count);
    for (long i = 1; i <= count; ++i)
      drawn.Append(e.at(std::size_t(i)), nn.at(std::size_t(i)), zz.at(std::size_t(i)));
  }
  points = std::move(drawn);
}

} // namespace design

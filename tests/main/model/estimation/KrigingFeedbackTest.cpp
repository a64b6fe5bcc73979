// An ordinary kriging run as a sub-task of its caller's loop: what it tells the lines below
// the caller's, and a cancel in its middle.
#include <gtest/gtest.h>

#include <algorithm>

#include "main/core/clsErrorReport.h"
#include "main/core/clsVariographySet.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

namespace {

using namespace estimationtest;

constexpr long kOrdinaryKriging = 3;

// Two layers of 120 x 70 blocks: six super blocks a layer.
struct KrigingRun {
  std::shared_ptr<clsGeospatialParameters> settings = MakeSettings(kOrdinaryKriging, 120, 70, 2);
  clsVariographySet variography;
  estimation::SampleArrays samples =
      MakeSamples({{5, 5, 0, 1.5}, {100, 10, 0, 2.5}, {20, 60, 0, 4}, {110, 65, 0, 3}, {60, 35, 0, 2}});
  std::vector<bool> included;
  std::vector<double> estimate, variance;
  clsErrorReport errors;

  KrigingRun() {
    SetWideSearch(*settings);
    SetSphericalModel(variography.Cutoff(0), 0.1, 1, 80);
    included = AllIncluded(*settings);
  }
  void Go(kova::Feedback &feedback) {
    modGeneralModeling::RawContourMapRequest request{*settings, samples, included};
    request.variography = &variography;
    request.showMessages = false;
    request.progress = &feedback;
    modGeneralModeling::ProduceRawContourMap(request, estimate, variance, errors);
  }
};

TEST(KrigingFeedback, TheRunReportsItsLayersAndTheirShareOnTheLinesBelowItsCaller) {
  KrigingRun run;
  ProgressRecorder window;
  window.SetText("Contaminant 1 of 2");
  run.Go(window.Child());
  ASSERT_EQ(run.errors.ErrorID(), 0) << run.errors.ErrorDescription();
  EXPECT_EQ(window.maxima[1], 2) << "the layers";
  EXPECT_EQ(window.maxima[2], 100) << "the percent of a layer";
  std::vector<std::string> layers, shares;
  for (const ProgressUpdate &u : window.updates) {
    EXPECT_EQ(u.text[0], "Contaminant 1 of 2") << "the caller's line is the caller's";
    if (layers.empty() || layers.back() != u.text[1])
      layers.push_back(u.text[1]);
    if (u.text[1] == "Layer 2 of 2")
      shares.push_back(u.text[2]);
  }
  layers.erase(std::remove(layers.begin(), layers.end(), ""), layers.end());
  EXPECT_EQ(layers, (std::vector<std::string>{"Layer 1 of 2", "Layer 2 of 2"}));
  // Six super blocks: each starts at a sixth more of the layer.
  for (const char *share : {"Percent Complete 0.00%", "Percent Complete 16.67%", "Percent Complete 83.33%"})
    EXPECT_NE(std::find(shares.begin(), shares.end(), share), shares.end()) << share;
  EXPECT_EQ(window.updates.back().text[2], "Percent Complete 100%");
  EXPECT_EQ(window.updates.back().value[1], 2);
  EXPECT_EQ(window.updates.back().text[3].rfind("Estimated Time Remaining: ", 0), 0u);
}

// The analyst confirms Cancel while the second super block of the first layer is under way:
// the run stops inside it, keeps the first super block and estimates nothing more.
class CancelAtTheSecondSuperBlock : public ProgressRecorder {
public:
  bool IsCanceled() const override {
    ProgressRecorder::IsCanceled();
    return std::any_of(updates.begin(), updates.end(),
                       [](const ProgressUpdate &u) { return u.text[2] == "Percent Complete 16.67%"; });
  }
};

TEST(KrigingFeedback, ACancelInTheMiddleStopsTheRunAndTheRestStaysUnestimated) {
  KrigingRun complete;
  ProgressRecorder quiet;
  complete.Go(quiet);
  ASSERT_EQ(complete.errors.ErrorID(), 0) << complete.errors.ErrorDescription();

  KrigingRun run;
  CancelAtTheSecondSuperBlock window;
  run.Go(window.Child());
  EXPECT_EQ(run.errors.ErrorID(), -1);
  EXPECT_EQ(run.errors.ErrorDescription(), "") << "a cancel, not a failure";
  ASSERT_EQ(run.estimate.size(), complete.estimate.size());
  // Blocks are numbered row by row, 120 to a row; the first super block holds columns 1-50
  // of rows 1-50.
  for (std::size_t block : {std::size_t(1), std::size_t(50), std::size_t(49 * 120 + 50)})
    EXPECT_EQ(run.estimate[block], complete.estimate[block]) << block;
  for (std::size_t block : {std::size_t(51), std::size_t(100)}) {
    EXPECT_EQ(run.estimate[block], 0) << block << ": the interrupted super block stores nothing";
    EXPECT_NE(complete.estimate[block], 0) << block;
  }
  const std::size_t perLayer = 120 * 70;
  EXPECT_TRUE(std::all_of(run.estimate.begin() + perLayer + 1, run.estimate.end(), [](double v) {
    return v == 0;
  })) << "nothing of the second layer";
  EXPECT_TRUE(std::none_of(window.updates.begin(), window.updates.end(),
                           [](const ProgressUpdate &u) { return u.text[1] == "Layer 2 of 2"; }));
}

} // namespace

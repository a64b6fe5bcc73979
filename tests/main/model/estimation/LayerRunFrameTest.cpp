// The frame of the estimation methods: super block division and visiting order, progress
// texts, time remaining, cancel and the closing check for unestimated blocks.
#include "main/model/estimation/LayerRunFrame.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/model/estimation/modGeneralModelingEstimation.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

#include "main/core/clsLayerDesign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

using namespace estimationtest;

namespace {

// The grid and super block size, followed by the expected full super blocks and left-over blocks,
// x before y.
struct DivisionCase {
  long nx, ny, size, fullX, fullY, remX, remY;
};

// The cases cover a remainder in both directions, in one and in none, and grids smaller than a
// super block. With size 500, 600 x 300 blocks give one full super block in x, none in y, and
// remainders of 100 and 300.
TEST(CalculateGridSuperBlocksTest, DividesALayerIntoFullAndPartialSuperBlocks) {
  const DivisionCase cases[] = {
      {120, 70, 50, 2, 1, 20, 20}, {100, 100, 50, 2, 2, 0, 0},      {30, 40, 50, 0, 0, 30, 40},
      {100, 70, 50, 2, 1, 0, 20},  {600, 300, 500, 1, 0, 100, 300}, {1, 1, 50, 0, 0, 1, 1},
  };
  for (const auto &c : cases) {
    clsErrorReport errors;
    // No valid result is -1, so an output the function left alone would show up.
    long fullX = -1, fullY = -1, remX = -1, remY = -1;
    modGeneralModeling::CalculateGridSuperBlocks(c.nx, c.ny, c.size, fullX, fullY, remX, remY, errors);
    EXPECT_EQ(errors.ErrorID(), 0);
    EXPECT_EQ(std::make_tuple(fullX, fullY, remX, remY), std::make_tuple(c.fullX, c.fullY, c.remX, c.remY))
        << c.nx << " x " << c.ny;
    // Every block lies in exactly one super block: the division covers the grid.
    EXPECT_EQ(fullX * c.size + remX, c.nx);
    // For 120 x 70 blocks: 2 * 50 + 20 = 120 and 1 * 50 + 20 = 70.
    EXPECT_EQ(fullY * c.size + remY, c.ny);
  }
}

TEST(CalculateGridSuperBlocksTest, ASizeBelowOneIsTrappedAsADivisionError) {
  clsErrorReport errors;
  // The caller's location is set first, to show that the function appends its own name to the path
  // instead of replacing it.
  errors.setErrorLocation("\\Caller");
  long a = 0, b = 0, c = 0, d = 0;
  modGeneralModeling::CalculateGridSuperBlocks(10, 10, 0, a, b, c, d, errors);
  // 11 is the Visual Basic number for division by zero: the error is reported through the error
  // object and no exception reaches the caller.
  EXPECT_EQ(errors.ErrorID(), 11);
  EXPECT_EQ(errors.ErrorLocation(), "\\Caller\\CalculateGridSuperBlocks");
}

struct TimeCase {
  double elapsedSeconds, done, total;
  const char *text;
};

// 3725 s at half way leave 3725 s, which is 1 h 2 min 5 s. The case of 59.9 s shows that only
// whole elapsed seconds count: 59 * 2 - 59 = 59, where 59.9 would have led to a full minute. With
// nothing done, or a negative amount, there is no rate to project from and the text says so.
TEST(FormatEstimatedTimeRemainingTest, GivesHoursUnpaddedMinutesAndPaddedSeconds) {
  // Remaining = round(elapsed * total / done) - elapsed, worked by hand.
  const TimeCase cases[] = {
      {0, 0, 8, "Calculating ..."}, {3725, 1, 2, "1:2:05"}, {10, 1, 4, "0:0:30"},
      {600, 1, 2, "0:10:00"},       {7, 3, 4, "0:0:02"},    {59.9, 1, 2, "0:0:59"},
      {36000, 1, 2, "10:0:00"},     {100, 4, 4, "0:0:00"},  {5, -1, 4, "Calculating ..."},
  };
  // A fixed start instead of the real clock makes the elapsed time exact and the test repeatable.
  const auto start = std::chrono::steady_clock::time_point{};
  for (const auto &c : cases) {
    const auto now = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(c.elapsedSeconds));
    EXPECT_EQ(modGeneralModeling::FormatEstimatedTimeRemaining(start, now, c.done, c.total), c.text)
        << c.elapsedSeconds << " s, " << c.done << " of " << c.total;
  }
}

// Blocks 2 and 3 count, as both -999 and -1e20 mean missing. Block 4 is missing but not included,
// and -998.9 is an ordinary value.
TEST(ReportUnestimatedValuesTest, CountsOnlyIncludedMissingBlocksAndSaysSo) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  const std::vector<double> estimate{0, 1, -999, -1e20, -1e20, 5, -998.9};
  const std::vector<bool> included{false, true, true, true, false, true, true};
  EXPECT_EQ(modGeneralModeling::ReportUnestimatedValues(estimate, included, true), 2);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(
      responder.promptTexts()[0].toStdString(),
      "There were 2 unestimated point(s) that will not be included in the analysis. You may want to check "
      "the parameters and try again if this is an unexpected result.  Continuing . . .");
}

// The two sets of flags reach the same message differently: in the first both included blocks are
// missing, in the second no block is included. Each pass has its own responder, so exactly one
// prompt is expected each time.
TEST(ReportUnestimatedValuesTest, AllIncludedMissingOrNoneIncludedSaysNoneWasPossible) {
  const std::vector<std::vector<bool>> includes{{false, true, true}, {false, false, false}};
  for (const auto &included : includes) {
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    modGeneralModeling::ReportUnestimatedValues({0, -1e20, -999}, included, true);
    ASSERT_EQ(responder.promptTexts().size(), 1);
    EXPECT_EQ(responder.promptTexts()[0].toStdString(),
              "None of the estimates were possible.  Check the parameters and try again.");
  }
}

// The count is returned even when the message is suppressed, so a caller can still act on it.
TEST(ReportUnestimatedValuesTest, WithoutMessagesShowsNothingAndStillCounts) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  EXPECT_EQ(modGeneralModeling::ReportUnestimatedValues({0, -1e20, 3}, {false, true, true}, false), 1);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// A method that records the super blocks it is handed and marks their blocks.
struct RecordingMethod {
  std::vector<estimation::SuperBlock> blocks;
  std::vector<double> estimate;
  // The steps hold pointers to this object and to the settings, so both must outlive the run. The
  // value is what each visit adds to a block.
  estimation::MethodSteps Steps(const clsGeospatialParameters &settings, double value = 1) {
    estimation::MethodSteps steps;
    steps.locationName = "RecordingMethod";
    // Sized in prepare, before any super block arrives, with one entry per block of all layers and
    // the unused entry 0.
    steps.prepare = [this, &settings] { estimate.assign(AllIncluded(settings).size(), 0.0); };
    steps.estimate = [this, value](const estimation::SuperBlock &block) {
      blocks.push_back(block);
      // Adding instead of assigning exposes a block visited twice, which would hold 2, and at()
      // throws if an index falls outside the map.
      for (long r = 1; r <= block.height; ++r)
        for (long q = 1; q <= block.width; ++q)
          estimate.at(block.Index(r, q)) += value;
    };
    steps.finish = [] {};
    // The return type is spelled out because a lambda would otherwise return a copy of the vector.
    steps.finalEstimate = [this]() -> const std::vector<double> & { return estimate; };
    return steps;
  }
};

struct RunSetUp {
  std::shared_ptr<clsGeospatialParameters> settings;
  estimation::SampleArrays samples = MakeSamples({{0, 0, 0, 1}});
  std::vector<bool> included;
  clsErrorReport errors;
  // The flags are sized from the settings as they are here; a grid changed afterwards does not
  // change them.
  explicit RunSetUp(std::shared_ptr<clsGeospatialParameters> s) : settings(std::move(s)) {
    included = AllIncluded(*settings);
  }
  // Messages are off unless a test turns them on. A null progress makes the run open a window of
  // its own.
  estimation::EstimationContext Context(kova::Feedback *progress) {
    estimation::EstimationContext c{samples, *settings, included, errors};
    c.showMessages = false;
    c.progress = progress;
    return c;
  }
};

// Blocks whose estimate or variance is not finite, on a grid of 4 columns and 3 rows per
// layer: the count, and the layer, row and column of the first by hand (block 19 is the
// 7th of layer 2: row 2, column 3).
TEST(NonFiniteResultsTest, CountsTheBlocksAndPlacesTheFirst) {
  const double inf = std::numeric_limits<double>::infinity();
  // Two layers of 4 x 3 blocks are 24, and entry 0 is unused.
  std::vector<double> estimate(25, 1.0), variance(25, 0.5);
  // An empty text means that all numbers are finite.
  EXPECT_EQ(estimation::NonFiniteResults({&estimate, &variance}, 4, 3), "");
  estimate[19] = inf;
  variance[23] = std::nan("");
  estimate[24] = -inf;
  // Blocks 19, 23 and 24 count, one of them bad only in its variance. rfind with position 0
  // compares just the beginning, so the rest of the message stays free to change.
  EXPECT_EQ(
      estimation::NonFiniteResults({&estimate, &variance}, 4, 3)
          .rfind(
              "The estimates of 3 block(s) are not finite numbers (the first in layer 2, row 2, column 3): ",
              0),
      0u);
  // With the variance alone block 23 comes first: 23 - 12 = 11 in layer 2, and 11 = 2 * 4 + 3 is
  // row 3, column 3.
  EXPECT_EQ(
      estimation::NonFiniteResults({&variance}, 4, 3)
          .rfind("The estimates of 1 block(s) are not finite numbers (the first in layer 2, row 3, column 3)",
                 0),
      0u);
}

TEST(LayerRunFrameTest, VisitsFullThenPartialSuperBlocksRowByRowInEveryLayer) {
  RunSetUp run(MakeSettings(2, 120, 70, 2, 10, 1000, 2000));
  ProgressRecorder progress;
  RecordingMethod method;
  estimation::RunLayerFrame(run.Context(&progress), method.Steps(*run.settings));
  ASSERT_EQ(run.errors.ErrorID(), 0);
  using Visit = std::tuple<long, long, long, long, long, double, double>;
  // Expected origins step by 50 blocks of size 10, so 500. The third super block of a row starts
  // at x = 1000 + 2 * 500 = 2000, after the full ones, though it is only 20 blocks wide itself.
  std::vector<Visit> expected;
  for (long layer = 1; layer <= 2; ++layer)
    for (const auto &[j, k, w, h] : std::vector<std::tuple<long, long, long, long>>{
             {1, 1, 50, 50}, {1, 2, 50, 50}, {1, 3, 20, 50}, {2, 1, 50, 20}, {2, 2, 50, 20}, {2, 3, 20, 20}})
      expected.emplace_back(layer, j, k, w, h, 1000 + (k - 1) * 500.0, 2000 + (j - 1) * 500.0);
  std::vector<Visit> visited;
  for (const auto &b : method.blocks)
    visited.emplace_back(b.layerNumber, b.j, b.k, b.width, b.height, b.x0, b.y0);
  EXPECT_EQ(visited, expected);
  // Each block of both layers was written exactly once, at its own entry.
  for (std::size_t t = 1; t < method.estimate.size(); ++t)
    ASSERT_EQ(method.estimate[t], 1) << t;
}

TEST(LayerRunFrameTest, LayersNotInterpolatedStayZeroAndTheCaptionsCountAllLayers) {
  // The last argument leaves out layers 1 and 3, so only layer 2 is interpolated.
  RunSetUp run(MakeSettings(2, 60, 10, 3, 1, 0, 0, 0, {1, 3}));
  ProgressRecorder progress;
  RecordingMethod method;
  estimation::RunLayerFrame(run.Context(&progress), method.Steps(*run.settings));
  ASSERT_EQ(run.errors.ErrorID(), 0);
  // 60 x 10 blocks a layer put layer 2 at entries 601 to 1200. The others keep the 0 from prepare,
  // so skipped layers still take up their place in the numbering.
  const std::size_t perLayer = 600;
  for (std::size_t t = 1; t < method.estimate.size(); ++t)
    ASSERT_EQ(method.estimate[t], (t > perLayer && t <= 2 * perLayer) ? 1 : 0) << t;
  std::vector<std::string> mainCaptions;
  // Each layer causes several updates with the same caption; only changes are kept. The skipped
  // layers are announced as well.
  for (const auto &u : progress.updates)
    if (mainCaptions.empty() || mainCaptions.back() != u.text[0])
      mainCaptions.push_back(u.text[0]);
  EXPECT_EQ(mainCaptions, (std::vector<std::string>{"Layer 1 of 3", "Layer 2 of 3", "Layer 3 of 3"}));
}

// The run names the layer it works on in the layer collection before its super blocks, and
// leaves it at the last interpolated layer.
TEST(LayerRunFrameTest, TheLayerBeingInterpolatedIsTheOneOfEachSuperBlock) {
  RunSetUp run(MakeSettings(2, 60, 10, 4, 1, 0, 0, 0, {1, 4}));
  ProgressRecorder progress;
  RecordingMethod method;
  std::vector<std::pair<long, long>> seen; // (block's layer, layer being interpolated)
  estimation::MethodSteps steps = method.Steps(*run.settings);
  // The original step is copied out before it is replaced; calling steps.estimate from the new one
  // would call itself without end.
  const auto record = steps.estimate;
  steps.estimate = [&](const estimation::SuperBlock &block) {
    seen.emplace_back(block.layerNumber, run.settings->Layers()->LayerBeingInterpolatedID());
    record(block);
  };
  estimation::RunLayerFrame(run.Context(&progress), steps);
  ASSERT_EQ(run.errors.ErrorID(), 0);
  // 60 columns make two super blocks a layer, of 50 and 10 columns, so layers 2 and 3 appear twice
  // each.
  EXPECT_EQ(seen, (std::vector<std::pair<long, long>>{{2, 2}, {2, 2}, {3, 3}, {3, 3}}));
  // It stays at 3 and does not move on to the skipped layer 4.
  EXPECT_EQ(run.settings->Layers()->LayerBeingInterpolatedID(), 3);
}

TEST(LayerRunFrameTest, ShowsPercentCompleteAndTimeRemainingPerSuperBlock) {
  // 200 x 100 blocks: 8 super blocks, the second starts at 1/8 done.
  // The run is a sub-task of its caller's loop: the caller's line keeps what the caller showed.
  RunSetUp run(MakeSettings(2, 200, 100));
  ProgressRecorder progress;
  progress.SetProgress(40);
  progress.SetText("Contaminant 2 of 5");
  // Drops the updates made by the caller's own two calls, leaving only those of the run.
  progress.updates.clear();
  RecordingMethod method;
  estimation::RunLayerFrame(run.Context(&progress.Child()), method.Steps(*run.settings));
  ASSERT_EQ(run.errors.ErrorID(), 0);
  std::vector<std::string> subCaptions;
  for (const auto &u : progress.updates) {
    subCaptions.push_back(u.text[2]);
    EXPECT_EQ(u.text[0], "Contaminant 2 of 5");
    EXPECT_EQ(u.value[0], 40);
  }
  // The share done is taken at the start of a super block: 1 / 8 = 12.50% at the second and 7 / 8
  // = 87.50% at the last.
  EXPECT_NE(std::find(subCaptions.begin(), subCaptions.end(), "Percent Complete 12.50%"), subCaptions.end());
  EXPECT_NE(std::find(subCaptions.begin(), subCaptions.end(), "Percent Complete 87.50%"), subCaptions.end());
  EXPECT_EQ(progress.maxima[1], 1) << "the layers";
  EXPECT_EQ(progress.maxima[2], 100) << "the percent of the layer";
  // The first super block's update, before anything is done, once all its lines are shown.
  const auto firstBlock =
      std::find_if(progress.updates.rbegin(), progress.updates.rend(),
                   [](const ProgressUpdate &u) { return u.text[2] == "Percent Complete 0.00%"; });
  // The search runs from the end because the lines are set one after another; an earlier update
  // with 0.00% may not yet show the time.
  ASSERT_NE(firstBlock, progress.updates.rend());
  EXPECT_EQ(firstBlock->text[3], "Estimated Time Remaining: Calculating ...");
  EXPECT_EQ(progress.updates.back().text[2], "Percent Complete 100%");
  EXPECT_EQ(progress.updates.back().text[1], "Layer 1 of 1");
}

TEST(LayerRunFrameTest, ARunWithoutAWindowOfItsCallerShowsItsOwnAndClosesIt) {
  // Stands in for the windows a run opens itself, and counts those made and closed.
  OwnWindows windows;
  OwnWindowsInstalled installed(windows);
  RunSetUp run(MakeSettings(2, 10, 10, 2));
  RecordingMethod method;
  estimation::RunLayerFrame(run.Context(nullptr), method.Steps(*run.settings));
  EXPECT_EQ(run.errors.ErrorID(), 0);
  EXPECT_EQ(windows.made, 1);
  EXPECT_EQ(windows.closed, 1);
  ASSERT_FALSE(windows.updatesOfTheLast.empty());
  EXPECT_EQ(windows.updatesOfTheLast.back().text[0], "Layer 2 of 2") << "the layers on the window's own line";
  EXPECT_EQ(windows.updatesOfTheLast.back().text[1], "Percent Complete 100%");
}

TEST(LayerRunFrameTest, CancelEndsTheRunWithPartialResultsAndClosesItsWindow) {
  RunSetUp run(MakeSettings(2, 120, 70, 2));
  // Pumps: once when layer 1 starts, once after each super block: cancel after the second block.
  OwnWindows windows;
  // The first pump comes with the layer and the next two with the first two super blocks, so the
  // third lets exactly two super blocks finish.
  windows.cancelAfterPumps = 3;
  OwnWindowsInstalled installed(windows);
  RecordingMethod method;
  estimation::RunLayerFrame(run.Context(nullptr), method.Steps(*run.settings));
  // A cancel ends with -1, apart from 0 for success and from the number of a real failure. The
  // window has to be closed on this way out too.
  EXPECT_EQ(run.errors.ErrorID(), -1);
  EXPECT_EQ(windows.closed, 1);
  EXPECT_EQ(method.blocks.size(), 2u);
  // Entries 1, 51 and 101 all lie in the first row of 120 blocks, one in each of its three super
  // blocks.
  EXPECT_EQ(method.estimate.at(1), 1);   // first super block estimated
  EXPECT_EQ(method.estimate.at(51), 1);  // second super block, first row
  EXPECT_EQ(method.estimate.at(101), 0); // east partial block not reached
}

TEST(LayerRunFrameTest, AFailingSuperBlockEndsTheRunAndClosesItsWindow) {
  RunSetUp run(MakeSettings(2, 120, 70));
  OwnWindows windows;
  OwnWindowsInstalled installed(windows);
  RecordingMethod method;
  auto steps = method.Steps(*run.settings);
  auto record = steps.estimate;
  // The failure is set on the same error object the context carries, which is how a step tells the
  // frame to stop. The block is recorded first, so the failing super block is counted too.
  steps.estimate = [&](const estimation::SuperBlock &block) {
    record(block);
    if (block.k == 2) {
      run.errors.setErrorDescription("library failed");
      run.errors.setErrorID(53);
    }
  };
  estimation::RunLayerFrame(run.Context(nullptr), steps);
  EXPECT_EQ(run.errors.ErrorID(), 53);
  // The first super block and the failing second; the third, at k = 3, is never handed over.
  EXPECT_EQ(method.blocks.size(), 2u);
  EXPECT_EQ(windows.closed, 1);
}

TEST(LayerRunFrameTest, AllIncludedBlocksMissingSaysNoneWasPossible) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  RunSetUp run(MakeSettings(2, 5, 5));
  ProgressRecorder progress;
  RecordingMethod method;
  auto context = run.Context(&progress);
  // The closing message is what is tested, so messages are turned back on.
  context.showMessages = true;
  // Added to the 0 from prepare, the value leaves exactly -1e20 in every block, which the closing
  // check takes for missing.
  estimation::RunLayerFrame(context, method.Steps(*run.settings, -1e20 - 0.0));
  // A map without a single estimate is reported to the user, but it is not an error of the run.
  EXPECT_EQ(run.errors.ErrorID(), 0);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(responder.promptTexts()[0].toStdString(),
            "None of the estimates were possible.  Check the parameters and try again.");
}

TEST(LayerRunFrameTest, AGridWithoutBlocksNeverReachesTheMethod) {
  RunSetUp run(MakeSettings(2, 5, 5));
  // Set after the constructor, which has already sized the flags for 5 x 5 blocks.
  run.settings->GridDefinition()->setNumberOfX(0);
  ProgressRecorder progress;
  RecordingMethod method;
  bool prepared = false;
  auto steps = method.Steps(*run.settings);
  // Replaces the recording step, to show that the run stops before prepare and not merely before
  // the first super block.
  steps.prepare = [&] { prepared = true; };
  estimation::RunLayerFrame(run.Context(&progress), steps);
  EXPECT_EQ(run.errors.ErrorID(), -1);
  EXPECT_FALSE(prepared);
  EXPECT_TRUE(method.blocks.empty());
}

} // namespace

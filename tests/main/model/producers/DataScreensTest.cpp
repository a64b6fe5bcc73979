// The data screen (counts inside and outside the selected area and their message), the
// MARSSIM data plot (survey boundary for this picture only, samples at depth 0, the
// survey's sample grid) and the local statistic map (through the spatial statistics).
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/estimation/SpatialStatistics.h"
#include "main/model/producers/DataScreens.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/ModellingCoreFake.h"
#include "tests/main/model/producers/ProducerTestSupport.h"

using namespace producertest;

namespace {

class DataScreens : public ::testing::Test {
protected:
  void SetUp() override {
    // The remedial design belongs to the session that the whole test program shares. It is set
    // aside for a fresh one and put back in TearDown, so no other test sees a change.
    keptDesign = kova::CurrentSession().Records().remedialDesign;
    kova::CurrentSession().Records().remedialDesign = std::make_shared<clsRemedialDesign>();
    results = EarlierPicture();
  }
  void TearDown() override { kova::CurrentSession().Records().remedialDesign = keptDesign; }
  // Five samples on the diagonal; the site boundary ends at easting 3.
  PictureFixture Screened(std::vector<double> values) {
    PictureFixture f(3, 6, 6);
    // Starts from the unused slot 0 alone, so the values passed in become samples 1, 2 and so on.
    f.samples = estimationtest::MakeSamples({});
    for (std::size_t i = 0; i < values.size(); ++i) {
      // Sample i + 1 lies at easting i + 0.5: samples 1 to 3 at 0.5, 1.5 and 2.5 are inside the
      // boundary at 3, samples 4 and 5 at 3.5 and 4.5 outside.
      f.samples.eastings.push_back(double(i) + 0.5);
      f.samples.northings.push_back(double(i) + 0.5);
      f.samples.depths.push_back(0);
      f.samples.values.push_back(values[i]);
    }
    f.layers->SiteBoundary()->setEastingMaximum(3);
    return f;
  }
  // The goal is not an argument of the map: the screen asks the core for it, and the fake answers
  // with core.goal. Nothing is returned, so callers read f.errors, the flags in results and the
  // message shown.
  void Screen(PictureFixture &f, double goal) {
    core.goal = goal;
    modGeneralModeling::DevelopDataScreenMap(
        f.Inputs(), core, *kova::CurrentSession().Records().remedialDesign, results, f.errors);
  }

  std::shared_ptr<clsRemedialDesign> keptDesign;
  ModellingCoreFake core;
  producers::PictureResults results;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

// Holds the expected counts beside the message, so that the flags can be checked against both.
struct CountCase {
  const char *name;
  std::vector<double> values; // samples 1-3 inside, 4-5 outside the boundary
  double goal;
  long inside, outside;
  const char *message;
};

TEST_F(DataScreens, CountsAndMessageByCase) {
  const CountCase cases[] = {
      {"three inside, two outside",
       {9, 9, 9, 9, 9},
       5,
       3,
       2,
       "3 points in your selected area exceed the specified threshold. Also, 2 outside your selected area "
       "exceed "
       "the specified threshold."},
      {"none outside",
       {9, 1, 9, 1, 1},
       5,
       2,
       0,
       "2 points in your selected area exceed the specified threshold."},
      {"none at all",
       {1, 1, 1, 1, 1},
       5,
       0,
       0,
       "0 points in your selected area exceed the specified threshold."},
      {"equal to the goal is no exceedance",
       {5, 5, 6, 5, 6},
       5,
       1,
       1,
       "1 points in your selected area exceed the specified threshold. Also, 1 outside your selected area "
       "exceed "
       "the specified threshold."},
  };
  for (const auto &c : cases) {
    PictureFixture f = Screened(c.values);
    // The responder gathers the texts of every prompt; without clearing it the list would still
    // hold the message of the case before.
    responder.clear();
    Screen(f, c.goal);
    ASSERT_EQ(f.errors.ErrorID(), 0) << c.name;
    EXPECT_EQ(responder.promptTexts(), QStringList{c.message}) << c.name;
    long flagged = 0;
    for (std::size_t i = 1; i <= c.values.size(); ++i) {
      // Strictly above, as in the last case: with a goal of 5 the values 5, 5, 6, 5, 6 flag only
      // sample 3 inside and sample 5 outside.
      EXPECT_EQ(results.dataScreenFlags[i], c.values[i - 1] > c.goal) << c.name << " sample " << i;
      flagged += results.dataScreenFlags[i];
    }
    // Flags are set on both sides of the boundary, so the first case must flag 3 + 2 = 5 samples.
    EXPECT_EQ(flagged, c.inside + c.outside) << c.name;
    // The picture plots the measured value, not the flag.
    EXPECT_EQ(results.plottedValues[1], c.values[0]) << c.name;
  }
}

TEST_F(DataScreens, CancelledGoalEndsTheScreenWithoutMessageOrFlags) {
  PictureFixture f = Screened({9, 9, 9, 9, 9});
  // Plays a cancelled decision goal. All five values exceed 5, so flags or a message would appear
  // if the screen went on regardless.
  core.goalErrorId = -1;
  f.errors.setErrorLocation("\\TheMainToolBar_ButtonClick");
  Screen(f, 5);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  // A failed screen leaves its call path appended to the caller's location.
  EXPECT_EQ(f.errors.ErrorLocation(),
            "\\TheMainToolBar_ButtonClick\\DevelopDataScreenMap\\DataScreenManager");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  ExpectUnchanged(results);
}

TEST_F(DataScreens, MARSSIMPlotUsesTheSurveyBoundaryForThisPictureOnly) {
  PictureFixture f = Screened({1, 2, 3, 4, 5});
  // Sample 3 is inside the survey boundary, so only its depth can keep it out.
  f.samples.depths[3] = 0.5;
  // The boundary object itself is held, so that the test can tell whether the same one is in place
  // afterwards.
  const auto layerBoundary = f.layers->SiteBoundary();
  clsMARSSIMSampleDesign survey;
  // The survey spans eastings 1 to 6, while the layer design ends at 3. Samples 4 and 5 can be
  // included only if the survey's boundary is the one in use.
  survey.SiteBoundaries()->setEastingMinimum(1);
  survey.SiteBoundaries()->setEastingMaximum(6);
  survey.SiteBoundaries()->setNorthingMinimum(0);
  survey.SiteBoundaries()->setNorthingMaximum(6);
  // Slot 0 is unused, so three entries stand for two survey samples.
  survey.Eastings = {0, 10, 20};
  survey.Northings = {0, 11, 21};
  survey.Depths = {0, 0, 0};
  f.errors.setErrorLocation("\\TheMainToolBar_ButtonClick");
  modGeneralModeling::DevelopMARSSIMDataPlotMap(f.Inputs(), survey, results, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0);
  EXPECT_EQ(f.errors.ErrorLocation(), "\\TheMainToolBar_ButtonClick");
  // Sample 1 lies west of the survey, sample 3 is at depth 0.5.
  EXPECT_EQ(results.dataIncluded, (std::vector<bool>{false, false, true, false, true, true}));
  EXPECT_EQ(f.layers->SiteBoundary(), layerBoundary) << "the layer design keeps its boundary";
  // The same object could still have been altered in place, so its value is checked as well.
  EXPECT_EQ(f.layers->SiteBoundary()->EastingMaximum(), 3);
  EXPECT_EQ(results.requiredNumberOfSamples, 2);
  EXPECT_EQ(results.newSampleNorthings, (std::vector<double>{0, 11, 21}));
  // Samples left out of the picture's data keep their plotted values; only their flags differ.
  EXPECT_EQ(results.plottedValues, (std::vector<double>{0, 1, 2, 3, 4, 5}));

  // Runs on the results of the plot before, so the earlier count of 2 has to be overwritten with
  // 0.
  clsMARSSIMSampleDesign empty;
  modGeneralModeling::DevelopMARSSIMDataPlotMap(f.Inputs(), empty, results, f.errors);
  EXPECT_EQ(results.requiredNumberOfSamples, 0) << "a survey without samples";
}

// Statistics that give every node 0.5, or fail when told to.
class NumberedStatistics : public estimation::SpatialStatistics {
public:
  // When set, the statistic reports failure through ok and leaves the result vector untouched.
  bool fail = false;
  void ReturnLISAMoransI3D(const estimation::LISANodes &nodes, std::vector<double> &result,
                           bool &ok) override {
    if (fail) {
      ok = false;
      return;
    }
    // One entry for each node plus the unused slot 0. The depths carry such a slot too, hence the
    // minus 1: 6 x 6 nodes in one layer give 37 entries.
    result.assign(std::size_t(nodes.w * nodes.h * long(nodes.depths.size() - 1)) + 1, 0.0);
    for (std::size_t i = 1; i < result.size(); ++i)
      result[i] = 0.5;
    ok = true;
  }
  // The other statistics fill nothing and leave ok as it came, so a map that went through one of
  // them could not show 0.5.
  void ReturnLISAGearysC3D(const estimation::LISANodes &, std::vector<double> &, bool &) override {}
  void ReturnRipleysK3D(const estimation::LISANodes &, long, const std::vector<bool> &, std::vector<double> &,
                        bool &) override {}
  void ReturnLISAMoransIProduct3D(const estimation::LISANodes &, const std::vector<double> &,
                                  std::vector<double> &, bool &) override {}
  void ReturnLISAGearysCProduct3D(const estimation::LISANodes &, const std::vector<double> &,
                                  std::vector<double> &, bool &) override {}
};

TEST_F(DataScreens, LocalStatisticMapFillsTheBlocksOrKeepsThePictureWhenUnavailable) {
  PictureFixture f(3, 6, 6);
  // With this choice the map takes its values from ReturnLISAMoransI3D.
  f.settings->setLISAModelChoice(1);
  f.settings->setLISASearchRadius(20);
  bool success = false;
  NumberedStatistics statistics;
  // The failure is tried first, while results still holds the earlier picture that the success
  // below replaces.
  statistics.fail = true;
  // The statistics object is global and this one is local, so the previous one is put back before
  // the first ASSERT, which could leave the test early.
  auto *previous = estimation::SetSpatialStatistics(&statistics);
  success = modGeneralModeling::DevelopMoransIMap(f.Inputs(), results, f.errors);
  EXPECT_NE(f.errors.ErrorID(), 0) << "the statistics failed";
  EXPECT_FALSE(success);
  ExpectUnchanged(results);

  statistics.fail = false;
  // Clears the failure of the first run, which would otherwise still stand in the report when the
  // second is checked.
  f.errors.Reset();
  success = modGeneralModeling::DevelopMoransIMap(f.Inputs(), results, f.errors);
  estimation::SetSpatialStatistics(previous);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_TRUE(success);
  ASSERT_EQ(results.blockValues.size(), 37u);
  // The last of the 36 blocks, which shows that the values reach the end of the grid.
  EXPECT_EQ(results.blockValues[36], 0.5);
  EXPECT_EQ(results.plottedValues.size(), f.samples.values.size());
}

} // namespace

// The designs on a Geobayesian prior alone, on a row of four unit blocks whose stored prior
// probabilities are worked by hand: the highest values first, the values nearest the
// cleanup value first, ties broken by spatial coverage (tie-breaker nodes at the blocks'
// west corners 0, 1, 2, 3), and the earlier picture kept when the design cannot run.
#include <gtest/gtest.h>

#include <optional>

#include "main/core/Session.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/DecisionGoalSources.h"
#include "main/model/design/DesignEngines.h"
#include "main/model/design/PriorDesigns.h"
#include "main/model/design/RankedPlacement.h"
#include "main/project/PriorTables.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "tests/main/model/design/DesignTestSupport.h"

using namespace designtest;

namespace {

// Marks a block without a value. It lies far below any probability, so it cannot outrank a real
// one.
constexpr double kNone = -1e20;

class PriorDesigns : public RowOfBlocks<4> {
protected:
  PriorDesigns() {
    // The file is named after the test alone, without its fixture. Tests in this fixture and in
    // the one derived from it must therefore have different names, or they would use the same
    // database file.
    db = dao::DBEngine().CreateDatabase(forms::AppPaths::programFolderU8() + "/prior" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                        ".kvd");
    results.newSampleEastings = {0.0, 42.0};
    results.blockValues = {0.0, 7.0};
  }
  // The list must hold one value for each of the four blocks, since the stored grid size is fixed
  // at 4 x 1 x 1. A block without a probability gets no second value either. The assertion ends
  // only this helper, so a test continues after a failed save.
  void StorePrior(const std::vector<double> &probabilities) {
    std::vector<double> p{0.0}, v{0.0};
    for (double x : probabilities) {
      p.push_back(x);
      v.push_back(x == kNone ? kNone : 0.01);
    }
    bool ok = false;
    modDatabaseOperations::SavePriorStorage(*db, "Prior", ok, p, v, {4, 1, 1});
    ASSERT_TRUE(ok);
  }
  design::StoredPrior Prior(const std::string &name = "Prior") { return {*db, name}; }
  void HighestPriorValues() {
    design::CalculateEstimateRankForSoftDataOnlySampleLocations(f.Inputs(), Prior(), options, results,
                                                                identified, f.errors);
  }
  void PriorBoundary(std::optional<double> cleanup) {
    design::CalculatePriorBoundarySampleLocations(
        f.Inputs(), Prior(), options, remedial,
        [&](clsRemedialDesign &r, clsErrorReport &e) {
          // Records that the design really asked for the cleanup value. An answer is written into
          // the remedial design that was passed in; without one, the error report carries the
          // cancel back to the design.
          asked = true;
          if (cleanup) {
            r.setTheDecisionGoal(*cleanup);
            return;
          }
          e.setErrorDescription("User canceled.");
          e.setErrorID(-1);
        },
        results, identified, f.errors);
  }
  void ExpectEarlierPicture() {
    EXPECT_EQ(results.newSampleEastings, (std::vector<double>{0.0, 42.0}));
    EXPECT_EQ(results.blockValues, (std::vector<double>{0.0, 7.0}));
  }
  std::shared_ptr<dao::Database> db;
  clsRemedialDesign remedial;
  bool asked = false;
};

TEST_F(PriorDesigns, HighestValuesComeFirstAndBlocksWithoutAPriorNeverWin) {
  StorePrior({0.4, 0.9, kNone, 0.9});
  options.requested = 4;
  HighestPriorValues();
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  // 0.9 ties at blocks 2 and 4: with no point yet the first tied node wins; then the other
  // 0.9, then 0.4; the block without a prior still qualifies but holds no value, so the
  // fourth placement ends the search with the count placed.
  EXPECT_EQ(NewPoints(results), (std::vector<Point>{{1.5, 0.5, 1}, {3.5, 0.5, 1}, {0.5, 0.5, 1}}));
  EXPECT_EQ(identified, 3);
  EXPECT_EQ(Blocks(), (std::vector<double>{0.4, 0.9, kNone, 0.9})) << "the picture is the prior";
  // One message is expected for the whole search, and the size is checked before its text is read.
  // The text gives 3, the number placed, and not the 4 requested.
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(responder.promptTexts()[0].toStdString(), design::NoMoreQualifyingNodesText(3));
}

TEST_F(PriorDesigns, APriorThatCannotBeReadEndsTheDesignAndKeepsTheEarlierPicture) {
  StorePrior({0.4, 0.9, 0.1, 0.2});
  struct Case {
    const char *what;
    std::string name;
  };
  for (const Case &c : {Case{"no such prior", "Elsewhere"}, Case{"a prior of another grid", "Short"}}) {
    if (c.name == "Short") {
      bool ok = false;
      // This prior is complete for its own grid of two blocks, so saving it succeeds. The mismatch
      // with the four blocks of the design can only be found when it is read.
      modDatabaseOperations::SavePriorStorage(*db, "Short", ok, {0.0, 0.9, 0.9}, {0.0, 0.01, 0.01},
                                              {2, 1, 1});
    }
    f.errors.Reset();
    responder.clear();
    design::CalculateEstimateRankForSoftDataOnlySampleLocations(f.Inputs(), Prior(c.name), options, results,
                                                                identified, f.errors);
    EXPECT_EQ(f.errors.ErrorID(), -1) << c.what;
    EXPECT_EQ(f.errors.ErrorDescription(), "The stored prior values could not be read.") << c.what;
    // The count is set to 0 on failure, so a caller does not see the number from an earlier run.
    EXPECT_EQ(identified, 0) << c.what;
    ExpectEarlierPicture();
  }
}

TEST_F(PriorDesigns, BoundaryTakesTheNodeAtTheCleanupValueThenBreaksTheTieOfEqualDistances) {
  StorePrior({0.25, 0.5, 0.75, 1});
  options.requested = 4;
  PriorBoundary(0.5);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  // Distances 0.25, 0, 0.25, 0.5: block 2 first; blocks 1 and 3 tie and block 1's corner
  // (0) lies farther from the point at 1.5 than block 3's (2); block 4 last.
  EXPECT_EQ(NewPoints(results),
            (std::vector<Point>{{1.5, 0.5, 1}, {0.5, 0.5, 1}, {2.5, 0.5, 1}, {3.5, 0.5, 1}}));
  EXPECT_EQ(identified, 4);
  // A block to clean is shown as -1 and the others as 0. Block 2 lies exactly at the cleanup value
  // and stays 0, so the comparison is strict.
  EXPECT_EQ(Blocks(), (std::vector<double>{0, 0, -1, -1})) << "only probabilities above 0.5 are cleaned";
  EXPECT_EQ(remedial.NumberOfBlocksToClean(), 2);
}

TEST_F(PriorDesigns, BoundaryWithACleanupValueAboveEveryProbabilityTakesTheHighestAndCleansNothing) {
  StorePrior({0.25, 0.5, kNone, 1});
  options.requested = 2;
  // The distances from 2 are 1.75, 1.5 and 1 for the blocks with a value, so block 4 comes first
  // and block 2 second. Block 3 has no probability and keeps its no-value mark in the picture.
  PriorBoundary(2);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_EQ(NewPoints(results), (std::vector<Point>{{3.5, 0.5, 1}, {1.5, 0.5, 1}}));
  EXPECT_EQ(Blocks(), (std::vector<double>{0, 0, kNone, 0}));
  EXPECT_EQ(remedial.NumberOfBlocksToClean(), 0);
}

TEST_F(PriorDesigns, BoundaryDrawsItsOwnFlagsWhenNoNodeQualifies) {
  StorePrior({0.25, 0.5, 0.75, 1});
  options.requested = 2;
  // A layer turned off leaves no node to qualify.
  f.layers->Item("1")->setInterpolate(false);
  PriorBoundary(0.5);
  // Having no node to place is not an error: the design finishes with no new points and still
  // replaces the picture.
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_TRUE(NewPoints(results).empty());
  EXPECT_EQ(Blocks(), (std::vector<double>{kNone, kNone, kNone, kNone}))
      << "the earlier picture's values are not shown under this design";
}

TEST_F(PriorDesigns, CancellingTheCleanupValueChangesNothing) {
  StorePrior({0.25, 0.5, 0.75, 1});
  // A cleanup value from before is set so that the test can see it survive the cancel.
  remedial.setTheDecisionGoal(0.3);
  PriorBoundary(std::nullopt);
  EXPECT_TRUE(asked);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_EQ(f.errors.ErrorDescription(), "User canceled.");
  EXPECT_EQ(identified, 0);
  EXPECT_EQ(remedial.TheDecisionGoal(), 0.3);
  ExpectEarlierPicture();
}

// The analyst's answer to the cleanup value dialog.
class TypedCleanupValue : public model::DecisionGoalSources {
public:
  void GetMARSSIMParameters(const std::string &, double &, double &, bool &proceed) override {
    proceed = false;
  }
  void RetrieveEcologicalPRG(long, const std::string &, std::string &, double &, bool &ok) override {
    ok = false;
  }
  // Of all the sources only this one gives a real answer. An empty `typed` plays the part of a
  // cancel and leaves the value as it came in; the caption is recorded in both cases.
  void AskUserDefinedDecisionGoal(const std::string &caption, const std::string &, double &value,
                                  bool &ok) override {
    captions.push_back(caption);
    ok = typed.has_value();
    if (ok)
      value = *typed;
  }
  void ChooseRiskScenario(long, clsErrorReport &) override {}
  double ProducePRGValue(long) override { return 0; }
  void RetrieveCustomScreeningCriterion(long, long &, double &, std::string &, bool &ok) override {
    ok = false;
  }
  std::optional<double> typed;
  std::vector<std::string> captions;
};

// The program's dispatch: the current contaminant names the prior, the cleanup value is
// asked as a probability.
class PriorDesignDispatch : public PriorDesigns {
protected:
  PriorDesignDispatch() {
    // All five session values are saved before any is replaced. The sources are exchanged
    // separately, as the setter hands back the previous ones.
    kept = {kova::CurrentSession().ProjectDatabase(), kova::CurrentSession().Contaminants().names,
            kova::CurrentSession().CurrentContaminant(), kova::CurrentSession().Records().remedialDesign,
            kova::CurrentSession().Records().sampleDesignParameters};
    keptSources = model::SetDecisionGoalSources(&sources);
    kova::CurrentSession().TakeProjectDatabase(db);
    // Contaminants are numbered from 1, so slot 0 is blank. The name in slot 1 must match the one
    // StorePrior saves under, because the dispatch finds the prior by it.
    kova::CurrentSession().Contaminants().names = {"", "Prior"};
    kova::CurrentSession().SetCurrentContaminant(1);
    kova::CurrentSession().Records().remedialDesign = std::make_shared<clsRemedialDesign>();
    kova::CurrentSession().Records().sampleDesignParameters = std::make_shared<clsSampleDesignParameters>();
    // RunDesignEngine is given no search options, so the tie-breaker has to reach it through the
    // session's settings.
    kova::CurrentSession().Records().sampleDesignParameters->setTieBreaker(4);
    results.requiredNumberOfSamples = 1;
  }
  ~PriorDesignDispatch() override {
    // The database and the current contaminant go back through their setters, and the other three
    // by assignment.
    kova::CurrentSession().TakeProjectDatabase(std::get<0>(kept));
    kova::CurrentSession().SetCurrentContaminant(std::get<2>(kept));
    std::tie(std::ignore, kova::CurrentSession().Contaminants().names, std::ignore,
             kova::CurrentSession().Records().remedialDesign,
             kova::CurrentSession().Records().sampleDesignParameters) = kept;
    // The session of sources would otherwise keep pointing at a member of this fixture, which is
    // destroyed as soon as the destructor body ends.
    model::SetDecisionGoalSources(keptSources);
  }
  bool Run(long type) {
    std::optional<long> returned;
    return design::RunDesignEngine(type, f.Inputs(), results, returned, f.errors);
  }
  TypedCleanupValue sources;
  model::DecisionGoalSources *keptSources = nullptr;
  std::tuple<std::shared_ptr<dao::Database>, std::vector<std::string>, long,
             std::shared_ptr<clsRemedialDesign>, std::shared_ptr<clsSampleDesignParameters>>
      kept;
};

TEST_F(PriorDesignDispatch, BothPriorDesignsRunOnTheCurrentPrior) {
  StorePrior({0.25, 0.5, 0.75, 1});
  ASSERT_TRUE(Run(27));
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_EQ(NewPoints(results), (std::vector<Point>{{3.5, 0.5, 1}}));
  // The value must be set before design 28 runs, since an empty one counts as a cancel. The
  // distances from 0.7 are 0.45, 0.2, 0.05 and 0.3, so block 3 wins, at easting 2.5.
  sources.typed = 0.7;
  ASSERT_TRUE(Run(28));
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_EQ(NewPoints(results), (std::vector<Point>{{2.5, 0.5, 1}}));
  // One caption after two designs shows that design 27 does not ask for a cleanup value.
  EXPECT_EQ(sources.captions, (std::vector<std::string>{"Probability Cleanup Value"}));
  EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->DecisionGoalDescription(), "Prob = 0.7");
  EXPECT_EQ(Blocks(), (std::vector<double>{0, 0, -1, -1}));
}

TEST_F(PriorDesignDispatch, CancellingTheCleanupValueEndsTheDesign) {
  StorePrior({0.25, 0.5, 0.75, 1});
  // No value was typed, so the question is cancelled. The dispatch still returns true, and the
  // cancel shows only in the error report.
  ASSERT_TRUE(Run(28));
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_EQ(f.errors.ErrorDescription(), "User canceled.");
  ExpectEarlierPicture();
}

} // namespace

// The standard grid design: block centres of the current layer's included blocks, the
// sample depth rule, cores, and its refusals, which keep the earlier picture.
#include <gtest/gtest.h>

#include "main/core/clsSampleDesignParameters.h"
#include "main/model/design/StandardGridDesign.h"
#include "tests/main/model/design/DesignTestSupport.h"

using namespace designtest;

namespace {

// 36 centres in x < 4, y < 9 and one more at (4.5, 0.5): 37 blocks of the 10 x 10 grid.
std::shared_ptr<clsPolygonLevel> ThirtySevenBlocks() {
  // The edges run along block borders while the centres lie half a block away, so no centre falls
  // on an edge and inclusion does not hang on how a border point is treated.
  return shapes::Level({shapes::Rectangle(0, 0, 4, 9), shapes::Rectangle(4, 0, 5, 1)});
}

// Holds a 10 by 10 grid of unit blocks from the origin. The tests build their own layers and share
// this grid record, so a change to it lasts until the end of the test.
class StandardGrid : public ::testing::Test {
protected:
  // Clears the prompts and errors of the previous design but not the results, which lets a test
  // check that a refusal left them untouched.
  void Design(DesignFixture &f, bool core) {
    responder.clear();
    f.errors.Reset();
    success = design::CalculateStandardGridSampleDesign(f.Inputs(), core, standard, results, f.errors);
  }
  StandardGrid() {
    auto grid = std::make_shared<clsGridDefinition>();
    grid->setNumberOfX(10);
    grid->setNumberOfY(10);
    grid->setXSize(1);
    grid->setYSize(1);
    grid->setXbegin(0);
    grid->setYbegin(0);
    standard.setGridDefinition(grid);
    // Rule 1 takes the middle of the layer, so the layer [2, 6] is sampled at depth 4.
    standard.setPointToSampleInTheLayer(1);
  }
  clsStandardSampleDesignParameters standard;
  producers::PictureResults results;
  bool success = false;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(StandardGrid, OneSampleAtTheCentreOfEveryIncludedBlockInRowOrder) {
  DesignFixture f({{2, 6, true, ThirtySevenBlocks()}});
  Design(f, false);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_TRUE(success);
  EXPECT_EQ(responder.promptTexts(), QStringList{"37 new samples (or cores) generated."});
  std::vector<Point> expected;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 4; ++c)
      expected.push_back({c + 0.5, r + 0.5, 4.0});
    // The single block of the second rectangle lies in the southern row, so it comes fifth,
    // straight after the four blocks west of it, and not at the end behind the other 36.
    if (r == 0)
      expected.push_back({4.5, 0.5, 4.0});
  }
  EXPECT_EQ(NewPoints(results), expected) << "depth rule 1 on [2, 6] gives 4";
}

// For the layer [2, 6] rule 0 gives its minimum 2, rule 1 the mean 4 and rule 2 its maximum 6.
TEST_F(StandardGrid, DepthRuleGivesTopMiddleOrBottom) {
  struct Case {
    long rule;
    double depth;
  };
  for (const Case c : {Case{0, 2}, Case{1, 4}, Case{2, 6}})
    EXPECT_EQ(design::StandardGridSampleDepth(c.rule, 2, 6), c.depth) << c.rule;
}

// 37 blocks times 3 layers make 111 points, while the message still says 37. Blocks are chosen by
// the current layer, the only one here given a polygon. The points of one core follow each other,
// at depths 1, 3 and 5, before the next block starts. With several layers a first message names
// the layer used.
TEST_F(StandardGrid, CoresTakeEveryInterpolatedLayerButTheMessageCountsBlocks) {
  DesignFixture f({{0, 2, true, ThirtySevenBlocks()}, {2, 4, true}, {4, 6, true}});
  Design(f, true);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_EQ(responder.promptTexts(), (QStringList{"Building standard grid based on layer [0,2].",
                                                  "37 new samples (or cores) generated."}));
  const auto points = NewPoints(results);
  ASSERT_EQ(points.size(), 111u);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(points[i].z, 1.0 + 2.0 * double(i)) << "one point per layer at its middle";
}

TEST_F(StandardGrid, RefusalsTellTheAnalystAndKeepTheEarlierPicture) {
  struct Case {
    const char *name;
    std::function<void(DesignFixture &, clsStandardSampleDesignParameters &)> change;
    QString message;
  };
  const Case cases[] = {
      {"layer off", [](DesignFixture &f, auto &) { f.layers->Item(1)->setInterpolate(false); },
       "Current layer not turned on."},
      {"grid unset", [](DesignFixture &, auto &s) { s.GridDefinition()->setNumberOfX(-999); },
       "No valid samples can be generated."},
      {"no block inside", [](DesignFixture &f, auto &) { f.layers->SiteBoundary()->setEastingMinimum(50); },
       "No valid samples can be generated."},
  };
  for (const Case &c : cases) {
    DesignFixture f({{2, 6, true}});
    // The layers are new for each case but the grid record is not: without this reset the -999 of
    // the "grid unset" case would carry over and refuse the next case for the wrong reason.
    standard.GridDefinition()->setNumberOfX(10);
    c.change(f, standard);
    results = {};
    // A mark for the earlier picture; the refused design must leave exactly these two entries.
    results.newSampleEastings = {0.0, 7.0};
    Design(f, false);
    EXPECT_EQ(f.errors.ErrorID(), -1) << c.name;
    EXPECT_FALSE(success) << c.name;
    EXPECT_EQ(responder.promptTexts(), QStringList{c.message}) << c.name;
    EXPECT_EQ(results.newSampleEastings, (std::vector<double>{0.0, 7.0})) << c.name;
  }
}

// Having no samples is no refusal here. The inclusion list holds its unused slot 0 alone, and all
// 10 x 10 blocks receive a point.
TEST_F(StandardGrid, WithoutSamplesTheGridIsStillPlaced) {
  DesignFixture f({{2, 6, true}});
  Design(f, false);
  ASSERT_EQ(f.errors.ErrorID(), 0);
  EXPECT_EQ(results.dataIncluded.size(), 1u);
  EXPECT_EQ(NewPoints(results).size(), 100u);
}

} // namespace

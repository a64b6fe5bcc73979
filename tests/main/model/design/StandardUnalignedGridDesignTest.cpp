// The standard unaligned grid: one point inside every included block of the current layer,
// in row order from the south; a seed that reproduces the design and a blank seed that
// continues the running sequence; the messages; and a block that admits no point, which
// ends the design instead of drawing for ever.
#include <gtest/gtest.h>

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGridDefinition.h"
#include "main/model/design/StandardUnalignedGridDesign.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/producers/ProducerTestSupport.h"

using namespace producertest;

namespace {

// The grid has 4 by 3 blocks of size 2 and the site boundary is set to the same 8 by 6, so all 12
// blocks are included until a test narrows the boundary. The results begin as an earlier picture,
// against which kept and replaced parts can be told apart.
class UnalignedGrid : public ::testing::Test {
protected:
  UnalignedGrid() : f(3, 4, 3) {
    grid.setNumberOfX(4);
    grid.setNumberOfY(3);
    grid.setXSize(2);
    grid.setYSize(2);
    grid.setXbegin(0);
    grid.setYbegin(0);
    f.layers->SiteBoundary()->setEastingMaximum(8);
    f.layers->SiteBoundary()->setNorthingMaximum(6);
    results = EarlierPicture();
  }
  // A seed of -999 counts as blank. Results are not reset between calls, so a test that compares
  // with the earlier picture after several designs has to restore it first.
  void Design(long seed) {
    responder.clear();
    f.errors.Reset();
    success = modGeneralModeling::CalculateStandardUnalignedGridSampleDesign(f.Inputs(), false, grid, seed,
                                                                             results, f.errors);
  }

  PictureFixture f;
  clsGridDefinition grid;
  producers::PictureResults results;
  bool success = false;
  forms::ScriptedResponder responder;
  // Must follow the responder it refers to, since members are built in this order and destroyed in
  // reverse.
  forms::ScopedResponder scope{responder};
};

TEST_F(UnalignedGrid, OnePointInEveryBlockInRowOrder) {
  Design(17);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_TRUE(success);
  EXPECT_EQ(responder.promptTexts(), QStringList{"12 new samples generated."});
  // Twelve points and the unused slot 0.
  ASSERT_EQ(results.newSampleEastings.size(), 13u);
  for (long r = 1; r <= 3; ++r)
    for (long c = 1; c <= 4; ++c) {
      // Turns row and column into the position in the list. Row 2, column 3 gives 1 * 4 + 3 = 7,
      // whose point must lie in [4, 6) by [2, 4). The upper bounds are strict, so a point belongs
      // to one block and never to its neighbour.
      const std::size_t i = std::size_t((r - 1) * 4 + c);
      EXPECT_GE(results.newSampleEastings[i], 2.0 * double(c - 1)) << i;
      EXPECT_LT(results.newSampleEastings[i], 2.0 * double(c)) << i;
      EXPECT_GE(results.newSampleNorthings[i], 2.0 * double(r - 1)) << i;
      EXPECT_LT(results.newSampleNorthings[i], 2.0 * double(r)) << i;
      EXPECT_EQ(results.newSampleDepths[i], 0.5) << "the middle of the layer";
    }
  // The samples are plotted anew, one entry for each sample slot, while the block values of the
  // earlier picture are kept.
  EXPECT_EQ(results.plottedValues.size(), f.samples.values.size());
  EXPECT_EQ(results.blockValues, EarlierPicture().blockValues);
}

// The order of the runs matters. Two blank runs after the seeded one must differ from it and from
// each other, which shows that the sequence moves on. Seed 4711 then has to bring back the first
// design although numbers were drawn in between. The last seed, 40000, is above 32767, the largest
// signed 16-bit number.
TEST_F(UnalignedGrid, SeedReproducesTheDesignAndBlankSeedContinues) {
  Design(4711);
  const auto seeded = results.newSampleEastings;
  Design(-999);
  const auto running = results.newSampleEastings;
  EXPECT_NE(running, seeded);
  Design(-999);
  EXPECT_NE(results.newSampleEastings, running) << "the running sequence goes on";
  Design(4711);
  EXPECT_EQ(results.newSampleEastings, seeded);
  Design(40000);
  EXPECT_EQ(f.errors.ErrorID(), 0) << "a seed beyond 16 bits is a valid seed";
}

// With the boundary at 4, two of the four columns remain, so 2 x 3 = 6 points are placed and none
// lies further east.
TEST_F(UnalignedGrid, BoundaryLeavesOnlyTheIncludedBlocks) {
  f.layers->SiteBoundary()->setEastingMaximum(4);
  Design(3);
  ASSERT_EQ(f.errors.ErrorID(), 0);
  EXPECT_EQ(responder.promptTexts(), QStringList{"6 new samples generated."});
  for (std::size_t i = 1; i < results.newSampleEastings.size(); ++i)
    EXPECT_LE(results.newSampleEastings[i], 4.0);
}

// One refusal: the change that provokes it and the complete list of messages it must produce, so
// an extra message fails the test too.
struct RefusalCase {
  const char *name;
  std::function<void(PictureFixture &)> change;
  QStringList messages;
};

TEST_F(UnalignedGrid, RefusalsTellTheAnalystAndKeepThePicture) {
  const RefusalCase cases[] = {
      {"current layer off",
       [](PictureFixture &p) { p.layers->Item(1)->setInterpolate(false); },
       {"Current layer not turned on."}},
      {"no block inside",
       [](PictureFixture &p) { p.layers->SiteBoundary()->setEastingMinimum(100); },
       {"No valid samples can be generated."}},
  };
  for (const auto &c : cases) {
    // All cases work on the same layers, so the previous change is undone first. Otherwise the
    // layer switched off by the first case would also decide the second one and give the wrong
    // message.
    f.layers->Item(1)->setInterpolate(true);
    f.layers->SiteBoundary()->setEastingMinimum(0);
    c.change(f);
    results = EarlierPicture();
    Design(5);
    EXPECT_EQ(f.errors.ErrorID(), -1) << c.name;
    EXPECT_EQ(responder.promptTexts(), c.messages) << c.name;
    EXPECT_FALSE(success) << c.name;
    ExpectUnchanged(results);
  }
}

// The layer is named before any point is drawn, so that message appears even though the design
// fails. The failure is met at the very first block, 1, 1, and must leave the earlier picture
// whole.
TEST_F(UnalignedGrid, SecondLayerIsNamedAndABlockWithoutPlaceEndsTheDraws) {
  // Two layers [0, 1] and [1, 5]; the second is current and places its points at depth 0,
  // which the first layer holds; with the first layer off no point is ever taken.
  auto second = std::make_shared<clslayer>();
  second->setZMinimum(1);
  second->setZMaximum(5);
  second->setInterpolate(true);
  second->setLayerInterpolationOption(2);
  f.layers->Add(second);
  f.layers->setCurrentLayerID(2);
  f.layers->Item(1)->setInterpolate(false);
  Design(9);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  // Stops the test before the two prompts are read by index. Only the beginning of the second one
  // is compared.
  ASSERT_EQ(responder.promptTexts().size(), 2);
  EXPECT_EQ(responder.promptTexts()[0], "Building standard grid based on layer [1,5].");
  EXPECT_TRUE(responder.promptTexts()[1].startsWith("No sample point could be placed in block 1, 1"));
  ExpectUnchanged(results);
}

} // namespace

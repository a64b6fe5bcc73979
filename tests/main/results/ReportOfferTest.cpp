// Which documentation items a picture offers (listed) and which of them can be ticked.
#include <gtest/gtest.h>

#include "main/results/DocumentationState.h"
#include "main/results/DocumentationTracker.h"
#include "platform/vbrt/RtError.h"

namespace {

// The state a picture is judged by, with a plain field behind each answer. By default there are no
// overlays, no 3D view, scheme 3 and analysis type 1, so a test sets only what it is about.
struct StateFake : results::DocumentationState {
  std::vector<bool> overlays;
  bool show3D = false;
  bool polygonLevel = true;
  bool noCurrentLayer = false;
  long scheme = 3;
  results::DocumentationCutoff cutoff{1, true, false};
  long analysis = 1;
  long media = 1;
  long design = 0;
  bool pictureBox = true;
  bool viewer3D = false;

  std::vector<bool> OverlayIsShapeFile() const override { return overlays; }
  bool Show3DView() const override { return show3D; }
  bool CurrentLayerHasPolygonLevel() const override {
    // Raises a run-time error in place of an answer, as a lookup without a current layer would.
    if (noCurrentLayer)
      vbrt::Raise(5);
    return polygonLevel;
  }
  long ChosenInterpolationScheme() const override { return scheme; }
  results::DocumentationCutoff CurrentCutoff() const override { return cutoff; }
  long SelectedAnalysis() const override { return analysis; }
  long MediaId() const override { return media; }
  long SampleDesignType() const override { return design; }
  bool PictureBoxVisible() const override { return pictureBox; }
  bool Viewer3DVisible() const override { return viewer3D; }
};

// Listed items are those available; usable ones are also enabled, so listed but not usable means
// greyed.
struct Offered {
  std::vector<long> listed;
  std::vector<long> usable;
};

// Builds the offer for one picture on a new tracker and sorts the items into the two lists. All 28
// items are ticked first, so the check in the loop proves that building the offer clears old
// ticks. It also proves that no item is enabled without being available.
Offered Offer(long content, const StateFake &state) {
  clsDocumentationTracker tracker;
  for (long i = 0; i < 28; ++i)
    tracker.AutoDocumentation(i)->setValue(true);
  tracker.BuildAutodocumentation(content, state);
  Offered out;
  for (long i = 0; i < 28; ++i) {
    const auto &item = *tracker.AutoDocumentation(i);
    EXPECT_FALSE(item.Value()) << "item " << i << " ticked after content " << content;
    EXPECT_FALSE(item.Enabled() && !item.Available()) << i;
    if (item.Available())
      out.listed.push_back(i);
    if (item.Enabled())
      out.usable.push_back(i);
  }
  return out;
}

using V = std::vector<long>;

// For these contents only item 0, the picture itself, is offered, whatever the rest of the state
// says.
TEST(ReportOffer, PicturesWithoutARowOfferThePictureAlone) {
  for (long content : {2, 38, 43, 0, 62}) {
    const Offered offered = Offer(content, StateFake{});
    EXPECT_EQ(offered.listed, V{0}) << content;
    EXPECT_EQ(offered.usable, V{0}) << content;
  }
}

TEST(ReportOffer, OverlayKindsDecideGisAndShapeItems) {
  struct Case {
    std::vector<bool> overlays;
    V usable;
  };
  // False stands for a GIS overlay and enables item 2; true stands for a shape file and enables
  // item 3. One overlay of a kind is enough, and without overlays both items remain listed but
  // greyed.
  const Case cases[] = {{{}, {0, 4, 5, 21, 22}},
                        {{false}, {0, 2, 4, 5, 21, 22}},
                        {{true}, {0, 3, 4, 5, 21, 22}},
                        {{true, false}, {0, 2, 3, 4, 5, 21, 22}}};
  for (const Case &c : cases) {
    StateFake state;
    state.overlays = c.overlays;
    const Offered offered = Offer(1, state);
    EXPECT_EQ(offered.listed, (V{0, 2, 3, 4, 5, 21, 22}));
    EXPECT_EQ(offered.usable, c.usable) << c.overlays.size();
  }
}

TEST(ReportOffer, ThreeDChoiceBlocksOverlaysOnlyForTwoDOnlyPictures) {
  StateFake state;
  // One overlay of each kind, so items 2 and 3 would both be usable if nothing blocked them.
  state.overlays = {false, true};
  state.show3D = true;
  const Offered estimates = Offer(8, state);
  EXPECT_EQ(estimates.usable, (V{0, 4, 5, 6, 7, 8, 9, 10, 21, 22}));
  // With the same 3D choice, content 9 keeps items 2 and 3, which content 8 has just lost.
  const Offered probability = Offer(9, state);
  EXPECT_EQ(probability.usable, (V{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 18, 21, 22}));
  // Once the 3D viewer is actually shown, content 9 loses both overlay items as well.
  state.viewer3D = true;
  for (long content : {1, 9, 11, 13}) {
    const Offered shown3D = Offer(content, state);
    EXPECT_EQ(std::count(shown3D.usable.begin(), shown3D.usable.end(), 2), 0) << content;
    EXPECT_EQ(std::count(shown3D.usable.begin(), shown3D.usable.end(), 3), 0) << content;
  }
}

TEST(ReportOffer, EstimationItemsFollowMethodAndVariogram) {
  StateFake state;
  state.scheme = 2; // inverse distance
  const Offered idw = Offer(8, state);
  EXPECT_EQ(idw.listed, (V{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 21, 22}));
  // Items 8 and 9, the variography and correlation parameters, stay listed but are greyed for this
  // scheme, while 7, the interpolation method, remains usable.
  EXPECT_EQ(idw.usable, (V{0, 4, 5, 6, 7, 10, 21, 22}));
  state.scheme = 3;
  EXPECT_EQ(Offer(14, state).usable, (V{0, 4, 5, 6, 8, 9, 10, 21, 22}));
  state.cutoff = {3, false, true};
  state.scheme = 1;
  EXPECT_EQ(Offer(5, state).usable, (V{0, 4, 5, 9, 21, 22}));
  // Without a polygon level only item 4, the polygon scheme, drops out.
  state.polygonLevel = false;
  EXPECT_EQ(Offer(5, state).usable, (V{0, 5, 9, 21, 22}));
}

TEST(ReportOffer, AnalysisTypeDecidesRiskItems) {
  struct Case {
    long analysis;
    V usable;
  };
  // Type 1 enables none of the items 13 to 17, type 2 enables 13, type 3 enables 14 to 16, and
  // types 4 and 5 both enable 17.
  const Case cases[] = {{1, {0, 4, 5, 6, 7, 8, 9, 10, 21, 22}},
                        {2, {0, 4, 5, 6, 7, 8, 9, 10, 13, 21, 22}},
                        {3, {0, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 21, 22}},
                        {4, {0, 4, 5, 6, 7, 8, 9, 10, 17, 21, 22}},
                        {5, {0, 4, 5, 6, 7, 8, 9, 10, 17, 21, 22}}};
  for (const Case &c : cases) {
    StateFake state;
    state.analysis = c.analysis;
    const Offered offered = Offer(9, state);
    // The list is the same for each type; the type only decides what is greyed.
    EXPECT_EQ(offered.listed, (V{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 21, 22}));
    // Decision criteria (18) is not governed by the analysis type.
    V usable = c.usable;
    // Goes in before the first larger index to keep the list ascending, as Offer returns it: 10,
    // 21, 22 becomes 10, 18, 21, 22.
    usable.insert(std::find_if(usable.begin(), usable.end(), [](long i) { return i > 18; }), 18);
    EXPECT_EQ(offered.usable, usable) << c.analysis;
  }
}

TEST(ReportOffer, NewSamplePicturesOfferByDesignKind) {
  struct Case {
    long design;
    long scheme;
    long media;
    V listed;
    V unusable; // listed but greyed
  };
  const V base = {0, 2, 3, 4, 5, 20, 21};
  // Items 2 and 3 are greyed throughout because the state has no overlays, and 13 to 17, where
  // listed, because the analysis type is 1. The rest depends on the row: design 4 greys item 7,
  // and scheme 5 greys 8 to 10. Media 8 adds item 23 for design 1 but not for design 2, while
  // design 27 lists it with media 1.
  const Case cases[] = {
      {21, 3, 1, {0, 2, 3, 4, 5, 20, 21, 25}, {2, 3}},
      {22, 3, 1, {0, 2, 3, 4, 5, 7, 8, 9, 10, 13, 14, 15, 16, 17, 20, 21, 25}, {2, 3, 13, 14, 15, 16, 17}},
      {4, 3, 1, {0, 2, 3, 4, 5, 7, 8, 9, 10, 13, 14, 15, 16, 17, 20, 21}, {2, 3, 7, 13, 14, 15, 16, 17}},
      {1,
       5,
       1,
       {0, 2, 3, 4, 5, 7, 8, 9, 10, 13, 14, 15, 16, 17, 20, 21},
       {2, 3, 8, 9, 10, 13, 14, 15, 16, 17}},
      {1, 3, 8, {0, 2, 3, 4, 5, 7, 8, 9, 10, 13, 14, 15, 16, 17, 20, 21, 23}, {2, 3, 13, 14, 15, 16, 17}},
      {2, 3, 8, {0, 2, 3, 4, 5, 7, 8, 9, 10, 13, 14, 15, 16, 17, 20, 21}, {2, 3, 13, 14, 15, 16, 17}},
      {5, 3, 1, {0, 2, 3, 4, 5, 6, 20, 21}, {2, 3}},
      {27, 3, 1, {0, 2, 3, 4, 5, 20, 21, 23}, {2, 3}},
      {9, 3, 1, base, {2, 3}},
  };
  for (const Case &c : cases) {
    StateFake state;
    state.design = c.design;
    state.scheme = c.scheme;
    state.media = c.media;
    // Both contents must give the same offer for a design.
    for (long content : {13, 42}) {
      const Offered offered = Offer(content, state);
      EXPECT_EQ(offered.listed, c.listed) << "kind " << c.design;
      // Listed minus usable, in list order, so it can be compared directly with the row.
      V unusable;
      for (long i : offered.listed)
        if (std::find(offered.usable.begin(), offered.usable.end(), i) == offered.usable.end())
          unusable.push_back(i);
      EXPECT_EQ(unusable, c.unusable) << "kind " << c.design;
    }
  }
}

TEST(ReportOffer, AMissingCurrentLayerStopsTheOfferWithTheErrorAndKeepsFlagsSoFar) {
  StateFake state;
  state.noCurrentLayer = true;
  clsDocumentationTracker tracker;
  EXPECT_THROW(tracker.BuildAutodocumentation(8, state), vbrt::RtError);
  // Items 0 and 6 were offered before the layer was asked for, and the error does not take them
  // back.
  EXPECT_TRUE(tracker.AutoDocumentation(0)->Available());
  EXPECT_TRUE(tracker.AutoDocumentation(6)->Available());
  // Pictures without a row read nothing, so they cannot fail.
  EXPECT_NO_THROW(tracker.BuildAutodocumentation(2, state));
}

} // namespace

/*
 * Checks a whole-number test, the copying of included points and, for the most part, the warning
 * about data that lie above or below the layering. The warning tests build layers and a vertical
 * data extent, call the check and read the prompts from a scripted responder. Tests that expect a
 * warning first switch the session's threeDFramework setting on, since without it the check stays
 * silent, and switch it off at the end because the session outlives a test. Depth grows downward,
 * so the top of the data is its smallest z.
 */
#include "main/model/modGeneralModeling.h"
#include "main/core/modGlobalVariables.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsLayerDesign.h"
#include "main/plot/modGraphicFunctionsLibrary.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

// There is no tolerance: 1e-9 already counts as a fraction. NaN and infinity are not whole either,
// which a plain comparison with the rounded value would get wrong for infinity.
TEST(modGeneralModeling, WholeNumbersHaveNoFractionalPart) {
  const struct {
    double value;
    bool whole;
  } cases[] = {
      {0, true},        {7, true},      {-3, true},    {2147483647.0, true},
      {0.5, false},     {-2.25, false}, {1e-9, false}, {std::numeric_limits<double>::quiet_NaN(), false},
      {INFINITY, false}};
  for (const auto &c : cases)
    EXPECT_EQ(modGeneralModeling::ValueIsWholeNumber(c.value), c.whole) << c.value;
}

// Point 2 is not included, so points 1 and 3 move to positions 1 and 2 behind the filler at index
// 0, and the count of 2 leaves the filler out.
TEST(modGeneralModeling, IncludedPointsAreCopiedWithTheirCoordinates) {
  const std::vector<double> values{0, 1.5, 2.5, 3.5}, eastings{0, 10, 20, 30}, northings{0, 11, 21, 31},
      depths{0, 1, 2, 3};
  const std::vector<bool> included{false, true, false, true};
  std::vector<double> v, e, n, d;
  long count = -1;
  modGeneralModeling::ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(values, eastings, northings, depths,
                                                                          included, v, e, n, d, true, count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(v, (std::vector<double>{0, 1.5, 3.5}));
  EXPECT_EQ(e, (std::vector<double>{0, 10, 30}));
  EXPECT_EQ(n, (std::vector<double>{0, 11, 31}));
  EXPECT_EQ(d, (std::vector<double>{0, 1, 3}));

  // Without the restriction every point is copied; 2D data without depths give depth 0.
  modGeneralModeling::ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(values, eastings, northings, {0},
                                                                          included, v, e, n, d, false, count);
  // The outputs still held the first result when this call began, so arrays of four elements also
  // show that it replaces them instead of appending.
  EXPECT_EQ(count, 3);
  EXPECT_EQ(v, values);
  EXPECT_EQ(d, (std::vector<double>{0, 0, 0, 0}));
}

// Two layers from z = 0 to 4 and 4 to 10 (z grows downward).
colLayer TwoLayersFrom0To10() {
  colLayer layers;
  for (auto [top, bottom] : {std::pair{0.0, 4.0}, std::pair{4.0, 10.0}}) {
    auto layer = std::make_shared<clslayer>();
    layer->setZMinimum(top);
    layer->setZMaximum(bottom);
    layers.Add(layer);
  }
  return layers;
}

TEST(modGeneralModeling, DataAboveOrBelowTheLayeringGiveOneWarning) {
  const std::string ending =
      ". You won't be able to see these data points in your plots, however, they are "
      "affecting the analysis. You need to adjust the vertical limits of your layering "
      "design or eliminate the data if they are not required.";
  // Both sides are judged against the outermost limits, 0 and 10. The top belongs to the layering
  // and the bottom does not, so 0 and 9.99 pass while 10 is reported as below, with an extra
  // sentence explaining why. Data outside at both ends give one combined message, and data outside
  // at the top alone get a text of their own.
  const struct {
    const char *what;
    double dataTop, dataBottom;
    std::string message; // empty: no message
  } cases[] = {
      {"within", 1, 9, ""},
      {"exactly at the top, above the bottom", 0, 9.99, ""},
      {"exactly at the bottom, which no layer holds", 0, 10,
       "Some of your data in this file are below your current layering scheme at z = 10" + ending +
           " Data exactly at the bottom of the deepest layer (z = 10) lie in no layer: a layer holds the "
           "depths "
           "from its top down to, but not including, its bottom."},
      {"below", 2, 12.5,
       "Some of your data in this file are below your current layering scheme at z = 12.5" + ending},
      {"above and below", -3, 11,
       "Some of your data in this file are below your current layering scheme at z = 11 and data above your "
       "layering scheme at z = -3" +
           ending},
      {"above", -0.25, 9.5,
       "Some of the data is above your current layering scheme at z = -0.25. You won't be able to see these "
       "data points in your plots with this design but depending on what you are doing they could still be "
       "affecting the analysis. In particular, variogram analysis and interpolations may still use them "
       "depending on your choice for Use only selected data for interpolation. Please verify the location of "
       "data outside the layer design and make sure this is what you intended."},
  };
  const colLayer layers = TwoLayersFrom0To10();
  kova::CurrentSession().Settings().threeDFramework = true;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    clsDataSpatialExtent extent;
    extent.setVerticalMinimum(c.dataTop);
    extent.setVerticalMaximum(c.dataBottom);
    modGeneralModeling::WarnAboutDataOutsideLayering(extent, layers);
    const QStringList expected =
        c.message.empty() ? QStringList{} : QStringList{QString::fromStdString(c.message)};
    EXPECT_EQ(responder.promptTexts(), expected);
    // The check may read the extent but must not clamp it to the layers.
    EXPECT_EQ(extent.VerticalMinimum(), c.dataTop);
    EXPECT_EQ(extent.VerticalMaximum(), c.dataBottom);
  }
}

TEST(modGeneralModeling, DataOfAFlatProjectGiveNoVerticalWarning) {
  // A flat project's data carry the nominal extent 0 to 0.1 under a surface layer 0 to 0.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  clsDataSpatialExtent extent;
  extent.setVerticalMinimum(-3);
  extent.setVerticalMaximum(12.5);
  // The extent overshoots both ends of the layering, so the silence comes from the setting; the
  // same call with the setting on gives the one prompt.
  kova::CurrentSession().Settings().threeDFramework = false;
  modGeneralModeling::WarnAboutDataOutsideLayering(extent, TwoLayersFrom0To10());
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  kova::CurrentSession().Settings().threeDFramework = true;
  modGeneralModeling::WarnAboutDataOutsideLayering(extent, TwoLayersFrom0To10());
  EXPECT_EQ(responder.promptTexts().size(), 1);
  kova::CurrentSession().Settings().threeDFramework = false;
}

TEST(modGeneralModeling, LayersWithNoLayerGiveNoWarning) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  clsDataSpatialExtent extent;
  extent.setVerticalMinimum(-5);
  extent.setVerticalMaximum(50);
  modGeneralModeling::WarnAboutDataOutsideLayering(extent, colLayer());
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// Every sample is drawn in a layer's map, or the analyst is told that some lie outside the
// layering: the warning takes a sample's layer as the layers' maps do.
TEST(modGeneralModeling, ASampleInNoLayersMapIsToldOf) {
  const struct {
    const char *what;
    std::vector<std::pair<double, double>> layers;
    std::vector<double> depths; // 1-based
    // The expected count pins the layer rule: a layer holds z when top <= z < bottom, and a flat
    // layer holds its own depth. So z = 6 is lost under {3, 6} but held once {6, 6} is added,
    // while a flat layer at {0, 0} does not help it.
    long drawnInNoLayer;
  } cases[] = {
      {"four at the bottom of the deepest layer", {{0, 3}, {3, 6}}, {0, 0, 0, 2, 2, 6, 6, 6, 6}, 4},
      {"all above the bottom", {{0, 3}, {3, 6}}, {0, 0, 2, 3, 5.5}, 0},
      {"at the bottom, held by a flat layer there", {{0, 3}, {3, 6}, {6, 6}}, {0, 0, 2, 6}, 0},
      {"a flat layer above thick ones", {{0, 0}, {0, 3}, {3, 6}}, {0, 0, 2, 6}, 1},
      {"below the bottom", {{0, 3}, {3, 6}}, {0, 1, 7}, 1},
      {"above the top", {{1, 3}, {3, 6}}, {0, 0.5, 2}, 1},
  };
  kova::CurrentSession().Settings().threeDFramework = true;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    colLayer layers;
    for (const auto &[top, bottom] : c.layers) {
      auto layer = std::make_shared<clslayer>();
      layer->setZMinimum(top);
      layer->setZMaximum(bottom);
      layers.Add(layer);
    }
    // The samples each layer's map draws, by the test all its sample loaders make.
    long inNoMap = 0;
    for (size_t i = 1; i < c.depths.size(); ++i) {
      bool drawn = false;
      // Uses the same range test as the maps, so if that rule changes and the warning does not
      // follow, the comparison with the prompts fails.
      for (const auto &layer : layers)
        drawn = drawn || modGraphicFunctionsLibrary::ValueIsInsideLayerRange(c.depths[i], layer->ZMinimum(),
                                                                             layer->ZMaximum());
      inNoMap += drawn ? 0 : 1;
    }
    EXPECT_EQ(inNoMap, c.drawnInNoLayer);

    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    clsDataSpatialExtent extent;
    // Skips the filler, which could otherwise become the minimum: in the last case 0 instead of
    // 0.5. Every case needs at least one sample, as dereferencing the result for an empty range is
    // undefined.
    extent.setVerticalMinimum(*std::min_element(c.depths.begin() + 1, c.depths.end()));
    extent.setVerticalMaximum(*std::max_element(c.depths.begin() + 1, c.depths.end()));
    modGeneralModeling::WarnAboutDataOutsideLayering(extent, layers);
    // One prompt covers all lost samples: the first case has four at z = 6 and still gives one.
    EXPECT_EQ(responder.promptTexts().size(), inNoMap > 0 ? 1 : 0)
        << responder.promptTexts().join("|").toStdString();
  }
  kova::CurrentSession().Settings().threeDFramework = false;
}

// Within one change (nested steps included) each warning is told once; a warning of other data
// is still told, and the next change tells again.
TEST(modGeneralModeling, OneChangeTellsEachLayeringWarningOnce) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  kova::CurrentSession().Settings().threeDFramework = true;
  clsDataSpatialExtent deep, deeper;
  deep.setVerticalMaximum(12.5);
  deeper.setVerticalMaximum(20);
  const colLayer layers = TwoLayersFrom0To10();
  {
    // The guard works through its lifetime and needs a name; an unnamed temporary would end at the
    // semicolon and suppress nothing.
    const modGeneralModeling::LayeringWarnedOnce change;
    modGeneralModeling::WarnAboutDataOutsideLayering(deep, layers);
    {
      // An inner guard must neither start afresh nor forget on leaving: the call inside it and the
      // call after it both stay silent about 12.5.
      const modGeneralModeling::LayeringWarnedOnce step;
      modGeneralModeling::WarnAboutDataOutsideLayering(deep, layers);
    }
    modGeneralModeling::WarnAboutDataOutsideLayering(deep, layers);
    modGeneralModeling::WarnAboutDataOutsideLayering(deeper, layers);
  }
  ASSERT_EQ(responder.promptTexts().size(), 2);
  EXPECT_TRUE(responder.promptTexts()[0].contains("z = 12.5"));
  EXPECT_TRUE(responder.promptTexts()[1].contains("z = 20"));
  {
    // The outer guard has ended and took its memory with it, so 12.5 is told again.
    const modGeneralModeling::LayeringWarnedOnce next;
    modGeneralModeling::WarnAboutDataOutsideLayering(deep, layers);
  }
  // Outside a change every call tells.
  modGeneralModeling::WarnAboutDataOutsideLayering(deep, layers);
  // Two from the first change, one from the next and one from the unguarded call.
  EXPECT_EQ(responder.promptTexts().size(), 4);
  kova::CurrentSession().Settings().threeDFramework = false;
}

} // namespace

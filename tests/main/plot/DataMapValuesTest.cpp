// The data maps drawn by the program's set-ups show the values the picture's producer left
// for the samples (the errors of a cross validation), and the measured values when the
// producer left none for these samples.
#include <algorithm>

#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureSetupsLibrary.h"
#include "main/plot/clsMapStructure.h"
#include "tests/main/plot/DrawWindowsFake.h"
#include "tests/main/plot/QuickStartDataMap.h"

namespace {

using namespace modGlobalVariables;

class DataMapValuesTest : public QuickStartDataMapTest {
protected:
  // Draws the set-up's data map of `content` in the plot window; gives the map.
  std::shared_ptr<clsMapStructure> Draw(long content, bool (plot::PictureSetupsLibrary::*setup)(plot::DrawContext &)) {
    plot::DrawContext draw;
    draw.content = content;
    plotWindow.fillers = &window;
    draw.plotWindow = &plotWindow;
    draw.target = &plotWindow.canvas;
    draw.source = &plotWindow.canvas;
    draw.statusBar = &statusBar;
    draw.map = std::make_shared<clsMapStructure>();
    plot::PictureSetupsLibrary setups;
    EXPECT_TRUE((setups.*setup)(draw));
    return draw.map;
  }
  // The values the map holds for its samples, in its own order.
  static std::vector<double> MapValues(const clsMapStructure &map) {
    std::vector<double> values;
    for (long k = 1; k <= map.NumberOfData(); ++k)
      values.push_back(map.DataStructure(k, 4));
    std::sort(values.begin(), values.end());
    return values;
  }
  static std::vector<double> Sorted(const std::vector<double> &oneBased) {
    std::vector<double> values(oneBased.begin() + 1, oneBased.end());
    std::sort(values.begin(), values.end());
    return values;
  }
  FakePlotWindow plotWindow;
};

TEST_F(DataMapValuesTest, TheCrossValidationMapShowsTheErrorsNotTheMeasuredValues) {
  OpenTheLeadSamples();
  auto &a = gCurrentAnalyte;
  ASSERT_GT(a.sampleValues.size(), 3u);
  // Errors of either sign, far from the measured values.
  a.plottedValues.assign(a.sampleValues.size(), 0.0);
  for (size_t i = 1; i < a.plottedValues.size(); ++i)
    a.plottedValues[i] = (i % 2 ? -1.0 : 1.0) * 0.25 * static_cast<double>(i);
  const auto map = Draw(36, &plot::PictureSetupsLibrary::SetupCrossValidationMap);
  EXPECT_EQ(MapValues(*map), Sorted(a.plottedValues));
  EXPECT_LT(map->DataPlotMinimum(), 0.0);
}

TEST_F(DataMapValuesTest, WithoutValuesLeftForTheseSamplesTheMeasuredValuesAreShown) {
  OpenTheLeadSamples();
  auto &a = gCurrentAnalyte;
  a.plottedValues = {0.0, -7.0}; // left for another set of samples
  const auto map = Draw(1, &plot::PictureSetupsLibrary::SetupDataPlotMap);
  EXPECT_EQ(MapValues(*map), Sorted(a.sampleValues));
}

} // namespace

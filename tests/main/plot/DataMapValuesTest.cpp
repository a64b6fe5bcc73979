// The data maps drawn by the program's set-ups show the values the picture's producer left
// for the samples (the errors of a cross validation), and the measured values when the
// producer left none for these samples.
#include <algorithm>
#include <cmath>

#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/CurrentAnalyteRetrieval.h"
#include "main/model/producers/ProgramResults.h"
#include "main/plot/PictureSetupsLibrary.h"
#include "main/plot/clsMapStructure.h"
#include "tests/main/plot/DrawWindowsFake.h"
#include "tests/main/plot/QuickStartDataMap.h"

namespace {

class DataMapValuesTest : public QuickStartDataMapTest {
protected:
  // Draws the set-up's data map of `content` in the plot window; gives the map.
  std::shared_ptr<clsMapStructure> Draw(long content,
                                        bool (plot::PictureSetupsLibrary::*setup)(plot::DrawContext &),
                                        kova::Session &session = kova::CurrentSession()) {
    plot::DrawContext draw;
    draw.content = content;
    plotWindow.fillers = &window;
    draw.plotWindow = &plotWindow;
    draw.target = &plotWindow.canvas;
    draw.source = &plotWindow.canvas;
    draw.statusBar = &statusBar;
    draw.map = std::make_shared<clsMapStructure>();
    plot::PictureSetupsLibrary setups(session);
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
  auto &a = kova::CurrentSession().Analyte();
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
  auto &a = kova::CurrentSession().Analyte();
  a.plottedValues = {0.0, -7.0}; // left for another set of samples
  const auto map = Draw(1, &plot::PictureSetupsLibrary::SetupDataPlotMap);
  EXPECT_EQ(MapValues(*map), Sorted(a.sampleValues));
}

// A data screen map frames the samples its screen found above the goal (the renderer's
// marker square); a plain data map frames none.
TEST_F(DataMapValuesTest, TheDataScreenMapMarksTheSamplesAboveTheGoal) {
  OpenTheLeadSamples();
  auto &a = kova::CurrentSession().Analyte();
  std::vector<double> sorted = Sorted(a.sampleValues);
  const double goal = sorted[sorted.size() / 2];
  std::vector<bool> &flags = producers::CurrentProgramResults().dataScreenFlags;
  flags.assign(a.sampleValues.size(), false);
  long above = 0;
  for (size_t i = 1; i < flags.size(); ++i) {
    flags[i] = a.sampleValues[i] > goal;
    above += flags[i];
  }
  ASSERT_GT(above, 0);
  for (const long content : {19L, 20L}) {
    SCOPED_TRACE(content);
    const auto map = Draw(content, content == 19 ? &plot::PictureSetupsLibrary::SetupDataScreenMap
                                                 : &plot::PictureSetupsLibrary::SetupGeneralDataScreenMap);
    long marked = 0;
    for (long k = 1; k <= map->NumberOfData(); ++k) {
      const bool framed = std::nearbyint(map->DataStructure(k, 6)) != 0;
      EXPECT_EQ(framed, map->DataStructure(k, 4) > goal) << "sample " << k;
      marked += framed;
    }
    EXPECT_EQ(marked, above);
  }
  const auto plain = Draw(1, &plot::PictureSetupsLibrary::SetupDataPlotMap);
  for (long k = 1; k <= plain->NumberOfData(); ++k)
    EXPECT_EQ(plain->DataStructure(k, 6), 0) << "a data plot marks nothing";
  producers::ResetProgramResults();
}

// The set-ups draw the samples of the session they were given: switching that session's
// analyte switches the map, and another session's samples never reach it.
TEST_F(DataMapValuesTest, TheDataMapFollowsTheAnalyteOfItsOwnSession) {
  const long leadRows = OpenTheLeadSamples();
  long arsenic = 0;
  for (long i = 1; i <= kova::CurrentSession().Contaminants().count; ++i)
    if (kova::CurrentSession().Contaminants().names[static_cast<size_t>(i)] == "Arsenic")
      arsenic = i;
  ASSERT_GT(arsenic, 0);
  kova::Session own;
  own.TakeProjectDatabase(kova::CurrentSession().ProjectDatabase());
  ASSERT_TRUE(
      modDatabaseOperations::RetrieveCurrentAnalyteSamples(own, arsenic, kova::NoFeedback()).Retrieved());
  const long arsenicRows = own.NumberOfData();
  ASSERT_GT(arsenicRows, 0);
  ASSERT_NE(own.Analyte().sampleValues, kova::CurrentSession().Analyte().sampleValues);

  const auto arsenicMap = Draw(1, &plot::PictureSetupsLibrary::SetupDataPlotMap, own);
  EXPECT_EQ(arsenicMap->NumberOfData(), arsenicRows);
  EXPECT_EQ(MapValues(*arsenicMap), Sorted(own.Analyte().sampleValues));
  EXPECT_EQ(kova::CurrentSession().NumberOfData(), leadRows) << "the other session keeps its lead samples";

  ASSERT_TRUE(
      modDatabaseOperations::RetrieveCurrentAnalyteSamples(own, lead, kova::NoFeedback()).Retrieved());
  const auto leadMap = Draw(1, &plot::PictureSetupsLibrary::SetupDataPlotMap, own);
  EXPECT_EQ(leadMap->NumberOfData(), leadRows);
  EXPECT_EQ(MapValues(*leadMap), Sorted(kova::CurrentSession().Analyte().sampleValues));
}

} // namespace

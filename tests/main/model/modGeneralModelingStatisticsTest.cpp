#include <gtest/gtest.h>

#include "main/core/clsGridDefinition.h"
#include "main/core/clsHTMLReport.h"
#include "main/model/GeneralModellingCore.h"
#include "main/model/modGeneralModeling.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/stats/StatisticsStandIn.h"
#include "tests/main/model/ShapeBuilders.h"

namespace {

using Doubles = std::vector<double>;
using Flags = std::vector<bool>;
constexpr double kMissing = -1e20;

// The statistics window as the tests see it: the grouped records it was given.
class RecordedStatistics : public StatisticsStandIn {
public:
  void ShowUnivariateStatistics(const std::vector<std::string> &names, const std::vector<long> &firsts,
                                const std::vector<double> &e, const std::vector<double> &n,
                                const std::vector<double> &d, const std::vector<double> &v,
                                const std::vector<long> &detects, const std::string &folder,
                                const std::string &report) override {
    shown().push_back({names, firsts, e, n, d, v, detects});
    reportNames().push_back(folder + "|" + report);
  }
  static std::vector<model::GroupedRecords> &shown() {
    static std::vector<model::GroupedRecords> records;
    return records;
  }
  static std::vector<std::string> &reportNames() {
    static std::vector<std::string> names;
    return names;
  }
};

class StatisticsRecords : public ::testing::Test {
protected:
  void SetUp() override {
    RecordedStatistics::shown().clear();
    RecordedStatistics::reportNames().clear();
    previous =
        plova::ObjectFactory<Statistics>::Install([] { return std::make_unique<RecordedStatistics>(); });
  }
  void TearDown() override { plova::ObjectFactory<Statistics>::Install(previous); }
  plova::ObjectFactory<Statistics>::Maker previous;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  colHTMLReports reports;
};

TEST_F(StatisticsRecords, SelectedDataAreTheIncludedPointsWithValues) {
  modGeneralModeling::ReportSelectedDataStatistics({0, 1, 2, 3}, {0, 4, 5, 6}, {0, 7, 8, 9},
                                                   {0, 10, kMissing, 30}, {false, true, true, true},
                                                   {false, true, true, false}, "Lead", reports);
  ASSERT_EQ(RecordedStatistics::shown().size(), 1u);
  const auto &records = RecordedStatistics::shown()[0];
  EXPECT_EQ(records.names, (std::vector<std::string>{"", "Lead"}));
  EXPECT_EQ(records.firstPositions, (std::vector<long>{0, 1}));
  EXPECT_EQ(records.values, (Doubles{0, 10, 30}));
  EXPECT_EQ(records.depths, (Doubles{0, 7, 9}));
  EXPECT_EQ(records.detectFlags, (std::vector<long>{0, -1, 0}));
  EXPECT_EQ(RecordedStatistics::reportNames(), std::vector<std::string>{"|"}) << "no current report";
}

TEST_F(StatisticsRecords, IncludedPointsWithoutValuesOpenNoWindow) {
  modGeneralModeling::ReportSelectedDataStatistics({0, 1}, {0, 4}, {0, 7}, {0, kMissing}, {false, true},
                                                   {false, true}, "Lead", reports);
  EXPECT_TRUE(RecordedStatistics::shown().empty());
  EXPECT_EQ(responder.promptTexts(), QStringList{"No data are currently selected."});
}

TEST_F(StatisticsRecords, ModelValuesSkipLayersThatAreNotInterpolated) {
  clsGridDefinition grid;
  grid.setNumberOfX(2);
  grid.setNumberOfY(1);
  grid.setXbegin(0);
  grid.setYbegin(0);
  grid.setXSize(10);
  grid.setYSize(4);
  const auto layers = shapes::Layers({{0, 2, true}, {2, 4, false}, {4, 8, true}});
  // Layer 2's flags are false as inclusion leaves them; layer 3's second block is missing.
  model::GeneralModellingCore().ReportModelValueStatistics({0, 1, 2, 3, 4, 5, kMissing}, &grid, layers.get(),
                                                           {false, true, false, false, false, true, true},
                                                           "Zinc", reports);
  ASSERT_EQ(RecordedStatistics::shown().size(), 1u);
  const auto &records = RecordedStatistics::shown()[0];
  EXPECT_EQ(records.values, (Doubles{0, 1, 5}));
  EXPECT_EQ(records.eastings, (Doubles{0, 5, 5}));
  EXPECT_EQ(records.northings, (Doubles{0, 2, 2}));
  EXPECT_EQ(records.depths, (Doubles{0, 1, 6}));
  EXPECT_EQ(records.detectFlags, (std::vector<long>{0, 1, 1}));
}

TEST_F(StatisticsRecords, NoEstimatedBlockOpensNoWindow) {
  clsGridDefinition grid;
  const auto layers = shapes::Layers({{0, 2, true}});
  model::GeneralModellingCore().ReportModelValueStatistics({0, kMissing}, &grid, layers.get(), {false, true},
                                                           "Zinc", reports);
  model::GeneralModellingCore().ReportModelValueStatistics({}, nullptr, nullptr, {}, "Zinc", reports);
  EXPECT_TRUE(RecordedStatistics::shown().empty());
  EXPECT_EQ(responder.promptTexts(), QStringList(2, "No model values exist to calculate."));
}

TEST_F(StatisticsRecords, BlockValuesForTheBenchmarksAreDetectsWithoutCoordinates) {
  model::GroupedRecords records;
  modGeneralModeling::CollectIncludedBlockValues({0, 4, kMissing, 6}, {false, true, true, false}, "Zinc",
                                                 records);
  EXPECT_EQ(records.values, (Doubles{0, 4}));
  EXPECT_EQ(records.detectFlags, (std::vector<long>{0, -1}));
  EXPECT_EQ(records.eastings, Doubles{0});
  modGeneralModeling::CollectIncludedBlockValues({0, kMissing}, {false, true}, "Zinc", records);
  EXPECT_EQ(records.values, (Doubles{0, 4})) << "kept as they were";
  EXPECT_EQ(responder.promptTexts(), QStringList{"No block values are currently available."});
}

} // namespace

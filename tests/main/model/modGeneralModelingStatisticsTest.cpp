/*
 * Runs the reports of univariate statistics and checks the grouped records that reach the
 * statistics window. The fixture replaces that window through the object factory, and the records
 * land in static lists that SetUp must clear before a test runs. Prompts go to a scripted
 * responder, so an error left in the report can be told from a message shown to the user. The
 * pooled tests add a recorded progress window and an in-memory project that answers the retrieval
 * callback. Arrays count from 1, so element 0 is a filler in inputs and results.
 */
#include <gtest/gtest.h>

#include <map>

#include "main/core/CurrentAnalyteData.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsHTMLReport.h"
#include "main/model/GeneralModellingCore.h"
#include "main/model/ProgressWindows.h"
#include "main/model/modGeneralModeling.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/stats/StatisticsLibrary.h"
#include "tests/main/model/FeedbackRecorder.h"
#include "tests/main/model/ShapeBuilders.h"

namespace {

using Doubles = std::vector<double>;
using Flags = std::vector<bool>;
// An array entry with this value has no measurement or estimate; the reports drop it and close the
// gap, so {10, kMissing, 30} comes out as {10, 30}.
constexpr double kMissing = -1e20;

// The statistics window as the tests see it: the grouped records it was given.
class RecordedStatistics : public StatisticsLibrary {
public:
  void ShowUnivariateStatistics(const std::vector<std::string> &names, const std::vector<long> &firsts,
                                const std::vector<double> &e, const std::vector<double> &n,
                                const std::vector<double> &d, const std::vector<double> &v,
                                const std::vector<long> &detects, const std::string &folder,
                                const std::string &report) override {
    // The braces fill the record's members by position, so this order has to follow their
    // declaration; easting, northing, depth and value share one type, and a swap among them would
    // still compile.
    shown().push_back({names, firsts, e, n, d, v, detects});
    reportNames().push_back(folder + "|" + report);
  }
  // The factory hands the window to the code under test as a unique_ptr, so a test has no object
  // to ask; a function-local static lets the records outlive it.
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
  // Clears both lists first, as statics keep their content from test to test within one process.
  // Install returns the maker that was active, which is kept so that TearDown can put it back.
  void SetUp() override {
    RecordedStatistics::shown().clear();
    RecordedStatistics::reportNames().clear();
    previous =
        plova::ObjectFactory<Statistics>::Install([] { return std::make_unique<RecordedStatistics>(); });
  }
  void TearDown() override { plova::ObjectFactory<Statistics>::Install(previous); }
  plova::ObjectFactory<Statistics>::Maker previous;
  forms::ScriptedResponder responder;
  // Declared after the responder it refers to: members are built in order and destroyed in
  // reverse, so the scope ends while the responder still exists.
  forms::ScopedResponder scope{responder};
  colHTMLReports reports;
  clsErrorReport errors;
};

// Point 1 is kept as a detect, point 2 is included but has no value and drops out, and point 3 is
// kept as a non-detect. The kept points move up, so depth 9 of point 3 stands at position 2.
TEST_F(StatisticsRecords, SelectedDataAreTheIncludedPointsWithValues) {
  modGeneralModeling::ReportSelectedDataStatistics({0, 1, 2, 3}, {0, 4, 5, 6}, {0, 7, 8, 9},
                                                   {0, 10, kMissing, 30}, {false, true, true, true},
                                                   {false, true, true, false}, "Lead", reports, errors);
  ASSERT_EQ(errors.ErrorID(), 0);
  ASSERT_EQ(RecordedStatistics::shown().size(), 1u);
  const auto &records = RecordedStatistics::shown()[0];
  EXPECT_EQ(records.names, (std::vector<std::string>{"", "Lead"}));
  EXPECT_EQ(records.firstPositions, (std::vector<long>{0, 1}));
  EXPECT_EQ(records.values, (Doubles{0, 10, 30}));
  EXPECT_EQ(records.depths, (Doubles{0, 7, 9}));
  // A detect is written as -1 and a non-detect as 0; the filler is 0 as well.
  EXPECT_EQ(records.detectFlags, (std::vector<long>{0, -1, 0}));
  EXPECT_EQ(RecordedStatistics::reportNames(), std::vector<std::string>{"|"}) << "no current report";
}

TEST_F(StatisticsRecords, IncludedPointsWithoutValuesOpenNoWindowAndAreRefused) {
  modGeneralModeling::ReportSelectedDataStatistics({0, 1}, {0, 4}, {0, 7}, {0, kMissing}, {false, true},
                                                   {false, true}, "Lead", reports, errors);
  EXPECT_TRUE(RecordedStatistics::shown().empty());
  EXPECT_EQ(errors.ErrorID(), -1);
  EXPECT_EQ(errors.ErrorDescription(), "No data are currently selected.");
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << "the caller tells the analyst";
}

// Two blocks in each of three layers are numbered from 1, layer by layer. Block 2 is dropped by
// its flag, 3 and 4 belong to the skipped layer and 6 has no value, which leaves 1 and 5.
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
                                                           "Zinc", reports, errors);
  ASSERT_EQ(errors.ErrorID(), 0);
  ASSERT_EQ(RecordedStatistics::shown().size(), 1u);
  const auto &records = RecordedStatistics::shown()[0];
  EXPECT_EQ(records.values, (Doubles{0, 1, 5}));
  // Coordinates are block centres: with 10 by 4 cells starting at 0, the first block lies at 10 /
  // 2 = 5 east and 4 / 2 = 2 north, and the depths are the middles of layers 0 to 2 and 4 to 8.
  EXPECT_EQ(records.eastings, (Doubles{0, 5, 5}));
  EXPECT_EQ(records.northings, (Doubles{0, 2, 2}));
  EXPECT_EQ(records.depths, (Doubles{0, 1, 6}));
  // Estimated blocks carry 1 here, whereas detected samples carry -1, so a comparison with one
  // exact value would miss the other kind.
  EXPECT_EQ(records.detectFlags, (std::vector<long>{0, 1, 1}));
}

// Covers two ways to have nothing: a block whose value is missing, and an empty value array with
// no grid or layers at all. Null pointers are accepted in the second case and end in the same
// error.
TEST_F(StatisticsRecords, NoEstimatedBlockOpensNoWindowAndIsRefused) {
  clsGridDefinition grid;
  const auto layers = shapes::Layers({{0, 2, true}});
  clsErrorReport withoutEstimates, withoutGrid;
  model::GeneralModellingCore().ReportModelValueStatistics({0, kMissing}, &grid, layers.get(), {false, true},
                                                           "Zinc", reports, withoutEstimates);
  model::GeneralModellingCore().ReportModelValueStatistics({}, nullptr, nullptr, {}, "Zinc", reports,
                                                           withoutGrid);
  EXPECT_TRUE(RecordedStatistics::shown().empty());
  for (const clsErrorReport *e : {&withoutEstimates, &withoutGrid}) {
    EXPECT_EQ(e->ErrorID(), -1);
    EXPECT_EQ(e->ErrorDescription(), "No model values exist to calculate.");
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// Block 1 is kept, block 2 has no value and block 3 is not included. Collected block values bring
// no positions, so the eastings hold just the filler.
TEST_F(StatisticsRecords, BlockValuesForTheBenchmarksAreDetectsWithoutCoordinates) {
  model::GroupedRecords records;
  modGeneralModeling::CollectIncludedBlockValues({0, 4, kMissing, 6}, {false, true, true, false}, "Zinc",
                                                 records, errors);
  ASSERT_EQ(errors.ErrorID(), 0);
  EXPECT_EQ(records.values, (Doubles{0, 4}));
  EXPECT_EQ(records.detectFlags, (std::vector<long>{0, -1}));
  EXPECT_EQ(records.eastings, Doubles{0});
  // Reusing the filled records shows that a refusal leaves the caller's earlier result untouched
  // rather than cleared.
  modGeneralModeling::CollectIncludedBlockValues({0, kMissing}, {false, true}, "Zinc", records, errors);
  EXPECT_EQ(records.values, (Doubles{0, 4})) << "kept as they were";
  EXPECT_EQ(errors.ErrorID(), -1);
  EXPECT_EQ(errors.ErrorDescription(), "No block values are currently available.");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// The progress window of the pooled statistics, recorded; windows forward to one recorder.
class RecordedProgress {
public:
  // The factory lambda keeps a pointer to this object, which has to stay in place and alive while
  // statistics run. The windows it makes are thin forwarders, because the code under test owns
  // them and may destroy them before the test reads the recorder.
  RecordedProgress() {
    model::SetSingleProgressFactory([this](const std::string &, bool) {
      ++opened;
      return std::make_unique<Forward>(recorder);
    });
  }
  // An empty function replaces the factory, which would otherwise be left pointing at a destroyed
  // recorder.
  ~RecordedProgress() { model::SetSingleProgressFactory({}); }
  FeedbackRecorder recorder;
  int opened = 0;

private:
  struct Forward : kova::Feedback {
    explicit Forward(FeedbackRecorder &r) : r(r) {}
    void SetText(const std::string &t) override { r.SetText(t); }
    void SetMaximum(double m) override { r.SetMaximum(m); }
    void SetProgress(double v) override { r.SetProgress(v); }
    bool IsCanceled() const override { return r.IsCanceled(); }
    FeedbackRecorder &r;
  };
};

struct Sample {
  double e, n, d, v;
  bool detect;
};

// A project's samples per contaminant; the retrieval marks a sample at a location when
// easting, northing and depth all equal the location's, and records what it was asked.
struct FakeProject {
  std::map<long, std::vector<Sample>> samples;
  std::vector<std::string> progressTexts;
  // The returned callable refers to this project and must not outlive it. Samples away from the
  // asked locations are returned too, with a false mark, which leaves the filtering to the
  // statistics code under test.
  modGeneralModeling::RetrieveSamplesAtLocations Retrieval() {
    return [this](long id, const std::string &text, const Doubles &e, const Doubles &n, const Doubles &d,
                  modGeneralModeling::LocatedSamples &out, bool &canceled) {
      progressTexts.push_back(text);
      canceled = false;
      for (const Sample &s : samples[id]) {
        out.eastings.push_back(s.e);
        out.northings.push_back(s.n);
        out.depths.push_back(s.d);
        out.values.push_back(s.v);
        out.detected.push_back(s.detect);
        bool at = false;
        // Starts at 1 to pass over the filler, which would otherwise match a sample at (0, 0, 0).
        // Exact comparison works because samples and locations are written with the same literals.
        for (std::size_t l = 1; l < e.size(); ++l)
          at = at || (e[l] == s.e && n[l] == s.n && d[l] == s.d);
        out.atLocation.push_back(at);
        ++out.count;
      }
    };
  }
};

const std::vector<std::string> kNames{"", "Lead", "Zinc", "Iron", "Tin"};

// Included data points (1, 1, 0) and (2, 2, 0.5); (3, 3, 0) is not included.
struct PooledPicture {
  Doubles e{0, 1, 3, 2}, n{0, 1, 3, 2}, d{0, 0, 0, 0.5};
  Flags included{false, true, false, true};
};

TEST_F(StatisticsRecords, PooledDataGroupOnlyContaminantsWithSamplesAtTheIncludedPoints) {
  RecordedProgress progress;
  FakeProject project;
  // Zinc: one sample at an included point (non-detect), one at an excluded point, one at an
  // included point's easting and northing but another depth, one without value.
  project.samples[2] = {
      {2, 2, 0.5, 7, false}, {3, 3, 0, 8, true}, {1, 1, 9, 9, true}, {1, 1, 0, kMissing, true}};
  project.samples[3] = {{5, 5, 0, 1, true}};
  PooledPicture p;
  model::GroupedRecords records;
  modGeneralModeling::CalculateStatisticsForAllContaminants(3, p.included, kNames, p.e, p.n, p.d,
                                                            {0, 1, 2, 3}, {false, true, true, true, true},
                                                            project.Retrieval(), records, errors);
  EXPECT_EQ(errors.ErrorID(), 0);
  EXPECT_EQ(records.names, (std::vector<std::string>{"", "Zinc"}));
  EXPECT_EQ(records.firstPositions, (std::vector<long>{0, 1}));
  EXPECT_EQ(records.values, (Doubles{0, 7}));
  EXPECT_EQ(records.depths, (Doubles{0, 0.5}));
  EXPECT_EQ(records.detectFlags, (std::vector<long>{0, 0}));
  // The counter runs over the contaminants asked for, not over the groups found, so Lead and Iron
  // appear here although they leave no trace in the records.
  EXPECT_EQ(project.progressTexts,
            (std::vector<std::string>{"Lead(1 of 3)", "Zinc(2 of 3)", "Iron(3 of 3)"}));
  EXPECT_EQ(
      progress.recorder.texts,
      (std::vector<std::string>{"Processing contaminants...", "Processing contaminant 1 out of 3",
                                "Processing contaminant 2 out of 3", "Processing contaminant 3 out of 3"}));
  // A maximum of 0 serves as the close signal, so a last entry of 0 proves that the window does
  // not stay open.
  EXPECT_EQ(progress.recorder.maxima, (Doubles{3, 0})) << "shown with its range, then closed";
}

TEST_F(StatisticsRecords, PooledGroupsFollowEachOtherAndSkipExcludedContaminants) {
  RecordedProgress progress;
  FakeProject project;
  project.samples[1] = {{1, 1, 0, 4, true}, {2, 2, 0.5, 5, true}};
  project.samples[2] = {{1, 1, 0, 6, true}};
  project.samples[4] = {{2, 2, 0.5, 3, false}};
  PooledPicture p;
  model::GroupedRecords records;
  modGeneralModeling::CalculateStatisticsForAllContaminants(3, p.included, kNames, p.e, p.n, p.d,
                                                            {0, 1, 2, 4}, {false, true, false, true, true},
                                                            project.Retrieval(), records, errors);
  EXPECT_EQ(errors.ErrorID(), 0);
  EXPECT_EQ(records.names, (std::vector<std::string>{"", "Lead", "Tin"}));
  // A group's first position is the previous one plus that group's length: Lead starts at 1 with
  // two values, so Tin starts at 1 + 2 = 3.
  EXPECT_EQ(records.firstPositions, (std::vector<long>{0, 1, 3}));
  EXPECT_EQ(records.values, (Doubles{0, 4, 5, 3}));
  EXPECT_EQ(records.detectFlags, (std::vector<long>{0, -1, -1, 0}));
  EXPECT_EQ(project.progressTexts.size(), 2u) << "Zinc is not included and is not retrieved";
}

TEST_F(StatisticsRecords, PooledStatisticsWithoutIncludedPointsSayThereAreNoData) {
  RecordedProgress progress;
  FakeProject project;
  project.samples[1] = {{1, 1, 0, 4, true}};
  PooledPicture p;
  // With no point included there is no location to ask for, so the retrieval is not called
  // although Lead has a sample; the progress window has opened and must be closed on this exit
  // too.
  p.included = {false, false, false, false};
  modGeneralModeling::ReportDataStatistics(3, p.included, 2, {0, 1, 2}, kNames, p.e, p.n, p.d,
                                           {false, true, true, true, true}, project.Retrieval(), reports,
                                           errors);
  EXPECT_EQ(errors.ErrorID(), -1);
  EXPECT_EQ(errors.ErrorDescription(), "Error calculating statistics. No data available.");
  EXPECT_TRUE(project.progressTexts.empty());
  EXPECT_EQ(progress.opened, 1);
  EXPECT_EQ(progress.recorder.maxima.back(), 0) << "the window closes";
  EXPECT_TRUE(RecordedStatistics::shown().empty());
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(StatisticsRecords, PooledStatisticsOfTheMediumsIncludedMembersReachTheWindow) {
  RecordedProgress progress;
  FakeProject project;
  project.samples[1] = {{1, 1, 0, 4, true}};
  project.samples[3] = {{2, 2, 0.5, 8, true}};
  PooledPicture p;
  // Members Lead, Zinc (not included) and Iron; the fourth entry lies beyond the count.
  modGeneralModeling::ReportDataStatistics(3, p.included, 3, {0, 1, 2, 3, 4}, kNames, p.e, p.n, p.d,
                                           {false, true, false, true, true}, project.Retrieval(), reports,
                                           errors);
  EXPECT_EQ(errors.ErrorID(), 0);
  ASSERT_EQ(RecordedStatistics::shown().size(), 1u);
  EXPECT_EQ(RecordedStatistics::shown()[0].names, (std::vector<std::string>{"", "Lead", "Iron"}));
  EXPECT_EQ(RecordedStatistics::shown()[0].values, (Doubles{0, 4, 8}));
  // The total counts the included members within the given count: of ids 1, 2 and 3 Zinc is
  // flagged out, giving "of 2", and Tin is left out by the count of 3 although its flag is true.
  EXPECT_EQ(project.progressTexts, (std::vector<std::string>{"Lead(1 of 2)", "Iron(2 of 2)"}));
}

// A cancel can come from the progress window or from the retrieval. In the second case Iron's
// retrieval cancels after Lead has already delivered a sample, so data gathered up to then must be
// dropped.
TEST_F(StatisticsRecords, CancelledPooledStatisticsShowNothing) {
  struct Case {
    const char *name;
    long cancelAtQuestion;
    bool retrievalCancels;
  } cases[] = {{"progress window", 2, false}, {"retrieval", 0, true}};
  for (const auto &c : cases) {
    RecordedProgress progress;
    progress.recorder.cancelAtQuestion = c.cancelAtQuestion;
    FakeProject project;
    project.samples[1] = {{1, 1, 0, 4, true}};
    project.samples[3] = {{1, 1, 0, 5, true}};
    auto retrieval = project.Retrieval();
    auto cancelling = [&](long id, const std::string &t, const Doubles &e, const Doubles &n, const Doubles &d,
                          modGeneralModeling::LocatedSamples &out, bool &canceled) {
      retrieval(id, t, e, n, d, out, canceled);
      // Set after the inner call, which resets the flag to false; the other order would lose the
      // cancel.
      canceled = c.retrievalCancels && id == 3;
    };
    PooledPicture p;
    clsErrorReport canceled;
    modGeneralModeling::ReportDataStatistics(3, p.included, 2, {0, 1, 3}, kNames, p.e, p.n, p.d,
                                             {false, true, true, true, true}, cancelling, reports, canceled);
    EXPECT_EQ(canceled.ErrorID(), -1) << c.name;
    EXPECT_EQ(canceled.ErrorDescription(), "") << c.name << ": a cancel says nothing";
    EXPECT_EQ(progress.recorder.maxima.back(), 0) << c.name << ": the window closes";
    EXPECT_TRUE(RecordedStatistics::shown().empty()) << c.name;
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// Both the list and its flags are empty, without even the filler, so the size has to be checked
// before element 1 is read.
TEST_F(StatisticsRecords, AnEmptyContaminantListIsRefused) {
  RecordedProgress progress;
  FakeProject project;
  PooledPicture p;
  model::GroupedRecords records;
  modGeneralModeling::CalculateStatisticsForAllContaminants(3, p.included, kNames, p.e, p.n, p.d, {}, {},
                                                            project.Retrieval(), records, errors);
  EXPECT_EQ(errors.ErrorID(), -1);
  EXPECT_EQ(errors.ErrorDescription(), "No contaminants available.");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(StatisticsRecords, TheCoresSelectedDataStatisticsCarryTheRetrievedDetectFlags) {
  CurrentAnalyteData samples;
  samples.sampleEastings = {0, 1, 2, 3};
  samples.sampleNorthings = {0, 1, 2, 3};
  samples.sampleDepths = {0, 0, 0, 0};
  samples.sampleValues = {0, 5, 6, 7};
  samples.sampleDetects = {false, false, true}; // the third sample has no flag: a detect
  model::GeneralModellingCore().ReportSelectedDataStatistics(samples, {false, true, true, true}, "Lead",
                                                             reports, errors);
  ASSERT_EQ(errors.ErrorID(), 0);
  ASSERT_EQ(RecordedStatistics::shown().size(), 1u);
  // Sample 1 is flagged false and becomes 0; sample 2 is flagged true and sample 3 lies past the
  // end of the flags, and both become -1.
  EXPECT_EQ(RecordedStatistics::shown()[0].detectFlags, (std::vector<long>{0, 0, -1, -1}));
}

} // namespace

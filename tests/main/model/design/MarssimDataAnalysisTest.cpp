// The MARSSIM data analysis of a locked design over a 100 x 100 site with one layer (depth
// 0 to 2): which survey values reach the library's test, the background values of the rank
// sum test, the design's release criteria handed over, and the refusals before any test.
#include <gtest/gtest.h>

#include <map>

#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/model/design/MarssimDataAnalysis.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ui/marssim/MARSSIMLibrary.h"
#include "tests/main/model/ShapeBuilders.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

namespace {

// What the library was handed, by test.
struct HandedOver {
  // Filled by position in both overrides below, so a new or moved field has to be changed in both
  // lists. For the sign test the background, its name and the reference size stay empty or 0.
  std::string test;
  long testType = 0, classType = 0;
  std::vector<double> survey, background;
  std::string contaminant, backgroundName, designName, folder, report;
  double dcgl = 0, dcglemc = 0, lbgr = 0, sigma = 0, alpha = 0, beta = 0;
  long original = 0, reference = 0;
  bool passesData = false;
};

// The library's class with its two analyses recorded instead of shown.
class RecordingMARSSIM : public MARSSIMLibrary {
public:
  explicit RecordingMARSSIM(std::vector<HandedOver> &calls) : mCalls(calls) {}
  // The DCGL and alpha arrive as references but are stored as values, so the record shows them as
  // they were at the time of the call.
  void MARSSIMPerformAnalysisSignTest(dao::Database &, long testType, long classType,
                                      const std::vector<double> &survey, const std::string &contaminant,
                                      double &dcgl, double dcglemc, double lbgr, double sigma, double &alpha,
                                      double beta, long original, bool passesData, const std::string &design,
                                      const std::string &folder, const std::string &report,
                                      bool &ok) override {
    mCalls.push_back({"sign",
                      testType,
                      classType,
                      survey,
                      {},
                      contaminant,
                      "",
                      design,
                      folder,
                      report,
                      dcgl,
                      dcglemc,
                      lbgr,
                      sigma,
                      alpha,
                      beta,
                      original,
                      0,
                      passesData});
    // Reports success to the caller; this is how a finished analysis is told from a refusal, which
    // leaves no recorded call and gives false.
    ok = true;
  }
  void MARSSIMPerformAnalysisWRSTest(dao::Database &, long testType, long classType,
                                     const std::vector<double> &survey, const std::vector<double> &background,
                                     const std::string &contaminant, const std::string &backgroundName,
                                     double &dcgl, double dcglemc, double lbgr, double sigma, double &alpha,
                                     double beta, long original, long reference, bool passesData,
                                     const std::string &design, const std::string &folder,
                                     const std::string &report, bool &ok) override {
    mCalls.push_back({"rank sum", testType, classType, survey, background, contaminant, backgroundName,
                      design, folder, report, dcgl, dcglemc, lbgr, sigma, alpha, beta, original, reference,
                      passesData});
    ok = true;
  }

private:
  std::vector<HandedOver> &mCalls;
};

// Each test changes the design, medium, layers, samples or background number, then calls Run(),
// which builds a new request from them. The recorded calls show what reached the library,
// retrieved shows which contaminants were loaded, and the responder holds the messages shown to
// the user.
class MarssimDataAnalysis : public ::testing::Test {
public:
  MarssimDataAnalysis() {
    // The database file carries the name of the running test, so that no two tests of this fixture
    // work on the same file.
    db = dao::DBEngine().CreateDatabase(forms::AppPaths::programFolderU8() + "/marssimanalysis" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                        ".kvd");
    previous =
        plova::ObjectFactory<MARSSIM>::Install([this] { return std::make_unique<RecordingMARSSIM>(calls); });
    design.setName("Unit 1");
    design.setClass(2);
    design.setStatisticalTest(1);
    // The six criteria from here to beta all have different values, so two that were swapped on
    // the way to the library would be noticed.
    design.setDCGL(10);
    design.setDCGLemc(30);
    design.setLBGR(5);
    design.setSigma(2);
    design.setAlpha(0.05);
    design.setBeta(0.1);
    design.setOriginalNumberOfSamples(14);
    media.setMediaId(2);
    // Zinc (1): two samples inside the site and layer, one east of the site, one below the
    // layer. Background zinc (2): one inside, one far outside.
    samples[1] =
        estimationtest::MakeSamples({{10, 10, 1, 4}, {50, 60, 0.5, 7}, {150, 50, 1, 99}, {20, 20, 5, 88}});
    // The key is the contaminant number that retrieve is asked for. The four numbers of a sample
    // are easting, northing, depth and value, so {30, 30, 1, 3} is the value 3 at depth 1.
    samples[2] = estimationtest::MakeSamples({{30, 30, 1, 3}, {500, 500, 1, 2}});
  }
  ~MarssimDataAnalysis() override { plova::ObjectFactory<MARSSIM>::Install(std::move(previous)); }

  void Run() {
    // The layers are dereferenced here and not in the constructor, so a test may replace the
    // shared pointer before it calls Run().
    modGeneralModeling::MarssimAnalysisRequest request(design, *db, media, *layers);
    request.layerDesignName = "All";
    request.contaminant = 1;
    request.backgroundMatch = background;
    // Looked up by contaminant number: 1 gives "Zinc" and 2 gives "Background Zinc", while element
    // 0 is a filler.
    request.names = {"", "Zinc", "Background Zinc"};
    request.reportFolder = "/reports";
    request.reportFile = "/reports/tempSite.htm";
    request.retrieve = [this](long c, estimation::SampleArrays &s) {
      retrieved.push_back(c);
      // Sample arrays count from 1, so a contaminant without data is answered with arrays holding
      // only the filler at 0, which means no samples.
      s = samples.count(c) ? samples.at(c) : estimation::SampleArrays{{0.0}, {0.0}, {0.0}, {0.0}};
    };
    ok = modGeneralModeling::PerformMARSSIMDataAnalysis(request);
  }

  std::shared_ptr<dao::Database> db;
  clsMARSSIMSampleDesign design;
  clsMediaData media;
  std::shared_ptr<colLayer> layers = shapes::Layers({{0, 2, true}});
  std::map<long, estimation::SampleArrays> samples;
  // The contaminant number of the background data; 0 means that none was chosen.
  long background = 2;
  std::vector<HandedOver> calls;
  std::vector<long> retrieved;
  bool ok = true;
  plova::ObjectFactory<MARSSIM>::Maker previous;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(MarssimDataAnalysis, TheSignTestGetsTheSurveyValuesInsideTheDesignAndItsReleaseCriteria) {
  // Starts as false so that the true checked at the end must come from the run.
  ok = false;
  Run();
  ASSERT_EQ(calls.size(), 1u);
  const HandedOver &c = calls[0];
  EXPECT_EQ(c.test, "sign");
  // Of the values 4, 7, 99 and 88, 99 drops out because its easting of 150 lies beyond the site's
  // 100, and 88 because its depth of 5 lies below the layer's 2.
  EXPECT_EQ(c.survey, (std::vector<double>{4, 7}));
  EXPECT_EQ(c.testType, 1);
  EXPECT_EQ(c.classType, 2);
  EXPECT_EQ(c.contaminant, "Zinc");
  EXPECT_EQ(c.designName, "Unit 1");
  EXPECT_EQ((std::vector<double>{c.dcgl, c.dcglemc, c.lbgr, c.sigma, c.alpha, c.beta}),
            (std::vector<double>{10, 30, 5, 2, 0.05, 0.1}));
  EXPECT_EQ(c.original, 14);
  EXPECT_TRUE(c.passesData) << "the program passes the release criteria in";
  EXPECT_EQ(c.folder, "/reports");
  EXPECT_EQ(c.report, "/reports/tempSite.htm");
  EXPECT_TRUE(ok);
  EXPECT_EQ(retrieved, std::vector<long>{1}) << "no background for the sign test";
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(MarssimDataAnalysis, TheRankSumTestGetsEveryBackgroundValueWhereverItLies) {
  // 2 selects the rank sum test, 1 the sign test.
  design.setStatisticalTest(2);
  Run();
  ASSERT_EQ(calls.size(), 1u);
  const HandedOver &c = calls[0];
  EXPECT_EQ(c.test, "rank sum");
  EXPECT_EQ(c.survey, (std::vector<double>{4, 7}));
  // The value 2 belongs to the sample at (500, 500), far off the site. The bounds that cut the
  // survey values down to 4 and 7 are not applied to the background.
  EXPECT_EQ(c.background, (std::vector<double>{3, 2}));
  EXPECT_EQ(c.backgroundName, "Background Zinc");
  EXPECT_EQ(c.original, 14);
  EXPECT_EQ(c.reference, 14) << "the reference size is the design's original number too";
}

TEST_F(MarssimDataAnalysis, SamplesOfTheBackgroundMediumAreAllSurveyValues) {
  // With this medium neither the site boundary nor the layers filter the samples, so 99 and 88
  // come through as well, in the order of the data.
  media.setMediaId(11);
  Run();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].survey, (std::vector<double>{4, 7, 99, 88}));
}

// Runs a table of faulty set-ups through the same fixture. Each must show exactly one message,
// give false and never reach the library.
TEST_F(MarssimDataAnalysis, RefusalsComeBeforeAnyTest) {
  struct Case {
    const char *name;
    std::function<void(MarssimDataAnalysis &)> change;
    std::string told;
    bool okAfter;            // what the run gives
    // Shows how far the run got: {1} means it stopped before the background was loaded, {1, 2}
    // that it had asked for both.
    std::vector<long> asked; // contaminants retrieved
  };
  const Case cases[] = {
      {"no survey data",
       [](MarssimDataAnalysis &t) { t.samples.erase(1); },
       "No survey data available.",
       false,
       {1}},
      {"no survey data inside the design",
       [](MarssimDataAnalysis &t) {
         // Moves the site to 200 to 300 in both directions, away from all four samples. With none
         // inside the boundary there is no depth to report, so the message ends without the
         // sentence about layers.
         t.layers = shapes::Layers({{0, 2, true}}, 200, 200, 300, 300);
       },
       "You don't have any survey data included or available in the bounds of your MARSSIM design. Check the "
       "location of your data points in relation to your survey design as well as the location of any "
       "polygons you may currently have on.",
       false,
       {1}},
      // A surface design: the samples inside the site all lie below its one layer.
      {"survey data below the design's layers",
       [](MarssimDataAnalysis &t) {
         // Samples at depths 1, 0.5 and 5 lie inside the site, hence "3 samples" and "0.5 to 5";
         // the one at easting 150 is not counted. A layer whose top and bottom are equal is
         // written as the single number "Z = 0".
         t.layers = shapes::Layers({{0, 0, true}});
       },
       "You don't have any survey data included or available in the bounds of your MARSSIM design. Check the "
       "location of your data points in relation to your survey design as well as the location of any "
       "polygons you may currently have on. 3 samples inside the site boundary lie at depth 0.5 to 5, which "
       "no layer of the layer design \"All\" (Z = 0) holds.",
       false,
       {1}},
      {"one sample between two layers",
       [](MarssimDataAnalysis &t) {
         t.layers = shapes::Layers({{0, 0.5, true}, {2, 6, true}});
         // Depth 1 falls in the gap between 0.5 and 2. The second sample has a depth that the
         // first layer holds but lies east of the site, so one sample is counted and the message
         // takes its singular form with a single depth.
         t.samples[1] = estimationtest::MakeSamples({{10, 10, 1, 4}, {150, 50, 0, 99}});
       },
       "You don't have any survey data included or available in the bounds of your MARSSIM design. Check the "
       "location of your data points in relation to your survey design as well as the location of any "
       "polygons you may currently have on. 1 sample inside the site boundary lies at depth 1, which "
       "no layer of the layer design \"All\" (Z = 0 to 0.5, 2 to 6) holds.",
       false,
       {1}},
      {"no background chosen",
       [](MarssimDataAnalysis &t) {
         t.design.setStatisticalTest(2);
         // The survey data passes first and only then is the missing choice noticed, so
         // contaminant 1 has already been retrieved.
         t.background = 0;
       },
       "You must first choose the background dataset.",
       false,
       {1}},
      {"no background data",
       [](MarssimDataAnalysis &t) {
         t.design.setStatisticalTest(2);
         // The background is chosen but has no samples, which shows only after it was asked for.
         t.samples.erase(2);
       },
       "No background data available.",
       false,
       {1, 2}},
  };
  for (const Case &c : cases) {
    MarssimDataAnalysis &t = *this;
    // The cases edit the fixture itself, so samples and layers are kept here and restored after
    // the checks; otherwise the erased data of the first case would decide all later ones.
    const auto keptSamples = samples;
    const auto keptLayers = layers;
    c.change(t);
    // Set to true so that the false expected afterwards has to come from the run.
    ok = true;
    calls.clear();
    retrieved.clear();
    // Drops the previous case's message, so that the count of one below belongs to this case
    // alone.
    responder.clear();
    Run();
    EXPECT_TRUE(calls.empty()) << c.name;
    EXPECT_EQ(ok, c.okAfter) << c.name;
    EXPECT_EQ(retrieved, c.asked) << c.name;
    ASSERT_EQ(responder.promptTexts().size(), 1) << c.name;
    EXPECT_EQ(responder.promptTexts()[0].toStdString(), c.told) << c.name;
    samples = keptSamples;
    layers = keptLayers;
    // Back to the values the fixture starts with, since two of the cases switch to the rank sum
    // test and one clears the background.
    background = 2;
    design.setStatisticalTest(1);
  }
}

} // namespace

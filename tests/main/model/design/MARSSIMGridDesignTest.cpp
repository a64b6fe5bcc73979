// The MARSSIM grid design: what the engine hands the risk library's survey design, what it
// keeps of the answer, the layouts by class, the cancel and the locked design.
#include <gtest/gtest.h>

#include <cmath>

#include "main/core/ProjectRecords.h"
#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clslayer.h"
#include "main/core/colLayer.h"
#include "main/model/design/DesignEngines.h"
#include "main/model/design/MARSSIMGridDesign.h"
#include "platform/dao/DBEngine.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/marssim/MARSSIM.h"
#include "tests/main/model/design/DesignTestSupport.h"
#include "tests/support/TestHome.h"

using namespace designtest;

namespace {

// What ShowMeTheMARSSIM was handed, and what it answers.
struct DesignCall {
  // The fake fills this struct by position from one braced list, so the fields must stay in the
  // order of the values pushed in ShowMeTheMARSSIM. Two swapped doubles would still compile. The
  // number defaults of -1 keep a field that was never filled apart from a real 0.
  std::string contaminant;
  long test = 0, klass = 0;
  double surveyArea = 0, dcgl = 0, gridAreaUsed = 0;
  long sampleN = -1, alternative = -1, used = -1;
  double axis = -1, shape = -1, angle = -1, spacing = -1, gridType = -1, ratio = -1;
  std::string folder, report;
  // The ok flag as it stood on entry, before the fake overwrites it with its answer.
  bool okGiven = false;
};
// A test changes single fields here before calling Design(). The DCGL of 2, the emc of 6 and the
// revised value of 300 differ from one another, so a test sees which of them ended up in which
// property of the survey.
struct DesignAnswer {
  bool ok = true;
  long sampleN = 25, alternative = 34, used = 16;
  double dcgl = 2, emc = 6, gridArea = 400, revised = 300, gridAreaUsed = 400;
};

// Stands in for the library object the engine obtains from the factory. ShowMeTheMARSSIM alone has
// behaviour: it records its arguments and then writes the prepared answer. The other overrides
// exist to make the class concrete and do nothing, or give 0 or an empty list.
class MARSSIMFake : public MARSSIM {
public:
  MARSSIMFake(std::vector<DesignCall> &calls, const DesignAnswer &answer) : mCalls(calls), mAnswer(answer) {}
  // This 0 is what the first test finds again as the axis handed to ShowMeTheMARSSIM.
  double HotSpotGridArea() const override { return 0; }
  void setHotSpotGridArea(double) override {}
  std::vector<double> SurveyData() const override { return {}; }
  void setSurveyData(const std::vector<double> &) override {}
  double SurveyArea() const override { return 0; }
  void setSurveyArea(double) override {}
  long SampleN() const override { return 0; }
  void setSampleN(long) override {}
  long SampleNAlternative() const override { return 0; }
  void setSampleNAlternative(long) override {}
  double DCGLw() const override { return 0; }
  void setDCGLw(double) override {}
  double DCGLemc() const override { return 0; }
  void setDCGLemc(double) override {}
  double LBGR() const override { return 0; }
  void setLBGR(double) override {}
  double SigmaValue() const override { return 0; }
  void setSigmaValue(double) override {}
  double Alpha() const override { return 0; }
  void setAlpha(double) override {}
  double Beta() const override { return 0; }
  void setBeta(double) override {}
  void MARSSIMPerformAnalysisSignTest(dao::Database &, long, long, const std::vector<double> &,
                                      const std::string &, double &, double, double, double, double &, double,
                                      long, bool, const std::string &, const std::string &,
                                      const std::string &, bool &) override {}
  void MARSSIMPerformAnalysisWRSTest(dao::Database &, long, long, const std::vector<double> &,
                                     const std::vector<double> &, const std::string &, const std::string &,
                                     double &, double, double, double, double &, double, long, long, bool,
                                     const std::string &, const std::string &, const std::string &,
                                     bool &) override {}
  void GetMARSSIMParameters(dao::Database &, const std::string &, double &, double &, double &, double &,
                            double &, double &, bool &) override {}
  void SaveMARSSIMParameters(dao::Database &, const std::string &, double &, double &, double &, double &,
                             double &, double &, bool &) override {}
  void EditMARSSIMParameters(dao::Database &, const std::string &, bool &) override {}
  void AddMARSSIMTableToAccessDatabase(dao::Database &, dao::Database &) override {}
  void MARSSIMInstrumentCheck(dao::Database &, const std::string &, bool &) override {}
  void MARSSIMSampleDesignStep1(dao::Database &, const std::string &, long, double, bool &,
                                const std::string &, const std::string &, bool &) override {}
  void MARSSIMSampleDesignStep2(dao::Database &, bool, double, long, double, long, double, long &,
                                bool &) override {}
  void ShowMeTheMARSSIM(dao::Database &, std::string &contaminant, long &test, long &klass,
                        double &surveyArea, double &dcgl, double &, double &emc, double &, double &, double &,
                        double &, bool &passed, std::string &units, std::string &, std::string &, double &,
                        double &gridArea, double &revised, double &gridAreaUsed, long &sampleN,
                        long &alternative, long &used, double &axis, double &shape, double &angle,
                        double &spacing, double &gridType, double &ratio, double &, const std::string &folder,
                        const std::string &report, bool &ok) override {
    // Recorded before anything is written: most parameters are references used in both directions,
    // so a later push would store the answer (DCGL 2) in place of what the engine passed in. A
    // call that ends in a cancel is recorded too.
    mCalls.push_back({contaminant, test, klass, surveyArea, dcgl, gridAreaUsed, sampleN, alternative, used,
                      axis, shape, angle, spacing, gridType, ratio, folder, report, ok});
    // With ok false the fake returns at once and leaves every other argument as the caller set it,
    // as when the user closes the design window.
    ok = mAnswer.ok;
    if (!ok)
      return;
    dcgl = mAnswer.dcgl;
    emc = mAnswer.emc;
    passed = false;
    units = "not specified";
    gridArea = mAnswer.gridArea;
    revised = mAnswer.revised;
    gridAreaUsed = mAnswer.gridAreaUsed;
    // For class 2 both counts keep the values the caller passed in and only the number used is
    // answered. The Class III test depends on this to show that the engine itself derives the
    // original number.
    if (klass != 2) {
      sampleN = mAnswer.sampleN;
      alternative = mAnswer.alternative;
    }
    used = mAnswer.used;
  }

private:
  // A reference to the fixture's list, because the engine gets a fresh fake from the factory and
  // the records have to outlive it. The answer is a copy taken when the fake is made.
  std::vector<DesignCall> &mCalls;
  DesignAnswer mAnswer;
};

// Sets up a 100 by 100 site with one layer from depth 0 to 2 and puts the fake into the library's
// factory for the length of one test. Tests adjust survey, answer, request or the layer first,
// then call Design() and compare the survey, the points and the recorded calls.
class MARSSIMGridDesignTest : public ::testing::Test {
protected:
  MARSSIMGridDesignTest() : f({{0, 2, true}}, 10, 10, 10, 100) {
    // Install hands back the maker that was in place, which the destructor needs. The lambda reads
    // answer when the engine asks for an object, so a change made in the test body still counts.
    // It captures this, so it must not stay installed after the fixture is gone.
    previous = plova::ObjectFactory<MARSSIM>::Install(
        [this] { return std::make_unique<MARSSIMFake>(calls, answer); });
    box.setEastingMinimum(0);
    box.setNorthingMinimum(0);
    box.setEastingMaximum(100);
    box.setNorthingMaximum(100);
    survey.setGridType(1);
    // 625 is a square number on purpose of the spacing check: sqrt(625) = 25.
    survey.setGridAreaUsed(625);
    request.project = project;
    // The request holds plain pointers to the box and the layers and owns neither. A test may
    // change the objects in place, but replacing f.layers would leave the request pointing at the
    // old ones.
    request.siteBoundaries = &box;
    request.layers = f.layers.get();
    request.mediaId = 2;
  }
  // Without this the factory would go on calling a lambda bound to a destroyed fixture in
  // whichever test runs next.
  ~MARSSIMGridDesignTest() override { plova::ObjectFactory<MARSSIM>::Install(previous); }
  void Design() {
    // Clears the errors first, so that an ErrorID read afterwards comes from this run.
    f.errors.Reset();
    design::MARSSIMGridDesign(request, survey, points, count, f.errors, f.progress);
  }

  DesignFixture f;
  std::vector<DesignCall> calls;
  DesignAnswer answer;
  plova::ObjectFactory<MARSSIM>::Maker previous;
  std::shared_ptr<dao::Database> project =
      dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("marssimgrid") + "/p.kvd");
  clsDataSpatialExtent box;
  clsMARSSIMSampleDesign survey;
  design::MARSSIMGridRequest request;
  design::NewSamplePoints points;
  // Starts at -1 so that a count the engine never set differs from a count of 0.
  long count = -1;
  // Must be declared before scope, which takes a reference to it: members are destroyed in reverse
  // order, so the scope ends while the responder still exists.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(MARSSIMGridDesignTest, TheLibraryGetsTheSurveyAndTheGridIsLaidOutForWhatItSettled) {
  // The polygon covers the western half of the box, so the survey area has to come out as 50 x 100
  // = 5000 and not as 10,000. Layers are counted from 1.
  f.layers->Item(1)->setPolygonLevel(shapes::Level({shapes::Rectangle(0, 0, 50, 100)}));
  Design();
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  // An ASSERT, since calls[0] below would read past the end of an empty list.
  ASSERT_EQ(calls.size(), 1u);
  const DesignCall &call = calls[0];
  EXPECT_EQ(call.contaminant, "Default");
  EXPECT_NEAR(call.surveyArea, 5000, 1e-6) << "the box's part inside the current layer's polygons";
  EXPECT_EQ(call.sampleN, 0);
  EXPECT_EQ(call.alternative, 0);
  EXPECT_EQ(call.used, 0);
  EXPECT_DOUBLE_EQ(call.axis, 0) << "a new library object's hot-spot area is 0";
  EXPECT_DOUBLE_EQ(call.shape, 1);
  EXPECT_DOUBLE_EQ(call.angle, 0);
  EXPECT_DOUBLE_EQ(call.spacing, 25) << "sqrt of the grid area used";
  EXPECT_DOUBLE_EQ(call.gridType, 0) << "the square grid is type 0 for the library";
  EXPECT_DOUBLE_EQ(call.ratio, 1);
  EXPECT_EQ(call.folder, "");
  EXPECT_EQ(call.report, "") << "no report without reports";
  EXPECT_TRUE(call.okGiven);
  // What came back is the design's.
  EXPECT_DOUBLE_EQ(survey.DCGL(), 2);
  EXPECT_DOUBLE_EQ(survey.DCGLemc(), 6);
  // The emc answer of 6 goes into both DCGLemc and RevisedDCGLemc, while the library's revised
  // value of 300 is kept as the DEDUVU grid area. The similar names make these easy to mix up.
  EXPECT_DOUBLE_EQ(survey.RevisedDCGLemc(), 6);
  EXPECT_DOUBLE_EQ(survey.DEDUVUGridArea(), 300);
  EXPECT_EQ(survey.OriginalNumberOfSamples(), 25);
  EXPECT_EQ(survey.AlternativeNumberOfSamples(), 34);
  EXPECT_EQ(survey.Units(), "not specified");
  EXPECT_EQ(survey.PolygonLevel(), f.layers->Item(1)->PolygonLevel());
  EXPECT_EQ(survey.KOVAFile(), project);
  EXPECT_DOUBLE_EQ(survey.SiteBoundaries()->EastingMaximum(), 100);
  // The layout: the grid's own count, kept in the design with its locations.
  EXPECT_EQ(count, points.Count());
  EXPECT_EQ(survey.NumberOfSamples(), count);
  // The library settled on 16 samples, but the number of grid nodes that fall inside the polygon
  // need not match it exactly, so 14 to 18 passes. The checks above therefore compare the stored
  // number with the layout's own count and not with 16.
  EXPECT_NEAR(double(count), 16, 2);
  // Locations run from 1 to count; element 0 of each vector is a filler.
  for (long k = 1; k <= count; ++k)
    EXPECT_LE(points.eastings[std::size_t(k)], 50) << "inside the polygon";
  long stored = 0;
  std::vector<double> e{0.0}, n{0.0}, d{0.0};
  bool ok = false;
  survey.RetrieveSampleDesign(stored, e, n, d, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(stored, count);
  // Compares whole vectors, so the filler at 0 and the order of the locations have to agree as
  // well.
  EXPECT_EQ(e, points.eastings);
}

TEST_F(MARSSIMGridDesignTest, TheCurrentReportIsHandedOn) {
  colHTMLReports reports;
  auto report = std::make_shared<clsHTMLReport>();
  report->setReportDirectory("/reports/");
  report->setReportName("Site.htm");
  reports.Add(report);
  // The report becomes current by its name, so it has to be in the collection under that same name
  // first.
  reports.ChangeCurrentReport("Site.htm");
  request.reports = &reports;
  Design();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].folder, "/reports/");
  // The library gets the path of a temporary report: the directory, then "temp", then the report's
  // name, here "/reports/" + "temp" + "Site.htm".
  EXPECT_EQ(calls[0].report, "/reports/tempSite.htm");
}

TEST_F(MARSSIMGridDesignTest, ACancelEndsWithoutALayoutAndKeepsTheStoredLocations) {
  // One earlier location at (5, 6), behind the filler at 0. A layout that was stored despite the
  // cancel would replace it.
  survey.SetSampleDesign(1, {0.0, 5}, {0.0, 6}, {0.0, 1});
  survey.setNumberOfSamples(1);
  answer.ok = false;
  Design();
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_EQ(f.errors.ErrorDescription(), "Error or user canceled.");
  EXPECT_EQ(points.Count(), 0);
  EXPECT_EQ(survey.NumberOfSamples(), 1);
  EXPECT_EQ(survey.Eastings, (std::vector<double>{0.0, 5}));
  // The layer has no polygons here, so the area is the whole box, 100 x 100. It is settled before
  // the library is asked, which is why a cancel does not undo it.
  EXPECT_NEAR(survey.SurveyArea(), 10000, 1e-6) << "the survey area is the design's all the same";
}

TEST_F(MARSSIMGridDesignTest, ALockedDesignGivesItsStoredLocationsAndAsksNothing) {
  survey.SetSampleDesign(2, {0.0, 5, 7}, {0.0, 6, 8}, {0.0, 1, 1});
  survey.setMARSSIMDesignWasLocked(true);
  // 123 cannot result from the 100 by 100 box, so finding it again shows that the area was not
  // worked out anew.
  survey.setSurveyArea(123);
  Design();
  EXPECT_EQ(f.errors.ErrorID(), 0);
  // A locked design must return before the library is called, otherwise the user would be asked to
  // design the survey again.
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(count, 2);
  EXPECT_EQ(points.eastings, (std::vector<double>{0.0, 5, 7}));
  EXPECT_EQ(points.northings, (std::vector<double>{0.0, 6, 8}));
  EXPECT_DOUBLE_EQ(survey.SurveyArea(), 123) << "nothing of the design changes";
}

// The sample size window of a Class III survey gives only the number used, which is then
// the original number as well.
TEST_F(MARSSIMGridDesignTest, ClassThreeGetsRandomLocationsInTheBox) {
  survey.setClass(2);
  // Differs from the default of 16, so the 12 found in the two counts below can only stem from
  // this answer.
  answer.used = 12;
  Design();
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
  EXPECT_EQ(count, 12);
  EXPECT_EQ(survey.NumberOfSamples(), 12);
  EXPECT_EQ(survey.OriginalNumberOfSamples(), 12);
  // The fake leaves the alternative number alone for class 2, so this is the engine's own 0.
  EXPECT_EQ(survey.AlternativeNumberOfSamples(), 0);
  // The locations are random, so only their range can be checked. Without polygons the whole box,
  // edges included, is allowed.
  for (long k = 1; k <= count; ++k) {
    EXPECT_GE(points.eastings[std::size_t(k)], 0);
    EXPECT_LE(points.eastings[std::size_t(k)], 100);
    EXPECT_GE(points.northings[std::size_t(k)], 0);
    EXPECT_LE(points.northings[std::size_t(k)], 100);
  }
}

TEST_F(MARSSIMGridDesignTest, AFailedGridLayoutKeepsTheEarlierLocations) {
  survey.SetSampleDesign(1, {0.0, 5}, {0.0, 6}, {0.0, 1});
  f.layers->Item(1)->setInterpolate(false); // the current layer is switched off
  Design();
  EXPECT_NE(f.errors.ErrorID(), 0);
  EXPECT_EQ(survey.Eastings, (std::vector<double>{0.0, 5}));
  // The DCGL of 2 comes from the library's answer, so the library was asked and its values stored
  // before the layout failed. Only the locations are held back until a layout succeeds.
  EXPECT_DOUBLE_EQ(survey.DCGL(), 2) << "the settled values are the design's";
}

// The survey of the running program: the site boundary the map is drawn on (100 by 100) is the
// survey's, not the box of the samples shown (50 by 40), whether the analyst set it or it
// follows the samples.
TEST_F(MARSSIMGridDesignTest, TheProgramsSurveyCoversTheSiteBoundaryFollowedOrSet) {
  kova::Session &session = kova::CurrentSession();
  kova::ProjectRecords &records = session.Records();
  // The session is shared by the whole process, so everything this test replaces is kept here and
  // put back at the end. make_tuple copies the values, so the shared pointers keep the old objects
  // alive meanwhile.
  const auto kept = std::make_tuple(records.siteBoundaries, records.dataExtent, records.marssimSampleDesign,
                                    records.siteBoundaryFollowsTheSamples, session.ProjectDatabase());
  records.siteBoundaries = std::make_shared<clsDataSpatialExtent>(box);
  records.dataExtent = std::make_shared<clsDataSpatialExtent>();
  records.dataExtent->setEastingMaximum(50);
  records.dataExtent->setNorthingMaximum(40);
  session.TakeProjectDatabase(project);
  // Both rounds expect the same area and eastern edge: whether the boundary follows the samples
  // must make no difference to the survey.
  for (const auto &[follows, area, east] :
       {std::tuple{false, 10000.0, 100.0}, std::tuple{true, 10000.0, 100.0}}) {
    records.siteBoundaryFollowsTheSamples = follows;
    // A new design each round, so that nothing the first run stored can satisfy the checks of the
    // second.
    records.marssimSampleDesign = std::make_shared<clsMARSSIMSampleDesign>();
    records.marssimSampleDesign->setGridType(1);
    records.marssimSampleDesign->setGridAreaUsed(625);
    calls.clear();
    producers::PictureResults results;
    std::optional<long> returned;
    f.errors.Reset();
    // Goes through RunDesignEngine and not through Design(), so the site boundary is the one taken
    // from the session's records and the fixture's own request plays no part.
    ASSERT_TRUE(design::RunDesignEngine(26, f.Inputs(), results, returned, f.errors));
    ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription();
    ASSERT_EQ(calls.size(), 1u);
    // The survey area is estimated over about 10,000 cells of the box.
    EXPECT_NEAR(calls[0].surveyArea, area, area * 0.01) << follows;
    EXPECT_DOUBLE_EQ(records.marssimSampleDesign->SiteBoundaries()->EastingMaximum(), east) << follows;
  }
  session.ForgetProjectDatabase();
  // The database is handed back only if one was open before; it goes through the session and not
  // by assignment, hence the std::ignore in the tie below.
  if (const auto &database = std::get<4>(kept))
    session.TakeProjectDatabase(database);
  std::tie(records.siteBoundaries, records.dataExtent, records.marssimSampleDesign,
           records.siteBoundaryFollowsTheSamples, std::ignore) = kept;
}

TEST(MARSSIMRandomStart, AWholeNumberFromZeroToAHundred) {
  // The start is random, so a single draw would prove little; 200 draws give a value outside 0 to
  // 100 a fair chance to show. Both ends are allowed.
  for (int run = 0; run < 200; ++run) {
    const long start = design::MARSSIMRandomStart();
    EXPECT_GE(start, 0);
    EXPECT_LE(start, 100);
  }
}

} // namespace

// The site a new prior's grid is laid over: its hard data's samples under the data query
// while the site boundary follows the samples, else the boundary the project keeps; never the
// boundary of the data set shown when the prior is made.
#include "main/data/PriorSite.h"

#include "main/core/ProjectRecords.h"
#include "main/core/clsDuplicatesData.h"
#include "main/data/CurrentAnalyteRetrieval.h"
#include "tests/main/data/DataTestSupport.h"

#include "platform/forms/ScriptedResponder.h"

#include <gtest/gtest.h>

namespace {

using namespace modDatabaseOperations;

// Arsenic over 100-300 x 200-320 with its inner samples of 2020 over 150-250 x 230-290; Lead
// over 105-305 x 205-325, all of 2020 but the one at 305, 325. The pooled soil entry spans
// 100-305 x 200-325.
constexpr const char *kSamples = "Easting,Northing,Depth,Name,Value,Time\n"
                                 "100,200,0,Arsenic,5,2018-06-01\n"
                                 "150,230,0,Arsenic,6,2020-06-01\n"
                                 "250,290,0,Arsenic,7,2020-06-01\n"
                                 "300,320,0,Arsenic,8,2018-06-01\n"
                                 "105,205,0,Lead,50,2020-06-15\n"
                                 "200,260,0,Lead,60,2020-06-15\n"
                                 "305,325,0,Lead,70,2019-06-15\n";

struct Box {
  double eastingMinimum, eastingMaximum, northingMinimum, northingMaximum;
};

Box BoxOf(const clsDataSpatialExtent &e) {
  return {e.EastingMinimum(), e.EastingMaximum(), e.NorthingMinimum(), e.NorthingMaximum()};
}

std::shared_ptr<clsDataSpatialExtent> Extent(const Box &b) {
  auto e = std::make_shared<clsDataSpatialExtent>();
  e->setEastingMinimum(b.eastingMinimum);
  e->setEastingMaximum(b.eastingMaximum);
  e->setNorthingMinimum(b.northingMinimum);
  e->setNorthingMaximum(b.northingMaximum);
  return e;
}

class PriorSiteTest : public ::testing::Test {
protected:
  void SetUp() override {
    scope = std::make_unique<forms::ScopedResponder>(responder);
    p = datatest::BuildProject(datatest::WriteFile("priorsite.csv", kSamples), "priorsite");
    for (std::size_t i = 0; i < p.names.size(); ++i)
      (p.names[i] == "Arsenic" ? arsenic : p.names[i] == "Lead" ? lead : unused) = static_cast<long>(i);
    ASSERT_GT(arsenic, 0);
    ASSERT_GT(lead, 0);
  }
  AnalyteRetrievalRequest HardData(long contaminant) {
    return datatest::RetrievalRequest(p, contaminant, duplicates, query);
  }
  // The project as it stands while `shown` is the site boundary in force: following the
  // samples (its kept boundary the extent of all samples) or the analyst's.
  kova::ProjectRecords Records(const Box &shown, bool following) {
    kova::ProjectRecords records;
    records.userDefinedSite = Extent(shown);
    records.siteBoundaries = records.userDefinedSite;
    records.siteBoundaryFollowsTheSamples = following;
    records.siteBoundaryOriginKnown = true;
    if (following)
      records.allSamplesExtent = Extent({100, 305, 200, 325});
    return records;
  }

  forms::ScriptedResponder responder;
  std::unique_ptr<forms::ScopedResponder> scope;
  datatest::Project p;
  clsDuplicatesData duplicates;
  clsQueryParameters query = datatest::UnboundedQuery();
  long arsenic = 0, lead = 0, unused = 0;
};

void ExpectBox(const clsDataSpatialExtent &site, const Box &expected) {
  const Box got = BoxOf(site);
  EXPECT_EQ(got.eastingMinimum, expected.eastingMinimum);
  EXPECT_EQ(got.eastingMaximum, expected.eastingMaximum);
  EXPECT_EQ(got.northingMinimum, expected.northingMinimum);
  EXPECT_EQ(got.northingMaximum, expected.northingMaximum);
}

// Shown Pooled Data (100-305 x 200-325): a prior on Arsenic lies over Arsenic's 100-300 x
// 200-320; on Lead over Lead's 105-305 x 205-325.
TEST_F(PriorSiteTest, APriorMadeWhilePooledDataIsShownLiesOverItsHardData) {
  const kova::ProjectRecords records = Records({100, 305, 200, 325}, true);
  ExpectBox(PriorSite(records, HardData(arsenic)), {100, 300, 200, 320});
  ExpectBox(PriorSite(records, HardData(lead)), {105, 305, 205, 325});
}

// Shown Arsenic under the dates of 2020 (150-250 x 230-290): a prior on Lead lies over Lead's
// samples of 2020, 105-200 x 205-260, where Arsenic's boundary would leave both of them out.
TEST_F(PriorSiteTest, APriorMadeWhileAnotherContaminantIsShownUnderADateIntervalLiesOverItsHardDataThen) {
  query.setQueryByDate(true);
  query.setStartingDate("2020-01-01");
  query.setEndingDate("2020-12-31");
  const kova::ProjectRecords records = Records({150, 250, 230, 290}, true);
  ExpectBox(PriorSite(records, HardData(lead)), {105, 200, 205, 260});
}

// Without hard data, or with hard data without samples under the query, the prior lies over
// the boundary the project keeps (all samples' extent), not the 150-250 x 230-290 shown; a
// boundary the analyst set is the site of every prior.
TEST_F(PriorSiteTest, WithoutHardDataOrUnderTheAnalystsBoundaryThePriorLiesOverTheKeptBoundary) {
  ExpectBox(PriorSite(Records({150, 250, 230, 290}, true), HardData(0)), {100, 305, 200, 325});
  query.setQueryByDate(true);
  query.setStartingDate("2021-01-01");
  query.setEndingDate("2021-12-31");
  ExpectBox(PriorSite(Records({150, 250, 230, 290}, true), HardData(lead)), {100, 305, 200, 325});
  query = datatest::UnboundedQuery();
  ExpectBox(PriorSite(Records({0, 400, 100, 500}, false), HardData(lead)), {0, 400, 100, 500});
  ExpectBox(PriorSite(Records({0, 400, 100, 500}, false), HardData(0)), {0, 400, 100, 500});
}

} // namespace

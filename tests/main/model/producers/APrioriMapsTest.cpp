// The a priori maps: the stored probability and variance of every block of the prior's grid,
// the linked hard data marked against the threshold, and a prior whose storage does not
// cover the current layers, which is refused instead of drawn with zeros.
#include <gtest/gtest.h>

#include "main/core/clsDataSpatialExtent.h"
#include "main/model/producers/APrioriMaps.h"
#include "main/project/PriorTables.h"
#include "main/project/ProfessionalJudgmentManagerTable.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/model/producers/ProducerTestSupport.h"

using namespace producertest;

namespace {

// Each test starts from a stored prior of 4 x 3 blocks on one layer, a site boundary that covers
// only its western half, and results that already hold a picture, so both replaced and untouched
// results can be told apart.
class APrioriMaps : public ::testing::Test {
protected:
  APrioriMaps() : f(3, 4, 3) {
    // The running test's name is part of the file name, so the tests do not share a database file.
    db = dao::DBEngine().CreateDatabase(forms::AppPaths::programFolderU8() + "/prior" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                        ".kvd");
    bool ok = false;
    modDatabaseOperations::CreateProfessionalJudgmentManagerTable(*db, ok);
    db->Execute(
        "INSERT INTO [Professional Judgment Manager] (Name, Threshold, EastingMinimum, EastingMaximum, "
        "NorthingMinimum, NorthingMaximum, EastingBlockResolution, NorthingBlockResolution, [Layer Design]) "
        "VALUES (?, 0.5, 0, 8, 0, 6, 4, 3, 'Surface')",
        {dao::Value(kPrior)});
    // Blocks count from 1, after the filler in slot 0. Every block gets its own value, and the
    // variances are on another scale, so a shifted block or a mix-up of the two maps cannot pass.
    for (long b = 1; b <= 12; ++b) {
      probabilities.push_back(0.05 * double(b));
      variances.push_back(0.001 * double(b));
    }
    modDatabaseOperations::SavePriorStorage(*db, kPrior, ok, probabilities, variances, {4, 3, 1});
    EXPECT_TRUE(ok);
    // The prior's grid reaches easting 8, so this boundary cuts it in half, while northing 6 keeps
    // all three rows.
    f.layers->SiteBoundary()->setEastingMaximum(4);
    f.layers->SiteBoundary()->setNorthingMaximum(6);
    results = EarlierPicture();
  }
  // retrieveLinkedData stays unset, which stands for a prior without linked hard data; a test that
  // needs samples sets it on the returned request.
  modGeneralModeling::APrioriRequest Request() {
    modGeneralModeling::APrioriRequest r{*db, *f.layers, f.media};
    r.priorName = kPrior;
    r.threshold = 0.5;
    return r;
  }

  static constexpr const char *kPrior = "Lead Prior";
  PictureFixture f;
  std::shared_ptr<dao::Database> db;
  std::vector<double> probabilities{0.0}, variances{0.0};
  producers::PictureResults results;
  modGeneralModeling::APrioriSamples current;
  bool success = false;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(APrioriMaps, MeanAndSigmaMapsShowTheStoredBlocksOverThePriorsGrid) {
  auto request = Request();
  // The labels start with an empty one to keep them in step with the samples, which are numbered
  // from 1.
  request.retrieveLinkedData = [](estimation::SampleArrays &s, std::vector<std::string> &labels) {
    s = estimationtest::MakeSamples({{1, 1, 0, 0.2}, {3, 5, 0, 0.5}, {7, 1, 0, 0.9}});
    labels = {"", "a", "b", "c"};
  };
  success = modGeneralModeling::DevelopAPriorMuMap(request, results, current, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0) << f.errors.ErrorDescription() << f.errors.ErrorLocation();
  EXPECT_TRUE(success);
  EXPECT_EQ(results.blockValues, probabilities);
  // Blocks of 2 x 2; the boundary ends at easting 4: the first two columns.
  for (long b = 1; b <= 12; ++b)
    EXPECT_EQ(results.blockIncluded[std::size_t(b)], (b - 1) % 4 < 2) << b;
  EXPECT_EQ(results.plottedValues, (std::vector<double>{0, 0, 0, 1})) << "equal to the threshold is 0";
  // The third sample lies at easting 7, beyond the boundary at 4. It is flagged as left out but
  // still gets its mark of 1 above, since 0.9 exceeds the threshold.
  EXPECT_EQ(results.dataIncluded, (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(current.samples.values, (std::vector<double>{0, 0.2, 0.5, 0.9}));
  EXPECT_EQ(current.labels.size(), 4u);

  // results and current are reused on purpose: they still hold three samples from the mean map,
  // which this call has to clear.
  success = modGeneralModeling::DevelopAPriorSigmaMap(Request(), results, current, f.errors);
  ASSERT_EQ(f.errors.ErrorID(), 0);
  EXPECT_EQ(results.blockValues, variances);
  EXPECT_EQ(current.samples.Count(), 0) << "no linked hard data";
  EXPECT_EQ(results.plottedValues, std::vector<double>{0});
  EXPECT_EQ(results.dataIncluded, std::vector<bool>{false}) << "no flags of the earlier samples stay behind";
}

TEST_F(APrioriMaps, StorageThatDoesNotCoverTheLayersIsRefused) {
  auto second = std::make_shared<clslayer>();
  second->setInterpolate(true);
  // With a second interpolated layer the grid needs 4 * 3 * 2 = 24 blocks, while the prior has 12
  // stored.
  f.layers->Add(second);
  f.errors.setErrorLocation("\\TheMainToolBar_ButtonClick");
  success = modGeneralModeling::DevelopAPriorMuMap(Request(), results, current, f.errors);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_EQ(f.errors.ErrorLocation(), "\\TheMainToolBar_ButtonClick\\DevelopAPriorMuMap");
  EXPECT_NE(f.errors.ErrorDescription().find("24 blocks"), std::string::npos) << f.errors.ErrorDescription();
  EXPECT_FALSE(success);
  // The refusal must come before anything is written to the results, so the earlier picture stays
  // whole.
  ExpectUnchanged(results);
}

TEST_F(APrioriMaps, UnknownPriorIsATrappedFailure) {
  auto request = Request();
  // Pasted into a query's text, these quotes would make the condition true for the stored prior.
  // The expected error shows that the whole name is compared as plain text and matches nothing.
  request.priorName = "x' OR '1'='1";
  success = modGeneralModeling::DevelopAPriorSigmaMap(request, results, current, f.errors);
  EXPECT_EQ(f.errors.ErrorID(), 3021);
  ExpectUnchanged(results);
}

} // namespace

// The design parameter records as they start, before any step or stored table writes them.
#include "main/core/clsSampleDesignParameters.h"

#include <gtest/gtest.h>

#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMorvelEllipGridParameters.h"

namespace {

// The seed starts at -999 and the tie breaker seed at 0, so the two do not share one "not set"
// value. The nested design records exist from the start, so callers can use them without creating
// them first.
TEST(clsSampleDesignParameters, ANewRecordHoldsTheStartValuesOfEverySetting) {
  const clsSampleDesignParameters record;
  EXPECT_EQ(record.RandomSeed(), -999);
  EXPECT_EQ(record.SimpleGridStyle(), 1);
  EXPECT_TRUE(record.ShowSamplesOnOtherLayers());
  EXPECT_EQ(record.TieBreaker(), 1);
  EXPECT_EQ(record.TieBreakerSeed(), 0);
  ASSERT_TRUE(record.RadialSampleDesign());
  ASSERT_TRUE(record.StandardSampleDesignParameters());
}

TEST(clsSampleDesignParameters, ItsOwnTestRecordsStartWithTheTestDefaultsAndNoTable) {
  const clsSampleDesignParameters record;
  // The raw pointers let one loop check both test types through their common base. The record
  // keeps ownership, so it has to outlive the loop.
  const clsTestParameters *tests[] = {record.SignTestParameters().get(),
                                      record.WilcoxonRankSumParameters().get()};
  for (const clsTestParameters *test : tests) {
    // ASSERT stops the test here, before a null pointer would be used below.
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->Alpha(), 0.05);
    EXPECT_EQ(test->Beta(), 0.05);
    EXPECT_EQ(test->StandardDeviation(), 0.8);
    EXPECT_EQ(test->LBGR(), 0);
    EXPECT_EQ(test->TableName(), "");
  }
}

// The record keeps the shared pointer it is given. A change made through programWide after the
// handover, here Alpha from 0.05 to 0.1, therefore shows in every record that holds the same
// object.
TEST(clsSampleDesignParameters, TestRecordsAreSharedNotCopied) {
  clsSampleDesignParameters record;
  auto programWide = std::make_shared<clsSignTestParameters>();
  record.setSignTestParameters(programWide);
  programWide->setAlpha(0.1);
  EXPECT_EQ(record.SignTestParameters()->Alpha(), 0.1);
}

TEST(clsMorvelEllipGridParameters, ANewRecordHasNoSizesNoSimulationsAndAGridOfItsOwn) {
  const clsMorvelEllipGridParameters record;
  // A size of -1e20 means that none was given, while the counts and results below start at a plain
  // 0.
  EXPECT_EQ(record.EllipseXSize(), -1e20);
  EXPECT_EQ(record.EllipseYSize(), -1e20);
  EXPECT_EQ(record.EllipseZSize(), -1e20);
  EXPECT_EQ(record.NumberOfSimulations(), 0);
  EXPECT_EQ(record.ProbabilityOfHitting(), 0);
  EXPECT_EQ(record.AverageNumberOfHits(), 0);
  EXPECT_EQ(record.PointInLayerToSample(), 0);
  ASSERT_TRUE(record.GeospatialParameters());
  EXPECT_TRUE(record.GeospatialParameters()->GridDefinition());
  // Two records never share their settings.
  const clsMorvelEllipGridParameters other;
  EXPECT_NE(record.GeospatialParameters()->GridDefinition(), other.GeospatialParameters()->GridDefinition());
}

} // namespace

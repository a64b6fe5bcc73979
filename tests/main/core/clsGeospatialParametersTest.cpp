/*
 * Tests the geospatial parameter record and the collection that keeps one record per key. The
 * record derives its GSLIB output settings and its search anisotropies from other fields, so the
 * tests set those inputs and read the derived values. Grid definitions are held by shared pointer
 * and can be common to two records. The collection reports key errors by number.
 */
#include <gtest/gtest.h>

#include "main/core/clsGeospatialParameters.h"
#include "main/core/colGeospatialParameters.h"
#include "platform/vbrt/RtError.h"

TEST(clsGeospatialParameters, NewRecordDefaults) {
  clsGeospatialParameters p;
  EXPECT_EQ(p.GSLIBEstimationOption(), 1);
  EXPECT_EQ(p.GSLIBEstimationParameter(), 0);
  EXPECT_EQ(p.EstimationPercentile(), 0.5);
  EXPECT_EQ(p.LISAModelChoice(), 1);
  EXPECT_EQ(p.LISASearchRadius(), -999);
  EXPECT_EQ(p.GridDefinition()->NumberOfX(), -999);
  EXPECT_EQ(p.SampleGridDefinition()->NumberOfX(), -999);
  // The two grids must be separate objects, or a change to one would alter the other.
  EXPECT_NE(p.GridDefinition(), p.SampleGridDefinition());
  EXPECT_EQ(p.HorizontalSearchAnisotropy(), 1);
  EXPECT_EQ(p.VerticalSearchAnisotropy(), 1);
  EXPECT_EQ(p.Layers(), nullptr);
}

TEST(clsGeospatialParameters, GslibOutputOptionAndParameter) {
  struct Case {
    long option;
    long gslib;
    double parameter;
  };
  // Option 2 maps to 3 and is the one case here that passes the percentile on as the parameter.
  // Option 1 maps to 1 with parameter 0, and the values 0 and 7 give 0 for both.
  for (const Case &c : {Case{1, 1, 0}, Case{2, 3, 0.9}, Case{7, 0, 0}, Case{0, 0, 0}}) {
    clsGeospatialParameters p;
    p.setEstimationPercentile(0.9);
    p.setEstimationOption(c.option);
    EXPECT_EQ(p.GSLIBEstimationOption(), c.gslib) << c.option;
    EXPECT_EQ(p.GSLIBEstimationParameter(), c.parameter) << c.option;
  }
}

TEST(clsGeospatialParameters, SearchAnisotropies) {
  struct Case {
    double major, minor, vertical, horizontal, verticalRatio;
  };
  // Each ratio divides by the major radius: 50 / 100 = 0.5 across and 10 / 100 = 0.1 vertically. A
  // zero major radius gives 1 for both, which avoids a division by zero. Ratios above 1 are kept,
  // as 80 / 40 = 2 shows.
  const Case cases[] = {
      {100, 0, 0, 1, 0}, // a zero minor radius gives 1, a zero vertical ratio stays 0
      {100, 50, 10, 0.5, 0.1}, {0, 0, 0, 1, 1}, {0, 30, 5, 1, 1}, {40, 40, 80, 1, 2},
  };
  for (const Case &c : cases) {
    clsGeospatialParameters p;
    p.setSearchRadiusAlongMajorAxis(c.major);
    p.setSearchRadiusAlongMinorAxis(c.minor);
    p.setVerticalSearchRadius(c.vertical);
    EXPECT_DOUBLE_EQ(p.HorizontalSearchAnisotropy(), c.horizontal) << c.major << " " << c.minor;
    EXPECT_DOUBLE_EQ(p.VerticalSearchAnisotropy(), c.verticalRatio) << c.major << " " << c.vertical;
  }
}

TEST(clsGeospatialParameters, GridSetByReferenceIsShared) {
  clsGeospatialParameters a, b;
  a.setGridDefinition(b.GridDefinition());
  b.GridDefinition()->setXSize(12);
  // The setter stores the pointer and not a copy, so an edit through one record is seen by the
  // other.
  EXPECT_EQ(a.GridDefinition()->XSize(), 12);
}

TEST(colGeospatialParameters, KeyedByContaminantNumberWithDuplicateAndMissingKeyErrors) {
  colGeospatialParameters col;
  auto three = std::make_shared<clsGeospatialParameters>();
  col.Add("0", std::make_shared<clsGeospatialParameters>());
  col.Add("3", three);
  EXPECT_EQ(col.Item("3"), three);
  // A number is a position counted from 1, while a string is a key, so position 2 holds the record
  // with key "3".
  EXPECT_EQ(col.Item(2L), three);
  try {
    col.Add("3", std::make_shared<clsGeospatialParameters>());
    FAIL();
  } catch (const vbrt::RtError &e) {
    // A duplicate key raises error 457 and leaves the collection as it was; an absent key raises
    // error 5 below.
    EXPECT_EQ(e.Number(), 457);
  }
  EXPECT_EQ(col.Count(), 2);
  try {
    (void)col.Item("9");
    FAIL();
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), 5);
  }
  col.Remove("0");
  EXPECT_EQ(col.Count(), 1);
  EXPECT_FALSE(col.UseSamePercentileValueForAllContaminants());
}

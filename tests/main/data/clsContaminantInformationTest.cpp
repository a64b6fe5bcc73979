// The contaminant information record: its point lists sized by the number of points.
#include "main/data/clsContaminantInformation.h"

#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

namespace {

// A count of n gives entries 0 to n, so 2 allows indexes 0, 1 and 2, and 3 throws. Until a count
// is set not even index 0 exists.
TEST(clsContaminantInformation, SettingTheNumberOfPointsSizesEveryListAfreshFromPointZero) {
  clsContaminantInformation record;
  EXPECT_THROW((void)record.X(0), vbrt::RtError); // before the number is set
  record.setNumberOfPointers(2);
  record.setX(2, 5.5);
  record.setDetectID(1, -1);
  record.setSelectID(0, true);
  EXPECT_EQ(record.X(2), 5.5);
  EXPECT_EQ(record.DetectID(1), -1);
  EXPECT_TRUE(record.SelectID(0));
  EXPECT_THROW((void)record.Y(3), vbrt::RtError);
  // SelectID(0) was true before this call, so reading false afterwards shows that old values are
  // dropped and not carried over.
  record.setNumberOfPointers(0); // point 0 only, cleared
  EXPECT_EQ(record.NumberOfPointers(), 0);
  EXPECT_EQ(record.X(0), 0.0);
  EXPECT_FALSE(record.SelectID(0));
  EXPECT_THROW((void)record.v(1), vbrt::RtError);
  try {
    (void)record.Z(1);
  } catch (const vbrt::RtError &error) {
    // 9 is Visual Basic's "Subscript out of range".
    EXPECT_EQ(error.Number(), 9);
  }
}

TEST(clsContaminantInformation, ANewRecordIsEmpty) {
  // The single-value properties can be read without setting a number of points first, unlike the
  // lists.
  const clsContaminantInformation record;
  EXPECT_EQ(record.ContaminantName(), "");
  EXPECT_EQ(record.ChemicalID(), 0);
  EXPECT_FALSE(record.ThreeDimensional());
}

} // namespace

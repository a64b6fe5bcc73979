/*
 * Checks an index sort, which leaves its values alone, and an in-place Shell sort against
 * hand-made orders and std::sort. Both work on positions 1 to n of arrays that also have a
 * position 0, which the sort must not touch. An optional count limits the Shell sort to the first
 * positions, and a count beyond the array ends in the log, not in an exception.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "tests/support/TestHome.h"
#include "viewer3d/util/modLogger.h"
#include "viewer3d/util/modSort.h"

using namespace oxel;

namespace {
// The bounds are 0 to size with the values from 1 on: three values give an upper bound of 3.
vbrt::Array<double> OneBased(std::initializer_list<double> values) {
  vbrt::Array<double> array(0, static_cast<long>(values.size()));
  long i = 1;
  for (double v : values)
    array(i++) = v;
  return array;
}
} // namespace

TEST(modSort, SortArrayGivesEqualValuesTheirPositionsInOrder) {
  struct Case {
    bool descending;
    std::vector<int> expected;
  };
  // index(i) is the position of the i-th value in sorted order. The two 3s keep the order 1, 3
  // both ways, so the descending result is not the ascending one reversed.
  for (const Case &c : {Case{false, {2, 4, 1, 3}}, Case{true, {1, 3, 4, 2}}}) {
    SCOPED_TRACE(c.descending);
    const vbrt::Array<double> values = OneBased({3, 1, 3, 2});
    vbrt::Array<std::int32_t> index;
    modSort::SortArray(values, index, std::nullopt, c.descending);
    ASSERT_EQ(index.UBound(), 4);
    for (int i = 1; i <= 4; ++i)
      EXPECT_EQ(index(i), c.expected[static_cast<size_t>(i - 1)]) << "position " << i;
    EXPECT_EQ(values(1), 3); // the values stay as they were
  }
}

TEST(modSort, ShellSortAgreesWithTheStandardSortAndLeavesPositionZero) {
  // The fixed seed lets a failure be repeated.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> uniform(-50, 50);
  for (int n : {1, 2, 5, 13, 14, 40, 41, 200}) {
    for (bool descending : {false, true}) {
      vbrt::Array<double> values(0, n);
      std::vector<double> reference;
      for (int i = 1; i <= n; ++i) {
        values(i) = std::round(uniform(random)); // rounded so that ties occur
        reference.push_back(values(i));
      }
      // Larger than the random values, so an ascending sort that took in position 0 would move it.
      values(0) = 12345;
      modSort::ShellSortD(values, std::nullopt, descending);
      if (descending)
        std::sort(reference.begin(), reference.end(), std::greater<>());
      else
        std::sort(reference.begin(), reference.end());
      EXPECT_EQ(values(0), 12345);
      for (int i = 1; i <= n; ++i)
        ASSERT_EQ(values(i), reference[static_cast<size_t>(i - 1)]) << "n " << n << " position " << i;
    }
  }
}

TEST(modSort, ShellSortOfTheFirstPositionsOnlyLeavesTheRest) {
  vbrt::Array<double> values = OneBased({5, 4, 3, 2, 1});
  // Positions 1 to 3 go from 5, 4, 3 to 3, 4, 5, while 2 and 1 stay behind them.
  modSort::ShellSortD(values, 3);
  EXPECT_EQ(values(1), 3);
  EXPECT_EQ(values(3), 5);
  EXPECT_EQ(values(4), 2);
  vbrt::Array<double> single = OneBased({9, 1});
  modSort::ShellSortD(single, 1);
  EXPECT_EQ(single(1), 9);
  EXPECT_EQ(single(2), 1);
}

TEST(modSort, ShellSortBeyondTheArrayLogsTheErrorAndReturns) {
  const std::string log = kova::test::MakeScratchFolder("sort") + "/oxel3derr.log";
  modLogger::setLogFileName(log);
  vbrt::Array<double> values = OneBased({3, 2, 1});
  // Position 20 lies past the upper bound of 3. The subscript error is caught inside and logged as
  // number 9.
  EXPECT_NO_THROW(modSort::ShellSortD(values, 20));
  std::ifstream in(log);
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_NE(line.find("Error Number=9\t"), std::string::npos) << line;
  EXPECT_NE(line.find("Message = 'Error in ShellSortD(arr in modSort'"), std::string::npos) << line;
  // Without a fixture, the test clears the shared log name itself.
  modLogger::setLogFileName({});
}

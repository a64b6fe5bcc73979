/*
 * Pins down which grids and block arrays the checks refuse, and the exact number, text and source
 * of each refusal. Each refused input is a row in a table; raisedBy runs the call and turns the
 * error it throws into plain values, which the loop compares with the row. Accepted inputs are
 * tested apart, by the absence of a throw or by an empty problem text.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/vbrt/RtError.h"
#include "viewer3d/control/Oxel3DGridChecks.h"
#include "viewer3d/util/Oxel3DErrors.h"

using namespace oxel;

namespace {

struct Raised {
  long number = 0;
  std::string description, source;
};

// A call that throws nothing gives number 0 and empty texts, so a check that wrongly accepts its
// input fails the comparisons. Only RtError is caught; another exception type passes through to
// the test framework.
Raised raisedBy(const std::function<void()> &call) {
  try {
    call();
  } catch (const vbrt::RtError &error) {
    return {error.Number(), error.Description(), error.Source()};
  }
  return {};
}

} // namespace

TEST(Oxel3DGridChecks, AGridIsRefusedByTheFirstRuleItBreaks) {
  struct Case {
    long nx, ny;
    std::vector<double> z;
    double dx, dy;
    const char *detail;
  };
  // Rows follow the order of the rules: x count, y count, z values, xDelta, yDelta. A z array with
  // the single element 0 is refused like an empty one, since index 0 holds no level.
  const Case cases[] = {
      {0, 2, {0, 0, 1}, 1, 1, " Number of x values must be positive"},
      {0, 0, {0, 0, 1}, 1, 1, " Number of x values must be positive"}, // x is reported alone
      {2, -998, {0, 0, 1}, 1, 1, " Number of y values must be positive"},
      {2, 2, {0}, 1, 1, " Number of z values must be positive"},
      {2, 2, {}, 1, 1, " Number of z values must be positive"},
      {2, 2, {0, 0, 1}, 0, 0, " xDelta must be nonzero"}, // both zero: only x
      {2, 2, {0, 0, 1}, 1, 0, " yDelta must be nonzero"},
  };
  for (const Case &c : cases) {
    const Raised raised = raisedBy([&] { Oxel3DGridChecks::checkGridSetup(c.nx, c.ny, c.z, c.dx, c.dy); });
    EXPECT_EQ(raised.number, -2147220989) << c.detail;
    EXPECT_EQ(raised.source, "Oxel3D");
    EXPECT_EQ(raised.description, std::string("Illegal grid setup parameter;") + c.detail);
  }
}

TEST(Oxel3DGridChecks, OneLevelAboveIndexZeroAndNegativeStepsAreTaken) {
  // Two elements are the smallest z array taken: index 0 is the unused slot and 5 the one level.
  // Steps are refused only when zero, so -1 and -2 pass.
  EXPECT_NO_THROW(Oxel3DGridChecks::checkGridSetup(2, 2, {0, 5}, -1, -2));
  EXPECT_EQ(Oxel3DGridChecks::GridSetupProblem(11, 11, {0, 0, 1, 2, 3}, 1, 1), "");
}

TEST(Oxel3DGridChecks, ArraysAreCheckedForOneDimensionAndTheBlockCount) {
  // A grid of 11 x 11 x 4 levels has 10 x 10 x 3 = 300 blocks; the host's arrays run 1..300.
  const long blocks = 300;
  // The upper bound is the size less one: 301 elements reach 300, while 300 elements reach only
  // 299. The empty vector counts as an array with 0 dimensions.
  const std::vector<double> right(301, 1.0), short1(300, 1.0), never;
  const std::vector<bool> include(301, true), shortInclude(2, true);
  struct Case {
    std::function<void()> call;
    long number;
    const char *description;
  };
  // The row that passes 2 dimensions has the right bound of 300, so only the dimension count can
  // refuse it.
  const Case cases[] = {
      {[&] { Oxel3DGridChecks::checkValueArray(short1, "Value", blocks); }, -2147220990,
       "Array is not consistent with the grid;Value array has upper bound of 299, expected 300"},
      {[&] { Oxel3DGridChecks::checkValueArray(short1, "Remediation", blocks); }, -2147220990,
       "Array is not consistent with the grid;Remediation array has upper bound of 299, expected 300"},
      {[&] { Oxel3DGridChecks::checkValueArray(never, "Value", blocks); }, -2147220991,
       "Array has the wrong number of dimensions;Expected array of dimension 1, but passed Value array has 0 "
       "dimensions"},
      {[&] { Oxel3DGridChecks::checkValueArray(2, 300, "Value", blocks); }, -2147220991,
       "Array has the wrong number of dimensions;Expected array of dimension 1, but passed Value array has 2 "
       "dimensions"},
      {[&] { Oxel3DGridChecks::checkIncludeArray(shortInclude, blocks); }, -2147220990,
       "Array is not consistent with the grid;Include array has upper bound of 1, expected 300"},
      {[&] { Oxel3DGridChecks::checkIncludeArray(std::vector<bool>{}, blocks); }, -2147220991,
       "Array has the wrong number of dimensions;Expected array of dimension 1, but passed Include array has "
       "0 "
       "dimensions"},
  };
  for (const Case &c : cases) {
    const Raised raised = raisedBy(c.call);
    EXPECT_EQ(raised.number, c.number) << c.description;
    EXPECT_EQ(raised.description, c.description);
    EXPECT_EQ(raised.source, "Oxel3D");
  }
  EXPECT_NO_THROW(Oxel3DGridChecks::checkValueArray(right, "Value", blocks));
  EXPECT_NO_THROW(Oxel3DGridChecks::checkIncludeArray(include, blocks));
}

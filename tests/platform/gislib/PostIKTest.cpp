// Post-processing of indicator kriging: the local distribution and DoPostIK's files.
#include "platform/gislib/PostIK.h"

#include "platform/gislib/GisLib.h"
#include "tests/platform/gislib/GisLibTestSupport.h"

#include <gtest/gtest.h>

namespace gislib::test {
namespace {

// Thresholds 1, 2, 3 with F = 0.2, 0.5, 0.9 and tails 0 and 5 (worked by hand):
// mean = .2·.5 + .3·1.5 + .4·2.5 + .1·4 = 1.95;
// second moment = Σ ΔF(a² + ab + b²)/3 = 4.9333…, variance = 4.9333… − 1.95²;
// quantile 0.7 = 2 + (0.7 − 0.5)/0.4 = 2.5; P(Z > 2.5) = 1 − 0.7.
TEST(LocalDistribution, HandWorkedValues) {
  const LocalDistribution d({1, 2, 3}, {0.2, 0.5, 0.9}, 0, 5);
  EXPECT_NEAR(d.Mean(), 1.95, 1e-14);
  EXPECT_NEAR(d.Variance(), (0.2 * 1 + 0.3 * 7 + 0.4 * 19 + 0.1 * 49) / 3 - 1.95 * 1.95, 1e-13);
  const std::vector<std::pair<double, double>> quantiles = {{0.7, 2.5}, {0.1, 0.5}, {0.95, 4},
                                                            {0, 0},     {1, 5},     {0.5, 2}};
  for (auto [p, z] : quantiles)
    EXPECT_NEAR(d.Quantile(p), z, 1e-14) << p;
  const std::vector<std::pair<double, double>> exceed = {{2.5, 0.3}, {-1, 1}, {6, 0},
                                                         {0, 1},     {5, 0},  {3, 0.1}};
  for (auto [t, p] : exceed)
    EXPECT_NEAR(d.Exceedance(t), p, 1e-14) << t;
  // Tails narrower than the thresholds widen to them.
  const LocalDistribution w({1, 2}, {0.5, 0.5}, 1.5, 1.8);
  EXPECT_NEAR(w.Mean(), 0.5 * 1 + 0.5 * 2, 1e-14);
}

class PostIKFile : public testing::Test {
protected:
  void SetUp() override {
    folder = Scratch("postik");
    // Two blocks: one distribution, one unestimated record.
    WriteText(folder / "ik3dSuperYSuperX1_11.out", "0.2 0.5 0.9\r\n-999 -999 -999\r\n");
  }
  std::vector<double> Run(int option, double parameter) {
    WritePostikPar(folder, "ik3dSuperYSuperX1_11.out", option, parameter, {1, 2, 3}, 0, 5, 2, 1);
    EXPECT_TRUE(DoPostIK(folder)) << ReadText(folder / "postik.dbg");
    return ReadNumbers(folder / "postik.out");
  }
  fs::path folder;
};

TEST_F(PostIKFile, OptionsGiveOneNumberPerBlock) {
  struct Case {
    int option;
    double parameter, value;
  };
  for (const auto &c : {Case{1, 0, 1.95}, Case{3, 0.7, 2.5}, Case{2, 2.5, 0.3},
                        Case{0, 0, (0.2 * 1 + 0.3 * 7 + 0.4 * 19 + 0.1 * 49) / 3 - 1.95 * 1.95}}) {
    const auto out = Run(c.option, c.parameter);
    ASSERT_EQ(out.size(), 2u) << c.option;
    EXPECT_NEAR(out[0], c.value, 1e-13) << c.option;
    EXPECT_EQ(out[1], -999) << c.option;
  }
}

TEST_F(PostIKFile, ShortInputWritesNothing) {
  Run(1, 0);
  WriteText(folder / "ik3dSuperYSuperX1_11.out", "0.2 0.5 0.9\r\n-999 -999\r\n");
  WritePostikPar(folder, "ik3dSuperYSuperX1_11.out", 1, 0, {1, 2, 3}, 0, 5, 2, 1);
  EXPECT_FALSE(DoPostIK(folder));
  EXPECT_FALSE(fs::exists(folder / "postik.out"));
  EXPECT_NE(ReadText(folder / "postik.dbg").find("fewer values"), std::string::npos);
}

// A threshold count beyond the file's lines is a malformed file, not a huge allocation.
TEST_F(PostIKFile, ThresholdCountBeyondTheFile) {
  Run(1, 0);
  std::string par = ReadText(folder / "postik.par");
  par.replace(par.find(" 3 \r\n"), 5, " 2000000000 \r\n");
  WriteText(folder / "postik.par", par);
  EXPECT_FALSE(DoPostIK(folder));
  EXPECT_FALSE(fs::exists(folder / "postik.out"));
  EXPECT_NE(ReadText(folder / "postik.dbg").find("fewer lines"), std::string::npos);
}

} // namespace
} // namespace gislib::test

/*
 * Checks the surface water and sediment benchmark adjustments, and the reading of the physical
 * parameters they depend on, against values worked out apart from the code under test. The suite
 * writes one project file, and each test opens it afresh and closes it at the end. The transforms
 * take the stored benchmark by reference and overwrite it, so the loops copy the stored figure
 * into a local before the call. A scripted responder stands in for the user throughout, and two of
 * the tests also require that no prompt was raised.
 */
#include "risklib/ecological/modBenchmarkTransforms.h"

#include <gtest/gtest.h>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/modMain.h"
#include "tests/risklib/ecological/EcoTestSupport.h"

namespace {

class BenchmarkTransformsTest : public ::testing::Test {
protected:
  // Written once for the whole suite, so a test that changed the data would change it for the
  // tests that run after it.
  static void SetUpTestSuite() { sPath = ecotest::WriteEcoFile("eco-transforms"); }
  void SetUp() override { db = dao::DBEngine().OpenDatabase(sPath); }
  void TearDown() override { db->Close(); }

  static inline std::string sPath;
  std::shared_ptr<dao::Database> db;
  forms::ScriptedResponder responder;
  // Declared after the responder it refers to: members are destroyed in reverse order, so the
  // scope ends while the responder still exists.
  forms::ScopedResponder scope{responder};
};

// One call and its result: stored is the benchmark before the call, expected the adjusted one
// rounded to seven decimals. A waterType of 0 means total and 1 dissolved.
struct SWCase {
  const char *analyte, *source;
  long waterType;
  double hardness, pH, stored, expected;
};

// The expected values come from the published criteria equations evaluated in R, e.g.
// Copper acute, total, H 100: round(exp(0.9422*log(100) - 1.700)*0.001, 7) = 0.0139991;
// dissolved: the same times the factor 0.96 = 0.0134391;
// Cadmium acute dissolved: factor 1.136672 - 0.041838*log(100) = 0.9440,
//   round(exp(1.0166*log(100) - 3.924)*0.001*0.9440009, 7) = 0.0020137;
// Lead chronic dissolved: factor 1.46203 - 0.145712*log(100) = 0.7910,
//   round(exp(1.273*log(100) - 4.705)*0.001*0.7910014, 7) = 0.0025166;
// pentachlorophenol: round(exp(1.005*pH - K)*0.001, 7), K 4.869 acute, 5.134 chronic.
TEST_F(BenchmarkTransformsTest, SurfaceWaterBenchmarksFollowHardnessPHAndWaterType) {
  // The rows vary one input at a time where they can. Halving the hardness to 50 lowers copper
  // from 0.0139991 to 0.0072857, and a pH of 6.5 instead of 7.8 lowers pentachlorophenol from
  // 0.0194919 to 0.0052778. The last row shows that analyte names are matched by case: "copper"
  // keeps its 0.013.
  const SWCase cases[] = {
      {"Copper", "NAWQC- Acute", 0, 100, 7.8, 0.013, 0.0139991},
      {"Copper", "NAWQC- Acute", 1, 100, 7.8, 0.013, 0.0134391},
      {"Copper", "NAWQC- Chronic", 1, 100, 7.8, 0.009, 0.0089558},
      {"Copper", "Tolvan R4- Chronic", 0, 100, 7.8, 0.009, 0.0093289},
      {"Copper", "NAWQC- Acute", 0, 50, 7.8, 0.013, 0.0072857},
      {"Cadmium", "NAWQC- Acute", 1, 100, 7.8, 0.002, 0.0020137},
      {"Lead", "NAWQC- Chronic", 1, 100, 7.8, 0.0025, 0.0025166},
      {"Pentachlorophenol", "NAWQC- Acute", 0, 100, 7.8, 0.019, 0.0194919},
      {"Pentachlorophenol", "NAWQC- Chronic", 1, 100, 7.8, 0.015, 0.0149543},
      {"Pentachlorophenol", "NAWQC- Acute", 0, 100, 6.5, 0.019, 0.0052778},
      // Outside the adjusted analytes or sources: unchanged.
      {"Arsenic", "NAWQC- Acute", 1, 100, 7.8, 0.34, 0.34},
      {"Copper", "EC20 Daphnids", 1, 100, 7.8, 0.05, 0.05},
      {"copper", "NAWQC- Acute", 1, 100, 7.8, 0.013, 0.013},
  };
  for (const SWCase &c : cases) {
    // The 7.0 is just a start value for the factor, which the call may overwrite; the next test
    // checks what it holds afterwards.
    double factor = 7.0, value = c.stored;
    modBenchmarkTransforms::SWBenchmarkTransform(*db, c.analyte, c.source, c.waterType, c.hardness, factor,
                                                 c.pH, value);
    // The expected figures carry seven decimals, so the result must be rounded the same way before
    // the comparison.
    EXPECT_DOUBLE_EQ(modMain::RoundToSevenDecimals(value), c.expected)
        << c.analyte << " / " << c.source << " type " << c.waterType << " H " << c.hardness;
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("\n").toStdString();
}

// The factor is an output as well. Total water must set it back to 1.0 after the dissolved call
// left 0.96 in it, while an analyte that is not adjusted leaves the caller's 0.5 alone.
TEST_F(BenchmarkTransformsTest, DissolvedFactorIsTheOneUsedAndOneForTotalWater) {
  double factor = 0, value = 0.013;
  modBenchmarkTransforms::SWBenchmarkTransform(*db, "Copper", "NAWQC- Acute", 1, 100, factor, 7.8, value);
  EXPECT_DOUBLE_EQ(factor, 0.96);
  modBenchmarkTransforms::SWBenchmarkTransform(*db, "Copper", "NAWQC- Acute", 0, 100, factor, 7.8, value);
  EXPECT_DOUBLE_EQ(factor, 1.0);
  factor = 0.5;
  value = 1;
  modBenchmarkTransforms::SWBenchmarkTransform(*db, "Arsenic", "NAWQC- Acute", 1, 100, factor, 7.8, value);
  EXPECT_DOUBLE_EQ(factor, 0.5);
}

struct SDCase {
  const char *analyte, *source;
  double foc, stored, expected;
};

// Organic analytes: v * foc / 0.01, or v * foc for the two Washington sources (by hand).
TEST_F(BenchmarkTransformsTest, SedimentBenchmarksOfOrganicsFollowTheOrganicCarbon) {
  // Pyrene at foc 0.02 gives 10 * 0.02 / 0.01 = 20 for ARCS TEC but 100 * 0.02 = 2 for Washington
  // NEL. Copper is not organic and keeps its 28.
  const SDCase cases[] = {
      {"Pyrene", "ARCS TEC", 0.02, 10, 20},       {"Pyrene", "NOAA ERL", 0.05, 0.665, 3.325},
      {"Pyrene", "Washington NEL", 0.02, 100, 2}, {"Pyrene", "Washington MAEL", 0.01, 140, 1.4},
      {"Copper", "ARCS TEC", 0.02, 28, 28},
  };
  for (const SDCase &c : cases) {
    double value = c.stored;
    modBenchmarkTransforms::SDOrganicCarbonNormalization(*db, c.analyte, c.source, c.foc, value);
    EXPECT_NEAR(value, c.expected, 1e-12) << c.analyte << " / " << c.source;
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// A Yes/No field left unset reads No, as in the file format the parameters come from.
TEST_F(BenchmarkTransformsTest, SedimentAnalyteWithUnsetOrganicsFlagStaysUnchanged) {
  double value = 98;
  modBenchmarkTransforms::SDOrganicCarbonNormalization(*db, "Zinc", "ARCS TEC", 0.02, value);
  EXPECT_DOUBLE_EQ(value, 98);
}

TEST_F(BenchmarkTransformsTest, PhysicalParametersAreReadFromTheirTable) {
  // Starts at -1 because the expected type is 0: a call that wrote nothing would otherwise pass.
  long waterType = -1;
  double hardness = 0, pH = 0, soil = 0, sediment = 0;
  modBenchmarkTransforms::GetSWPhysicalParameters(*db, waterType, hardness, pH);
  modBenchmarkTransforms::GetSoilOrganicCarbon(*db, soil);
  modBenchmarkTransforms::GetSedimentOrganicCarbon(*db, sediment);
  EXPECT_EQ(waterType, 0);
  EXPECT_DOUBLE_EQ(hardness, 100);
  EXPECT_DOUBLE_EQ(pH, 7.8);
  EXPECT_DOUBLE_EQ(soil, 0.01);
  EXPECT_DOUBLE_EQ(sediment, 0.01);
}

} // namespace

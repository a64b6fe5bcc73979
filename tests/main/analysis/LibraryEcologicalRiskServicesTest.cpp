#include "main/analysis/LibraryEcologicalRiskServices.h"

#include <gtest/gtest.h>

#include "main/analysis/EcologicalRiskServices.h"
#include "main/core/clsEcologicalRiskParameters.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/analysis/RiskLibraryObjectFakes.h"
#include "tests/support/TestHome.h"

using namespace riskfakes;
using namespace modGlobalVariables;

namespace {

constexpr double kMissing = -1e20;

// An open project, soil (medium 2) as the current medium and a fresh ecological choice
// record; all three are restored afterwards.
class LibraryEcologyTest : public ::testing::Test {
protected:
  void SetUp() override {
    Log().clear();
    const std::string folder = kova::test::MakeScratchFolder("libraryecology");
    keptDb = gdbKOVAFile;
    keptMedia = gclsMediaData;
    keptChoices = gclsEcologicalRiskParameters;
    gdbKOVAFile = dao::DBEngine().Workspaces(0).CreateDatabase(folder + "/p.kvd");
    gclsMediaData = std::make_shared<clsMediaData>();
    gclsMediaData->setMediaId(2);
    gclsEcologicalRiskParameters = std::make_shared<clsEcologicalRiskParameters>();
  }
  void TearDown() override {
    gdbKOVAFile = keptDb;
    gclsMediaData = keptMedia;
    gclsEcologicalRiskParameters = keptChoices;
  }

  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  analysis::LibraryEcologicalRiskServices services;
  std::shared_ptr<dao::Database> keptDb;
  std::shared_ptr<clsMediaData> keptMedia;
  std::shared_ptr<clsEcologicalRiskParameters> keptChoices;
};

TEST_F(LibraryEcologyTest, IsTheDefaultServices) {
  EXPECT_NE(
      dynamic_cast<analysis::LibraryEcologicalRiskServices *>(&analysis::CurrentEcologicalRiskServices()),
      nullptr);
}

TEST_F(LibraryEcologyTest, RatiosComeFromTheLibraryAndAMissingConcentrationStaysMissing) {
  std::vector<EcoBenchmarkScreening::Samples> given;
  InstalledFake<EcoBenchmarkScreening> fake(
      [&] { return std::make_unique<EcoBenchmarkScreeningFake>(given); });
  gclsEcologicalRiskParameters->setBenchmarkChoice("Acute");
  std::vector<double> ratios;
  bool ok = false;
  services.RetrieveBenchmarkRatios("Lead", {0, 10, kMissing, 2}, ratios, true, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Log(), std::vector<std::string>{"KOVARetrieveBenchmarkRatios 2|Lead|Acute|ask"});
  // 10 / 4 and 2 / 4 by hand; the library's -2.5e19 for the missing value is not kept.
  EXPECT_EQ(ratios, (std::vector<double>{0, 2.5, kMissing, 0.5}));
  EXPECT_EQ(gclsEcologicalRiskParameters->BenchmarkChoice(), "Chronic");
  EXPECT_EQ(gclsEcologicalRiskParameters->BenchmarkValue(), 4);
}

TEST_F(LibraryEcologyTest, DosesComeFromTheLibraryForSoilAndTheChoicesAreKept) {
  InstalledFake<EcoRisk> fake([] { return std::make_unique<EcoRiskFake>(); });
  gclsMediaData->setMediaId(5);
  gclsEcologicalRiskParameters->setCommonSpeciesName("Vole");
  gclsEcologicalRiskParameters->setPathwaysSelected(1, true);
  std::vector<double> doses;
  bool ok = false;
  services.RetrieveDailyDose("Zinc", {0, 3, kMissing}, doses, false, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Log(), std::vector<std::string>{"KOVARetrieveDailyDose Zinc|2|Vole|food|no ask"});
  EXPECT_EQ(doses, (std::vector<double>{0, 6, kMissing}));
  EXPECT_EQ(gclsEcologicalRiskParameters->CommonSpeciesName(), "Robin");
  EXPECT_EQ(gclsEcologicalRiskParameters->SexAge(), "Adult");
  EXPECT_EQ(gclsEcologicalRiskParameters->PathwayNamesSelected(), "Soil ingestion");
  EXPECT_FALSE(gclsEcologicalRiskParameters->PathwaysSelected(1));
  EXPECT_TRUE(gclsEcologicalRiskParameters->PathwaysSelected(2));
}

TEST_F(LibraryEcologyTest, TheLibraryNotBuiltYetRefusesBothWithItsOwnMessage) {
  std::vector<double> out;
  bool ratiosOk = true, dosesOk = true;
  services.RetrieveBenchmarkRatios("Lead", {0, 10}, out, true, ratiosOk);
  services.RetrieveDailyDose("Lead", {0, 10}, out, true, dosesOk);
  EXPECT_FALSE(ratiosOk);
  EXPECT_FALSE(dosesOk);
  EXPECT_EQ(responder.promptTexts(), QStringList({"Looking up ecological benchmarks is not available yet.",
                                                  "Computing ecological daily doses is not available yet."}));
}

TEST_F(LibraryEcologyTest, WithoutAnOpenProjectNothingIsAsked) {
  InstalledFake<EcoRisk> fake([] { return std::make_unique<EcoRiskFake>(); });
  gdbKOVAFile.reset();
  std::vector<double> out;
  bool ok = true;
  services.RetrieveDailyDose("Lead", {0, 10}, out, true, ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(Log().empty());
}

} // namespace

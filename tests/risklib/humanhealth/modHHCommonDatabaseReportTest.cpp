/*
 * Drives the functions that append equation pictures and parameter tables to an HTML report, and
 * the one that computes the risk of a single model at one concentration. The report tests share a
 * fixture with three profiles, a set of pathway models and a scripted responder that collects
 * prompts, and they compare the exact text left in the report file. The functions communicate
 * through the objects passed in: they set Included on profiles and models and leave the last
 * values bound in the models, so the order of calls within a test matters. The risk tests compare
 * results with the formula worked out by hand.
 */
#include "risklib/humanhealth/modHHCommonDatabase.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/forms/AppPaths.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "risklib/humanhealth/HHScenarioParameterSets.h"
#include "risklib/humanhealth/clsHHFishIngestionRisk.h"
#include "risklib/humanhealth/clsHHSoilDermalRisk.h"
#include "risklib/humanhealth/colHHRiskFunctions.h"
#include "risklib/humanhealth/colHHToxicologicalProfiles.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"
#include "tests/support/TestHome.h"

namespace {

using namespace modHHCommonDatabase;
namespace fs = std::filesystem;

// Binary mode keeps the \r\n pairs that the expected texts spell out. A file that cannot be opened
// reads as an empty string.
std::string Read(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Parameter i gets the value base + i, so a number in a report tells both its profile and its
// parameter: 206 is parameter 6 of the profile with base 200. The loop leaves element 0 of the
// array alone.
std::shared_ptr<clsHHToxicologicalProfile> Profile(const std::string &name, const std::string &anatype,
                                                   const std::string &healthType, double base) {
  auto profile = std::make_shared<clsHHToxicologicalProfile>();
  profile->SetName(name);
  profile->SetCAS("cas-" + name);
  profile->SetAnatype(anatype);
  profile->SetHealthType(healthType);
  vbrt::Array<double> values(0, 34);
  for (long i = 1; i <= 34; ++i)
    values(i) = base + i;
  profile->BuildToxicologicalInformationFromArray(values);
  return profile;
}

// Starts each test with an empty report file and three profiles under the keys "1" to "3", which
// are the numbers the tests pass in their contaminant lists. The profiles cover carcinogen only,
// both effects and noncarcinogen only, so each choice of effect selects a different subset.
class ReportDocumentation : public ::testing::Test {
protected:
  void SetUp() override {
    fs::create_directories(reportDirectory);
    std::ofstream(reportFile) << "";
    profiles.Add(Profile("Cs-137", "Radionuclides", "Carcinogen", 100), "1");
    profiles.Add(Profile("Arsenic", "Inorganics", "Both", 200), "2");
    profiles.Add(Profile("Zinc", "Inorganics", "Noncarcinogen", 300), "3");
  }
  // Members are initialised in the order of declaration, so the folder must come before the two
  // paths built from it.
  std::string folder = kova::test::MakeScratchFolder("hhreport");
  std::string reportDirectory = folder + "/report";
  std::string reportFile = reportDirectory + "/tempReport.htm";
  std::shared_ptr<colHHRiskFunctions> models = hhtest::MakePathwayModels();
  colHHToxicologicalProfiles profiles;
  forms::ScriptedResponder responder;
  // Takes the responder by reference, so it must be declared after it; it is then also destroyed
  // first.
  forms::ScopedResponder scope{responder};
};

TEST_F(ReportDocumentation, TheModelsPicturesShipWithTheProgram) {
  for (const auto &model : *models)
    if (const auto *pathway = dynamic_cast<const HHPathwayModel *>(model.get())) {
      // The intake picture depends on the model's Radionuclide flag, so both settings are tried on
      // each pathway model.
      for (bool radionuclide : {false, true}) {
        model->Radionuclide = radionuclide;
        EXPECT_TRUE(fs::exists(pathway->IntakeEquation())) << pathway->IntakeEquation();
      }
      EXPECT_TRUE(fs::exists(pathway->RiskEquation()));
      // PRGEquation gives a bare file name, unlike the other two, so it is looked up in the folder
      // of the risk picture.
      EXPECT_TRUE(fs::exists(fs::path(pathway->RiskEquation()).parent_path() / pathway->PRGEquation()));
    }
}

// The arguments 1, 2, 8 are scenario, media and pathway, while a model's key puts the media first:
// this call works on model "218". Two listed profiles of different kinds give two pictures, each
// copied next to the report and referenced in it.
TEST_F(ReportDocumentation, IntakePicturesOfARadionuclideAndAChemicalRadionuclideFirst) {
  DocumentIntakeEquations(1, 2, 8, {1, 2}, profiles, *models, 0, kEveryContaminant, reportDirectory,
                          reportFile);
  EXPECT_EQ(Read(reportFile), "<br>\r\n<img src = \"soil_rad_ingestion_beef.jpg\"><br>\r\n"
                              "<br>\r\n<img src = \"soil_nonrad_ingestion_beef.jpg\"><br>\r\n");
  EXPECT_TRUE(fs::exists(reportDirectory + "/soil_rad_ingestion_beef.jpg"));
  EXPECT_TRUE(fs::exists(reportDirectory + "/soil_nonrad_ingestion_beef.jpg"));
  EXPECT_TRUE(profiles.Item("1")->Included && profiles.Item("2")->Included);
  EXPECT_FALSE(profiles.Item("3")->Included) << "not in the list";
  EXPECT_FALSE(models->Item("218")->Radionuclide) << "left as last set";
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// Both the list and the choice must admit a profile. Zinc is a noncarcinogen, so the carcinogenic
// choice finds nothing in {3}.
TEST_F(ReportDocumentation, TheChoiceDecidesWhichProfilesArePictured) {
  DocumentIntakeEquations(1, 2, 3, {3}, profiles, *models, 0, kCarcinogenic, reportDirectory, reportFile);
  EXPECT_EQ(Read(reportFile), "") << "no carcinogen among the listed";
  EXPECT_FALSE(profiles.Item("3")->Included);
  // Cs-137 is only a carcinogen, so of 1 and 3 just zinc remains and only the nonradionuclide
  // picture is written.
  DocumentIntakeEquations(1, 2, 3, {1, 3}, profiles, *models, 0, kNoncarcinogenic, reportDirectory,
                          reportFile);
  EXPECT_EQ(Read(reportFile), "<br>\r\n<img src = \"soil_nonrad_dermal.jpg\"><br>\r\n");
  // Pathway 9 is the total, which has no picture or table of its own. None of the following calls
  // may add to the report, so the text from the previous step must still be all there is.
  DocumentIntakeEquations(1, 2, 9, {1, 2, 3}, profiles, *models, 0, kEveryContaminant, reportDirectory,
                          reportFile);
  DocumentIntakeEquations(1, 2, 3, {}, profiles, *models, 0, kEveryContaminant, reportDirectory, reportFile);
  DocumentScenarioParameters(1, 2, 9, *models, reportFile);
  DocumentToxicologicalParameters(1, 2, 9, reportFile, models, profiles);
  WriteRiskEquations(true, 1, 2, 9, *models, "", reportDirectory, reportFile);
  EXPECT_EQ(Read(reportFile), "<br>\r\n<img src = \"soil_nonrad_dermal.jpg\"><br>\r\n")
      << "the total writes nothing";
}

// Both kinds of picture are made uncopyable: the intake picture by pointing the install folder at
// a missing directory, the risk picture by passing a missing support folder. Each failure gives
// one prompt, and the image tag is written all the same.
TEST_F(ReportDocumentation, AFailedCopyIsToldAndThePictureIsStillReferenced) {
  forms::AppPaths::setInstallFolderOverride(QString::fromStdString(folder + "/no-install"));
  WriteIntakeEquationImage(1, 2, 3, *models, reportDirectory, reportFile);
  WriteRiskEquations(false, 1, 2, 3, *models, folder + "/no-support", reportDirectory, reportFile);
  // The override is global to the process, so it is lifted before the first ASSERT, which could
  // leave the test early and carry the bad folder into later tests.
  forms::AppPaths::setInstallFolderOverride({});
  ASSERT_EQ(responder.promptTexts().size(), 2);
  const std::string intake = responder.promptTexts()[0].toStdString();
  // rfind with position 0 finds a match only at the start of the text. The error number in the
  // parentheses is not checked.
  EXPECT_EQ(intake.rfind("An error (", 0), 0u);
  EXPECT_NE(
      intake.find(")  while copying the source risk model file to your report directory.  The report will "
                  "reference this file but will not be able to display it until the file "
                  "soil_nonrad_dermal.jpg is in the report directory " +
                  reportDirectory + "."),
      std::string::npos)
      << intake;
  const std::string prg = responder.promptTexts()[1].toStdString();
  EXPECT_NE(prg.find(") while copying the source risk model file"), std::string::npos) << prg;
  EXPECT_NE(prg.find("until the file hazard.jpg is in the report directory"), std::string::npos);
  EXPECT_EQ(Read(reportFile), "<br>\r\n<img src = \"soil_nonrad_dermal.jpg\"><br>\r\n"
                              "<br>\r\n<img src = \"hazard.jpg\"><br>\r\n");
}

// The first argument picks the picture: true gives risk.jpg and false gives hazard.jpg. The second
// call appends after the first instead of replacing it.
TEST_F(ReportDocumentation, RiskAndPRGEquationPictures) {
  const std::string support = forms::AppPaths::installDataFolder().toStdString() + "/RiskModels";
  WriteRiskEquations(true, 1, 2, 3, *models, support, reportDirectory, reportFile);
  WriteRiskEquations(false, 1, 2, 3, *models, support, reportDirectory, reportFile);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  EXPECT_EQ(Read(reportFile),
            "<br>\r\n<img src = \"risk.jpg\"><br>\r\n<br>\r\n<img src = \"hazard.jpg\"><br>\r\n");
  EXPECT_TRUE(fs::exists(reportDirectory + "/risk.jpg") && fs::exists(reportDirectory + "/hazard.jpg"));
}

TEST_F(ReportDocumentation, TheScenarioTableGoesUnderTheModelsTitle) {
  auto &dermal = dynamic_cast<clsHHSoilDermalRisk &>(*models->Item("213"));
  dermal.Title = "Soil Residential <Dermal>";
  dermal.BodyWeight = 70;
  DocumentScenarioParameters(1, 2, 3, *models, reportFile);
  const std::string html = Read(reportFile);
  EXPECT_NE(html.find("<b>Soil Residential &lt;Dermal&gt;</b>"), std::string::npos) << html;
  EXPECT_NE(html.find("<td>Body Weight</td>"), std::string::npos);
  EXPECT_NE(html.find("<td>70</td>"), std::string::npos);
  // The last 12 characters are the 8 of the closing table tag and two \r\n pairs.
  EXPECT_EQ(html.substr(html.size() - 12), "</table>\r\n\r\n") << "then an empty line";
}

TEST_F(ReportDocumentation, ToxicologicalRowsOfMixedProfilesShareTheParameterColumns) {
  // The fish model has 2 rows for a radionuclide and 4 for a chemical: the table takes every
  // parameter by name, in the order first met, a blank where a profile has none.
  for (const auto &profile : profiles)
    profile->Included = profile->Name() != "Zinc";
  // Renamed only after the loop above has set the Included flags by name. The key stays "1", so
  // the profile is still found.
  profiles.Item("1")->SetName("<script>x</script>");
  DocumentToxicologicalParameters(1, 1, 5, reportFile, models, profiles);
  const std::string html = Read(reportFile);
  const auto at = [&](const std::string &text) { return html.find(text); };
  ASSERT_NE(at("<td>Parameter</td>"), std::string::npos) << html;
  // Cs-137 comes first and brings the first two parameters; the reference doses, which it lacks,
  // are appended when arsenic is reached.
  EXPECT_LT(at("<td>Bioaccumulation Factor</td>"), at("<td>Subchronic Reference Dose</td>"));
  EXPECT_LT(at("<td>Subchronic Reference Dose</td>"), at("<td>Oral Reference Dose</td>"));
  EXPECT_NE(at("<td>risk/pCi</td>"), std::string::npos) << "units of the first profile met";
  EXPECT_NE(at("&lt;script&gt;x&lt;/script&gt;"), std::string::npos) << "names are escaped";
  EXPECT_EQ(at("<script>"), std::string::npos);
  // Cs-137 row: name, CAS, BF 120, SFo 106, then two blanks; arsenic: BF 220, SFo 206, 229, 205.
  EXPECT_NE(at("<td>120</td>\r\n<td>106</td>\r\n<td>&nbsp;</td>\r\n<td>&nbsp;</td>"), std::string::npos);
  EXPECT_NE(at("<td>220</td>\r\n<td>206</td>\r\n<td>229</td>\r\n<td>205</td>"), std::string::npos);
  // 220 is arsenic's base 200 plus parameter 20. Zinc is not included, so arsenic is the last
  // profile bound to the models.
  EXPECT_EQ(dynamic_cast<clsHHFishIngestionRisk &>(*models->Item("115")).BioaccumulationFactor, 220)
      << "every model holds the last profile";

  // The table functions append, so the file is emptied to let the second table stand alone.
  std::ofstream(reportFile) << "";
  profiles.Remove("1");
  // With Cs-137 gone, arsenic leads and the new radionuclide comes last. Its values start from
  // base 400, so parameter 20 shows as 420.
  profiles.Add(Profile("Sr-90", "Radionuclides", "Carcinogen", 400), "4");
  profiles.Item("4")->Included = true;
  DocumentToxicologicalParameters(1, 1, 5, reportFile, models, profiles);
  const std::string reversed = Read(reportFile);
  EXPECT_NE(reversed.find("<td>420</td>\r\n<td>406</td>\r\n<td>&nbsp;</td>\r\n<td>&nbsp;</td>"),
            std::string::npos)
      << "a chemical first still leaves the radionuclide's missing rows blank";
  // The unit column again follows the first profile met, now a chemical.
  EXPECT_NE(reversed.find("<td>(mg/kg-day)^-1</td>"), std::string::npos);
}

// Included is not set on a profile here, and the table is built from included profiles only, so
// not even a heading is written.
TEST_F(ReportDocumentation, NoIncludedProfileWritesNoToxicologicalTable) {
  DocumentToxicologicalParameters(1, 2, 3, reportFile, models, profiles);
  EXPECT_EQ(Read(reportFile), "");
}

// Soil dermal risk worked out by hand. The cancer risk is averaged over the 70-year lifetime, the
// hazard over the 30 years of exposure.
TEST_F(ReportDocumentation, OneModelsRiskAtAConcentration) {
  HHScenarioParameterSets sets;
  sets.Soil.SetAdultBodyWeight(1, 1, 70);
  sets.Soil.SetLifeTime(1, 1, 70);
  sets.Soil.SetExposureDuration(1, 1, 30);
  sets.Soil.SetExposureFrequency(1, 1, 350);
  sets.Soil.SetAdultSurfaceArea(1, 1, 0.57);
  sets.Soil.SetAdherenceFactor(1, 1, 0.2);
  auto arsenic = Profile("Arsenic", "Inorganics", "Both", 0);
  arsenic->SetDermalSlopeFactorSoil(1.5);
  arsenic->SetDermalReferenceDoseSoil(0.5);
  arsenic->SetAbsorptionFactor(0.1);
  // Comes to 1.7955, with the slope factor 1.5 included. At concentration 100 the risk is 179.55 /
  // 1788500, about 1.0e-4.
  const double denominator = 1.5 * 0.57e4 * 0.2 * 1e-6 * 0.1 * 350 * 30; // SA in cm2, 1e-6 kg/mg
  const double risk =
      CalculateRiskForOneModel(1, 2, 3, kCarcinogenic, 0, sets, *arsenic, models, false, {}, 100);
  EXPECT_TRUE(hhtest::Near12(risk, 100 * denominator / (70 * 70 * 365)));
  EXPECT_TRUE(models->Item("213")->Included);
  // The expected hazard takes the slope factor back out and divides by the reference dose 0.5
  // instead: 1.7955 / 1.5 / 0.5 = 2.394, so 239.4 / 766500 is about 3.1e-4.
  const double hazard =
      CalculateRiskForOneModel(1, 2, 3, kNoncarcinogenic, 0, sets, *arsenic, models, false, {}, 100);
  EXPECT_TRUE(hhtest::Near12(hazard, 100 * (denominator / 1.5 / 0.5) / (70 * 30 * 365)));
  const double total =
      CalculateRiskForOneModel(1, 2, 9, kCarcinogenic, 0, sets, *arsenic, models, true, {3, 4}, 100);
  EXPECT_TRUE(hhtest::Near12(total, risk)) << "the external model gives nothing for a chemical";
  // The choice 3 is neither of the two single effects, so there is no one value to compute and the
  // answer is 0.
  EXPECT_EQ(CalculateRiskForOneModel(1, 2, 3, 3, 0, sets, *arsenic, models, false, {}, 100), 0);
  EXPECT_EQ(CalculateRiskForOneModel(1, 2, 4, kNoncarcinogenic, 0, sets, *arsenic, models, false, {}, 1), 0)
      << "external gamma has no hazard: no value, not a failure";
  // The key sought is "511". A missing model raises an error here, whereas EvaluateRiskValues
  // answers the same situation with zeros.
  EXPECT_THROW(CalculateRiskForOneModel(1, 5, 1, kCarcinogenic, 0, sets, *arsenic, models, false, {}, 1),
               vbrt::RtError)
      << "no model under the key of media 5";
}

// Negative concentrations, including the missing-value marker -1e20, must come out as 0 for risk
// and for hazard. The positive case at the end gives 21000 / 1788500, about 0.01174. That lies
// above the 0.01 limit for correcting high risks, so the false passed matters: a corrected value
// would be about 0.01167.
TEST(SingleModelRisk, ANegativeAnswerBecomesZero) {
  const auto models = hhtest::MakePathwayModels();
  HHScenarioParameterSets sets;
  sets.Water.SetBodyWeight(1, 1, 70);
  sets.Water.SetLifeTime(1, 1, 70);
  sets.Water.SetExposureDuration(1, 1, 30);
  sets.Water.SetExposureFrequency(1, 1, 350);
  sets.Water.SetWaterIngestionRate(1, 1, 2);
  clsHHToxicologicalProfile profile;
  profile.SetOralSlopeFactorWater(1);
  profile.SetOralReferenceDoseWater(1e-3);
  EXPECT_EQ(CalculateRiskForOneModel(1, 1, 1, kCarcinogenic, 0, sets, profile, models, false, {}, -5), 0);
  EXPECT_EQ(CalculateRiskForOneModel(1, 1, 1, kNoncarcinogenic, 2, sets, profile, models, false, {}, -1e20),
            0);
  // RAGS B: risk = C x SFo x IR x EF x ED / (BW x AT) = 2 x 350 x 30 / (70 x 25550)
  EXPECT_TRUE(
      hhtest::Near12(CalculateRiskForOneModel(1, 1, 1, kCarcinogenic, 0, sets, profile, models, false, {}, 1),
                     2.0 * 350 * 30 / (70.0 * 70 * 365)));
}

} // namespace

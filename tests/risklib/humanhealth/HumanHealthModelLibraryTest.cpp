/*
 * Checks the risk model's public calls against closed formulas, against each other and against the
 * messages they raise. The fixture builds a project database and names it as the scenario source,
 * but leaves the profiles to HandProfiles, which has to run before a calculation gives results.
 * Lists passed in and out are counted from 1: element 0 is a filler, so {0, 7} means the one id 7,
 * and its result stands at index 1. Messages go to a scripted responder, whose texts show whether
 * a zero was reported or silent.
 */
#include "risklib/humanhealth/HumanHealthModelLibrary.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/humanhealth/colHHToxicologicalProfiles.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"
#include "tests/support/TestHome.h"

namespace {

constexpr double kATc = 70 * 365.0;
// Soil intake per body weight, summed over 6 child and 20 adult years: 350 x 6 x 200 / 15 = 28000
// and 350 x 20 x 100 / 80 = 8750, together 36750.
constexpr double kIFSadj = 350.0 * 6 * 200 / 15 + 350.0 * 20 * 100 / 80;

// A project with the wizard's scenario tables and Arsenic (7), Lead (9), Cesium-137 (12).
class PublicRiskModel : public ::testing::Test {
protected:
  void SetUp() override {
    hhtest::MakeChemicalParameters(
        *db, {kova::test::ArsenicRow(7), kova::test::LeadRow(9), kova::test::CesiumRow(12)});
    kova::test::MakeHumanHealthScenarioTables(*db);
    model.SetScenarioDatabase(db.get());
  }
  void HandProfiles() {
    auto records = db->OpenRecordset("Chemical Parameters");
    model.SetTableOfToxicologicalProfiles(*records);
  }
  // Analyte type 3, a target risk of 1e-6 and a hazard quotient of 1 are fixed for all callers.
  // The 99 put into results beforehand shows whether the model clears the list when it has nothing
  // to give.
  std::vector<double> PRGs(long media, long scenario, long choice, long age, long pathway,
                           const std::vector<long> &components, const std::vector<long> &ids) {
    std::vector<double> results{99};
    model.ProducePRGValues(media, scenario, 3, choice, age, pathway, components, 1e-6, 1, ids, results);
    return results;
  }
  // SetUp gives the model a bare pointer to this database, so db stands before model and is
  // destroyed after it; scope likewise follows the responder it refers to.
  std::shared_ptr<dao::Database> db = hhtest::MakeProjectDatabase("publicmodel");
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  HumanHealthModelLibrary model;
};

TEST_F(PublicRiskModel, OnePRGPerAnalyteIdAndZeroWithoutAProfile) {
  EXPECT_TRUE(PRGs(2, 1, 1, 2, 1, {0}, {0, 7}).empty()) << "no profiles handed over yet: no results";
  HandProfiles();
  // Id 8 lies between two known ids to show that a gap yields 0 in its own place and shifts
  // nothing. For arsenic the target risk and the unit factor cancel, leaving 25550 / (0.9 x 36750)
  // = 0.7725; lead gives 25550 / (0.0085 x 36750) = 81.79.
  const auto prgs = PRGs(2, 1, 1, 2, 1, {0}, {0, 7, 8, 9});
  ASSERT_EQ(prgs.size(), 4u);
  // RSL resident soil ingestion with RBA 0.6 and the California slope factor of lead.
  EXPECT_TRUE(hhtest::Near12(prgs[1], 1e-6 * kATc / (0.9 * 1e-6 * kIFSadj)));
  EXPECT_EQ(prgs[2], 0) << "id 8 has no profile";
  EXPECT_TRUE(hhtest::Near12(prgs[3], 1e-6 * kATc / (0.0085 * 1e-6 * kIFSadj)));
  const auto &profiles = *model.State().profiles;
  EXPECT_TRUE(profiles.Item("7")->Included && profiles.Item("9")->Included);
  EXPECT_FALSE(profiles.Item("12")->Included);
  EXPECT_TRUE(PRGs(2, 1, 1, 2, 1, {0}, {0}).empty()) << "no analyte id";
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(PublicRiskModel, TheChildChoiceOfSoilIngestionAndTheTotalOfComponents) {
  HandProfiles();
  // The years of exposure cancel out of the noncancer formula, so only body weight and intake
  // separate the two ages: 14.08 for the child, 150.2 for the adult.
  const double child = PRGs(2, 1, 2, 1, 1, {0}, {0, 7})[1];
  const double adult = PRGs(2, 1, 2, 2, 1, {0}, {0, 7})[1];
  // RSL noncancer: THQ x BW x ED x 365 / (EF x ED x (1/RfD) x IRS x 1e-6), RfD x RBA 1.8e-4.
  EXPECT_TRUE(hhtest::Near12(child, 15.0 * 365 / (350 * (1 / 1.8e-4) * 200 * 1e-6)));
  EXPECT_TRUE(hhtest::Near12(adult, 80.0 * 365 / (350 * (1 / 1.8e-4) * 100 * 1e-6)));
  const double ingestion = PRGs(2, 1, 1, 2, 1, {0}, {0, 7})[1];
  const double inhalation = PRGs(2, 1, 1, 2, 2, {0}, {0, 7})[1];
  // Risks of components add up, so their PRGs combine as reciprocals and the total lies below the
  // smallest: 2 and 6 would give 1 / (1/2 + 1/6) = 1.5.
  EXPECT_TRUE(
      hhtest::Near12(PRGs(2, 1, 1, 2, 9, {0, 1, 2}, {0, 7})[1], 1 / (1 / ingestion + 1 / inhalation)));
}

// Soil inhalation of a contaminant without a particulate emission factor: a non-volatile
// one with a volatilization factor breathes no vapour, so no value results, and the
// analyst is told which contaminant and which factor, once per call; a volatile one without
// either factor is told both.
TEST(PublicRiskModelInhalation, NoValueForWantOfAnEmissionFactorNamesTheContaminantAndTheFactor) {
  auto db = hhtest::MakeProjectDatabase("inhalationgap");
  // Both start as arsenic, whose row has a PEF and no VF. Dusty swaps the one for the other and
  // stays non-volatile; Bare loses the PEF and is marked volatile, so it has neither factor.
  kova::test::ChemicalRow dusty = kova::test::ArsenicRow(20), bare = kova::test::ArsenicRow(21);
  dusty.name = "Dusty";
  dusty.values[20] = "3500"; // VF
  dusty.values[21].reset();  // no PEF
  bare.name = "Bare";
  bare.volatileOrganic = "YES";
  bare.values[21].reset();
  hhtest::MakeChemicalParameters(*db, {kova::test::ArsenicRow(7), dusty, bare});
  kova::test::MakeHumanHealthScenarioTables(*db);
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  HumanHealthModelLibrary model;
  model.SetScenarioDatabase(db.get());
  auto records = db->OpenRecordset("Chemical Parameters");
  model.SetTableOfToxicologicalProfiles(*records);
  const QString dustyGap =
      "Inhalation from Soil gives no value for Dusty: it has no particulate emission factor "
      "(PEF), and its volatilization factor (VF) counts only for a contaminant marked volatile: its "
      "VOL_ORG holds \"NO\", and only \"YES\" marks one volatile.";
  const QString bareGap =
      "Inhalation from Sediment gives no value for Bare: it has neither a particulate emission "
      "factor (PEF) nor a volatilization factor (VF).";
  std::vector<double> prgs;
  model.ProducePRGValues(2, 1, 3, 1, 2, 2, {0}, 1e-6, 1, {0, 7, 20}, prgs);
  ASSERT_EQ(prgs.size(), 3u);
  EXPECT_GT(prgs[1], 0) << "arsenic has its PEF";
  EXPECT_EQ(prgs[2], 0);
  EXPECT_EQ(responder.promptTexts(), QStringList{dustyGap});
  responder.clear();
  std::vector<double> risks;
  // Two concentrations, yet one message: the gap belongs to the contaminant and not to a single
  // value.
  model.ProduceMultipleRiskValuesForOneContaminants(4, 1, 3, 2, 2, 2, {0}, 21, false, {0, 10, 20}, risks);
  EXPECT_EQ(risks, (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(responder.promptTexts(), QStringList{bareGap});
  responder.clear();
  model.ProducePRGValues(2, 1, 3, 1, 2, 1, {0}, 1e-6, 1, {0, 20}, prgs);
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << "ingestion has nothing to do with the emission factors";
  model.ProducePRGValues(1, 1, 3, 1, 2, 2, {0}, 1e-6, 1, {0, 20}, prgs);
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << "water inhalation has no emission factor";
}

TEST_F(PublicRiskModel, RisksOfOneOrManyConcentrationsAtTheirIndexes) {
  HandProfiles();
  std::vector<double> single;
  // The result follows the ids in length, not the concentrations: id 9 has no partner in {0, 100}
  // and gets 0. Arsenic at 100 gives 100 x 0.9e-6 x 36750 / 25550 = 1.29e-4.
  model.ProduceSingleRiskValueForOneOrMoreContaminants(2, 1, 3, 1, 2, 1, {0}, {0, 7, 9}, false, {0, 100},
                                                       single);
  ASSERT_EQ(single.size(), 3u);
  EXPECT_TRUE(hhtest::Near12(single[1], 100 * 0.9 * 1e-6 * kIFSadj / kATc));
  EXPECT_EQ(single[2], 0) << "no concentration for the second";
  std::vector<double> many;
  // Apart from the marked one, each concentration equals its index, so the loop can use i for
  // both. Index 2 gives 2 x 0.0085e-6 x 36750 / 25550 = 2.45e-8, and the negative mark gives 0
  // instead of a negative risk.
  model.ProduceMultipleRiskValuesForOneContaminants(2, 1, 3, 1, 2, 1, {0}, 9, false, {0, 1, 2, -1e20, 4, 5},
                                                    many);
  ASSERT_EQ(many.size(), 6u);
  for (long i : {1, 2, 4, 5})
    EXPECT_TRUE(hhtest::Near12(many[static_cast<size_t>(i)], i * 0.0085 * 1e-6 * kIFSadj / kATc)) << i;
  EXPECT_EQ(many[3], 0) << "the caller marks its missing values";
  std::vector<double> unknown;
  model.ProduceMultipleRiskValuesForOneContaminants(2, 1, 3, 1, 2, 1, {0}, 8, false, {0, 1, 2, 3}, unknown);
  EXPECT_EQ(unknown, std::vector<double>(4, 0.0)) << "one result per concentration even without a profile";
}

TEST_F(PublicRiskModel, ARiskMapInOneCallIsBitForBitTheRiskOfEachBlock) {
  HandProfiles();
  std::mt19937 generator(7);
  std::lognormal_distribution<double> draw(1, 2);
  std::vector<double> blocks(145, 0.0); // a 12 x 12 grid, 1-based
  for (size_t i = 1; i < blocks.size(); ++i)
    blocks[i] = draw(generator);
  blocks[5] = 0;
  struct Map {
    long id, anatype, choice, age, pathway;
    std::vector<long> components;
    bool corrected;
  } maps[] = {{7, 3, 1, 2, 9, {0, 1, 2, 3}, true},
              {7, 3, 2, 1, 1, {0}, false},
              {9, 3, 1, 2, 1, {0}, true},
              {12, 1, 1, 2, 9, {0, 1, 4}, true}};
  for (const Map &m : maps) {
    std::vector<double> many;
    model.ProduceMultipleRiskValuesForOneContaminants(2, 1, m.anatype, m.choice, m.age, m.pathway,
                                                      m.components, m.id, m.corrected, blocks, many);
    ASSERT_EQ(many.size(), blocks.size());
    // Two lists of zeros would agree bit for bit, so one real risk is demanded first.
    EXPECT_GT(many[1], 0) << m.id;
    for (size_t i = 1; i < blocks.size(); ++i) {
      std::vector<double> one;
      model.ProduceSingleRiskValueForOneOrMoreContaminants(2, 1, m.anatype, m.choice, m.age, m.pathway,
                                                           m.components, {0, m.id}, m.corrected,
                                                           {0, blocks[i]}, one);
      ASSERT_EQ(one.size(), 2u);
      // Bytes are compared because == would take 0.0 and -0.0 as equal; a batch that merely
      // reorders its arithmetic can already fail here.
      ASSERT_EQ(std::memcmp(&one[1], &many[i], sizeof(double)), 0) << m.id << " at block " << i;
    }
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(PublicRiskModel, TablesThatCannotBeReadGiveNoValueAndAreToldOnce) {
  HandProfiles();
  // The call below asks for the residential scenario, yet losing the excavation table of the same
  // medium is expected to void the whole result.
  db->TableDefs().Delete("Excavation Sediment");
  const auto prgs = PRGs(4, 1, 1, 2, 1, {0}, {0, 7});
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("An error ("));
  EXPECT_TRUE(responder.promptTexts()[0].contains("Excavation Sediment"));
  EXPECT_EQ(prgs, (std::vector<double>{0, 0})) << "not a less protective PRG from what was read";
  std::vector<double> many;
  model.ProduceMultipleRiskValuesForOneContaminants(4, 1, 3, 1, 2, 1, {0}, 7, true, {0, 10, 20}, many);
  EXPECT_EQ(many, (std::vector<double>{0, 0, 0}));
  // A damaged value (text that is no number) is the same failure.
  auto table = db->OpenRecordset("Residential Soil");
  // Seek works on the current index, so SetIndex comes first, and the new value is stored only by
  // Update after Edit.
  table->SetIndex("TableIndexer");
  table->Seek("=", "2");
  table->Edit();
  table->Set("Value", "eighty");
  table->Update();
  responder.clear();
  EXPECT_EQ(PRGs(2, 1, 1, 2, 1, {0}, {0, 7}), (std::vector<double>{0, 0}));
  EXPECT_EQ(responder.promptTexts().size(), 1);
}

TEST_F(PublicRiskModel, TheGroundwaterFarmingTablesGiveTheirTextsToo) {
  HandProfiles();
  // The returned PRGs are dropped; the call is made for the parameter sets it loads. Both farming
  // kinds are filled by it, though one scenario is asked for.
  PRGs(3, 3, 1, 2, 6, {0}, {0, 12});
  EXPECT_EQ(model.State().sets.AgriculturalFarmingWater.IrrigationRateAttribute("Description"),
            "Irrigation Rate");
  EXPECT_EQ(model.State().sets.ResidentialFarmingWater.WetPlantYield(1, 2), 2);
}

TEST_F(PublicRiskModel, TheProfilesRecordsetIsClosedAfterLoading) {
  auto records = db->OpenRecordset("Chemical Parameters");
  model.SetTableOfToxicologicalProfiles(*records);
  EXPECT_EQ(model.State().profiles->Count(), 3);
  EXPECT_THROW(records->MoveFirst(), vbrt::RtError);
}

TEST_F(PublicRiskModel, SelfDocumentationOfATotalDocumentsEachComponent) {
  HandProfiles();
  const std::string folder = kova::test::MakeScratchFolder("selfdoc");
  const std::string report = folder + "/report.htm";
  std::ofstream(report) << "";
  // Ids 7 and 12 pair a chemical with a radionuclide, so both the nonrad and the rad picture must
  // be named; components 1 and 6 produce the ingestion and vegetables sections.
  model.SelfDocument(true, true, true, true, folder, report, 2, 1, 3, 1, 9, {0, 1, 6}, {0, 7, 12}, folder);
  std::stringstream text;
  text << std::ifstream(report).rdbuf();
  const std::string html = text.str();
  const auto at = [&](const std::string &piece) { return html.find(piece); };
  EXPECT_NE(at("<img src = \"risk.jpg\"><br>"), std::string::npos);
  ASSERT_NE(at("soil_nonrad_ingestion.jpg"), std::string::npos);
  ASSERT_NE(at("soil_rad_ingestion.jpg"), std::string::npos);
  ASSERT_NE(at("Soil Residential Ingestion"), std::string::npos);
  ASSERT_NE(at("Soil Residential Vegetables"), std::string::npos);
  EXPECT_LT(at("Soil Residential Ingestion"), at("soil_nonrad_ingestion_produce.jpg"))
      << "component by component";
  EXPECT_NE(at("<td>Adult Body Weight</td>"), std::string::npos);
  EXPECT_NE(at("<td>Arsenic</td>"), std::string::npos);
  EXPECT_NE(at("<td>Cesium-137</td>"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(folder + "/risk.jpg")) << "the pictures go beside the report";
}

} // namespace

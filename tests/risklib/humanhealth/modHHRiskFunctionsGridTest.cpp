/*
 * Checks the text grid that FillRiskResultsGrid builds for PRG, risk and screening tables: its
 * shape, headers, cell texts, Total row and notes. The fixture builds the pathway models,
 * parameter sets and four profiles once per test, and each test asks for one or more grids and
 * compares cells as strings. Filling also writes the Included flags of the shared profiles and
 * models, so the tests read those flags after a fill as a second result. Expected numbers are
 * worked out from the exposure terms in the tests themselves.
 */
#include "risklib/humanhealth/modHHRiskFunctions.h"

#include <gtest/gtest.h>

#include "risklib/humanhealth/HHResultsGrid.h"
#include "risklib/humanhealth/clsHHToxicologicalProfile.h"
#include "risklib/humanhealth/colHHRiskFunctions.h"
#include "risklib/humanhealth/colHHToxicologicalProfiles.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using namespace modHHRiskFunctions;

// Indexed directly by pathway number, so the blank entry at 0 keeps Ingestion at 1 and Total at 9.
const std::vector<std::string> kNames{"",     "Ingestion",  "Inhalation", "Dermal", "External",
                                      "Fish", "Vegetables", "Milk",       "Beef",   "Total"};

std::shared_ptr<clsHHToxicologicalProfile> Profile(const char *name, const char *anatype, const char *type) {
  auto profile = std::make_shared<clsHHToxicologicalProfile>();
  profile->SetName(name);
  profile->SetCAS(std::string("cas-") + name);
  profile->SetAnatype(anatype);
  profile->SetHealthType(type);
  return profile;
}

// Residential soil (RSL defaults) and groundwater; a carcinogen A, a noncarcinogen B, a
// contaminant C of both effects, and a radionuclide R.
class ResultsGrid : public ::testing::Test {
protected:
  // CreatePathwayModels has to run before a fill, which looks its models up in this collection.
  // GoogleTest makes a new fixture for each test, so Included flags don't carry over between
  // tests.
  void SetUp() override {
    CreatePathwayModels(models, EngineNames());
    hhtest::SetResidentialSoilIngestion(sets.Soil);
    // Both kinds get the same values, so a water result doesn't depend on which of the two a
    // medium reads.
    for (long kind = 1; kind <= 2; ++kind) {
      sets.Soil.SetExposureDuration(1, kind, 26);
      sets.Water.SetBodyWeight(1, kind, 15);
      sets.Water.SetExposureDuration(1, kind, 6);
      sets.Water.SetExposureFrequency(1, kind, 350);
      sets.Water.SetWaterIngestionRate(1, kind, 0.78);
      sets.Water.SetLifeTime(1, kind, 70);
    }
    auto a = Profile("A", "Inorganics", "Carcinogen");
    // A gets oral slope factors only. Its inhalation and dermal cells therefore show NA, which the
    // screening and Total note tests rely on.
    a->SetOralSlopeFactorSoil(1);
    a->SetOralSlopeFactorWater(1);
    auto b = Profile("B", "Inorganics", "Noncarcinogen");
    b->SetOralReferenceDoseSoil(4e-4);
    b->SetOralReferenceDoseWater(4e-4);
    auto c = Profile("C", "Organics", "Both");
    c->SetOralSlopeFactorSoil(0.5);
    c->SetOralReferenceDoseSoil(1e-3);
    auto r = Profile("R", "Radionuclides", "Carcinogen");
    r->SetOralSlopeFactorSoil(4.33e-11);
    // The keys are the contaminant numbers that the tests pass to Fill, so {3} selects C.
    profiles.Add(a, "1");
    profiles.Add(b, "2");
    profiles.Add(c, "3");
    profiles.Add(r, "4");
  }
  // The scenario is always 1, the target risk 1e-6 and the target hazard 1. Concentrations run
  // parallel to the contaminants and may be left out for a PRG table.
  HHResultsGrid Fill(long media, long choice, std::vector<long> pathways, std::vector<long> contaminants,
                     long kind, std::vector<double> concentrations = {}) {
    HHResultsGrid grid;
    FillRiskResultsGrid(1, media, choice, pathways, kNames, 1e-6, 1, profiles, sets, models, contaminants,
                        kind, concentrations, grid);
    return grid;
  }
  // Returns the whole row, fixed columns included, so expected rows begin with the name and CAS
  // cells.
  std::vector<std::string> Row(const HHResultsGrid &grid, long row) {
    std::vector<std::string> cells;
    for (long c = 0; c < grid.Cols(); ++c)
      cells.push_back(grid.TextMatrix(row, c));
    return cells;
  }
  std::shared_ptr<colHHRiskFunctions> models;
  HHScenarioParameterSets sets;
  colHHToxicologicalProfiles profiles;
};

TEST_F(ResultsGrid, TheShapeAndHeadersOfBothEffectsOnSoil) {
  // Name, CAS and Conc are followed by three ingestion columns (the hazard is split into adult and
  // child), two for inhalation and two for Total: 3 + 3 + 2 + 2 = 10.
  const HHResultsGrid grid = Fill(2, kBothEffects, {1, 2, 9}, {3}, kRiskTable, {10});
  EXPECT_EQ(grid.Cols(), 10);
  EXPECT_EQ(grid.FixedCols(), 3);
  EXPECT_EQ(grid.FixedRows(), 2);
  // Two header rows, one contaminant row and the closing Total row make four.
  EXPECT_EQ(grid.Rows(), 1 + 3);
  EXPECT_EQ(Row(grid, 0), (std::vector<std::string>{"Name", "CAS", "Conc", "Ingestion", "", "", "Inhalation",
                                                    "", "Total", ""}));
  EXPECT_EQ(Row(grid, 1), (std::vector<std::string>{"", "", "", "Hazard (Adult)", "Hazard (Child)", "Zida",
                                                    "Hazard (Adult)", "Zida", "Hazard (Adult)", "Zida"}));
}

TEST_F(ResultsGrid, TheShapeOfTheSplitColumnsByMedia) {
  // A second header row appears as soon as one pathway needs more than one column. Milk on soil
  // with hazards splits into adult and child, giving 2 + 2 + 2 = 6 columns, while groundwater
  // ingestion stays single, giving 2 + 1 + 2 = 5.
  struct Case {
    long media, choice, kind;
    std::vector<long> pathways;
    long cols, fixedRows;
  } cases[] = {{3, kNoncarcinogenic, kPRGTable, {1, 7}, 5, 2},
               {2, kNoncarcinogenic, kPRGTable, {1, 7}, 6, 2},
               {1, kNoncarcinogenic, kScreenTable, {1, 2}, 5, 1},
               {2, kCarcinogenic, kRiskTable, {1, 7}, 5, 1},
               {4, kBothEffects, kPRGTable, {2}, 4, 2}};
  for (const Case &c : cases) {
    // A concentration is passed for each kind, yet the PRG tables still have only Name and CAS in
    // front of the pathways. Only the risk and screening tables add Conc.
    const HHResultsGrid grid = Fill(c.media, c.choice, c.pathways, {2}, c.kind, {1});
    EXPECT_EQ(grid.Cols(), c.cols) << c.media << " " << c.choice;
    EXPECT_EQ(grid.FixedRows(), c.fixedRows) << c.media << " " << c.choice;
  }
  const HHResultsGrid groundwater = Fill(3, kNoncarcinogenic, {1, 7}, {2}, kPRGTable);
  EXPECT_EQ(Row(groundwater, 0), (std::vector<std::string>{"Name", "CAS", "Ingestion", "Milk", ""}));
  EXPECT_EQ(Row(groundwater, 1),
            (std::vector<std::string>{"", "", "Hazard (Adult)", "Hazard (Adult)", "Hazard (Child)"}));
}

TEST_F(ResultsGrid, PRGsInTheRiskNumberFormAndNAWhereAModelHasNoValue) {
  const HHResultsGrid grid = Fill(2, kBothEffects, {1, 4}, {1, 2}, kPRGTable);
  // A carcinogen: no hazard side (NA); RSL PRG 0.6952 -> 7.0E-1. B: child 31.3, adult 467.2 for BW 80...
  EXPECT_EQ(Row(grid, 2), (std::vector<std::string>{"A", "cas-A", "NA", "NA", "7.0E-1", "NA", "NA"}));
  // B: THQ x BW x 365 x RfD / (1e-6 x EF x IRS): adult 80 x 365 x 4e-4 / (1e-6 x 350 x 100) =
  // 333.7, child 15 x 365 x 4e-4 / (1e-6 x 350 x 200) = 31.29 mg/kg.
  EXPECT_EQ(Row(grid, 3), (std::vector<std::string>{"B", "cas-B", "3.3E+2", "3.1E+1", "NA", "NA", "NA"}));
  // Filling marks the listed contaminants that got a row and the models of the listed pathways.
  // Model keys are media, scenario and pathway digits, so soil, scenario 1 and pathways 1 and 4
  // give 211 and 214.
  EXPECT_TRUE(profiles.Item("1")->Included && profiles.Item("2")->Included);
  EXPECT_FALSE(profiles.Item("3")->Included);
  for (const auto &model : *models)
    EXPECT_EQ(model->Included, model->Key == "211" || model->Key == "214") << model->Key;
}

TEST_F(ResultsGrid, ContaminantsOfTheOtherEffectLeaveTheirRowEmpty) {
  // The grid is sized for both contaminants, but rows are filled without gaps. B is skipped, A
  // moves up to row 1, and the spare row stays blank just above Total.
  const HHResultsGrid grid = Fill(2, kCarcinogenic, {1}, {2, 1}, kRiskTable, {5, 5});
  EXPECT_EQ(grid.Rows(), 1 + 2 + 1);
  EXPECT_EQ(grid.TextMatrix(1, 0), "A") << "the noncarcinogen gets no row";
  EXPECT_EQ(Row(grid, 2), (std::vector<std::string>(4, "")));
  EXPECT_EQ(grid.TextMatrix(3, 0), "Total");
  EXPECT_FALSE(profiles.Item("2")->Included);
}

TEST_F(ResultsGrid, TheTotalIsTheCorrectionOfTheSummedUncorrectedRisks) {
  // Concentrations whose risks are 0.0064 and 0.0071 (term 695238.095 of A, 1390476.19 of C).
  const double termA = 70 * 365 / (1 * 1e-6 * 350 * (100 * 20 / 80.0 + 200 * 6 / 15.0));
  // The bracket above is the age-adjusted intake, 25 for the adult plus 80 for the child = 105.
  // The term is the concentration that gives a risk of 1 at slope factor 1; C has half the slope
  // factor of A, so it needs twice the concentration.
  const double termC = termA * 2;
  // The sum 0.0135 lies on a rounding step, so the small drop made by the correction is visible in
  // the two digits shown.
  const HHResultsGrid grid =
      Fill(2, kCarcinogenic, {1}, {1, 3}, kRiskTable, {0.0064 * termA, 0.0071 * termC});
  EXPECT_EQ(grid.TextMatrix(1, 3), "6.4E-3");
  EXPECT_EQ(grid.TextMatrix(2, 3), "7.1E-3");
  // 1 - exp(-0.0135) = 0.0134093 -> 1.3E-2, not 1.4E-2.
  EXPECT_EQ(Row(grid, 3), (std::vector<std::string>{"Total", "", "", "1.3E-2"}));
}

TEST_F(ResultsGrid, HazardTotalsAreNeverCorrectedAndAnAllZeroColumnIsEmpty) {
  // Concentration at which the child's hazard is 1: 5475 / 175 = 31.29 mg/kg for B and, below,
  // 5475 / 70 = 78.21 for C. Multiplying by 0.4 or 0.9 gives that hazard directly.
  const double childTerm = 15 * 365 / ((1 / 4e-4) * 1e-6 * 350 * 200);
  const double childTermC = 15 * 365 / ((1 / 1e-3) * 1e-6 * 350 * 200);
  const HHResultsGrid grid = Fill(2, kNoncarcinogenic, {1, 2}, {2, 3}, kRiskTable, {0.4 * childTerm, 0});
  // Columns: Name CAS Conc | Ingestion adult, child | Inhalation hazard.
  EXPECT_EQ(grid.TextMatrix(2, 4), "4.0E-1");
  EXPECT_EQ(grid.TextMatrix(3, 3), "") << "a hazard of 0 shows nothing";
  const HHResultsGrid sums =
      Fill(2, kNoncarcinogenic, {1}, {2, 3}, kRiskTable, {0.4 * childTerm, 0.9 * childTermC});
  // With the correction used for risks, this cell would be 1 - exp(-1.3) = 0.73.
  EXPECT_EQ(sums.TextMatrix(4, 4), "1.3E+0") << "0.4 + 0.9, not corrected";
  // A Total distinguishes two cases: a sum of zero leaves the cell blank, while a column in which
  // no model gave a value reads NA. B has no inhalation reference dose, which produces the second
  // case below.
  const HHResultsGrid zeros = Fill(2, kNoncarcinogenic, {1}, {2}, kRiskTable, {0});
  EXPECT_EQ(Row(zeros, 3), (std::vector<std::string>{"Total", "", "", "", ""}));
  const HHResultsGrid none = Fill(2, kNoncarcinogenic, {2}, {2}, kRiskTable, {5});
  EXPECT_EQ(Row(none, 2), (std::vector<std::string>{"Total", "", "", "NA"})) << "no model gave a value";
}

TEST_F(ResultsGrid, TheScreenReadsYesAndNoByOneRuleInEveryLayout) {
  // A's soil ingestion PRG, 1e-6 x 695238 = 0.695 mg/kg. The cases sit at this value and 0.1 %
  // under it, to pin down the side on which equality falls.
  const double prg = 1e-6 * 70 * 365 / (1 * 1e-6 * 350 * (100 * 20 / 80.0 + 200 * 6 / 15.0));
  struct Case {
    long media, choice, pathway, contaminant;
    double concentration;
    const char *cell;
  } cases[] = {
      {2, kCarcinogenic, 1, 1, prg, "Yes"},    {2, kCarcinogenic, 1, 1, prg * 0.999, "No"},
      {2, kCarcinogenic, 2, 1, 5, "NA"},       {1, kNoncarcinogenic, 1, 2, 1e9, "Yes"},
      {1, kNoncarcinogenic, 1, 2, 1e-9, "No"}, {1, kNoncarcinogenic, 1, 2, -1e20, "NA"},
  };
  for (const Case &c : cases) {
    const HHResultsGrid grid =
        Fill(c.media, c.choice, {c.pathway}, {c.contaminant}, kScreenTable, {c.concentration});
    // FixedRows() is the first contaminant row whether there are one or two header rows, and
    // column 3 is the first one after Conc.
    EXPECT_EQ(grid.TextMatrix(grid.FixedRows(), 3), c.cell)
        << c.media << " " << c.choice << " " << c.concentration;
  }
  // Taking the PRG from the engine itself makes the concentration equal to the last bit, which a
  // value recomputed here might not be.
  const double atThePRG =
      EvaluatePRG(1, 1, 1, kNoncarcinogenic, 2, 1e-6, 1, sets, *profiles.Item("2"), models, {});
  const HHResultsGrid equal = Fill(1, kNoncarcinogenic, {1}, {2}, kScreenTable, {atThePRG});
  EXPECT_EQ(equal.FixedRows(), 1) << "one header row: the layout the strict rule had";
  EXPECT_EQ(equal.TextMatrix(1, 3), "Yes") << "a concentration at the PRG reaches it";
}

TEST_F(ResultsGrid, TheConcentrationColumnRoundsWhileTheModelsTakeTheFullValue) {
  const HHResultsGrid grid = Fill(2, kCarcinogenic, {1}, {1}, kRiskTable, {12.345678912});
  EXPECT_EQ(grid.TextMatrix(1, 2), "12.3456789");
  const double term = 70 * 365 / (1 * 1e-6 * 350 * (100 * 20 / 80.0 + 200 * 6 / 15.0));
  double risk = 12.345678912 / term;
  EXPECT_EQ(grid.TextMatrix(1, 3), FormatRiskValue(risk));
  // -1e20 marks a missing concentration: both the Conc cell and the risk cell become NA instead of
  // a number.
  const HHResultsGrid missing = Fill(2, kCarcinogenic, {1}, {1}, kRiskTable, {-1e20});
  EXPECT_EQ(Row(missing, 1), (std::vector<std::string>{"A", "cas-A", "NA", "NA"}));
}

TEST_F(ResultsGrid, TotalAloneMarksNothingAndExternalHazardsHaveNoValue) {
  // Total has only the other listed pathways to combine, so listed alone it has no value.
  const HHResultsGrid total = Fill(2, kCarcinogenic, {9}, {1}, kPRGTable);
  EXPECT_EQ(total.TextMatrix(1, 2), "NA");
  // The collection also holds an object under 219 for the soil Total; listing pathway 9 doesn't
  // mark it either.
  for (const auto &model : *models)
    EXPECT_FALSE(model->Included) << model->Key;
  const HHResultsGrid external = Fill(2, kBothEffects, {4}, {4}, kRiskTable, {2});
  // R: the external model has no hazard side and no slope factor of its own here.
  EXPECT_EQ(Row(external, 2), (std::vector<std::string>{"R", "cas-R", "2", "NA", "NA"}));
  const HHResultsGrid empty = Fill(2, kCarcinogenic, {1}, {}, kPRGTable);
  EXPECT_EQ(empty.Rows(), 0) << "no contaminant: no table";
  // A was listed in the first fill of this test, so a mark left over from it would show up here.
  EXPECT_FALSE(profiles.Item("1")->Included);
}

// A Total combines only the pathways that give a value: each row whose Total is a value
// although a listed pathway shows NA is named with the pathways its Total leaves out.
TEST_F(ResultsGrid, TheTotalsNameThePathwaysShowingNAThatTheyLeaveOut) {
  // With a single effect the note says just "Total"; with both effects there is one note per
  // effect, hazard first, each naming its own column.
  struct Case {
    long choice, kind;
    std::vector<long> pathways, contaminants;
    std::vector<std::string> notes;
  } cases[] = {
      {kCarcinogenic, kPRGTable, {1, 2, 9}, {1}, {"The Total of A leaves out Inhalation, which shows NA."}},
      {kCarcinogenic,
       kRiskTable,
       {1, 2, 3, 9},
       {1},
       {"The Total of A leaves out Inhalation and Dermal, which show NA."}},
      {kBothEffects,
       kScreenTable,
       {1, 2, 9},
       {3},
       {"The Total (Hazard) of C leaves out Inhalation, which shows NA.",
        "The Total (Zida) of C leaves out Inhalation, which shows NA."}},
      // Nothing is left out: no pathway shows NA, or no Total is listed.
      {kCarcinogenic, kPRGTable, {1, 9}, {1}, {}},
      {kCarcinogenic, kPRGTable, {1, 2}, {1}, {}},
  };
  for (const Case &c : cases) {
    HHResultsGrid grid;
    std::vector<std::string> notes;
    // Called directly because Fill doesn't pass the notes argument. Each contaminant gets a
    // concentration of 10.
    FillRiskResultsGrid(1, 2, c.choice, c.pathways, kNames, 1e-6, 1, profiles, sets, models, c.contaminants,
                        c.kind, std::vector<double>(c.contaminants.size(), 10), grid, nullptr, &notes);
    EXPECT_EQ(notes, c.notes) << c.choice << " " << c.kind << " " << c.pathways.size();
  }
  // The Total of A alone is its ingestion PRG (one term combined is that term).
  const HHResultsGrid grid = Fill(2, kCarcinogenic, {1, 2, 9}, {1}, kPRGTable);
  EXPECT_EQ(Row(grid, 1), (std::vector<std::string>{"A", "cas-A", "7.0E-1", "NA", "7.0E-1"}));
}

} // namespace

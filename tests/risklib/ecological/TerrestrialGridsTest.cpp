// The daily dose table and its window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/dao/Database.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/Responder.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ecological/EcoRiskLibrary.h"
#include "risklib/ecological/TerrestrialGrids.h"
#include "risklib/ui/ecological/frmEcoShowTerrDailyExposureDose.h"
#include "tests/risklib/ecological/TerrestrialTestSupport.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TestHome.h"

namespace {

using terrestrialgrids::Boxes;
using Grid = terrestrialgrids::TextGrid;

// Checks the daily dose, risk ratio and radiation dose tables cell by cell against doses worked by
// hand, then drives the window that shows the daily dose table. The grids are built straight from
// a fixture project that single tests alter by blanking or spoiling one field. Two channels of
// text come back with a grid: notes for values that were refused, and an optional list for the
// lines on missing factors and partial totals. The window tests reuse this fixture's project and
// add scripted answers and a script that acts inside the open window.
class DailyDoseTable : public ::testing::Test {
protected:
  void SetUp() override { db = terrestrial::MakeProject("terrestrial-grid"); }
  // Analytes and concentrations are parallel lists whose slot 0 is a placeholder, because row 0 of
  // the grid is the header: grid[1] is X at 10 and grid[2] is Lead at 0. The notes are cleared
  // first, so a test counts only those of its last call.
  Grid Table(const Boxes &boxes, const std::string &species = "Fixture species") {
    notes.clear();
    return terrestrialgrids::DailyDoseGrid(*db, "SSL", species, boxes, {"", "X", "Lead"}, {0.0, 10.0, 0.0},
                                           notes);
  }
  std::shared_ptr<dao::Database> db;
  std::vector<std::string> notes;
};

TEST_F(DailyDoseTable, DefaultBoxesGiveFoodSoilAndTotal) {
  // The five flags are, in order, food ingestion, soil ingestion, dermal contact, inhalation and
  // the total. A flag that is false leaves its column out, so these boxes give two pathways and a
  // total after the name and concentration.
  const Grid grid = Table({true, true, false, false, true});
  EXPECT_EQ(grid[0], (std::vector<std::string>{"Analyte", "Concentration", "Food Ingestion", "Soil Ingestion",
                                               "Total Dose"}));
  // Seven decimals: 4.660867564 + 0.1.
  EXPECT_EQ(grid[1], (std::vector<std::string>{"X", "10", "4.6608676", "0.1", "4.7608676"}));
  // A concentration of 0 gives a computed dose of 0, which is kept apart from NA, the mark of a
  // dose that could not be worked out.
  EXPECT_EQ(grid[2], (std::vector<std::string>{"Lead", "0", "0", "0", "0"}));
}

TEST_F(DailyDoseTable, NoBoxLeavesNameAndConcentrationAndTotalAloneIsATotalOfNothing) {
  EXPECT_EQ(Table({})[0], (std::vector<std::string>{"Analyte", "Concentration"}));
  // No pathway gives the total a value: it is NA, never a dose of 0.
  const Grid total = Table({false, false, false, false, true});
  EXPECT_EQ(total[1], (std::vector<std::string>{"X", "10", "NA"}));
  EXPECT_EQ(total[2], (std::vector<std::string>{"Lead", "0", "NA"}));
}

TEST_F(DailyDoseTable, AFailedPathwayShowsNAAndTheTotalKeepsTheOthers) {
  // A negative diet fraction is refused and takes the whole food dose with it. Soil ingestion does
  // not use that fraction, so the total is still its 0.2 * 0.05 * 10 = 0.1.
  terrestrial::SetSpecies(*db, "Fixture species", "Foliage Fraction", "-1");
  const Grid grid = Table({true, true, false, false, true});
  EXPECT_EQ(grid[1], (std::vector<std::string>{"X", "10", "NA", "0.1", "0.1"}));
  EXPECT_EQ(notes.size(), 1u); // the refused fraction, once for both analytes
}

// The totals of the three tables, for the analyte "Linear" (custom uptake factors only) at
// 10 mg/kg and the fixture species, worked by hand: food = FIR * AUF * C * (Ffol * 0.4 +
// Fseed * 0.2 + Fworm * 1.5 + Fmam * 0.3) = 0.2 * 10 * (0.04 + 0.02 + 0.9 + 0.06) = 2.04,
// soil = FIR * AUF * Fsoil * C = 0.2 * 0.05 * 10 = 0.1, ratios over the TRV 0.5; the
// radionuclide's plant doses at 2 pCi/g: internal 0.1 * 2 * 3 / 365.25 = 0.0016427, external
// 0.5 * 2 / 365.25 = 0.0027379. A total is the sum of the pathways that gave a value, the
// note under the table naming the others; it is NA when none gave one.
TEST(TerrestrialTotals, ASumOfThePathwaysThatGaveAValueAndNAWhenNoneDid) {
  // One edit of the fixture with the cells and the sentence it must lead to. The edits are applied
  // to the species' exposure parameters and to the analyte's row; with both lists empty the
  // fixture is used as it stands.
  struct Case {
    std::string name;
    std::vector<std::pair<std::string, std::string>> species, analyte; // field, "" for Null
    Boxes boxes;
    std::vector<std::string> doses, ratios; // the result cells, total last
    std::vector<std::string> leftOut;       // the dose table's note (the ratio table's says "Total")
    bool totalNA = false;                   // the note says why the total is NA
  };
  // Both tables get the same boxes, so one column order serves doses and ratios alike.
  const Boxes dose{true, true, false, false, true};
  const std::vector<Case> cases{
      {"every pathway computed", {}, {}, dose, {"2.04", "0.1", "2.14"}, {"4.08", "0.2", "4.28"}, {}},
      {"food fails: no uptake factor for foliage",
       {},
       {{"Foliage_BAF", ""}},
       dose,
       {"NA", "0.1", "0.1"},
       {"NA", "0.2", "0.2"},
       {"Food Ingestion"}},
      {"food and dermal contact fail",
       {{"Surface Area (cm2)", ""}},
       {{"Foliage_BAF", ""}},
       {true, true, true, false, true},
       {"NA", "0.1", "NA", "0.1"},
       {"NA", "0.2", "NA", "0.2"},
       {"Food Ingestion and Dermal Contact"}},
      {"no body weight: every pathway fails",
       {{"Body Weight (kg)", ""}},
       {},
       {true, true, true, true, true},
       {"NA", "NA", "NA", "NA", "NA"},
       {"NA", "NA", "NA", "NA", "NA"},
       {"Food Ingestion, Soil Ingestion, Dermal Contact and Inhalation"},
       true},
      {"no body weight, one pathway ticked",
       {{"Body Weight (kg)", ""}},
       {},
       {false, true, false, false, true},
       {"NA", "NA"},
       {"NA", "NA"},
       {"Soil Ingestion"},
       true},
      {"the total alone", {}, {}, {false, false, false, false, true}, {"NA"}, {"NA"}, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh project, so a field blanked for one case is not still blank in the
    // next.
    const auto db = terrestrial::MakeProject("terrestrial-totals");
    for (const auto &[field, value] : c.species)
      terrestrial::SetSpecies(*db, "Fixture species", field, value);
    for (const auto &[field, value] : c.analyte)
      terrestrial::SetAnalyte(*db, "Linear", field, value);
    // The refused values of both tables go into one list, which this test does not look at; the
    // sentences on the totals are kept apart, because their wording differs between the tables.
    std::vector<std::string> notes, doseNote, ratioNote;
    const Grid doses = terrestrialgrids::DailyDoseGrid(*db, "SSL", "Fixture species", c.boxes, {"", "Linear"},
                                                       {0.0, 10.0}, notes, &doseNote);
    const Grid ratios = terrestrialgrids::RiskRatioGrid(
        *db, "SSL", "Fixture species", c.boxes, {"", "Linear"}, {0.0, 10.0}, {0.0, 0.5}, notes, &ratioNote);
    // The first two cells are the analyte and its concentration, so the comparison starts at the
    // third: {"Linear", "10", "2.04", "0.1", "2.14"} is compared as {"2.04", "0.1", "2.14"}.
    EXPECT_EQ(std::vector<std::string>(doses[1].begin() + 2, doses[1].end()), c.doses);
    EXPECT_EQ(std::vector<std::string>(ratios[1].begin() + 2, ratios[1].end()), c.ratios);
    // The verb follows the number of pathways named, and a list of two or more holds " and ".
    // "Food Ingestion" takes "shows", "Food Ingestion and Dermal Contact" takes "show". The test
    // for empty comes first, as there is no leftOut[0] to look at otherwise.
    const bool one = c.leftOut.empty() || c.leftOut[0].find(" and ") == std::string::npos;
    // Builds the one sentence expected for a case, or none when no pathway is left out. With
    // "Total Dose", food alone gives "The Total Dose of Linear leaves out Food Ingestion, which
    // shows NA."; when totalNA is set, soil alone gives "The Total Dose of Linear is NA: Soil
    // Ingestion shows NA." A total ticked alone is NA too but has no sentence, since no ticked
    // pathway failed.
    const auto note = [&](const std::string &total) {
      if (c.leftOut.empty())
        return std::vector<std::string>{};
      if (c.totalNA)
        return std::vector<std::string>{"The " + total + " of Linear is NA: " + c.leftOut[0] +
                                        (one ? " shows NA." : " show NA.")};
      return std::vector<std::string>{"The " + total + " of Linear leaves out " + c.leftOut[0] +
                                      (one ? ", which shows NA." : ", which show NA.")};
    };
    EXPECT_EQ(doseNote, note("Total Dose"));
    EXPECT_EQ(ratioNote, note("Total"));
  }
}

// With the external factor blank, Cs-137 keeps its internal dose as its total, while Linear has no
// dose to add up and its total is NA. The lines are compared in order: analyte by analyte, the
// missing factor before the sentence on the total.
TEST(TerrestrialTotals, TheRadiationTotalKeepsTheDoseThatWasComputedAndNamesTheOther) {
  const auto db = terrestrial::MakeProject("radiation-totals");
  terrestrial::SetAnalyte(*db, "Cs-137", "External DCF", "");
  std::vector<std::string> notes, leftOut;
  const Grid plant = terrestrialgrids::RadiationDoseGrid(*db, "Terrestrial Plant", {"", "Cs-137", "Linear"},
                                                         {0.0, 2.0, 2.0}, notes, &leftOut);
  EXPECT_EQ(plant[1], (std::vector<std::string>{"Cs-137", "2", "0.0016427", "NA", "0.0016427"}));
  EXPECT_EQ(plant[2], (std::vector<std::string>{"Linear", "2", "NA", "NA", "NA"}));
  EXPECT_EQ(leftOut,
            (std::vector<std::string>{
                "Cs-137 has no \"External DCF\" in Ecological SO Benchmarks: its External Dose is NA.",
                "The Total Dose of Cs-137 leaves out External Dose, which shows NA.",
                "Linear has no \"External DCF\" in Ecological SO Benchmarks: its External Dose is NA.",
                "The Total Dose of Linear is NA: Internal Dose and External Dose show NA."}));
}

// Every dose that is NA for want of a factor says which factor: the internal DCF that
// "Progeny?" names, the external DCF, and both.
TEST(TerrestrialTotals, EveryRadiationDoseThatIsNANamesItsMissingFactor) {
  // The middle part shared by the expected lines. It starts with the quotation mark that closes
  // the factor's name, so each line opens that quotation itself and ends with the dose that is NA.
  const std::string in = "\" in Ecological SO Benchmarks: its ";
  // Each case blanks one or both factors and lists the full row and every line expected. Setting
  // "Progeny?" to 2 makes the internal dose use "Internal DCF" in place of "Internal DCF
  // (+progeny)", so the line must name the field that was really looked up.
  const struct {
    const char *what;
    std::vector<std::pair<std::string, std::string>> set; // field, value ("" Null)
    std::vector<std::string> row, lines;
  } cases[] = {
      {"no internal DCF with progeny",
       {{"Internal DCF (+progeny)", ""}},
       {"Cs-137", "2", "NA", "0.0027379", "0.0027379"},
       {"Cs-137 has no \"Internal DCF (+progeny)" + in + "Internal Dose is NA.",
        "The Total Dose of Cs-137 leaves out Internal Dose, which shows NA."}},
      {"no internal DCF without progeny",
       {{"Progeny?", "2"}, {"Internal DCF", ""}},
       {"Cs-137", "2", "NA", "0.0027379", "0.0027379"},
       {"Cs-137 has no \"Internal DCF" + in + "Internal Dose is NA.",
        "The Total Dose of Cs-137 leaves out Internal Dose, which shows NA."}},
      {"no external DCF",
       {{"External DCF", ""}},
       {"Cs-137", "2", "0.0016427", "NA", "0.0016427"},
       {"Cs-137 has no \"External DCF" + in + "External Dose is NA.",
        "The Total Dose of Cs-137 leaves out External Dose, which shows NA."}},
      {"neither DCF",
       {{"Internal DCF (+progeny)", ""}, {"External DCF", ""}},
       {"Cs-137", "2", "NA", "NA", "NA"},
       {"Cs-137 has no \"Internal DCF (+progeny)" + in + "Internal Dose is NA.",
        "Cs-137 has no \"External DCF" + in + "External Dose is NA.",
        "The Total Dose of Cs-137 is NA: Internal Dose and External Dose show NA."}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // A project of its own keeps the blanked factors of one case out of the next, where they would
    // turn another dose into NA.
    const auto db = terrestrial::MakeProject("radiation-dcf");
    for (const auto &[field, value] : c.set)
      terrestrial::SetAnalyte(*db, "Cs-137", field, value);
    std::vector<std::string> notes, lines;
    const Grid grid = terrestrialgrids::RadiationDoseGrid(*db, "Terrestrial Plant", {"", "Cs-137"},
                                                          {0.0, 2.0}, notes, &lines);
    // Row 1 is the only analyte; its last cell repeats the one dose that was computed, or is NA
    // when neither was.
    EXPECT_EQ(grid[1], c.row);
    EXPECT_EQ(lines, c.lines);
    EXPECT_TRUE(notes.empty()) << "a missing factor is no refused value";
  }
}

// A factor that is there but cannot be used is told as such, not as missing.
TEST(TerrestrialTotals, ARefusedDCFIsToldAsRefusedNotAsMissing) {
  const auto db = terrestrial::MakeProject("radiation-refused");
  terrestrial::SetAnalyte(*db, "Cs-137", "External DCF", "-1");
  std::vector<std::string> notes, lines;
  const Grid grid = terrestrialgrids::RadiationDoseGrid(*db, "Terrestrial Plant", {"", "Cs-137"}, {0.0, 2.0},
                                                        notes, &lines);
  EXPECT_EQ(grid[1][3], "NA");
  EXPECT_EQ(lines,
            (std::vector<std::string>{"The Total Dose of Cs-137 leaves out External Dose, which shows NA."}));
  EXPECT_EQ(notes,
            (std::vector<std::string>{
                "\"External DCF\" of Cs-137 in Ecological SO Benchmarks is -1; it must not be negative."}));
}

// An unknown uptake factor is no zero dose: the internal dose is NA, the note names the
// factor, and the total is the external dose alone, saying so.
TEST(TerrestrialTotals, ARadionuclideWithoutItsUptakeFactorHasNoInternalDose) {
  // The receptor decides which uptake factor is read, and so which name the line must carry. The
  // external dose needs no uptake factor and stays 0.5 * 2 / 365.25 = 0.0027379 in both rows.
  const struct {
    const char *receptor, *factor;
    std::vector<std::string> row;
  } cases[] = {
      {"Terrestrial Animal", "LP Terrestrial Animals", {"Cs-137", "2", "NA", "0.0027379", "0.0027379"}},
      {"Terrestrial Plant", "BAF Terrestrial Plants", {"Cs-137", "2", "NA", "0.0027379", "0.0027379"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.receptor);
    const auto db = terrestrial::MakeProject("radiation-factor");
    // Blanks the plants' factor in both cases. The animals' factor needs no edit, because the
    // fixture has none for Cs-137.
    terrestrial::SetAnalyte(*db, "Cs-137", "BAF Terrestrial Plants", "");
    std::vector<std::string> notes, lines;
    const Grid grid =
        terrestrialgrids::RadiationDoseGrid(*db, c.receptor, {"", "Cs-137"}, {0.0, 2.0}, notes, &lines);
    EXPECT_EQ(grid[1], c.row);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Cs-137 has no \"" + std::string(c.factor) +
                             "\" in Ecological SO Benchmarks: its Internal Dose is NA.",
                         "The Total Dose of Cs-137 leaves out Internal Dose, which shows NA."}));
    // An absent factor is told in the lines alone; the notes are kept for values that are there
    // but refused.
    EXPECT_TRUE(notes.empty());
  }
}

// Doses worked by hand from the fixture's parameters (custom BAFs and published uptake
// regressions), independent of the model: food = FIR * AUF * sum(fraction * tissue),
// soil = FIR * AUF * soil fraction * C, tissue = BAF * C or exp(slope * ln C + intercept).
struct Worked {
  // These are doses, not ratios: the caller divides them by the TRV of the analyte.
  double food, soil;
};

// Any species but the shrew is taken as the fixture species, and any analyte but Linear and
// Cadmium as X, so a new name in the test below needs a branch here or it is silently checked
// against the wrong numbers.
Worked ByHand(const std::string &species, const std::string &analyte, double c) {
  // The regressions work on the natural logarithm, so the concentration must be above 0; the test
  // passes 10 and 3.5.
  const double lnC = std::log(c);
  if (species == "Short-tailed shrew") { // FIR 0.209, earthworms only, soil fraction 0.03
    // The shrew's whole diet is earthworms, so the tissue concentration is multiplied by the
    // intake rate alone. Linear at 10 gives 1.5 * 10 = 15 in the worms, a food dose of 0.209 * 15
    // = 3.135 and a soil dose of 0.209 * 0.03 * 10 = 0.0627.
    const double worm = analyte == "Linear"    ? 1.5 * c
                        : analyte == "Cadmium" ? std::exp(0.795 * lnC + 2.114)
                                               : std::exp(0.8 * lnC + 1.0); // X
    return {0.209 * worm, 0.209 * 0.03 * c};
  }
  // Fixture species: FIR 0.2; foliage 0.1, seed 0.1, earthworm 0.6, mammal 0.2; soil 0.05.
  if (analyte == "Linear")
    return {0.2 * (0.1 * 0.4 * c + 0.1 * 0.2 * c + 0.6 * 1.5 * c + 0.2 * 0.3 * c), 0.2 * 0.05 * c};
  if (analyte == "Cadmium") {
    // One plant regression serves both foliage and seed, which is why it enters the sum twice with
    // a fraction of 0.1 each. At 3.5 it gives about 1.23.
    const double plant = std::exp(0.546 * lnC - 0.475);
    return {0.2 * (0.1 * plant + 0.1 * plant + 0.6 * std::exp(0.795 * lnC + 2.114) +
                   0.2 * std::exp(0.4723 * lnC - 1.2571)),
            0.2 * 0.05 * c};
  }
  // The food dose is a fixed number and does not follow c, so this branch holds for X at 10 only.
  // Another concentration in the test would need a food dose worked out anew.
  return {4.660867564437897, 0.2 * 0.05 * c}; // X at 10: the worked food web (R-checked total)
}

// std::stod throws on "NA", so a cell that should hold a ratio but holds NA ends the test as a
// failure and is not compared as 0.
double Number(const std::string &text) {
  return std::stod(text);
}

TEST(RiskRatioTable, RatiosOfTwoSpeciesAndThreeAnalytesEqualTheDosesWorkedByHandOverTheirTRVs) {
  const auto db = terrestrial::MakeProject("risk-ratio-grid");
  const std::vector<std::string> analytes{"", "Linear", "Cadmium", "X"};
  // Both lists run parallel to the analytes, with slot 0 unused. The three TRVs differ, so a ratio
  // divided by a neighbour's TRV would not match.
  const std::vector<double> c{0.0, 10.0, 3.5, 10.0}, trvs{0.0, 0.5, 0.77, 12.5};
  for (const std::string species : {"Fixture species", "Short-tailed shrew"}) {
    std::vector<std::string> notes;
    const Grid grid = terrestrialgrids::RiskRatioGrid(*db, "SSL", species, {true, true, false, false, true},
                                                      analytes, c, trvs, notes);
    // The header and three analytes. The check stops the test here if a row is missing, since the
    // loop below indexes all of them.
    ASSERT_EQ(grid.size(), 4u);
    EXPECT_EQ(grid[0], (std::vector<std::string>{"Analyte", "Concentration", "Food Ingestion",
                                                 "Soil Ingestion", "Total"}));
    for (size_t r = 1; r <= 3; ++r) {
      const Worked w = ByHand(species, analytes[r], c[r]);
      // The food dose of X for the fixture species comes from the fixed number above and not from
      // a formula, so that one comparison is allowed a wider margin.
      const double tolerance = analytes[r] == "X" && species == "Fixture species" ? 1e-9 : 1e-12;
      SCOPED_TRACE(species + " " + analytes[r]);
      EXPECT_EQ(grid[r][0], analytes[r]);
      // The ratio shown is divided by the expected one and compared with 1, which makes the
      // tolerance relative whatever the size of the ratio. For the fixture species Linear expects
      // 2.04 / 0.5 = 4.08. At 1e-12 the cells must carry nearly full double precision, unlike the
      // dose table with its seven decimals.
      EXPECT_NEAR(Number(grid[r][2]) / (w.food / trvs[r]), 1.0, tolerance);
      // Soil ingestion is a plain product for every species and analyte, so it keeps the strict
      // margin even where food does not.
      EXPECT_NEAR(Number(grid[r][3]) / (w.soil / trvs[r]), 1.0, 1e-12);
      EXPECT_NEAR(Number(grid[r][4]) / ((w.food + w.soil) / trvs[r]), 1.0, tolerance);
    }
  }
}

TEST(RiskRatioTable, AnAnalyteWithoutATRVIsNeverShownAsSafe) {
  const auto db = terrestrial::MakeProject("risk-ratio-no-trv");
  std::vector<std::string> notes;
  // Zero and a negative number both stand for having no TRV. Dividing by them would give an
  // infinite or a negative ratio, and a negative one would look like a low risk. The notes are
  // deliberately not cleared between the two rounds.
  for (double none : {0.0, -1.0}) {
    const Grid grid =
        terrestrialgrids::RiskRatioGrid(*db, "SSL", "Fixture species", {true, true, false, false, true},
                                        {"", "Linear", "Lead"}, {0.0, 10.0, 10.0}, {0.0, 0.5, none}, notes);
    EXPECT_EQ(grid[2], (std::vector<std::string>{"Lead", "10", "NA", "NA", "NA"}));
    // The row beside it is unaffected: a missing TRV costs only its own analyte the ratios.
    EXPECT_EQ(grid[1][4], "4.28"); // (2.04 + 0.1) / 0.5
  }
  // Two rounds went into the same list, so a single entry shows that a sentence already there is
  // not added again.
  EXPECT_EQ(notes,
            std::vector<std::string>{"Lead has no TRV from the TRV source chosen: its risk ratios are NA."})
      << "the reason of the NA, once";
  // With every box unticked, the total included, no result column is left.
  const Grid none = terrestrialgrids::RiskRatioGrid(*db, "SSL", "Fixture species", {}, {"", "Linear"},
                                                    {0.0, 10.0}, {0.0, 0.5}, notes);
  EXPECT_EQ(none[0], (std::vector<std::string>{"Analyte", "Concentration"}));
}

// The total is the sum of both doses, 0.0016427 + 0.0027379 = 0.0043806. Linear stands for a
// chemical without radionuclide factors, and one grid holds both kinds of row.
TEST(RadiationDoseTable, InternalExternalAndTotalOfPlantAndAnimal) {
  const auto db = terrestrial::MakeProject("radiation-grid");
  std::vector<std::string> notes;
  const Grid plant = terrestrialgrids::RadiationDoseGrid(*db, "Terrestrial Plant", {"", "Cs-137", "Linear"},
                                                         {0.0, 2.0, 2.0}, notes);
  EXPECT_EQ(plant[0], (std::vector<std::string>{"Analyte", "Concentration", "Internal Dose", "External Dose",
                                                "Total Dose"}));
  // 0.1 * 2 * 3 / 365.25 and 0.5 * 2 / 365.25, rounded to seven decimals.
  EXPECT_EQ(plant[1], (std::vector<std::string>{"Cs-137", "2", "0.0016427", "0.0027379", "0.0043806"}));
  // Neither dose can be computed without the radionuclide's factors: the total is NA.
  EXPECT_EQ(plant[2], (std::vector<std::string>{"Linear", "2", "NA", "NA", "NA"}));
  const Grid animal =
      terrestrialgrids::RadiationDoseGrid(*db, "Terrestrial Animal", {"", "Cs-137"}, {0.0, 2.0}, notes);
  // No uptake factor for animals: the internal dose is NA and the total the external dose.
  EXPECT_EQ(animal[1], (std::vector<std::string>{"Cs-137", "2", "NA", "0.0027379", "0.0027379"}));
}

// Adds to the inherited project what a window needs to run unattended. The scope is declared after
// the responder it refers to, so it is destroyed first and never outlives it; that order must
// stay.
class DailyDoseWindow : public DailyDoseTable {
protected:
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  kova::test::ModalScript script;
};

// Medium 4 is turned away with a prompt before any window opens, which the empty list of handled
// windows shows. The other window tests use medium 2.
TEST_F(DailyDoseWindow, OtherMediaOpenNothing) {
  EcoRiskLibrary().ShowDailyExposureDose(4, {"", "X"}, {0.0, 10.0}, *db, "", "");
  EXPECT_EQ(responder.promptTexts(), QStringList{"Invalid media for showing daily exposure dose."});
  EXPECT_TRUE(script.handled.isEmpty());
}

TEST_F(DailyDoseWindow, SpeciesAndPathwaysRebuildTheTableAndTheFileHoldsIt) {
  const std::string path = kova::test::MakeScratchFolder("daily-dose-csv") + "/dailydose.csv";
  std::vector<QStringList> seen;
  // The script runs while the window is open inside ShowDailyExposureDose, so it collects rows as
  // it goes and closes the window itself; the rows are compared after the call has returned.
  script.On("frmEcoShowTerrDailyExposureDose", [&](QWidget &w) {
    auto &window = static_cast<frmEcoShowTerrDailyExposureDose &>(w);
    auto row = [&](int r) {
      QStringList cells;
      for (int c = 0; c < window.MSFlexGrid1->Cols(); ++c)
        cells << window.MSFlexGrid1->TextMatrix(r, c);
      return cells;
    };
    EXPECT_EQ(window.cmbSpeciesChoices->count(), 3);
    // The call below passes an empty report folder and file, so there is nothing to add to. The
    // report test passes both and finds the button enabled.
    EXPECT_FALSE(window.Toolbar1->Button("AddToReport")->isEnabled());
    seen.push_back(row(1));
    // The file name has to be queued before the button is pressed, because the prompt for it is
    // answered during the click.
    responder.queueOpenFile(QString::fromStdString(path));
    emit window.Toolbar1->ButtonClick("CopyToFloppyTool");
    // Ticking a third pathway puts its column before the total, so the header grows from five
    // cells to six; row 0 is read here for that reason.
    window.chkExpPathway[2]->click(); // dermal contact
    seen.push_back(row(0));
    window.cmbSpeciesChoices->setCurrentIndex(1);
    // In Qt, setting the index from code does not emit activated, which is sent only for a user's
    // choice. The signal is therefore emitted by hand, or the table would still show the first
    // species.
    emit window.cmbSpeciesChoices->activated(1);
    seen.push_back(row(1));
    window.close();
  });
  EcoRiskLibrary().ShowDailyExposureDose(2, {"", "X"}, {0.0, 10.0}, *db, "", "");
  // The rows are indexed below, so a window that never opened must stop the test here.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], (QStringList{"X", "10", "4.6608676", "0.1", "4.7608676"}));
  EXPECT_EQ(seen[1], (QStringList{"Analyte", "Concentration", "Food Ingestion", "Soil Ingestion",
                                  "Dermal Contact", "Total Dose"}));
  EXPECT_EQ(seen[2][0], "X");
  EXPECT_NE(seen[2][2], "4.6608676"); // the shrew's dose
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The file was saved before dermal contact was ticked and the species changed, so it holds the
  // first table with five columns. Only the "Analyte" heading and the analyte's name are quoted,
  // and each row ends with CR LF.
  EXPECT_EQ(file.readAll().toStdString(), "\"Analyte\",Concentration,Food Ingestion,Soil Ingestion,Total "
                                          "Dose\r\n\"X\",10,4.6608676,0.1,4.7608676\r\n");
}

// The note under the table names what a total leaves out, and goes when nothing is left out.
TEST_F(DailyDoseWindow, TheNoteUnderTheTableNamesThePathwaysATotalLeavesOut) {
  terrestrial::SetAnalyte(*db, "X", "Foliage_BAF", "");
  QStringList said;
  QStringList totals;
  script.On("frmEcoShowTerrDailyExposureDose", [&](QWidget &w) {
    auto &window = static_cast<frmEcoShowTerrDailyExposureDose &>(w);
    // A hidden label may still hold text, so its text counts only while it is visible; hidden is
    // recorded as an empty string.
    said << (window.lblTotalsLeaveOut->isVisible() ? window.lblTotalsLeaveOut->text() : QString());
    // The total is the last column, at index 4 while food and soil are ticked. Once food is
    // unticked its column is gone and the total moves to index 3.
    totals << window.MSFlexGrid1->TextMatrix(1, 4);
    window.chkExpPathway[0]->click(); // food ingestion unticked: nothing is left out
    said << (window.lblTotalsLeaveOut->isVisible() ? window.lblTotalsLeaveOut->text() : QString());
    totals << window.MSFlexGrid1->TextMatrix(1, 3);
    window.close();
  });
  EcoRiskLibrary().ShowDailyExposureDose(2, {"", "X"}, {0.0, 10.0}, *db, "", "");
  EXPECT_EQ(said, (QStringList{"The Total Dose of X leaves out Food Ingestion, which shows NA.", ""}));
  EXPECT_EQ(totals, (QStringList{"0.1", "0.1"})); // the soil ingestion dose, 0.2 * 0.05 * 10
}

// Add to Report carries the species with its sex and age class and exposure table, the units
// and the note under the table, so that a reader of the report sees which total is partial.
TEST_F(DailyDoseWindow, TheReportNamesTheSpeciesItsClassTheUnitsAndTheNote) {
  // Without the foliage factor the food dose is NA, which gives the window a note that the report
  // must carry along.
  terrestrial::SetAnalyte(*db, "X", "Foliage_BAF", "");
  const std::string folder = kova::test::MakeScratchFolder("daily-dose-report");
  const std::string report = folder + "/report.html";
  // Creates the report as an empty file before the window opens, so all text found in it later
  // comes from this one click.
  std::ofstream(report) << "";
  script.On("frmEcoShowTerrDailyExposureDose", [&](QWidget &w) {
    auto &window = static_cast<frmEcoShowTerrDailyExposureDose &>(w);
    EXPECT_TRUE(window.Toolbar1->Button("AddToReport")->isEnabled());
    emit window.Toolbar1->ButtonClick("AddToReport");
    window.close();
  });
  EcoRiskLibrary().ShowDailyExposureDose(2, {"", "X"}, {0.0, 10.0}, *db, folder, report);
  EXPECT_EQ(responder.promptTexts(), QStringList{"Autodocumentation file updated."});
  std::stringstream html;
  html << std::ifstream(report).rdbuf();
  const std::string text = html.str();
  // The title is matched with its tags, and its class "SSL" must agree with the exposure table
  // named in the brackets.
  const size_t title = text.find("<b>Daily Terrestrial Exposure Dose in (mg/kg)/day: Fixture species, SSL "
                                 "(Ecological Terrestrial Exposure Parameters SSL)</b>");
  ASSERT_NE(title, std::string::npos) << text;
  // The search starts at the title, so the heading found belongs to the table that follows it.
  const size_t table = text.find("<td>Total Dose</td>", title);
  const size_t note =
      text.find("<p>\r\nThe Total Dose of X leaves out Food Ingestion, which shows NA.\r\n</p>");
  // Both positions must be checked before they are compared: a text that is not found gives npos,
  // the largest size_t, and a missing note would then pass as coming after the table.
  ASSERT_NE(table, std::string::npos) << text;
  ASSERT_NE(note, std::string::npos) << text;
  EXPECT_LT(table, note);
}

} // namespace

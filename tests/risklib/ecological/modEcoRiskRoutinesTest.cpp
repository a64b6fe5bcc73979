// The terrestrial dose model against the wildlife exposure equations written out here
// independently (the soil screening level form FIR x AUF x (sum Pi Bi Cs + Ps Cs) for food
// and soil, Cs SA AF ABSF AUF / BW for skin, IR AUF Cair / BW with Cair = Cs/PEF + Cs/VF
// for air), with the tissue models written from their published forms (ln-linear uptake
// regressions, BAFs, the Kow-based plant and earthworm factors).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/dao/Database.h"
#include "risklib/ecological/modEcoRiskRoutines.h"
#include "tests/risklib/ecological/TerrestrialTestSupport.h"

namespace {

namespace m = modEcoRiskRoutines;
using m::Values;

// Gives each test its own project, since many of them overwrite species or analyte fields before
// they build the exposure.
class TerrestrialDoseModel : public ::testing::Test {
protected:
  void SetUp() override { db = terrestrial::MakeProject("terrestrial-dose"); }
  // The sexAge text is appended to the table prefix, so the default reads from "Ecological
  // Terrestrial Exposure Parameters SSL", the name that appears in the notes checked below. Change
  // the database first and call this afterwards, as the tests here do.
  m::Exposure For(const std::string &species, const std::string &analyte, const std::string &sexAge = "SSL") {
    return m::Exposure{*db, species, m::kExposureTablePrefix + sexAge, analyte, "Ecological SO Benchmarks",
                       {}};
  }
  std::shared_ptr<dao::Database> db;
};

// Compares by relative error, because the doses range over many orders of magnitude. The floor of
// 1e-300 avoids a division by zero when 0 is expected, and then in practice accepts nothing but 0.
// A NaN result fails too, as it compares false.
void ExpectRelative(double expected, double actual, double tolerance, const std::string &what) {
  const double scale = std::max(std::abs(expected), 1e-300);
  EXPECT_LE(std::abs(actual - expected) / scale, tolerance) << what << ": " << actual << " vs " << expected;
}

// ---------------------------------------------------------------- the independent equations

struct Receptor {
  // The f fields are shares of the receptor's own diet and the p fields shares of the diet of the
  // small mammals it eats. The rate fir is already per kg of body weight, so bw divides the dermal
  // and inhalation doses but not food or soil. The factor auf scales all four.
  double fir, fFol, fSeed, fWorm, fMam, fSoil, pFol, pSeed, pWorm, pSoil, af, ir, bw, sa, auf;
};
// Eats earthworms alone, so its food dose is fir times the worm concentration and the small-mammal
// model plays no part.
const Receptor kShrew{0.209, 0, 0, 1, 0, 0.03, 0, 0, 0, 0, 1e-6, 0.026, 0.015, 30, 1};
const Receptor kKestrel{0.08, 0, 0, 0.1, 0.9, 0.01, 0.4, 0.4, 0.15, 0.05, 1e-6, 0.08, 0.12, 150, 0.5};

// Returns 0 at or below zero, where the logarithm has no finite value. For cadmium in earthworms
// at 10 this gives exp(0.795 * ln 10 + 2.114), about 51.7.
double Regression(double b1, double b0, double cs) {
  return cs > 0 ? std::exp(b1 * std::log(cs) + b0) : 0;
}
// Plant uptake from log Kow, and earthworm uptake from pore water: BCF = 10^(log Kow - 0.6)
// over Kd = Koc foc with log Koc = 0.983 log Kow + 0.00028.
double PlantKow(double logKow) {
  // For a log Kow of 3 the exponent is 2.563 - 1.4895 = 1.0735, which gives the 11.844 of the
  // worked values below.
  return std::pow(10.0, 2.563 - 0.4965 * logKow);
}
// For a log Kow of 3 and foc 0.01, the BCF is 10^2.4 = 251.19 and Kd is 889.8 * 0.01 = 8.898, so
// the factor is 28.23. A foc of 0 would divide by zero, and the model must refuse it.
double WormKow(double logKow, double foc) {
  return std::pow(10.0, logKow - 0.6) / (std::pow(10.0, 0.00028 + 0.983 * logKow) * foc);
}

// Holds the tissue models as functions of the soil concentration, so that Expected can treat a
// regression and a plain factor alike.
struct Contaminant {
  std::function<double(double)> foliage, seed, worm;
  // The small-mammal tissue from soil and from the prey's diet.
  std::function<double(double cs, double diet)> mammal;
  // The air factors are kept as inverses, so a 0 drops that term from the air concentration
  // without a special case.
  double absf, invVF, invPEF;
};

// The mammal model works from soil and ignores the diet argument. With invVF at 0, inhalation
// rests on particulates alone.
Contaminant Cadmium() {
  auto plant = [](double cs) { return Regression(0.546, -0.475, cs); };
  return {plant,
          plant,
          [](double cs) { return Regression(0.795, 2.114, cs); },
          [](double cs, double) { return Regression(0.4723, -1.2571, cs); },
          0.001,
          0,
          1 / 1.36e9};
}
Contaminant Lead() {
  return {[](double cs) { return Regression(0.561, -1.328, cs); },
          [](double cs) { return 0.03 * cs; },
          [](double cs) { return Regression(0.807, -0.218, cs); },
          [](double, double diet) { return 0.35 * diet; },
          0.001,
          0,
          1 / 1.36e9};
}
// Both uptake factors come from log Kow 5.18 and are computed once, then captured by value because
// the lambdas outlive these locals. The mammal regression takes the diet, not the soil, and a
// nonzero invVF adds vapour to the inhaled air.
Contaminant Pyrene() {
  const double plant = PlantKow(5.18), worm = WormKow(5.18, 0.01);
  return {[plant](double cs) { return plant * cs; },
          [plant](double cs) { return plant * cs; },
          [worm](double cs) { return worm * cs; },
          [](double, double diet) { return Regression(0.8, -1.2, diet); },
          0.13,
          1 / 5.5e5,
          1 / 1.36e9};
}

struct Doses {
  double food, soil, dermal, inhalation;
};

// The prey diet must be known before the food sum, as the mammal model may need it. For the shrew
// and cadmium at 10, the soil dose is 0.209 * 1 * 0.03 * 10 = 0.0627 and the food dose 0.209 *
// 51.65, about 10.8.
Doses Expected(const Receptor &r, const Contaminant &k, double cs) {
  const double diet = r.pFol * k.foliage(cs) + r.pSeed * k.seed(cs) + r.pWorm * k.worm(cs) + r.pSoil * cs;
  const double sumPB = r.fFol * k.foliage(cs) + r.fSeed * k.seed(cs) + r.fWorm * k.worm(cs) +
                       r.fMam * (r.fMam > 0 ? k.mammal(cs, diet) : 0);
  const double cair = cs * (k.invPEF + k.invVF);
  return {r.fir * r.auf * sumPB, r.fir * r.auf * r.fSoil * cs, cs * r.sa * r.af * k.absf * r.auf / r.bw,
          r.ir * r.auf * cair / r.bw};
}

TEST_F(TerrestrialDoseModel, DosesOfTwoSpeciesAndThreeContaminantsFollowTheExposureEquations) {
  // Runs from 0.5 to 1800 so that a nonlinear regression and a linear factor cannot agree by
  // chance at a single point.
  const Values c{0.5, 3.0, 10.0, 250.0, 1800.0};
  const std::vector<std::pair<std::string, Receptor>> species{{"Short-tailed shrew", kShrew},
                                                              {"American kestrel", kKestrel}};
  const std::vector<std::pair<std::string, Contaminant>> contaminants{
      {"Cadmium", Cadmium()}, {"Lead", Lead()}, {"Pyrene", Pyrene()}};
  for (const auto &[name, receptor] : species)
    for (const auto &[analyte, contaminant] : contaminants) {
      // One exposure serves all four pathways of a pair, so the check on its notes below covers
      // all four calls.
      m::Exposure e = For(name, analyte);
      Values food, soil, dermal, inhalation;
      ASSERT_TRUE(m::FoodIngestionDose(e, c, food)) << name << " " << analyte;
      ASSERT_TRUE(m::SoilIngestionDose(e, c, soil));
      ASSERT_TRUE(m::DermalContactDose(e, c, dermal));
      ASSERT_TRUE(m::InhalationDose(e, c, inhalation));
      EXPECT_TRUE(e.notes.empty());
      for (size_t i = 0; i < c.size(); ++i) {
        const Doses d = Expected(receptor, contaminant, c[i]);
        const std::string what = name + " " + analyte + " C=" + std::to_string(c[i]);
        ExpectRelative(d.food, food[i], 1e-12, what + " food");
        ExpectRelative(d.soil, soil[i], 1e-12, what + " soil");
        ExpectRelative(d.dermal, dermal[i], 1e-12, what + " dermal");
        ExpectRelative(d.inhalation, inhalation[i], 1e-12, what + " inhalation");
      }
    }
}

// ---------------------------------------------------------------- worked values

TEST_F(TerrestrialDoseModel, KowFactorsMatchWorkedValues) {
  // log Kow, plant factor, earthworm factor (foc 0.01).
  const struct {
    const char *logKow;
    double plant, worm;
  } cases[] = {{"3", 11.844043670, 28.230592945}, {"5", 1.203649390, 30.529521676}};
  for (const auto &k : cases) {
    // Only the log Kow changes between the cases. The two factors respond differently: the plant
    // factor falls from 11.8 to 1.2 while the earthworm factor rises slightly, from 28.2 to 30.5.
    terrestrial::SetAnalyte(*db, "X", "Log Kow", k.logKow);
    m::Exposure e = For("Fixture species", "X");
    double plant = 0, worm = 0;
    ASSERT_TRUE(m::PlantKowBAF(e, plant));
    ASSERT_TRUE(m::EarthwormKowBAF(e, worm));
    ExpectRelative(k.plant, plant, 1e-9, std::string("plant ") + k.logKow);
    ExpectRelative(k.worm, worm, 1e-9, std::string("earthworm ") + k.logKow);
  }
}

// Follows one concentration through the chain, tissues first and doses after, so the first failing
// row points to the step that went wrong. Foliage is 0.4 * 10 = 4 and seed is the Kow plant factor
// 11.844 * 10.
TEST_F(TerrestrialDoseModel, WorkedFoodWebAtTenMilligramsPerKilogram) {
  m::Exposure e = For("Fixture species", "X");
  const Values c{10.0};
  Values t;
  const struct {
    const char *what;
    // The tissue and dose functions share this signature, which lets one loop run them all. Each
    // call replaces the contents of t.
    bool (*op)(m::Exposure &, const Values &, Values &);
    double expected, tolerance;
  } cases[] = {
      {"foliage", m::FoliageConcentration, 4, 1e-15},
      {"seed", m::SeedConcentration, 118.4404367, 1e-9},
      {"earthworm", m::EarthwormConcentration, 17.1511988, 1e-8},
      {"prey diet", m::PreyDietConcentration, 40.2472509, 1e-8},
      {"mammal", m::MammalConcentration, 3.8478742, 1e-7},
      {"food", m::FoodIngestionDose, 4.660867564, 1e-9},
      {"soil", m::SoilIngestionDose, 0.1, 1e-15},
      {"dermal", m::DermalContactDose, 0.006666667, 1e-7},
      {"inhalation", m::InhalationDose, 0.002000014706, 1e-9},
  };
  double total = 0;
  for (const auto &k : cases) {
    ASSERT_TRUE(k.op(e, c, t)) << k.what;
    ExpectRelative(k.expected, t[0], k.tolerance, k.what);
    // The tissue concentrations are inputs to the food dose, so adding them would count them
    // twice. The sum is 4.660868 + 0.1 + 0.006667 + 0.002000 = 4.769534.
    if (std::string(k.what) == "food" || std::string(k.what) == "soil" || std::string(k.what) == "dermal" ||
        std::string(k.what) == "inhalation")
      total += t[0];
  }
  // R: 4.76953424581045
  ExpectRelative(4.76953424581045, total, 1e-12, "total");
}

// ---------------------------------------------------------------- edge cases of the parts

TEST_F(TerrestrialDoseModel, AFoodTypeNotEatenIsNotModelled) {
  // The shrew eats earthworms only: a foliage model without any factor does not fail it.
  terrestrial::SetAnalyte(*db, "Cadmium", "Foliage_Slope", "");
  // Both the slope and the model code are emptied, so the foliage model has nothing to work with
  // if it is consulted.
  terrestrial::SetAnalyte(*db, "Cadmium", "Foliage_Model", "");
  m::Exposure e = For("Short-tailed shrew", "Cadmium");
  Values food;
  EXPECT_TRUE(m::FoodIngestionDose(e, {10.0}, food));
  EXPECT_GT(food[0], 0);
}

// Cadmium in earthworms uses a regression, which yields 0 for both inputs. Foliage of X uses a
// plain factor and keeps the sign: 0.4 * -2 = -0.8. Negative concentrations can therefore pass
// through the tissue models.
TEST_F(TerrestrialDoseModel, RegressionGivesZeroAtOrBelowZeroWhileFactorsScale) {
  const Values c{0.0, -2.0};
  Values worm, foliage;
  m::Exposure cadmium = For("Fixture species", "Cadmium");
  ASSERT_TRUE(m::EarthwormConcentration(cadmium, c, worm));
  EXPECT_EQ(worm, (Values{0.0, 0.0}));
  m::Exposure x = For("Fixture species", "X");
  ASSERT_TRUE(m::FoliageConcentration(x, c, foliage));
  EXPECT_EQ(foliage, (Values{0.0, 0.4 * -2.0}));
}

TEST_F(TerrestrialDoseModel, MissingBodyWeightFailsFoodAndSoilDoses) {
  terrestrial::SetSpecies(*db, "Fixture species", "Body Weight (kg)", "");
  m::Exposure e = For("Fixture species", "X");
  // Filled with 9.0 so that the check for 0 proves a failed call clears the old result. The food
  // and soil equations do not divide by body weight, yet both doses need it to be present.
  Values food{9.0}, soil{9.0};
  EXPECT_FALSE(m::FoodIngestionDose(e, {10.0}, food));
  EXPECT_FALSE(m::SoilIngestionDose(e, {10.0}, soil));
  EXPECT_EQ(food, (Values{0.0}));
  EXPECT_EQ(soil, (Values{0.0}));
}

// A tissue model code the model does not know counts as success with a concentration of 0. An
// unknown volatility code, tested below, is a failure instead.
TEST_F(TerrestrialDoseModel, UnknownTissueModelCodeContributesNothing) {
  terrestrial::SetAnalyte(*db, "X", "Earthworm_Model", "5");
  m::Exposure e = For("Fixture species", "X");
  Values worm;
  EXPECT_TRUE(m::EarthwormConcentration(e, {10.0}, worm));
  EXPECT_EQ(worm, (Values{0.0}));
}

TEST_F(TerrestrialDoseModel, AirConcentrationByVolatilityAndFactors) {
  // Volatile?, VF, PEF -> air concentration at C = 10, success, notice.
  const struct {
    // A volatile analyte can lose either term and still succeed: with a PEF of 0, air is 10 / 1e4
    // = 0.001. With both factors 0 the call succeeds with 0 and leaves the notice. An empty PEF
    // gives 0 even when VF is present, so empty and 0 are different cases here.
    const char *volatile_, *vf, *pef;
    double air;
    bool ok, notice;
  } cases[] = {
      {"1", "1e4", "1.36e9", 10 / 1.36e9 + 10 / 1e4, true, false},
      {"-1", "1e4", "1.36e9", 10 / 1.36e9 + 10 / 1e4, true, false}, // a Yes/No field's True
      {"1", "1e4", "0", 10 / 1e4, true, false},
      {"1", "", "1.36e9", 10 / 1.36e9, true, false},
      {"1", "0", "0", 0, true, true},
      {"0", "1e4", "1.36e9", 10 / 1.36e9, true, false}, // non-volatile: particulates only
      {"1", "1e4", "", 0, true, false},                 // a missing PEF: nothing, silently
      {"0", "", "", 0, true, false},
      {"0", "", "0", 0, false, false}, // a PEF of 0 cannot carry particulates
      {"7", "1e4", "1.36e9", 0, false, false},
      {"", "1e4", "1.36e9", 0, false, false},
  };
  for (const auto &k : cases) {
    terrestrial::SetAnalyte(*db, "X", "Volatile?", k.volatile_);
    terrestrial::SetAnalyte(*db, "X", "VF", k.vf);
    terrestrial::SetAnalyte(*db, "X", "PEF", k.pef);
    // Built anew for each case, so a notice left by an earlier case cannot satisfy the search
    // below.
    m::Exposure e = For("Fixture species", "X");
    Values air;
    const std::string what = std::string(k.volatile_) + "/" + k.vf + "/" + k.pef;
    EXPECT_EQ(k.ok, m::AirConcentration(e, {10.0}, air)) << what;
    ExpectRelative(k.air, air[0], 1e-15, what);
    const std::string notice = "Volatilization factor and particulate emission factor are not present to "
                               "calculate air concentration for X";
    // Looks for this one notice and not at the whole list, because a failing case may leave a
    // different note. The next test checks the note for code 7.
    EXPECT_EQ(k.notice, std::find(e.notes.begin(), e.notes.end(), notice) != e.notes.end()) << what;
  }
}

TEST_F(TerrestrialDoseModel, UnknownVolatilityCodeIsRefusedNeverAZeroInhalationDose) {
  terrestrial::SetAnalyte(*db, "X", "Volatile?", "7");
  m::Exposure e = For("Fixture species", "X");
  Values dose;
  // The failure of the air concentration must reach the dose: a plain 0 would read as no exposure
  // by this route.
  EXPECT_FALSE(m::InhalationDose(e, {10.0}, dose));
  // An assertion that stops the test, since the next line indexes the first note.
  ASSERT_EQ(e.notes.size(), 1u);
  EXPECT_EQ(e.notes[0],
            "\"Volatile?\" of X in Ecological SO Benchmarks is 7; it must be 0 (non-volatile) or 1 "
            "(volatile).");
}

// Each row pairs a bad field with a pathway that reads it. The notes separate three faults: a
// value that must be above 0, one that may be 0 but not negative (Soil Fraction), and text that is
// not a number, including a number with trailing letters such as "0.3x".
TEST_F(TerrestrialDoseModel, HostileParametersFailThePathwayWithANote) {
  // species field, value, pathway, the note left.
  const struct {
    const char *field, *value;
    m::Pathway pathway;
    const char *note;
  } cases[] = {
      {"Body Weight (kg)", "-0.015", m::Pathway::Dermal,
       "\"Body Weight (kg)\" of Fixture species in Ecological Terrestrial Exposure Parameters SSL is -0.015; "
       "it "
       "must be greater than 0."},
      {"Body Weight (kg)", "0", m::Pathway::Inhalation,
       "\"Body Weight (kg)\" of Fixture species in Ecological Terrestrial Exposure Parameters SSL is 0; it "
       "must "
       "be greater than 0."},
      {"Food Ingestion Rate (kg dw/kg BW day)", "0", m::Pathway::Food,
       "\"Food Ingestion Rate (kg dw/kg BW day)\" of Fixture species in Ecological Terrestrial Exposure "
       "Parameters SSL is 0; it must be greater than 0."},
      {"Food Ingestion Rate (kg dw/kg BW day)", "abc", m::Pathway::Soil,
       "\"Food Ingestion Rate (kg dw/kg BW day)\" of Fixture species in Ecological Terrestrial Exposure "
       "Parameters SSL holds \"abc\", which is not a number."},
      {"Inhalation Rate (m3/d)", "0", m::Pathway::Inhalation,
       "\"Inhalation Rate (m3/d)\" of Fixture species in Ecological Terrestrial Exposure Parameters SSL is "
       "0; "
       "it must be greater than 0."},
      {"Soil Fraction", "-0.05", m::Pathway::Soil,
       "\"Soil Fraction\" of Fixture species in Ecological Terrestrial Exposure Parameters SSL is -0.05; it "
       "must not be negative."},
      {"Prey Seed Fraction", "0.3x", m::Pathway::Food,
       "\"Prey Seed Fraction\" of Fixture species in Ecological Terrestrial Exposure Parameters SSL holds "
       "\"0.3x\", which is not a number."},
  };
  for (const auto &k : cases) {
    // Made again for each row, so the bad value of one row is not still in place when the next
    // field is tested.
    db = terrestrial::MakeProject("terrestrial-hostile");
    terrestrial::SetSpecies(*db, "Fixture species", k.field, k.value);
    m::Exposure e = For("Fixture species", "X");
    // Starts with one element of 5.0 and must come back as two zeros: on failure the result is
    // still sized to the concentrations. A single note is expected although two were passed.
    Values dose{5.0};
    EXPECT_FALSE(m::PathwayDose(k.pathway, e, {10.0, 20.0}, dose)) << k.field << "=" << k.value;
    EXPECT_EQ(dose, (Values{0.0, 0.0}));
    EXPECT_EQ(e.notes, std::vector<std::string>{k.note});
  }
}

TEST_F(TerrestrialDoseModel, ZeroSoilOrganicCarbonFailsTheEarthwormKowFactor) {
  // Organic carbon is a factor of Kd, which divides the BCF, so a 0 here would make the factor
  // infinite.
  db->Execute("UPDATE [Ecological Physical Parameters] SET [Value] = '0' WHERE Parameter = "
              "'Soil Organic Carbon content'");
  m::Exposure e = For("Fixture species", "Pyrene");
  double factor = 0;
  EXPECT_FALSE(m::EarthwormKowBAF(e, factor));
  EXPECT_EQ(e.notes.size(), 1u);
}

TEST_F(TerrestrialDoseModel, AbsurdRegressionOverflowFailsInsteadOfAnInfiniteDose) {
  // At a concentration of 10 the exponent becomes about 801.8, while a double overflows just above
  // 709. The call must fail and clear the dose, not pass infinity on to the risk ratios.
  terrestrial::SetAnalyte(*db, "Cadmium", "Earthworm_Intercept", "800");
  m::Exposure e = For("Short-tailed shrew", "Cadmium");
  Values food;
  EXPECT_FALSE(m::FoodIngestionDose(e, {10.0}, food));
  EXPECT_EQ(food, (Values{0.0}));
  EXPECT_EQ(e.notes.size(), 1u);
}

TEST_F(TerrestrialDoseModel, RiskRatiosRefuseAZeroTRVAndZeroNegativeDoses) {
  m::Exposure e = For("Fixture species", "X");
  Values ratios{7.0};
  // A TRV of 0 would be a divisor, so it is refused before the output is touched: the 7.0 stays,
  // unlike a failed dose call, which writes zeros.
  EXPECT_FALSE(m::PathwayRiskRatio(m::Pathway::Soil, e, {10.0}, 0.0, ratios));
  EXPECT_EQ(ratios, (Values{7.0}));
  ASSERT_TRUE(m::PathwayRiskRatio(m::Pathway::Soil, e, {10.0, 0.0, -1e20, -5.0}, 0.05, ratios));
  ExpectRelative(2.0, ratios[0], 1e-15, "ratio"); // 0.1 / 0.05
  EXPECT_EQ(ratios[1], 0);
  EXPECT_EQ(ratios[2], 0);
  EXPECT_EQ(ratios[3], 0);
  // One notice for every negative dose of the call.
  EXPECT_EQ(e.notes, std::vector<std::string>{
                         "Negative concentration detected.  Ratio will be assigned a value of 0."});
}

TEST_F(TerrestrialDoseModel, RadiationDosesOfPlantAndAnimal) {
  // The species is empty because the radiation doses take the kind of receptor as an argument.
  m::Exposure e = For("", "Cs-137");
  double internal = 0, external = 0;
  ASSERT_TRUE(m::InternalRadiationDose(e, m::kTerrestrialPlant, 2.0, internal));
  ASSERT_TRUE(m::ExternalRadiationDose(e, m::kTerrestrialPlant, 2.0, external));
  ExpectRelative(0.1 * 2 * 3 / 365.25, internal, 1e-15, "internal"); // 0.0016427
  ExpectRelative(0.5 * 2 / 365.25, external, 1e-15, "external");     // 0.0027379
  // The fixture gives no "LP Terrestrial Animals": an unknown factor is no zero dose.
  double animal = 42;
  std::string missing;
  // The optional last argument receives the name of the factor that was absent. The caller can
  // then report it in its own way, and nothing is added to the exposure's notes.
  EXPECT_FALSE(m::InternalRadiationDose(e, m::kTerrestrialAnimal, 2.0, animal, &missing));
  EXPECT_EQ(missing, "LP Terrestrial Animals");
  // Cleared so that the next check shows a successful call leaves the text empty.
  missing.clear();
  EXPECT_TRUE(m::InternalRadiationDose(e, m::kTerrestrialPlant, 2.0, internal, &missing));
  EXPECT_EQ(missing, "");
  EXPECT_TRUE(e.notes.empty()) << "a missing factor is named by the table's note, not a message";
  double other = 42;
  // A receptor kind that is neither plant nor animal returns true but leaves the output untouched,
  // so a caller cannot take true to mean that a dose was written. The 42 makes this visible.
  EXPECT_TRUE(m::ExternalRadiationDose(e, "Fish", 2.0, other));
  EXPECT_EQ(other, 42);
}

// "Progeny?" chooses the dose conversion factor: any other code, an empty one or a text
// leaves the internal dose unknown, with one note that says what it is.
TEST_F(TerrestrialDoseModel, TheInternalRadiationDoseNeedsAProgenyOfOneOrTwo) {
  const struct {
    const char *progeny; // "" for Null
    const char *note;
  } cases[] = {
      {"3", "\"Progeny?\" of Cs-137 in Ecological SO Benchmarks is 3; it must be 1 (with progeny) or 2 "
            "(without)."},
      {"", "\"Progeny?\" of Cs-137 in Ecological SO Benchmarks is empty; it must be 1 (with progeny) or 2 "
           "(without)."},
      {"abc", "\"Progeny?\" of Cs-137 in Ecological SO Benchmarks holds \"abc\", which is not a number."},
  };
  for (const auto &c : cases) {
    // Names the progeny value in a failure message, as the checks below do not print it
    // themselves.
    SCOPED_TRACE(c.progeny);
    terrestrial::SetAnalyte(*db, "Cs-137", "Progeny?", c.progeny);
    m::Exposure e = For("", "Cs-137");
    double dose = 42;
    EXPECT_FALSE(m::InternalRadiationDose(e, m::kTerrestrialPlant, 2.0, dose));
    // Compares the whole list, so a second note for the same fault would fail as well.
    EXPECT_EQ(e.notes, std::vector<std::string>{c.note});
  }
}

TEST_F(TerrestrialDoseModel, ReceptorListReadsTheNonEmptyEntries) {
  bool ok = false;
  // Compares the order as well as the names, so the list must keep the sequence shown here.
  EXPECT_EQ(m::TerrestrialReceptorList(*db, ok),
            (std::vector<std::string>{"Fixture species", "Short-tailed shrew", "American kestrel"}));
  EXPECT_TRUE(ok);
}

} // namespace

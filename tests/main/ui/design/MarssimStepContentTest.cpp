// What the MARSSIM sample design step lists and shows: the design list for each analysis
// type and medium, and the specification rows of a locked design.
#include "main/ui/MarssimStepContent.h"

#include "main/core/clsMARSSIMSampleDesign.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Checks the functions that decide what the step shows, without opening a form or a database. One
// turns the held designs into list entries, another turns a picked entry back into a design, and a
// third turns a locked design into label and value rows. The rows come in a fixed order and
// number, and one test addresses them by index, so adding or moving a row means renumbering there.
colMARSSIMSampleDesigns Designs() {
  colMARSSIMSampleDesigns designs;
  // Added out of order and in mixed case. The expected order Alpha, beta, Mid, zeta ignores case;
  // a plain character comparison would put "Mid" before "beta".
  const std::pair<const char *, long> held[] = {{"zeta", 1}, {"Alpha", 2}, {"beta", 1}, {"Mid", 0}};
  for (const auto &[name, chemical] : held) {
    auto d = std::make_shared<clsMARSSIMSampleDesign>();
    d->setName(name);
    d->setChemicalID(chemical);
    designs.Add(d);
  }
  return designs;
}

TEST(MarssimStepContent, TheListOffersTheDesignsOfTheAnalysisInNameOrder) {
  const colMARSSIMSampleDesigns designs = Designs();
  using Entries = std::vector<std::string>;
  const struct {
    const char *what;
    // Type 5 keeps only designs with the given contaminant and leaves out "(New)": contaminant 1
    // gives beta and zeta, 7 gives nothing. Medium 10 lifts that filter, so 7 then gives all four.
    long analysisType, chemicalId, medium;
    Entries entries;
  } cases[] = {
      {"general analysis: (New) and every design", 1, 0, 2, {"(New)", "Alpha", "beta", "Mid", "zeta"}},
      {"MARSSIM analysis: the designs matched to the contaminant", 5, 1, 2, {"beta", "zeta"}},
      {"MARSSIM analysis, nothing matched", 5, 7, 2, {}},
      {"MARSSIM analysis on the Results Gallery: every design", 5, 7, 10, {"Alpha", "beta", "Mid", "zeta"}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(design::MARSSIMDesignListEntries(&designs, c.analysisType, c.chemicalId, c.medium), c.entries)
        << c.what;
  // Without a collection the general analysis can still start a new design.
  EXPECT_EQ(design::MARSSIMDesignListEntries(nullptr, 1, 0, 2), Entries{"(New)"});
}

// The values from the DCGL on all differ, so a row that showed the wrong field would be noticed.
// The class is stored from 0, so 0 is shown as "1" and 2 as "3".
clsMARSSIMSampleDesign Locked(long cls, bool passed) {
  clsMARSSIMSampleDesign d;
  d.setClass(cls);
  d.setStatisticalTest(2);
  d.setGridType(2);
  d.setDCGL(140.5);
  d.setLBGR(70);
  d.setAlpha(0.05);
  d.setBeta(0.1);
  d.setSigma(18.75);
  d.setAreaFactor(1.5);
  d.setDCGLemc(900);
  d.setMDC(12.25);
  d.setInstrumentSensitivityPassed(passed);
  d.setRevisedDCGLemc(905);
  d.setDEDUVUGridArea(44.5);
  d.setOriginalNumberOfSamples(21);
  d.setAlternativeNumberOfSamples(27);
  d.setNumberOfSamples(25);
  d.SiteBoundaries()->setEastingMinimum(-100);
  d.SiteBoundaries()->setEastingMaximum(250);
  d.SiteBoundaries()->setNorthingMinimum(0.5);
  // Large enough to be shown in exponent form, as "1E+20".
  d.SiteBoundaries()->setNorthingMaximum(1e20);
  return d;
}

TEST(MarssimStepContent, AClassIDesignWhoseInstrumentFailedShowsItsAdjustedValues) {
  clsMARSSIMSampleDesign d = Locked(0, false);
  auto level = std::make_shared<clsPolygonLevel>();
  level->setName("Unit A");
  // The level's name is shown with "(locked)" after it; a design without a level shows "None
  // Used".
  d.setPolygonLevel(level);
  EXPECT_EQ(design::LockedDesignSpecRows(d), (Rows{{"Class:", "1"},
                                                   {"Test:", "Wilcoxon Rank Sum"},
                                                   {"Design:", "Triangular Grid"},
                                                   {"DCGLw:", "140.5"},
                                                   {"LBGR:", "70"},
                                                   {"Alpha:", "0.05"},
                                                   {"Beta:", "0.1"},
                                                   {"Sigma:", "18.75"},
                                                   {"Area Factor:", "1.5"},
                                                   {"DCGLemc:", "900"},
                                                   {"MDC", "12.25"},
                                                   {"Instrument Test", "Failed"},
                                                   {"Adjusted DCGLemc", "905"},
                                                   {"Adjusted Grid Area", "44.5"},
                                                   {"Original Number of Samples:", "21"},
                                                   {"Alternate Number of Samples:", "27"},
                                                   {"Selected Number Of Samples", "25"},
                                                   {"Polygon Layer", "Unit A (locked)"},
                                                   {"Easting Boundary:", "(-100-250)"},
                                                   {"Northing Boundary:", "(0.5-1E+20)"}}));
}

TEST(MarssimStepContent, AClassIIIDesignShowsNotApplicableWhateverItsInstrumentHolds) {
  const Rows rows = design::LockedDesignSpecRows(Locked(2, false));
  // Stops the test here if rows are lacking, since the indexes below go up to 17.
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_EQ(rows[0].second, "3");
  // In order: grid design, area factor, DCGLemc, MDC, adjusted DCGLemc, adjusted grid area and
  // alternate number of samples.
  for (size_t i : {2u, 8u, 9u, 10u, 12u, 13u, 15u})
    EXPECT_EQ(rows[i].second, "NA") << rows[i].first;
  // The design was built with a failed instrument, yet class III shows "Passed" because the stored
  // result is not consulted for it.
  EXPECT_EQ(rows[11].second, "Passed");
  EXPECT_EQ(rows[17].second, "None Used");
  // A class I design whose instrument passed shows NA only for the adjusted values.
  const Rows passed = design::LockedDesignSpecRows(Locked(0, true));
  EXPECT_EQ(passed[11].second, "Passed");
  EXPECT_EQ(passed[9].second, "900");
  EXPECT_EQ(passed[12].second, "NA");
  EXPECT_EQ(passed[15].second, "NA");
}

TEST(MarssimStepContent, AnEntryStandsForAFreshOrAHeldDesign) {
  const colMARSSIMSampleDesigns designs = Designs();
  const auto fresh = design::DesignOfEntry(&designs, "(New)");
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->Name(), "");
  // Each request for "(New)" makes another object, so edits to one fresh design cannot reach the
  // next.
  EXPECT_NE(fresh, design::DesignOfEntry(&designs, "(New)"));
  EXPECT_EQ(design::DesignOfEntry(&designs, "Mid"), designs.Item("Mid"));
  // An unknown name gives null, which a caller has to check for.
  EXPECT_EQ(design::DesignOfEntry(&designs, "Gone"), nullptr);
}

} // namespace

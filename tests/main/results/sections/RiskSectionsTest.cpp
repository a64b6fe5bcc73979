// The risk choice sections of a report on the QuickStart project: the human-health choice
// with its coded rows and targets, the ecological framework, benchmark and dose, and the
// custom criterion, compared line by line with the report format.
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsEcologicalRiskParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "tests/main/results/sections/SectionsTestSupport.h"

namespace {

using namespace modGlobalVariables;
using namespace modAutoDocumentationHTML;
using Lines = std::vector<std::string>;

// Puts the heading row in front of the rows and has TableLines turn them into page lines. The rows
// are taken by value, so the caller's list stays as it was.
Lines NamesAndValues(const std::string &caption, std::vector<Lines> rows) {
  rows.insert(rows.begin(), {"Names", "Values"});
  return sectionstest::TableLines(caption, rows);
}

// Each test sets its choices in the session, lets one writer run on a fresh page and compares the
// lines it added. The risk choices persist between calls, so a test sets those it depends on.
class RiskSections : public sectionstest::SectionsTest {
protected:
  // The selected analysis belongs to the session and one test changes it. It is read once the base
  // class has set the session up, and put back in TearDown before the base class takes it down.
  void SetUp() override {
    sectionstest::SectionsTest::SetUp();
    saved = kova::CurrentSession().Records().analysisTypes->SelectedAnalysis();
  }
  void TearDown() override {
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(saved);
    sectionstest::SectionsTest::TearDown();
  }
  // The page must begin again before the writer runs; otherwise Appended would also return the
  // lines of an earlier call in the same test. A writer that fails is reported, yet its lines are
  // still returned for the comparison.
  Lines Written(const std::function<bool()> &write) {
    BeginPageAgain();
    EXPECT_TRUE(write());
    return Appended();
  }
  // Writes the section anew at each call, from the choices and the picture content in force at
  // that moment.
  Lines HumanHealth() {
    return Written([&] { return DocumentHumanHealthRiskParameters(kova::CurrentSession(), report); });
  }
  // Sets the five codes and nothing else: targets and component pathways keep their values. All
  // arguments have the same type, so the compiler won't notice two in the wrong order.
  void Choose(long age, long carc, long rad, long scenario, long pathway) {
    clsRiskParameters &risk = *kova::CurrentSession().Records().riskParameters;
    risk.setAgeId(age);
    risk.setCarcId(carc);
    risk.setRadId(rad);
    risk.setScenarioId(scenario);
    risk.setPathwayId(pathway);
  }
  long saved = 0;
};

TEST_F(RiskSections, HumanHealthCodesBecomeTheirTexts) {
  kova::CurrentSession().Records().riskParameters->setTargetIndex(1.0);
  kova::CurrentSession().Records().riskParameters->setTargetRisk(1e-6);
  // With this picture content the section has no target risk row, even though a target risk is set
  // above, so the expected rows end with the target index.
  glPictureContent = 8;
  struct Case {
    long age, carc, rad, scenario, pathway;
    Lines texts;
  };
  // The first eight rows use every code that has a text at least once: 2, 3, 2, 1, 3 must read
  // Adult, Both, Nonradionuclide, Residential, Dermal. The last two rows lie just outside the
  // ranges, with 0 below and 3, 4, 4, 6 and 10 above, and must give None. Pathway 9 is left out
  // because it changes the rows themselves; the next test covers it.
  const Case cases[] = {
      {2, 3, 2, 1, 3, {"Adult", "Both", "Nonradionuclide", "Residential", "Dermal"}},
      {1, 1, 1, 2, 1, {"Child", "Carcinogenic", "Radionuclide", "Industrial", "Ingestion"}},
      {1, 2, 3, 3, 2, {"Child", "Noncarcinogenic", "Both", "Agricultural", "Inhalation"}},
      {2, 2, 2, 4, 4, {"Adult", "Noncarcinogenic", "Nonradionuclide", "Recreational", "External"}},
      {2, 2, 2, 5, 5, {"Adult", "Noncarcinogenic", "Nonradionuclide", "Excavation", "Fish"}},
      {2, 2, 2, 5, 6, {"Adult", "Noncarcinogenic", "Nonradionuclide", "Excavation", "Vegetable"}},
      {2, 2, 2, 5, 7, {"Adult", "Noncarcinogenic", "Nonradionuclide", "Excavation", "Milk"}},
      {2, 2, 2, 5, 8, {"Adult", "Noncarcinogenic", "Nonradionuclide", "Excavation", "Beef"}},
      {0, 0, 0, 0, 0, {"None", "None", "None", "None", "None"}},
      {3, 4, 4, 6, 10, {"None", "None", "None", "None", "None"}},
  };
  // The pathway differs in each row of the list, so printing it on a failure is enough to tell
  // which case it was.
  for (const Case &c : cases) {
    Choose(c.age, c.carc, c.rad, c.scenario, c.pathway);
    EXPECT_EQ(HumanHealth(), NamesAndValues("Human Health Zida Parameters", {{"Age", c.texts[0]},
                                                                             {"Carcinogen", c.texts[1]},
                                                                             {"Rad", c.texts[2]},
                                                                             {"Scenario", c.texts[3]},
                                                                             {"Pathway", c.texts[4]},
                                                                             {"Target Index", "1"}}))
        << c.pathway;
  }
  EXPECT_EQ(HumanHealth()[1], "<table width= 200 border= 1 > ");
  EXPECT_TRUE(prompts.told.empty());
}

// Pathway 9 replaces the single pathway row with a heading row that has no value, followed by a
// row for each component.
TEST_F(RiskSections, AllPathwaysListTheirComponentPathways) {
  glPictureContent = 8;
  Choose(2, 3, 2, 1, 9);
  kova::CurrentSession().Records().riskParameters->setTargetIndex(0.5);
  const std::vector<Lines> head{{"Age", "Adult"},
                                {"Carcinogen", "Both"},
                                {"Rad", "Nonradionuclide"},
                                {"Scenario", "Residential"},
                                {"All Pathways", ""}};
  // With no components the heading row is still written, and the target index follows it directly.
  kova::CurrentSession().Records().riskParameters->setNumberOfComponentPathways(0);
  // A copy, because the same opening rows are needed again for the second half of the test.
  auto rows = head;
  rows.push_back({"Target Index", "0.5"});
  EXPECT_EQ(HumanHealth(), NamesAndValues("Human Health Zida Parameters", rows));
  kova::CurrentSession().Records().riskParameters->setNumberOfComponentPathways(4);
  // Components 0 to 2 get the pathways 1, 2 and 3, and component 3 gets 9. As a component, 9 has
  // no text of its own and must read None, not start another list.
  for (long i = 0; i < 4; ++i)
    kova::CurrentSession().Records().riskParameters->setComponentPathways(i, i == 3 ? 9 : i + 1);
  rows = head;
  for (const char *name : {"Ingestion", "Inhalation", "Dermal", "None"})
    rows.push_back({"", name});
  rows.push_back({"Target Index", "0.5"});
  EXPECT_EQ(HumanHealth(), NamesAndValues("Human Health Zida Parameters", rows));
}

// The target risk row depends on the picture, and for some pictures on the analysis too.
TEST_F(RiskSections, TargetRiskRowOnTheDecisionPictures) {
  Choose(2, 3, 2, 1, 3);
  kova::CurrentSession().Records().riskParameters->setTargetIndex(1);
  kova::CurrentSession().Records().riskParameters->setTargetRisk(1e-6); // format(1e-6, '.15G')
  struct Case {
    long content, analysis;
    bool targetRisk;
  };
  // Pictures 10 and 12 show the row under analysis 1. Picture 19 shows it under analysis 2 but not
  // under 1 or 3, and picture 8 lacks it even under analysis 2, so neither number decides alone.
  const Case cases[] = {{10, 1, true}, {12, 1, true},  {8, 2, false},
                        {19, 2, true}, {19, 1, false}, {19, 3, false}};
  for (const Case &c : cases) {
    glPictureContent = c.content;
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(c.analysis);
    const Lines lines = HumanHealth();
    // The four lines are looked for as one unbroken run, so the label and the value count just
    // when they stand in the same row.
    const Lines last{"<tr>", "     <td> &nbsp; Target Zida</td>", "     <td> &nbsp; 1E-06</td>", "</tr>"};
    const bool present = std::search(lines.begin(), lines.end(), last.begin(), last.end()) != lines.end();
    EXPECT_EQ(present, c.targetRisk) << c.content << "/" << c.analysis;
  }
}

TEST_F(RiskSections, EcologicalFrameworkBenchmarkAndDose) {
  clsEcologicalRiskParameters &eco = *kova::CurrentSession().Records().ecologicalRiskParameters;
  // Only basis 2 gives the dose sentence. The values 0 and 3 check that anything else tried here
  // falls back to the benchmark sentence and not to an empty table.
  const std::pair<long, const char *> bases[] = {{2, "The framework is based on dose."},
                                                 {1, "The framework is based on a benchmark value."},
                                                 {0, "The framework is based on a benchmark value."},
                                                 {3, "The framework is based on a benchmark value."}};
  for (const auto &[basis, sentence] : bases) {
    eco.setDecisionBasis(basis);
    // This table is one cell without the Names and Values heading, so it is built with TableLines
    // directly.
    EXPECT_EQ(Written([&] { return DocumentEcologicalFrameworkParameters(kova::CurrentSession(), report); }),
              sectionstest::TableLines("Ecological Framework Parameters", {{sentence}}));
  }
  // These lines are compared as raw page text, so the brackets and the ampersand are expected as
  // entities. The value 12.50 loses its trailing zero and reads 12.5.
  eco.setBenchmarkChoice("ORNL <Tier 2> & plants");
  eco.setBenchmarkValue(12.50);
  EXPECT_EQ(Written([&] { return DocumentEcologicalBenchmarkParameters(kova::CurrentSession(), report); }),
            NamesAndValues(
                "Ecological Benchmark Parameters",
                {{"Benchmark Choice", "ORNL &lt;Tier 2&gt; &amp; plants"}, {"Benchmark Value", "12.5"}}));
  // An empty species name must keep its row with an empty value, so that the rows of the table
  // don't depend on what was filled in.
  eco.setCommonSpeciesName("");
  eco.setDoseCriteria(0.05);
  eco.setPathwayNamesSelected("Soil, Water");
  EXPECT_EQ(Written([&] { return DocumentEcologicalDoseParameters(kova::CurrentSession(), report); }),
            NamesAndValues("Ecological Dose Parameters", {{"Common Species Name", ""},
                                                          {"Dose Criteria", "0.05"},
                                                          {"Selected Pathway Names", "Soil, Water"}}));
  EXPECT_TRUE(prompts.told.empty());
}

// The custom criterion is written as list items, not as a table, so its lines are spelled out in
// full. The goal of 25 is printed without decimals.
TEST_F(RiskSections, CustomCriterionAsTwoListItems) {
  kova::CurrentSession().Records().remedialDesign->setSelectedCriteriaFieldName("Soil Screen");
  kova::CurrentSession().Records().remedialDesign->setTheDecisionGoal(25);
  EXPECT_EQ(Written([&] { return DocumentCustomAnalysisDecisionParameters(kova::CurrentSession(), report); }),
            (Lines{" <p> <b> Custom Analysis Decision Parameters </b> </p>",
                   "<br> <li> Criteria Name : Soil Screen </li>", "<br> <li> Criteria Value : 25 </li>"}));
}

// Checks that a failed write is both returned and told, with a text that names the section
// concerned. The working copy is broken first, and the writers are handed over as functions so
// that the helper can run them one at a time and match each message with its writer.
TEST_F(RiskSections, EachWriterTellsItsOwnMessageWhenTheWorkingCopyCannotBeWritten) {
  BreakTheWorkingCopy();
  ExpectEachFailsAndTells({
      {"Error while documenting the Decision Framework.  Error: ",
       [&] { return DocumentHumanHealthRiskParameters(kova::CurrentSession(), report); }},
      {"Error while documenting the Ecological Decision Framework.  Error: ",
       [&] { return DocumentEcologicalFrameworkParameters(kova::CurrentSession(), report); }},
      {"Error while documenting the Ecological Benchmark Values.  Error: ",
       [&] { return DocumentEcologicalBenchmarkParameters(kova::CurrentSession(), report); }},
      {"Error while documenting the Ecological Dose Criteria.  Error: ",
       [&] { return DocumentEcologicalDoseParameters(kova::CurrentSession(), report); }},
      {"Error while documenting the Custom Analysis Decision Criteria.  Error: ",
       [&] { return DocumentCustomAnalysisDecisionParameters(kova::CurrentSession(), report); }},
  });
}

} // namespace

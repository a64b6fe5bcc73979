/*
 * Writes the report sections on the decision framework: human health risk, the ecological basis,
 * benchmark and dose, and custom criteria. Each public function fetches its record from the
 * session, turns stored codes into words where needed, and passes finished rows or lines to the
 * shared writers. Each runs inside Trapped with its own message and returns the outcome. The human
 * health section also depends on the global glPictureContent, which decides whether the target
 * risk is shown.
 */
#include <map>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsEcologicalRiskParameters.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/sections/SectionWriting.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "main/results/sections/modHTMLOutput.h"
#include "platform/vbrt/Format.h"

namespace modAutoDocumentationHTML {

using namespace sections;
using namespace modGlobalVariables;
using modHTMLOutput::HtmlText;
using vbrt::CStr;

namespace {

using Codes = std::map<long, std::string>;

// Stands for the whole set of pathways, so it has no entry in PathwayNames and is tested for
// before any lookup there.
constexpr long kAllPathways = 9;
using kova::analyses::kHumanHealth;
constexpr long kRemedialDesignMap = 10;
constexpr long kCostVersusCleanup = 12;
constexpr long kDataScreen = 19;

// The text of a choice's code; "None" for a code the list does not hold (0: nothing chosen).
std::string CodeText(const Codes &codes, long code) {
  // The lookup uses find because the list is const; a missing code is an ordinary case here, not
  // an error.
  const auto text = codes.find(code);
  return text == codes.end() ? std::string("None") : text->second;
}

// The list is built on the first call and shared afterwards, for the single pathway as well as for
// the components of a combined one.
const Codes &PathwayNames() {
  static const Codes names{{1, "Ingestion"}, {2, "Inhalation"}, {3, "Dermal"}, {4, "External"},
                           {5, "Fish"},      {6, "Vegetable"},  {7, "Milk"},   {8, "Beef"}};
  return names;
}

// The target risk belongs to the pictures a decision is made on: the remedial design map,
// the cost versus cleanup graph, and the data screen of a human-health analysis.
bool ShowsTargetRisk(const kova::Session &session, long pictureContent) {
  if (pictureContent == kRemedialDesignMap || pictureContent == kCostVersusCleanup)
    return true;
  // The analysis record is asked for only when the picture is the data screen, so other pictures
  // do not depend on it.
  return pictureContent == kDataScreen &&
         Required(session.Records().analysisTypes).SelectedAnalysis() == kHumanHealth;
}

// The rows are taken by value because the title row is inserted in front of them; callers pass
// data rows only.
void WriteNamesAndValues(const std::string &path, const std::string &caption,
                         std::vector<std::vector<std::string>> rows) {
  rows.insert(rows.begin(), {"Names", "Values"});
  WriteTable(path, caption, rows);
}

} // namespace

bool DocumentHumanHealthRiskParameters(const kova::Session &session, const clsHTMLReport &report) {
  return Trapped("Error while documenting the Decision Framework.  Error: ", [&] {
    const clsRiskParameters &risk = Required(session.Records().riskParameters);
    std::vector<std::vector<std::string>> rows{
        {"Age", CodeText({{1, "Child"}, {2, "Adult"}}, risk.AgeId())},
        {"Carcinogen", CodeText({{1, "Carcinogenic"}, {2, "Noncarcinogenic"}, {3, "Both"}}, risk.CarcId())},
        {"Rad", CodeText({{1, "Radionuclide"}, {2, "Nonradionuclide"}, {3, "Both"}}, risk.RadId())},
        {"Scenario", CodeText({{1, "Residential"},
                               {2, "Industrial"},
                               {3, "Agricultural"},
                               {4, "Recreational"},
                               {5, "Excavation"}},
                              risk.ScenarioId())}};
    // A combined choice is spelled out: a label row with an empty value, then one row per
    // component with an empty name. Components 1 and 3 give "All Pathways", then "Ingestion" and
    // "Dermal". A single choice takes one row.
    if (risk.PathwayId() == kAllPathways) {
      rows.push_back({"All Pathways", ""});
      // Component pathways are indexed from 0, so the last one is NumberOfComponentPathways() - 1.
      // With none, the label row stands alone.
      for (long i = 0; i < risk.NumberOfComponentPathways(); ++i)
        rows.push_back({"", CodeText(PathwayNames(), risk.ComponentPathways(i))});
    } else {
      rows.push_back({"Pathway", CodeText(PathwayNames(), risk.PathwayId())});
    }
    rows.push_back({"Target Index", CStr(risk.TargetIndex())});
    // The same risk record can give a table with or without this row, depending on the picture
    // being documented.
    if (ShowsTargetRisk(session, glPictureContent))
      rows.push_back({"Target Zida", CStr(risk.TargetRisk())});
    WriteNamesAndValues(report.WorkingReportName(), "Human Health Zida Parameters", rows);
  });
}

bool DocumentEcologicalFrameworkParameters(const kova::Session &session, const clsHTMLReport &report) {
  return Trapped("Error while documenting the Ecological Decision Framework.  Error: ", [&] {
    // Basis 2 means dose; any other value is reported as a benchmark.
    const std::string sentence = Required(session.Records().ecologicalRiskParameters).DecisionBasis() == 2
                                     ? "The framework is based on dose."
                                     : "The framework is based on a benchmark value.";
    // The sentence is the table's one cell: text inside a table outside its cells would be
    // moved out of the table by every browser.
    WriteTable(report.WorkingReportName(), "Ecological Framework Parameters", {{sentence}});
  });
}

bool DocumentEcologicalBenchmarkParameters(const kova::Session &session, const clsHTMLReport &report) {
  return Trapped("Error while documenting the Ecological Benchmark Values.  Error: ", [&] {
    const clsEcologicalRiskParameters &eco = Required(session.Records().ecologicalRiskParameters);
    // Both values are read before the call, so an error leaves no part of the table.
    WriteNamesAndValues(
        report.WorkingReportName(), "Ecological Benchmark Parameters",
        {{"Benchmark Choice", eco.BenchmarkChoice()}, {"Benchmark Value", CStr(eco.BenchmarkValue())}});
  });
}

bool DocumentEcologicalDoseParameters(const kova::Session &session, const clsHTMLReport &report) {
  return Trapped("Error while documenting the Ecological Dose Criteria.  Error: ", [&] {
    const clsEcologicalRiskParameters &eco = Required(session.Records().ecologicalRiskParameters);
    WriteNamesAndValues(report.WorkingReportName(), "Ecological Dose Parameters",
                        {{"Common Species Name", eco.CommonSpeciesName()},
                         {"Dose Criteria", CStr(eco.DoseCriteria())},
                         {"Selected Pathway Names", eco.PathwayNamesSelected()}});
  });
}

bool DocumentCustomAnalysisDecisionParameters(const kova::Session &session, const clsHTMLReport &report) {
  return Trapped("Error while documenting the Custom Analysis Decision Criteria.  Error: ", [&] {
    const std::string path = report.WorkingReportName();
    // The design is fetched before the heading is written, so a failure to get it leaves no
    // heading behind.
    const clsRemedialDesign &design = Required(session.Records().remedialDesign);
    WriteLine(path, "Custom Analysis Decision Parameters", kParagraphBold);
    // WriteLine takes markup, so the field name, being free text, is converted with HtmlText; the
    // number in the next line needs no conversion.
    WriteLine(path, "Criteria Name : " + HtmlText(design.SelectedCriteriaFieldName()), kBreakListItem);
    WriteLine(path, "Criteria Value : " + CStr(design.TheDecisionGoal()), kBreakListItem);
  });
}

} // namespace modAutoDocumentationHTML

/*
 * Builds the collection of title sets and writes the default title texts into them.
 * CreateTitleFormatSets adds empty sets by key; SetDefaultTitleFormats then lets FillTemplates
 * write the texts through a Defaults object, which finds each set by its picture content, and
 * afterwards gives fonts and positions to the whole collection. The sets must therefore exist
 * before the defaults are written. Words between bars, such as |Analyte Name|, are stored as they
 * stand and are not replaced here. MainTitleTemplateShown works apart from this and only
 * translates one stored text.
 */
#include "main/project/DefaultTitleSets.h"

#include "main/core/clsResult.h"
#include "main/core/clsTitles.h"
#include "platform/vbrt/RtError.h"

namespace modDatabaseOperations {

namespace {

// The picture contents in the order of the title collection (15 and 16 after 20).
std::vector<std::string> TitleKeys() {
  std::vector<std::string> keys;
  for (long k : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 13, 14, 17, 18, 19, 20,
                 15, 16, 21, 22, 23, 24, 27, 28, 25, 26, 29, 30, 31, 32, 33, 11, 34})
    keys.push_back(std::to_string(k));
  // The loop starts at 36, so 35 never becomes a key. The order matters only for the collection,
  // since FillTemplates addresses the sets by key.
  for (long k = 36; k <= 61; ++k)
    keys.push_back(std::to_string(k));
  return keys;
}

// The variants of an analysis-dependent title; a variant not given stays empty.
struct Variants {
  std::string concentrationAndMARSSIM, humanHealth, ecoBenchmark, ecoDose, custom;
};

// Writes titles into the sets of a collection that it holds by reference, so the collection has to
// outlive the object. A title that is the same for every analysis has its dependent flag off and
// its text in the concentration slot; a dependent title has the flag on and one text per kind of
// analysis. Each public method first calls Begin, which sets these flags.
class Defaults {
public:
  Defaults(colTitles &titles, long customCount, bool directionFlag)
      : mTitles(titles), mCustomCount(customCount),
        mDirection(directionFlag ? "|Database Direction|" : "|KOVA Direction|") {}

  // X, Y and Z titles and a main title that is the same for every analysis.
  void Plain(long key, const std::string &x, const std::string &y, const std::string &z,
             const std::string &main, bool mainCustom = false) {
    // The custom texts are written only on request, and the main title's dependent flag stays off
    // even then.
    clsTitles &set = Begin(key, false, false);
    set.XTitle().setConcentrationBased(x);
    set.YTitle().setConcentrationBased(y);
    set.ZTitle().setConcentrationBased(z);
    set.Maintitle().setConcentrationBased(main);
    if (mainCustom)
      Custom(set.Maintitle(), main);
  }
  // The direction in X, Y and Z and a main title the same for every analysis.
  void Map(long key, const std::string &main, bool mainCustom = false) {
    Plain(key, mDirection, mDirection, mDirection, main, mainCustom);
  }
  // The direction in X, Y and Z and a main title per analysis.
  void DependentMap(long key, const Variants &main) {
    // Only the main title varies with the analysis; the three axis titles hold the direction in
    // their concentration slot.
    clsTitles &set = Begin(key, true, false);
    set.XTitle().setConcentrationBased(mDirection);
    set.YTitle().setConcentrationBased(mDirection);
    set.ZTitle().setConcentrationBased(mDirection);
    Dependent(set.Maintitle(), main);
  }
  // Key 12: the cost/decision graph, its X title and main title per analysis.
  void CostGraph(const Variants &x, const std::string &y, const Variants &main) {
    clsTitles &set = Begin(12, true, true);
    Dependent(set.XTitle(), x);
    // Dependent has just put the concentration text into this slot, so the line must stay after
    // that call. For content 12 the concentration title is "Concentration Cleanup Goal", while the
    // MARSSIM title becomes "Cleanup Goal", the same text as the custom one.
    set.XTitle().setMARSSIMBased(x.custom);
    set.YTitle().setConcentrationBased(y);
    Dependent(set.Maintitle(), main);
  }

private:
  // Sets all four dependent flags, so whatever they held before does not matter. Y and Z titles
  // are never dependent. A key without a set raises 91, which ends the filling with the earlier
  // keys already written.
  clsTitles &Begin(long key, bool mainDependent, bool xDependent) {
    auto set = mTitles.Item(std::to_string(key));
    if (!set)
      vbrt::Raise(91);
    set->XTitle().setAnalysisDependent(xDependent);
    set->YTitle().setAnalysisDependent(false);
    set->ZTitle().setAnalysisDependent(false);
    set->Maintitle().setAnalysisDependent(mainDependent);
    return *set;
  }
  // Concentration and MARSSIM share one text. Empty variants overwrite their slots with an empty
  // text, except the custom one: when it is empty, the custom slots are not touched at all.
  void Dependent(clsPrimaryTitles &title, const Variants &v) {
    title.setConcentrationBased(v.concentrationAndMARSSIM);
    title.setMARSSIMBased(v.concentrationAndMARSSIM);
    title.setHumanHealthBased(v.humanHealth);
    title.setEcologyBased(1, v.ecoBenchmark);
    title.setEcologyBased(2, v.ecoDose);
    if (!v.custom.empty())
      Custom(title, v.custom);
  }
  // Writes the same text under each custom key: a count of 3 fills "1", "2" and "3", and a count
  // of 0 fills none.
  void Custom(clsPrimaryTitles &title, const std::string &text) {
    for (long i = 1; i <= mCustomCount; ++i)
      title.setCustomBased(std::to_string(i), text);
  }

  colTitles &mTitles;
  long mCustomCount;
  std::string mDirection;
};

const std::string kHumanHealthPath = "|Analyte Name|/|Scenario|/|Pathway|/|Carc/Noncarc|/|Age|/|Media|";
const std::string kBenchmark = "|Benchmark Name| = |Benchmark Value|";
const std::string kDose = "Dose for |Eco Species Name|/|Eco SexAge|/|Eco Pathways| (mg/kg/day)";
const std::string kCustom = "|Custom Criteria Name| = |Custom Criteria Value|";

// The order of the calls is free, because each one addresses a different key. Contents 4, 15 and
// 16 get no texts here and keep the titles their sets were created with; they still receive fonts
// and positions later.
void FillTemplates(Defaults &d) {
  d.Map(1, "|Analyte Name| Sample Locations");
  // Uses Plain rather than Map, so the direction text here does not follow directionFlag.
  d.Plain(11, "|KOVA Direction|", "|KOVA Direction|", "|KOVA Direction|", "");
  d.Plain(2, "Values", "Frequency", "", "|Analyte Name| Histogram");
  d.Plain(3, "Distance", "Semivariogram", "", "|Analyte Name| Variography");
  d.Plain(5, "Distance", "Semivariogram", "", "|Analyte Name| Correlation Model");
  d.Plain(34, "", "", "", "|Analyte Name| Rose Diagram");
  // The last argument also stores the main title under every custom key, as for contents 23 and
  // 44.
  d.Plain(6, "Values", "Frequency", "", "|Analyte Name| Histogram", true);
  d.Map(7, "|Analyte Name| Grid Overlay");
  d.Map(8, "|Analyte Name| Estimates (|Interpolant|)");
  // The braces fill Variants by position: concentration and MARSSIM, human health, benchmark,
  // dose, custom. A text moved to another place would title a different kind of analysis without
  // any error from the compiler.
  d.DependentMap(9, {"|Analyte Name| Probability Map (|Interpolant|)",
                     "|Analyte Name| Probability Map  (|Interpolant|) " + kHumanHealthPath,
                     "|Analyte Name| Probability Map  (|Interpolant|) " + kBenchmark,
                     "|Analyte Name| Probability Map " + kDose,
                     "|Analyte Name| Probability Map (|Interpolant|) " + kCustom});
  // The common beginning of all five variants; the plain one ends here and the others add a space
  // and their own criteria.
  const std::string aoc = "|Analyte Name| Area of Concern (|Interpolant|) |Decision Scale| |Decision Basis|";
  d.DependentMap(10, {aoc, aoc + " " + kHumanHealthPath, aoc + " " + kBenchmark, aoc + " " + kDose,
                      aoc + " " + kCustom});
  const std::string cost = "|Analyte Name| Cost/Decision |Decision Scale| |Decision Basis|";
  // The first group holds the X titles and the last one the main titles. The fifth X text,
  // "Cleanup Goal", serves both the custom and the MARSSIM slots.
  d.CostGraph({"Concentration Cleanup Goal", "Zida Goal", "Benchmark Ratio Cleanup Goal", "Dose Cleanup Goal",
               "Cleanup Goal"},
              "Cost $",
              {cost, cost + " " + kHumanHealthPath, cost + " " + kBenchmark, cost + " " + kDose,
               cost + " |Custom Criteria Name|"});
  d.Map(13, "New |Analyte Name| Samples (|Sample Scheme|)");
  d.Map(14, "|Analyte Name| Variance Map");
  // Only the human health and benchmark variants have a text; the concentration, MARSSIM and dose
  // titles are set empty.
  d.DependentMap(17, {"", kHumanHealthPath + " (|Interpolant|)",
                      "|Analyte Name|/|Benchmark Name|=|Benchmark Value| (|Interpolant|)", "", ""});
  d.DependentMap(18, {"", kHumanHealthPath, "|Analyte Name|/|Benchmark Name|=|Benchmark Value|", "", ""});
  d.DependentMap(19, {"Screen: |Analyte Name|", "Screen: " + kHumanHealthPath,
                      "Benchmark Screen: |Analyte Name|/|Benchmark Name|=|Benchmark Value|",
                      "Dose Screen: |Eco Species Name|/|Eco SexAge|/|Eco Pathways| (mg/kg/day)",
                      "Screen: |Analyte Name| " + kCustom});
  d.Map(20, "Screen: |Analyte Name|");
  d.Plain(21, "Distance", "Semivariogram", "", "|Analyte Name| Variography: IK Cutoff |IK Cutoff Value|");
  d.Plain(22, "Distance", "Semivariogram", "", "|Analyte Name| Model: Cutoff |IK Cutoff Value|");
  d.Map(23, "|Analyte Name| Geobayesian Probability Map", true);
  d.Map(24, "|Analyte Name| Geobayesian Variance Map");
  d.Map(27, "|Analyte Name| Geobayesian Alpha Map");
  d.Map(28, "|Analyte Name| Geobayesian Beta Map");
  d.Map(25, "|Analyte Name| Interim Ordinary Kriging Probability Map for Geobayesian Update Model");
  d.Map(26, "|Analyte Name| Interim Ordinary Kriging Variance Map for Geobayesian Update Model");
  d.Map(29, "|Analyte Name| Geobayesian Pseudo Samples Map");
  d.Map(30, "|Analyte Name| Geobayesian Prior Map");
  d.Map(31, kPriorVarianceMapTitle);
  // Contents 33 and 32 carry a main title for the dose analysis alone, the fourth variant.
  d.DependentMap(33, {"", "", "",
                      "|Analyte Name|Dose for |Eco Species Name|/|Eco SexAge|/|Eco Pathways| (mg/kg/day), "
                      "Interpolant = |Interpolant|",
                      ""});
  d.DependentMap(32, {"", "", "", "|Analyte Name| " + kDose, ""});
  d.Map(36, "|Analyte Name| Cross Validation Map (|Interpolant|)");
  d.Map(37, "|Analyte Name| |LISA TYPE|");
  d.Plain(38, "X", "Prob", "", "Beta PDF");
  d.Map(39, "|Analyte Name| Remedial Design");
  // The Geobayesian cost curve: the cost of cleaning the blocks above each probability level.
  d.Plain(40, "Probability Cleanup Goal", "Cost $", "", "|Analyte Name| Cost vs Cleanup");
  d.Map(41, "Empty Slot");
  d.Map(42, "MARSSIM Design Results |Analyte Name|");
  d.Plain(43, "Concentration", "Cumulative Freq.", "", "|Analyte Name| CDF");
  d.Plain(44, "Values", "Cumulative Freq.", "", "|Analyte Name| CDF", true);
  for (long key = 45; key <= 61; ++key)
    d.Map(key, "Empty Slot");
}

void SetFontsAndPositions(clsTitles &set) {
  set.MainTitleFontName = "Times New Roman";
  set.MainTitleFontSize = 10;
  set.MainTitleFontBold = true;
  set.MainTitleFontItalic = false;
  set.MainTitleXPosition = 0.5;
  set.MainTitleYPosition = 0.5;
  set.XTitleFontName = "Times New Roman";
  set.XTitleFontSize = 8;
  set.XTitleFontBold = true;
  set.XTitleFontItalic = false;
  set.YTitleFontName = "Times New Roman";
  set.YTitleFontSize = 8;
  set.YTitleFontBold = true;
  set.YTitleFontItalic = false;
  // The pairs hold pointers, so the loop changes the set's own position objects and not copies.
  // Both views of a position get the same value: the X title stands at 0.5 and 0.75, the Y title
  // at 0.9 and 0.25.
  for (auto [view, value] :
       {std::pair{&set.XTitleXPosition(), 0.5}, std::pair{&set.XTitleYPosition(), 0.75},
        std::pair{&set.YTitleXPosition(), 0.9}, std::pair{&set.YTitleYPosition(), 0.25}}) {
    view->setXYView(value);
    view->setGeneralGraph(value);
  }
}

} // namespace

// The caller's pointer gets a new collection, so sets of an earlier one are not carried over.
// Picture contents go in first, and a result named "12" would therefore share the set of content
// 12.
void CreateTitleFormatSets(std::shared_ptr<colTitles> &titles, const colResults &results) {
  titles = std::make_shared<colTitles>();
  for (const std::string &key : TitleKeys())
    titles->Add(std::make_shared<clsTitles>(), key);
  for (const auto &result : results)
    if (!titles->Contains(result->Name()))
      titles->Add(std::make_shared<clsTitles>(), result->Name());
}

// The templates come first, so a missing picture content that raises there leaves all fonts and
// positions unset. The second loop runs over the collection itself and so reaches the sets of
// stored results too.
void SetDefaultTitleFormats(colTitles &titles, long customCount, bool directionFlag) {
  Defaults defaults(titles, customCount, directionFlag);
  FillTemplates(defaults);
  for (const auto &set : titles)
    SetFontsAndPositions(*set);
}

std::string MainTitleTemplateShown(long pictureContent, const std::string &storedTemplate) {
  constexpr long kPriorVarianceMap = 31;
  constexpr const char *kFormerPriorVarianceMapTitle = "|Analyte Name| Geobayesian Prior Sigma Map";
  // Both conditions must hold, and the text is compared exactly: the former title under content
  // 30, or with one letter changed under 31, is returned as stored.
  if (pictureContent == kPriorVarianceMap && storedTemplate == kFormerPriorVarianceMapTitle)
    return kPriorVarianceMapTitle;
  return storedTemplate;
}

} // namespace modDatabaseOperations

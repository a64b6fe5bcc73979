/*
 * Builds the collection of axis format sets and fills it with starting values.
 * CreateAxisFormatSets has to run first, because SetDefaultAxisFormats looks the picture contents
 * up by key and does not add sets. Both take their keys from AxisKeys, which keeps creation and
 * filling in step. Fonts and positions go to every set in the collection, whereas number formats
 * go by picture content, so sets added only for a result name keep the number formats they were
 * created with.
 */
#include "main/project/DefaultAxisFormatSets.h"

#include "main/core/clsAxisFormats.h"
#include "main/core/clsResult.h"
#include "platform/vbrt/RtError.h"

namespace modDatabaseOperations {

namespace {

// The list gives 34 keys and the loop 26, which makes 60; 35 is in neither. The collection is
// filled in this order, so sorting the list would reorder the sets.
std::vector<std::string> AxisKeys() {
  std::vector<std::string> keys;
  for (long k : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 13, 14, 17, 18, 19, 20,
                 21, 22, 23, 15, 16, 24, 27, 28, 25, 26, 29, 30, 31, 32, 33, 11, 34})
    keys.push_back(std::to_string(k));
  for (long k = 36; k <= 61; ++k)
    keys.push_back(std::to_string(k));
  return keys;
}

void SetFontsAndPositions(clsAxisFormats &set) {
  set.LegendAxisFontName = set.XAxisFontName = set.YAxisFontName = "Times New Roman";
  set.LegendAxisFontSize = set.XAxisFontSize = set.YAxisFontSize = 8;
  set.LegendAxisFontBold = set.LegendAxisFontItalic = false;
  set.XAxisFontBold = set.XAxisFontItalic = false;
  set.YAxisFontBold = set.YAxisFontItalic = false;
  set.LegendAxisXPosition = 0.1;
  set.LegendAxisYPosition = 0.25;
  set.XAxisXPosition().setXYView(0.5);
  set.XAxisYPosition().setXYView(0.05);
  set.XAxisYPosition().setGeneralGraph(0.05);
  set.YAxisXPosition().setXYView(0.2);
  set.YAxisXPosition().setGeneralGraph(0.2);
  set.YAxisYPosition().setXYView(0.05);
}

// The legend number formats of a picture content per analysis basis.
struct LegendFormats {
  bool dependent;
  const char *concentration, *humanHealth, *ecoBenchmark, *ecoDose;
  bool custom; // "Standard" under every custom key
};

// Where the first value is false, only the concentration format reaches the legend; the other
// three are placeholders that SetNumberFormats skips. The last value is true for contents 10 and
// 12 alone.
LegendFormats LegendFormatsOf(long key) {
  switch (key) {
  case 9:
    return {false, "Fixed", "Fixed", "Fixed", "Fixed", false};
  case 10:
    return {true, "Fixed", "Scientific", "Fixed", "Fixed", true};
  case 12:
    return {true, "Standard", "#.##E-####", "Standard", "Standard", true};
  case 17:
  case 18:
    return {true, "", "#.##E-######", "Standard", "Standard", false};
  case 32:
  case 33:
    return {true, "Standard", "Standard", "Standard", "Standard", false};
  default:
    return {false, "Standard", "Standard", "Standard", "Standard", false};
  }
}

// For content 12 and a customCount of 2, the legend gets its four formats and then "Standard"
// under "1" and "2". A count of 0 writes no custom format.
void SetNumberFormats(clsAxisFormats &set, long key, long customCount) {
  const LegendFormats f = LegendFormatsOf(key);
  clsPrimaryTitles &legend = set.LegendNumberFormat();
  legend.setAnalysisDependent(f.dependent);
  legend.setConcentrationBased(f.concentration);
  if (f.dependent) {
    legend.setHumanHealthBased(f.humanHealth);
    legend.setEcologyBased(1, f.ecoBenchmark);
    legend.setEcologyBased(2, f.ecoDose);
  }
  if (f.custom)
    for (long i = 1; i <= customCount; ++i)
      legend.setCustomBased(std::to_string(i), "Standard");
  set.XAxisNumberFormat = key == 38 ? "0.#" : "Standard";
  set.YAxisNumberFormat = key == 38 ? "#.e-##" : "Standard";
}

} // namespace

void CreateAxisFormatSets(std::shared_ptr<colAxisFormats> &axisFormats, const colResults &results) {
  axisFormats = std::make_shared<colAxisFormats>();
  for (const std::string &key : AxisKeys())
    axisFormats->Add(std::make_shared<clsAxisFormats>(), key);
  // The test also covers results among themselves: of two with the same name, the first brings the
  // set and the second is passed over.
  for (const auto &result : results)
    if (!axisFormats->Contains(result->Name()))
      axisFormats->Add(std::make_shared<clsAxisFormats>(), result->Name());
}

void SetDefaultAxisFormats(colAxisFormats &axisFormats, long customCount) {
  for (const auto &set : axisFormats)
    SetFontsAndPositions(*set);
  for (const std::string &key : AxisKeys()) {
    // These two have fonts and positions from the loop above, but their number formats stay
    // untouched.
    if (key == "15" || key == "16")
      continue;
    auto set = axisFormats.Item(key);
    if (!set)
      vbrt::Raise(91);
    SetNumberFormats(*set, std::stol(key), customCount);
  }
}

} // namespace modDatabaseOperations

/*
 * Turns a title template into the text shown, replacing each field name between two bars by its
 * value. The template is scanned once from left to right; each name is looked up in a table whose
 * rows pair a name with a function reading the given sources. A few rows look elsewhere: the media
 * name and the interpolant also read the current contaminant of the session, and date and time
 * read the clock. A field that is unknown or cannot be read becomes empty text and the title goes
 * on, but a bar without a partner replaces the whole title by an error text.
 */
#include "main/plot/modGraphicFunctionsLibrary.h"

#include <QDateTime>
#include <QLocale>
#include <array>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsEcologicalRiskParameters.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/plot/TitleFieldSources.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace modGraphicFunctionsLibrary {

namespace {

constexpr const char *kTitleError = "Error in Title Function";

// The name of entry id (1-based) of a list, or nothing outside it or for an empty entry.
template <size_t N> std::string Named(const std::array<const char *, N> &names, long id) {
  // The bounds are tested before the id is shifted to the array's base of 0: with the two ages, 2
  // gives "Adult", while 0 and 3 give nothing.
  return id >= 1 && id <= static_cast<long>(N) ? names[static_cast<size_t>(id - 1)] : "";
}

// The position is the scheme id, counted from 1, so entries must not be moved or removed. The
// empty texts hold places 4 and 16; without them id 26 would no longer give "MARSSIM Sample
// Design".
const std::array<const char *, 30> kSampleSchemes = {
    "High Value",
    "Extreme Value",
    "AOC Boundary",
    "",
    "Adaptive Fill",
    "Judgemental",
    "Simple Random",
    "Simple Unaligned Grid",
    "Threshold Radial",
    "Hot Spot Search: By Cost",
    "Hot Spot Search: Unknown Hot Spot",
    "Hot Spot Search: Probability",
    "Three Dimensional Hot Spot Search",
    "High Value (unsimulated)",
    "AOC Boundary (unsimulated)",
    "",
    "Extreme Value (unsimulated)",
    "Hot Spot Search: Hot spot def",
    "Simple Grid",
    "Min/Max Area of Concern",
    "Ripley's K",
    "Moran's I",
    "Geary's C",
    "Moran's I Product",
    "Geary's C Product",
    "MARSSIM Sample Design",
    "High Prior Value",
    "AOC Prior Boundary",
    "Standard Grid",
    "Standard Unaligned Grid",
};
// Here too the position is the id: scheme 4 gives "Indicator Kriging".
const std::array<const char *, 5> kInterpolants = {"Nearest Neighbor", "Inverse Distance", "Ordinary Kriging",
                                                   "Indicator Kriging", "Natural Neighbor"};
const std::array<const char *, 5> kScenarios = {"Res", "Ind", "Ag", "Rec", "Exc"};
const std::array<const char *, 9> kPathways = {"Ing",        "Inh",  "Der",  "Ext", "Fish",
                                               "Vegetables", "Milk", "Beef", "All"};
const std::array<const char *, 2> kCarcinogenic = {"Carc", "Noncarc"};
const std::array<const char *, 2> kAges = {"Child", "Adult"};
const std::array<const char *, 3> kLisaModels = {"Moran's I", "Ripley's K", "Geary's C"};

std::string Number(double value) {
  return vbrt::GeneralNumber(value);
}

// The title kind tells which axis is being titled: 1 for x, 2 for y and 7 for z. A main title has
// kind 6 and gets nothing from the direction fields, so whoever fills the sources must set the
// kind before expanding.
std::string Direction(const TitleFieldSources &s, bool fromDatabase) {
  switch (s.titleKind) {
  case 1:
    return !fromDatabase ? "Easting" : s.xColumnName.empty() ? "Easting" : s.xColumnName;
  case 2:
    return fromDatabase ? s.yColumnName : "Northing";
  case 7:
    return fromDatabase ? s.zColumnName : "Depth";
  default:
    return "";
  }
}

std::string LayerValue(const TitleFieldSources &s) {
  const std::shared_ptr<clslayer> layer = s.layers ? s.layers->CurrentLayer() : nullptr;
  if (!layer)
    return "";
  // A layer without thickness shows one number: limits of 5 and 5 give "Z = (5)", limits of 0 and
  // 5 give "Z = (0,5)".
  if (layer->ZMinimum() == layer->ZMaximum())
    return "Z = (" + Number(layer->ZMinimum()) + ")";
  return "Z = (" + Number(layer->ZMinimum()) + "," + Number(layer->ZMaximum()) + ")";
}

// The medium is that of the session's current contaminant, not of the analyte named in the
// sources. Entry 0 of the list is not used, so with a list of size 4 the indices 1 to 3 are
// accepted and others give an empty name.
std::string MediaName(const TitleFieldSources &s) {
  const auto &media = kova::CurrentSession().Contaminants().mediumOf;
  const long index = kova::CurrentSession().CurrentContaminant();
  if (!s.media || index < 1 || index >= static_cast<long>(media.size()))
    return "";
  return s.media->FullMediaName(media[static_cast<size_t>(index)]);
}

std::string Interpolant(const TitleFieldSources &s) {
  // A current contaminant beyond the count is tested first, so "NA" is shown even when an
  // estimation record is present.
  if (kova::CurrentSession().CurrentContaminant() > kova::CurrentSession().Contaminants().count)
    return "Interpolant = NA";
  return s.estimation ? Named(kInterpolants, s.estimation->ChosenInterpolationScheme()) : "";
}

// One row of the field table: the name and how its value is had.
struct Field {
  // The value is a plain function pointer, so a row's lambda cannot capture anything; what it
  // needs must come through the sources or from global state such as the session.
  const char *name;
  std::string (*value)(const TitleFieldSources &);
};

// The names are what templates write between the bars. Renaming a row makes a template that still
// uses the old name expand to nothing at that place, without an error.
const Field kFields[] = {
    {"KOVA Direction", [](const TitleFieldSources &s) { return Direction(s, false); }},
    {"Database Direction", [](const TitleFieldSources &s) { return Direction(s, true); }},
    {"IK Cutoff Value",
     [](const TitleFieldSources &s) {
       // Contents other than 5 get empty text rather than a number, so a cutoff of 0 is not
       // printed where no cutoff applies.
       return s.pictureContent == 5 ? Number(s.indicatorCutoff) : std::string();
     }},
    {"Decision Scale",
     [](const TitleFieldSources &s) {
       return std::string(s.decisionScale == 1 ? "Block Scale" : s.decisionScale == 2 ? "Site Scale" : "");
     }},
    {"Decision Basis",
     [](const TitleFieldSources &s) {
       return s.analysisTypes ? s.analysisTypes->Name(s.analysisTypes->SelectedAnalysis()) + "Basis" : "";
     }},
    {"Analyte Name", [](const TitleFieldSources &s) { return s.analyteName; }},
    {"CAS Number", [](const TitleFieldSources &s) { return s.casNumber; }},
    {"Media", MediaName},
    {"Eco Species Name",
     [](const TitleFieldSources &s) {
       return s.ecologicalRisk ? s.ecologicalRisk->CommonSpeciesName() : "";
     }},
    {"Eco Pathways",
     [](const TitleFieldSources &s) {
       return s.ecologicalRisk ? s.ecologicalRisk->PathwayNamesSelected() : "";
     }},
    {"Eco SexAge",
     [](const TitleFieldSources &s) { return s.ecologicalRisk ? s.ecologicalRisk->SexAge() : ""; }},
    {"Layer Value", LayerValue},
    {"Interpolant", Interpolant},
    {"Sample Scheme", [](const TitleFieldSources &s) { return Named(kSampleSchemes, s.sampleSchemeId); }},
    {"Benchmark Name",
     [](const TitleFieldSources &s) { return s.ecologicalRisk ? s.ecologicalRisk->BenchmarkChoice() : ""; }},
    {"Benchmark Value",
     [](const TitleFieldSources &s) {
       return s.ecologicalRisk ? Number(s.ecologicalRisk->BenchmarkValue()) : std::string();
     }},
    {"Custom Criteria Name", [](const TitleFieldSources &s) { return s.customCriteriaName; }},
    {"Custom Criteria Value", [](const TitleFieldSources &s) { return Number(s.customCriteriaValue); }},
    {"Scenario",
     [](const TitleFieldSources &s) {
       return s.humanHealthRisk ? Named(kScenarios, s.humanHealthRisk->ScenarioId()) : "";
     }},
    {"Pathway",
     [](const TitleFieldSources &s) {
       return s.humanHealthRisk ? Named(kPathways, s.humanHealthRisk->PathwayId()) : "";
     }},
    {"Carc/Noncarc",
     [](const TitleFieldSources &s) {
       return s.humanHealthRisk ? Named(kCarcinogenic, s.humanHealthRisk->CarcId()) : "";
     }},
    {"Age",
     [](const TitleFieldSources &s) {
       return s.humanHealthRisk ? Named(kAges, s.humanHealthRisk->AgeId()) : "";
     }},
    {"Date",
     [](const TitleFieldSources &) {
       // The text follows the default locale, so the same title can read differently on another
       // machine.
       return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
     }},
    {"Time",
     [](const TitleFieldSources &) {
       // The clock is read once and both parts are taken from that reading, so the date and the
       // time cannot fall on different sides of midnight.
       const QDateTime now = QDateTime::currentDateTime();
       return (QLocale().toString(now.date(), QLocale::ShortFormat) + " " +
               QLocale().toString(now.time(), QLocale::LongFormat))
           .toStdString();
     }},
    {"LISA TYPE",
     [](const TitleFieldSources &s) {
       return s.estimation ? Named(kLisaModels, s.estimation->LISAModelChoice()) : "";
     }},
};

} // namespace

// The first row whose name matches decides. An unknown name and a source raising a runtime error
// both give empty text, so the caller cannot tell them apart.
std::string ReturnTitleFieldValue(const std::string &fieldName, const TitleFieldSources &sources) {
  for (const Field &field : kFields)
    if (modMiscellaneousCode::TextsAreEqual(fieldName, field.name)) {
      // A source that cannot be read gives an empty value.
      try {
        return field.value(sources);
      } catch (const vbrt::RtError &) {
        return "";
      }
    }
  return "";
}

// Example: "New |Sample Scheme| Samples" with scheme 7 becomes "New Simple Random Samples". With
// scheme 4, whose name is empty, the blank before the field is kept and the one after it skipped,
// which gives "New Samples".
std::string ExpandTitleTemplate(const std::string &titleTemplate, const TitleFieldSources &sources) {
  std::string result;
  size_t position = 0;
  while (position < titleTemplate.size()) {
    if (titleTemplate[position] != '|') {
      result += titleTemplate[position++];
      continue;
    }
    const size_t closing = titleTemplate.find('|', position + 1);
    // What has been expanded so far is thrown away, so a template with an odd number of bars never
    // shows half a title.
    if (closing == std::string::npos)
      return kTitleError;
    const std::string name = titleTemplate.substr(position + 1, closing - position - 1);
    // On request the layer field is written back as a field, with a blank before it, so that a
    // later expansion can fill in a layer. The comparison is exact, so only this spelling of the
    // name is kept.
    const std::string value = name == "Layer Value" && sources.keepLayerValue
                                  ? " |Layer Value|"
                                  : ReturnTitleFieldValue(name, sources);
    result += value;
    // Scanning resumes behind the closing bar of the template, so bars inside a value are copied
    // as text and not expanded again; the layer field written back above depends on that.
    position = closing + 1;
    // A field without a value between two blanks leaves one blank ("New Samples", not
    // "New  Samples").
    if (value.empty() && !result.empty() && result.back() == ' ' && position < titleTemplate.size() &&
        titleTemplate[position] == ' ')
      ++position;
  }
  return result;
}

} // namespace modGraphicFunctionsLibrary

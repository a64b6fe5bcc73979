/*
 * Chooses and expands the titles of maps and graphs and copies the fonts, number formats and
 * positions that go with them. A content number and the selected analysis first pick a variant for
 * each title and the sources its fields may use; the template is then read in that variant and
 * expanded. This is done twice: once for the picture, and once for the gallery texts kept in the
 * title set, where the main title keeps its layer field unexpanded. Map or graph must already
 * carry its axis format, because the fonts are read from it and error 91 is raised without one.
 */
#include "main/plot/modGraphicFunctionsLibraryMaps.h"

#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsAxisFormats.h"
#include "main/core/clsGraphStructure.h"
#include "main/core/clsTitles.h"
#include "main/plot/TitleFieldSources.h"
#include "main/plot/clsMapStructure.h"
#include "main/project/DefaultTitleSets.h"
#include "platform/vbrt/RtError.h"

// The titles and number formats of a picture come from the picture's title set and axis
// format set, in the variant of the selected analysis: concentration, human health, one of
// the two ecological bases or a custom analysis (its text kept under its position among
// the custom analyses).
namespace modGraphicFunctionsLibrary {

namespace {

constexpr long kObjectNotSet = 91;
// The direction fields of the title expansion test these same numbers, so they must agree with it:
// 1, 2 and 7 give a direction, 6 gives none.
constexpr long kMainTitleKind = 6, kXTitleKind = 1, kYTitleKind = 2, kZTitleKind = 7;

enum class Basis { None, Concentration, HumanHealth, Ecology, Custom };

// One variant of a title (or of a legend number format).
struct Variant {
  // A default variant stands for no title. The ecology basis is read only for Ecology and the key
  // only for Custom, so the other variants leave them at 0 and empty.
  Basis basis = Basis::None;
  long ecologyBasis = 0;
  std::string customKey;
  bool chosen() const { return basis != Basis::None; }
};

std::string Read(const clsPrimaryTitles &title, const Variant &variant) {
  switch (variant.basis) {
  case Basis::Concentration:
    return title.ConcentrationBased();
  case Basis::HumanHealth:
    return title.HumanHealthBased();
  case Basis::Ecology:
    return title.EcologyBased(variant.ecologyBasis);
  case Basis::Custom:
    return title.CustomBased(variant.customKey);
  case Basis::None:
    break;
  }
  return "";
}

// The reference does not share ownership, so something else, such as the title collection or the
// map, has to hold the object while it is used.
template <class T> T &Required(const std::shared_ptr<T> &object) {
  if (!object)
    vbrt::Raise(kObjectNotSet);
  return *object;
}

// Missing analysis types count as analysis 0, which none of the choices below takes for an
// analysis.
long SelectedAnalysisOf(const std::shared_ptr<clsAnalysisTypes> &analysisTypes) {
  return analysisTypes ? analysisTypes->SelectedAnalysis() : 0;
}

Variant Concentration() {
  return {Basis::Concentration, 0, {}};
}
Variant HumanHealth() {
  return {Basis::HumanHealth, 0, {}};
}
// An ecological basis other than 1 or 2 has no variant.
Variant Ecology(long basis) {
  return basis == 1 || basis == 2 ? Variant{Basis::Ecology, basis, {}} : Variant{};
}
Variant Custom(long analysis) {
  // The custom analyses start at 6, so analysis 6 has the key "1" and analysis 8 the key "3".
  // Callers test for more than 5 first.
  return {Basis::Custom, 0, std::to_string(analysis - 5)};
}

// Which sources of the analysis a main title's fields are filled from; the others are left
// empty.
struct SourceChoice {
  // The analyte is the one source given unless a content turns it off; the rest have to be asked
  // for.
  bool analyte = true; // analyte name, CAS number, media record
  bool estimation = false, scheme = false, analysisTypes = false, decisionScale = false;
  bool humanHealth = false, ecological = false, criteria = false, cutoff = false;
};

// What the main title of a map is made of: the variant of its template and of the legend's
// number format, and the sources its fields are filled from.
struct MapMainTitleRow {
  Variant title, format;
  SourceChoice sources;
};

// The variant by the selected analysis a for the contents 9, 10 and 19; none when a is
// none of human health, ecological or custom (and General unless allowed).
Variant ByAnalysis(long a, long ecologicalBasis, bool generalAllowed) {
  // Analyses 4 and 5 match no branch and so have no title, and neither does analysis 3 with an
  // ecological basis other than 1 or 2.
  if (a == 2)
    return HumanHealth();
  if (a == 3)
    return Ecology(ecologicalBasis);
  if (a > 5)
    return Custom(a);
  if (a == 1 && generalAllowed)
    return Concentration();
  return {};
}

void AddAnalysisSources(SourceChoice &row, long a) {
  // The three flags are assigned, not added to, so exactly the record of the selected analysis is
  // opened: 2 gives human health, 3 ecological, 6 the criteria, and 1 none of them.
  row.analysisTypes = true;
  row.humanHealth = a == 2;
  row.ecological = a == 3;
  row.criteria = a > 5;
}

// A content that is not listed gets neither title nor legend format. Example: content 10 with
// analysis 7 takes the custom variant "2" for both, and opens the estimation, analysis types,
// criteria and decision scale.
MapMainTitleRow MapMainTitleChoice(long content, long a, long ecologicalBasis) {
  MapMainTitleRow row;
  switch (content) {
  case 1:
  case 20:
  case 41:
  case 42:
    row.title = row.format = Concentration();
    break;
  case 7:
  case 8:
  case 14:
  case 23:
  case 24:
  case 30:
  case 31:
  case 36:
  case 37:
  case 39:
    row.title = row.format = Concentration();
    row.sources.estimation = true;
    break;
  case 13:
    row.title = row.format = Concentration();
    // New samples open the records of all three kinds of analysis whatever is selected, so a field
    // of an analysis not in use can still show a value if its record is given.
    row.sources.estimation = row.sources.scheme = row.sources.analysisTypes = true;
    row.sources.humanHealth = row.sources.ecological = row.sources.criteria = true;
    break;
  case 11:
    // The one content with a title but no legend format. Its analyte fields expand to nothing
    // because the analyte is turned off.
    row.title = Concentration();
    row.sources.analyte = false;
    break;
  case 17:
  case 18:
    // Other analyses leave these two contents without a title. The ecological variant is fixed at
    // basis 1 and ignores the basis passed in, as 32 and 33 below are fixed at 2.
    if (a == 2 || a == 3) {
      row.title = row.format = a == 2 ? HumanHealth() : Ecology(1);
      row.sources.estimation = content == 17;
      AddAnalysisSources(row.sources, a);
    }
    break;
  case 32:
  case 33:
    row.title = row.format = Ecology(2);
    row.sources.estimation = content == 33;
    row.sources.analysisTypes = row.sources.ecological = true;
    break;
  case 19:
    // The concentration variant is not allowed here, so analysis 1 gives no title. The estimation
    // is opened for custom analyses alone.
    if (a == 2 || a == 3 || a > 5) {
      row.title = row.format = ByAnalysis(a, ecologicalBasis, false);
      row.sources.estimation = a > 5;
      AddAnalysisSources(row.sources, a);
    }
    break;
  case 9:
  case 10:
    row.title = ByAnalysis(a, ecologicalBasis, true);
    if (row.title.chosen()) {
      // Content 9 keeps the concentration number format in its legend whichever analysis titles
      // it, while content 10 takes the format of the analysis.
      row.format = content == 9 ? Concentration() : row.title;
      row.sources.estimation = true;
      AddAnalysisSources(row.sources, a);
      // Content 10 can name the decision scale under each analysis that has a title, content 9
      // only under analysis 1.
      row.sources.decisionScale = content == 10 || a == 1;
    }
    break;
  default:
    break;
  }
  // Holds the rule for every case above that a legend format does not stand without a title.
  if (!row.title.chosen())
    row.format = {};
  return row;
}

// A source not chosen keeps its default, so its fields come out empty even when the context has a
// value for them. The layers are passed for every content, and the column names are not passed at
// all.
TitleFieldSources MainTitleSources(const TitleContext &c, const SourceChoice &chosen, long content,
                                   bool keepLayerValue) {
  TitleFieldSources s;
  s.titleKind = kMainTitleKind;
  s.pictureContent = content;
  s.keepLayerValue = keepLayerValue;
  s.layers = c.layers;
  if (chosen.analyte) {
    s.analyteName = c.analyteName;
    s.casNumber = c.casNumber;
    s.media = c.media;
  }
  if (chosen.estimation)
    s.estimation = c.estimation;
  if (chosen.scheme)
    s.sampleSchemeId = c.sampleSchemeId;
  if (chosen.analysisTypes)
    s.analysisTypes = c.analysisTypes;
  if (chosen.decisionScale)
    s.decisionScale = c.decisionScale;
  if (chosen.humanHealth)
    s.humanHealthRisk = c.risk;
  if (chosen.ecological)
    s.ecologicalRisk = c.ecologicalRisk;
  if (chosen.criteria) {
    s.customCriteriaName = c.criteriaName;
    s.customCriteriaValue = c.criteriaValue;
  }
  if (chosen.cutoff)
    s.indicatorCutoff = c.cutoffValue;
  return s;
}

// An axis title expanded with its kind, the content and the one column name given.
std::string AxisTitle(const std::string &titleTemplate, long kind, long content, bool keepLayerValue,
                      const std::string &xColumn, const std::string &yColumn, const std::string &zColumn) {
  // Only the kind, the content, the layer switch and the column names are set, so analyte and
  // analysis fields used in an axis title expand to nothing.
  TitleFieldSources s;
  s.titleKind = kind;
  s.pictureContent = content;
  s.keepLayerValue = keepLayerValue;
  s.xColumnName = xColumn;
  s.yColumnName = yColumn;
  s.zColumnName = zColumn;
  return ExpandTitleTemplate(titleTemplate, s);
}

void CopyMapFontsAndPositions(clsMapStructure &map, const clsAxisFormats &format, const clsTitles &titles) {
  // Maps take the plan view position of each pair; graphs take the general graph position of the
  // same settings.
  map.XAxisVerticalPosition = format.XAxisYPosition().XYView();
  map.YAxisHorizontalPosition = format.YAxisXPosition().XYView();
  map.XAxisTitleHorizontalPosition = titles.XTitleXPosition().XYView();
  map.XAxisTitleVerticalPosition = titles.XTitleYPosition().XYView();
  map.YAxisTitleHorizontalPosition = titles.YTitleXPosition().XYView();
  map.YAxisTitleVerticalPosition = titles.YTitleYPosition().XYView();
}

} // namespace

// Writes to more than the map: the shared axis format and the title set under the key also receive
// the gallery texts. The map's axis format and that title set must exist, or error 91 is raised.
void SetMapTitlesAndFormats(const std::string &titleKey, long pictureContent, const TitleContext &subject,
                            colTitles &titles, clsMapStructure &map, bool keepLayerValue,
                            long ecologicalBasis, const std::string &xColumnName,
                            const std::string &yColumnName, const std::string &zColumnName) {
  // Works on a copy because the cutoff is cleared for maps, and the caller's context must stay as
  // it is.
  TitleContext context = subject;
  context.cutoffValue = 0;
  const std::string &analyteName = context.analyteName;
  const std::shared_ptr<clsAnalysisTypes> &analysisTypes = context.analysisTypes;
  clsAxisFormats &format = Required(map.AxisFormat);
  map.LegendFontBold = format.LegendAxisFontBold;
  map.LegendFontItalic = format.LegendAxisFontItalic;
  map.LegendFontName = format.LegendAxisFontName;
  map.LegendFontSize = format.LegendAxisFontSize;
  map.LegendHorizontalPosition = format.LegendAxisXPosition;

  const long a = SelectedAnalysisOf(analysisTypes);
  // These three contents choose their title by the analysis, so missing analysis types are an
  // error for them; for other contents a missing record counts as analysis 0.
  if ((pictureContent == 9 || pictureContent == 10 || pictureContent == 19) && !analysisTypes)
    vbrt::Raise(kObjectNotSet);
  clsTitles &set = Required(titles.Item(titleKey));
  // For a stored result only the main title template comes from the set filed under the analyte
  // name. The axis titles, the positions and the gallery texts stay with the set under the key.
  const clsTitles &templates = pictureContent == 41 ? Required(titles.Item(analyteName)) : set;

  const MapMainTitleRow row = MapMainTitleChoice(pictureContent, a, ecologicalBasis);
  TitleFieldSources sources = MainTitleSources(context, row.sources, pictureContent, false);
  const std::string mainTemplate =
      modDatabaseOperations::MainTitleTemplateShown(pictureContent, Read(templates.Maintitle(), row.title));
  map.Maintitle = row.title.chosen() ? ExpandTitleTemplate(mainTemplate, sources) : "";
  map.LegendFontType = Read(format.LegendNumberFormat(), row.format);
  // The chosen format is also left in the axis format for the gallery, and is empty when no
  // variant was chosen.
  format.ResultsGalleryLegendNumberFormat = map.LegendFontType;
  // The same sources are used again with the layer field kept, so the map's own title has to be
  // expanded before this line.
  sources.keepLayerValue = true;
  set.ResultsGalleryMainTitle = row.title.chosen() ? ExpandTitleTemplate(mainTemplate, sources) : "";

  // These three are expanded with the layer field filled or emptied, whatever the caller asked,
  // and then serve the gallery as well. The axis titles further down follow the caller's switch
  // and get the name of their own column alone.
  map.TrueXAxisTitle = AxisTitle(set.XTitle().ConcentrationBased(), kXTitleKind, pictureContent, false,
                                 xColumnName, yColumnName, zColumnName);
  map.TrueYAxisTitle = AxisTitle(set.YTitle().ConcentrationBased(), kYTitleKind, pictureContent, false,
                                 xColumnName, yColumnName, zColumnName);
  map.TrueZAxisTitle = AxisTitle(set.ZTitle().ConcentrationBased(), kZTitleKind, pictureContent, false,
                                 xColumnName, yColumnName, zColumnName);
  set.ResultsGalleryXTitle = map.TrueXAxisTitle;
  set.ResultsGalleryYTitle = map.TrueYAxisTitle;
  set.ResultsGalleryZTitle = map.TrueZAxisTitle;

  CopyMapFontsAndPositions(map, format, set);

  map.XAxisTitle = AxisTitle(set.XTitle().ConcentrationBased(), kXTitleKind, pictureContent, keepLayerValue,
                             xColumnName, "", "");
  map.XAxisFontBold = format.XAxisFontBold;
  map.XAxisFontItalic = format.XAxisFontItalic;
  map.XAxisFontName = format.XAxisFontName;
  map.XAxisFontSize = format.XAxisFontSize;
  map.XAxisFontType = format.XAxisNumberFormat;

  map.YAxisTitle = AxisTitle(set.YTitle().ConcentrationBased(), kYTitleKind, pictureContent, keepLayerValue,
                             "", yColumnName, "");
  map.YAxisFontBold = format.YAxisFontBold;
  map.YAxisFontItalic = format.YAxisFontItalic;
  map.YAxisFontName = format.YAxisFontName;
  map.YAxisFontSize = format.YAxisFontSize;
  map.YAxisFontType = format.YAxisNumberFormat;
}

namespace {

// The titles of a graph in one pass, and whether its legend number format is written.
struct GraphTitleChoice {
  // Variants left at their default give empty titles. An unchosen format leaves the graph's legend
  // format untouched, whereas a map's is set to empty text.
  Variant main, x, y, format;
  bool expand = true;
  SourceChoice sources;
};

GraphTitleChoice GraphTitleRow(long content, long a, long ecologicalBasis) {
  GraphTitleChoice c;
  switch (content) {
  case 38:
  case 41:
    c.main = c.x = c.y = c.format = Concentration();
    // The texts of these two contents are used as they stand, so a field name in bars would show
    // with its bars.
    c.expand = false;
    break;
  case 2:
  case 6:
  case 43:
  case 44:
  case 5:
    c.main = c.x = c.y = c.format = Concentration();
    // Content 5 is also the one content for which the cutoff field gives a number.
    c.sources.cutoff = content == 5;
    break;
  case 12:
  case 40:
    // Analyses 4, 5 and those below 1, including missing analysis types, leave a cost curve
    // without titles on either axis or above it.
    if (a == 4 || a == 5 || a < 1)
      break;
    // The y title has one text for every analysis, while the main and x titles follow the
    // analysis. With analysis 3 and a basis other than 1 or 2, the y title is therefore the only
    // one with text.
    c.y = Concentration();
    c.main = c.x = c.format = a == 1 ? Concentration() : ByAnalysis(a, ecologicalBasis, false);
    if (c.main.chosen() || a == 3) {
      c.sources.estimation = c.sources.decisionScale = true;
      AddAnalysisSources(c.sources, a);
    }
    break;
  default:
    break;
  }
  return c;
}

std::string GraphTitle(const clsPrimaryTitles &title, const Variant &variant, bool expand,
                       const TitleFieldSources &sources) {
  if (!variant.chosen())
    return "";
  const std::string text = Read(title, variant);
  return expand ? ExpandTitleTemplate(text, sources) : text;
}

struct GraphTitles {
  std::string main, x, y;
};

GraphTitles GraphTitlesOfPass(const clsTitles &set, const GraphTitleChoice &c, const TitleContext &context,
                              long content, bool keepLayerValue) {
  // One set of sources serves both axes, so the kind must be changed before each is expanded. The
  // main title builds its own sources with the records its content chose.
  TitleFieldSources axis;
  axis.pictureContent = content;
  axis.keepLayerValue = keepLayerValue;
  axis.titleKind = kXTitleKind;
  GraphTitles t;
  t.x = GraphTitle(set.XTitle(), c.x, c.expand, axis);
  axis.titleKind = kYTitleKind;
  t.y = GraphTitle(set.YTitle(), c.y, c.expand, axis);
  t.main = GraphTitle(set.Maintitle(), c.main, c.expand,
                      MainTitleSources(context, c.sources, content, keepLayerValue));
  return t;
}

// The legend's number format is not copied here because it depends on the variant, which is chosen
// later.
void CopyGraphFonts(clsGraphStructure &graph, const clsAxisFormats &format) {
  graph.LegendFontBold = format.LegendAxisFontBold;
  graph.LegendFontItalic = format.LegendAxisFontItalic;
  graph.LegendFontName = format.LegendAxisFontName;
  graph.LegendFontSize = format.LegendAxisFontSize;
  graph.XAxisFontBold = format.XAxisFontBold;
  graph.XAxisFontItalic = format.XAxisFontItalic;
  graph.XAxisFontName = format.XAxisFontName;
  graph.XAxisFontSize = format.XAxisFontSize;
  graph.XAxisFontType = format.XAxisNumberFormat;
  graph.YAxisFontBold = format.YAxisFontBold;
  graph.YAxisFontItalic = format.YAxisFontItalic;
  graph.YAxisFontName = format.YAxisFontName;
  graph.YAxisFontSize = format.YAxisFontSize;
  graph.YAxisFontType = format.YAxisNumberFormat;
}

void CopyGraphPositions(clsGraphStructure &graph, const clsAxisFormats &format, const clsTitles &titles) {
  graph.XAxisTitleHorizontalPosition = titles.XTitleXPosition().GeneralGraph();
  graph.YAxisTitleHorizontalPosition = titles.YTitleXPosition().GeneralGraph();
  graph.XAxisTitleVerticalPosition = titles.XTitleYPosition().GeneralGraph();
  graph.YAxisTitleVerticalPosition = titles.YTitleYPosition().GeneralGraph();
  graph.XAxisVerticalPosition = format.XAxisYPosition().GeneralGraph();
  graph.YAxisHorizontalPosition = format.YAxisXPosition().GeneralGraph();
}

} // namespace

// Needs the graph's axis format and a title set under the key, and raises error 91 without them.
// The fonts are copied before the set is looked up, so a missing set leaves the graph with new
// fonts and its old titles.
void SetGraphTitlesAndFormats(const std::string &titleKey, long pictureContent, const TitleContext &subject,
                              clsGraphStructure &graph, colTitles &titles, long ecologicalBasis) {
  TitleContext context = subject;
  // Cleared in the copy alone; the caller's context keeps its scheme.
  context.sampleSchemeId = 0;
  const std::string &analyteName = context.analyteName;
  const std::shared_ptr<clsAnalysisTypes> &analysisTypes = context.analysisTypes;
  const clsAxisFormats &format = Required(graph.AxisFormat);
  CopyGraphFonts(graph, format);
  clsTitles &set = Required(titles.Item(titleKey));
  CopyGraphPositions(graph, format, set);

  // Unlike a map, a stored graph takes its axis titles as well as its main title from the set
  // under the analyte name, with just the positions coming from the set under the key.
  const clsTitles &templates = pictureContent == 41 ? Required(titles.Item(analyteName)) : set;
  const GraphTitleChoice choice =
      GraphTitleRow(pictureContent, SelectedAnalysisOf(analysisTypes), ecologicalBasis);
  const GraphTitles shown = GraphTitlesOfPass(templates, choice, context, pictureContent, false);
  graph.Maintitle = shown.main;
  graph.XAxisTitle = shown.x;
  graph.YAxisTitle = shown.y;
  if (choice.format.chosen())
    graph.LegendFontType = Read(format.LegendNumberFormat(), choice.format);

  // The second pass differs from the first only in keeping the layer field. Its texts go to the
  // set under the key, also when the templates came from the analyte's set.
  const GraphTitles gallery = GraphTitlesOfPass(templates, choice, context, pictureContent, true);
  set.ResultsGalleryMainTitle = gallery.main;
  set.ResultsGalleryXTitle = gallery.x;
  set.ResultsGalleryYTitle = gallery.y;
}

} // namespace modGraphicFunctionsLibrary

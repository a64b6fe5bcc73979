/*
 * Supplies the shared steps by which a map filler turns picture inputs into a filled
 * clsMapStructure. HeaderOf gathers the inputs into a MapHeader and FillTheHeader writes them to
 * the map; later steps read what earlier ones left there, so order matters: the site extent comes
 * before the plot limits, the limits before the picture window, and the number format before the
 * legend box. The zoom window, axis formats and axis titles also go back into
 * clsPictureProperties, where a later drawing finds them. Steps decides whether a failing step
 * ends the work or is only collected.
 */
#include "main/plot/modGraphicFunctionsLibraryMapSteps.h"

#include <QObject>
#include <algorithm>
#include <cmath>

#include "main/core/clsAxisFormats.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLegend.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsTitles.h"
#include "main/core/clslayer.h"
#include "main/core/colLayer.h"
#include "main/core/colLegends.h"
#include "main/plot/IPlotWindowForFillers.h"
#include "main/plot/TitleFieldSources.h"
#include "main/plot/clsMapStructure.h"
#include "main/plot/clsSpatialMapper.h"
#include "main/plot/modGraphicFunctionsLibrary.h"
#include "main/plot/modGraphicFunctionsLibraryMaps.h"
#include "main/plot/modGraphicFunctionsLibrarySupport.h"
#include "platform/forms/Canvas.h"
#include "platform/vbrt/Format.h"

namespace modGraphicFunctionsLibrary::mapsteps {

namespace {

// Negative because a canvas whose y grows upward has a negative scale height: -0.7 times a scale
// height of -1000 gives a box height of 700.
constexpr double kLegendBoxHeight = -0.7;
// The margin and the bar width are shares of the canvas width, while kLegendHeight is a share of
// the legend box's height.
constexpr double kLegendBoxMargin = 0.025;
constexpr double kLegendHeight = 0.9;
constexpr double kLegendWidth = 0.02;

// Goes through two indexes: the role picks an entry of columnOfRole, and that entry is a
// zero-based position in headers. With columnOfRole {0, 1, 5, 6, 7}, role 2 gives headers[5].
// Either index out of range raises error 9, the Visual Basic "subscript out of range".
std::string ColumnName(const std::vector<std::string> &headers, const std::vector<long> &columnOfRole,
                       size_t role) {
  if (role >= columnOfRole.size())
    vbrt::Raise(9);
  const long column = columnOfRole[role];
  if (column < 0 || column >= static_cast<long>(headers.size()))
    vbrt::Raise(9);
  return headers[static_cast<size_t>(column)];
}

void SetStatusAndContent(clsMapStructure &map, QObject *statusBar, long panel,
                         const clsPictureProperties &properties, double content) {
  map.StatusBar = statusBar;
  map.StatusPanelIndex = panel;
  map.PaperStyle = properties.PaperStyle();
  map.IsZoomed = properties.ThePictureIsZoomed();
  map.PictureContent = content;
}

void SetSiteExtent(clsMapStructure &map, const std::shared_ptr<clsDataSpatialExtent> &site) {
  const clsDataSpatialExtent &extent = Required(site);
  map.SiteBoundary = site;
  map.EastingMaximum = extent.EastingMaximum();
  map.EastingMinimum = extent.EastingMinimum();
  map.NorthingMaximum = extent.NorthingMaximum();
  map.NorthingMinimum = extent.NorthingMinimum();
  map.VerticalMinimum = extent.VerticalMinimum();
  map.VerticalMaximum = extent.VerticalMaximum();
}

void SetGisOverlays(clsMapStructure &map, bool showingGIS,
                    const std::vector<std::shared_ptr<clsGISDraw>> *overlays) {
  map.ShowingGIS = showingGIS;
  map.GisStructure.clear();
  // The first entry of the list is left out, so three entries give two overlays. A null list or
  // one with a single entry leaves the map with none, since the old ones were cleared above.
  if (overlays && overlays->size() > 1)
    map.GisStructure.assign(overlays->begin() + 1, overlays->end());
}

void SetTargets(clsMapStructure &map, IPlotWindowForFillers *window, forms::Canvas *target,
                QObject *rendererStatusBar, QObject *sourcePictureBox) {
  map.PictureBox = target;
  // A printed map draws its legend on the same target as the map. The window is needed here only
  // for a target that is not a printer.
  map.ColorLegendPictureBox = IsPrinter(target) ? target : &Required(window).ColorLegendBox();
  map.TheForm = window ? window->Form() : nullptr;
  map.TheStatusBar = rendererStatusBar;
  // Without a source picture box the map keeps the one it has, as a filler may set it in a step of
  // its own.
  if (sourcePictureBox)
    map.SourcePictureBox = sourcePictureBox;
}

void StoreTheZoomWindow(clsPictureProperties &properties, double left, double top, double width,
                        double height) {
  properties.setZoomScaleLeft(left);
  properties.setZoomScaleTop(top);
  properties.setZoomScaleWidth(width);
  properties.setZoomScaleHeight(height);
}

// A zoomed map shows the zoom window as its plot range, framed by axes, tick labels and
// titles in room added around it; the window itself stays as the analyst chose it, so that
// drawing the map again shows the same part of the site.
void ShowTheZoomWindowWithTitles(clsMapStructure &map, clsPictureProperties &properties, double left,
                                 double top, double width, double height, IPlotWindowForFillers *window) {
  // The stored width or height may be negative, so the limits are put in order: top 500 with
  // height -200 gives a vertical range of 300 to 500.
  map.HorizontalPlotMinimum = std::min(left, left + width);
  map.HorizontalPlotMaximum = std::max(left, left + width);
  map.VerticalPlotMinimum = std::min(top, top + height);
  map.VerticalPlotMaximum = std::max(top, top + height);
  map.ClipsToThePlotRange = true;
  double scaleWidth = 0, scaleHeight = 0, scaleLeft = 0, scaleTop = 0;
  CalculatePlotScaleForTitles(map, true, scaleWidth, scaleHeight, scaleLeft, scaleTop);
  SetMapScaleAndZoom(map, &properties, scaleLeft, scaleWidth, scaleTop, scaleHeight, window);
  // Stored last, because SetMapScaleAndZoom is handed the same properties with the wider scale.
  // The analyst's own window has to be what remains, or each redraw would start from a range
  // already widened for titles.
  StoreTheZoomWindow(properties, left, top, width, height);
}

// The window kept for a later shift of the whole map is its frame: the scale less the room
// of the titles, so that the shifted map keeps its size.
void RememberThePlotFrame(clsMapStructure &map, clsPictureProperties &properties) {
  // Each fraction covers both sides together, so half is taken off at either edge. With across
  // 0.2, scale left 0 and width 1000, the frame starts at 100 and is 800 wide. The same sum holds
  // for a negative height: top 1000, height -1000 and down 0.2 give top 900 and height -800.
  double across = 0, down = 0;
  TitleRoomFractions(map, across, down);
  const double width = map.ScaleWidth(), height = map.ScaleHeight();
  StoreTheZoomWindow(properties, map.ScaleLeft() + across / 2 * width, map.Scaletop() + down / 2 * height,
                     (1 - across) * width, (1 - down) * height);
}

} // namespace

std::shared_ptr<clsLegend> FindLegend(const colLegends &legends, const std::string &name) {
  for (const auto &legend : legends)
    if (legend && legend->Key() == name)
      return legend;
  return legends.Item("Default Color");
}

// The properties and legends are kept as plain pointers taken from the inputs' owners, so those
// owners must stay alive until FillTheHeader has run.
MapHeader HeaderOf(const MapFillerInputs &in) {
  MapHeader header;
  header.window = in.plotWindow;
  header.statusBar = in.mainStatusBar;
  header.properties = in.pictureProperties.get();
  header.content = static_cast<double>(in.pictureContent);
  header.site = in.siteBoundaries;
  header.overlays = in.gisOverlays;
  header.legends = in.legends.get();
  header.legendKey = in.legendKey;
  header.target = in.target;
  header.rendererStatusBar = in.rendererStatusBar;
  header.sourcePictureBox = in.sourcePictureBox;
  return header;
}

void FillTheHeader(clsMapStructure &map, const MapHeader &header, Steps &steps) {
  if (header.hidesTheCostLines)
    steps.Run([&] { Required(header.window).HideTheCostLines(); });
  steps.Run([&] {
    SetStatusAndContent(map, header.statusBar, header.statusPanel, Required(header.properties),
                        header.content);
  });
  // The limits still come from the site even when another boundary is drawn: only SiteBoundary is
  // replaced, and it must be replaced after SetSiteExtent, which sets it too.
  steps.Run([&] {
    SetSiteExtent(map, header.site);
    if (header.drawnBoundary)
      map.SiteBoundary = header.drawnBoundary;
  });
  steps.Run([&] {
    const clsPictureProperties &properties = Required(header.properties);
    // This result is more than a display flag: ApplyPictureWindow reads map.ShowingGIS to choose
    // how a zoomed map is framed, so this step has to run before it.
    SetGisOverlays(map, properties.ShowingGIS() && (header.gisInEveryView || properties.ShowingXY()),
                   header.overlays);
  });
  // With Legend::None neither branch runs and the map keeps whatever legend it already holds.
  if (header.legendFrom == MapHeader::Legend::ByKey)
    steps.Run([&] { map.Legend = FindLegend(Required(header.legends), header.legendKey); });
  else if (header.legendFrom == MapHeader::Legend::Given)
    steps.Run([&] { map.Legend = header.legend; });
  steps.Run([&] {
    SetTargets(map, header.window, header.target, header.rendererStatusBar, header.sourcePictureBox);
  });
}

void SetFormatSets(clsMapStructure &map, const colAxisFormats &formats, const colTitles &titles,
                   const std::string &key) {
  map.AxisFormat = formats.Item(key);
  map.TitleInformation = titles.Item(key);
}

void SetReference(clsMapStructure &map, const clsPictureProperties &properties,
                  IPlotWindowForFillers &window) {
  map.RadiusMultiplier = properties.RadiusMultiplier();
  map.ReferenceShape = window.ReferenceCircle();
}

void SetLayerRange(clsMapStructure &map, const colLayer &layers) {
  const clslayer &layer = Required(layers.CurrentLayer());
  map.LayerMaximum = layer.ZMaximum();
  map.LayerMinimum = layer.ZMinimum();
}

plot::SampleMapFrame FrameOfADataMap(long content, const std::shared_ptr<clsDataSpatialExtent> &site,
                                     const std::vector<double> *eastings,
                                     const std::vector<double> *northings, bool takeInEverySample) {
  const std::shared_ptr<clsDataSpatialExtent> shown = plot::SquareOfAFlatSite(site);
  // These contents, and maps lacking either coordinate list, get the squared site with the flag
  // false, so TellTheFrameOfTheMap adds no note for them.
  if (content == 13 || content == 42 || !eastings || !northings)
    return {shown, false};
  return plot::FrameOfTheSamples(shown, *eastings, *northings, takeInEverySample);
}

void TellTheFrameOfTheMap(clsMapStructure &map, const plot::SampleMapFrame &frame) {
  if (frame.onTheSamplesOwnExtent)
    map.StatusBarMessage +=
        (map.StatusBarMessage.empty() ? "" : " ") + std::string(plot::kDrawnOnTheSamplesOwnExtent);
}

// Appends to the status text with a space only when there is text already. For one shared position
// the note reads "Samples overlap at 1 position: ...", and below one nothing is added.
void TellTheOverlappingSamples(clsMapStructure &map) {
  const long shared = modGraphicFunctionsLibrary::PositionsHoldingSeveralSamples(map);
  if (shared < 1)
    return;
  const std::string note = "Samples overlap at " + std::to_string(shared) +
                           (shared == 1 ? " position" : " positions") +
                           ": the highest value at each is drawn on top.";
  map.StatusBarMessage += (map.StatusBarMessage.empty() ? "" : " ") + note;
}

std::array<std::string, 3> DirectionNames(const std::vector<std::string> &headers,
                                          const std::vector<long> &columnOfRole) {
  // Roles 2, 3 and 4 are read, so columnOfRole needs at least five entries; a shorter list raises
  // error 9 in ColumnName.
  return {ColumnName(headers, columnOfRole, 2), ColumnName(headers, columnOfRole, 3),
          ColumnName(headers, columnOfRole, 4)};
}

void ApplyPictureWindow(clsMapStructure &map, clsPictureProperties &properties, bool gisScale,
                        const clsDataSpatialExtent &site, IPlotWindowForFillers *window) {
  // The helpers below take these four values in differing orders, for example left, top, height,
  // width in one and width, height, left, top in another. All are doubles, so a swapped pair would
  // compile without complaint.
  double left = 0, top = 0, width = 0, height = 0;
  if (map.IsZoomed && !map.ShowingGIS) {
    RetrieveZoomScale(properties, left, top, height, width);
    ShowTheZoomWindowWithTitles(map, properties, left, top, width, height, window);
    return;
  }
  // A map still zoomed here is showing overlays, so it uses the stored window as its scale
  // directly, with no room added for titles.
  if (map.IsZoomed)
    RetrieveZoomScale(properties, left, top, height, width);
  else if (gisScale)
    CalculatePictureScaleForExtents(Required(map.PictureBox), site.EastingMinimum(), site.EastingMaximum(),
                                    site.NorthingMinimum(), site.NorthingMaximum(), top, height, width, left);
  else
    CalculatePlotScaleForTitles(map, true, width, height, left, top);
  SetMapScaleAndZoom(map, &properties, left, width, top, height, window);
  // Reads the scale back from the map, so it must follow SetMapScaleAndZoom. Printing is left out
  // so that a printer's frame does not replace the window stored for the screen.
  if (!map.IsZoomed && !gisScale && !IsPrinter(map.PictureBox))
    RememberThePlotFrame(map, properties);
}

// Needs the site extent on the map first and must come before ApplyPictureWindow, which frames
// these limits. A site of 100 to 500 with a grid of 50 to 450 gives 50 to 500; the easting and
// northing limits themselves stay unchanged.
void WidenPlotLimitsToGrid(clsMapStructure &map, const clsGridDefinition &grid) {
  map.HorizontalPlotMinimum = std::min(map.EastingMinimum, grid.Xbegin());
  map.HorizontalPlotMaximum = std::max(map.EastingMaximum, grid.XEnd());
  map.VerticalPlotMinimum = std::min(map.NorthingMinimum, grid.Ybegin());
  map.VerticalPlotMaximum = std::max(map.NorthingMaximum, grid.YEnd());
}

std::string VerticalAxisTitle(const colTitles &titles, const std::string &key, long content) {
  TitleFieldSources sources;
  sources.titleKind = 7;
  sources.pictureContent = content;
  return ExpandTitleTemplate(Required(titles.Item(key)).ZTitle().ConcentrationBased(), sources);
}

// SetTheLegendRectangle reads the top border, so these are set before it. A border of 0.05 and a
// legend height of 0.9 leave another 0.05 of the box below the bar.
void SetLegendFactors(clsMapStructure &map) {
  map.LegendHeightFactor = 0.8;
  map.LegendLeftBorder = 0.1;
  map.LegendWidthFactor = 0.25;
  map.LegendTopBorder = 0.05;
}

void SizeTheLegendBox(clsMapStructure &map, IPlotWindowForFillers &window) {
  forms::Canvas &canvas = Required(map.PictureBox);
  // The labels are measured in the font the legend prints them in, not in whatever font the
  // canvas was left with, so a larger legend font widens the box instead of being cut off.
  const QString fontName = canvas.FontName;
  const double fontSize = canvas.FontSize;
  const bool fontBold = canvas.FontBold, fontItalic = canvas.FontItalic;
  support::SetFont(canvas, map.LegendFontName, map.LegendFontSize, map.LegendFontBold, map.LegendFontItalic);
  const auto labelWidth = [&](double value) {
    return canvas.TextWidth(QString::fromStdString(vbrt::Format(value, map.LegendFontType)));
  };
  // The ends of the data range are measured too, in the map's current number format, which is why
  // TellTheLegendLabelsApart has to run before this.
  double widest = std::max(labelWidth(map.DataPlotMaximum()), labelWidth(map.DataPlotMinimum()));
  // Every label the legend prints, as it prints it, beside the bar and the room after it.
  for (const double value : clsSpatialMapper::PrintedLegendLabelValues(map))
    widest = std::max(
        widest, canvas.TextWidth(QString::fromStdString(clsSpatialMapper::LegendLabelText(map, value))));
  // Labels begin at the larger of the margin and the offset after the bar. On a canvas 1000 wide
  // the margin is 25 and the bar 20, so an offset of 30 would win. The space is measured while the
  // legend font is still set.
  const double labelsBegin = std::max(
      kLegendBoxMargin * canvas.ScaleWidth(),
      clsSpatialMapper::LegendLabelOffset(kLegendWidth * canvas.ScaleWidth(), canvas.TextWidth(" ")));
  // The canvas is shared with the rest of the drawing, so it gets its own font back once the last
  // label is measured.
  canvas.FontName = fontName;
  canvas.FontSize = fontSize;
  canvas.FontBold = fontBold;
  canvas.FontItalic = fontItalic;
  window.SetColorLegendBoxSize(labelsBegin + widest, kLegendBoxHeight * canvas.ScaleHeight());
  ScaleTheLegendBoxToItsPlace(window);
}

// Run after a change to the box's size or place, so that a point has the same coordinates in the
// box as on the canvas. A box with top 900 and height 700 gets a scale from 900 down to 200.
void ScaleTheLegendBoxToItsPlace(IPlotWindowForFillers &window) {
  forms::Canvas &box = window.ColorLegendBox();
  box.SetScaleTop(window.ColorLegendBoxTop());
  box.SetScaleHeight(-window.ColorLegendBoxHeight());
  box.SetScaleWidth(window.ColorLegendBoxWidth());
  box.SetScaleLeft(window.ColorLegendBoxLeft());
}

void SetPlotTime(const clsMapStructure &map, IPlotWindowForFillers &window) {
  const forms::Canvas &canvas = Required(map.PictureBox);
  window.SetPlotTimeSize(canvas.ScaleWidth(), canvas.ScaleHeight());
}

void SetTheLegendRectangle(clsMapStructure &map, IPlotWindowForFillers &window) {
  // When printing, the map's legend target is the printer itself, so the proportions are taken
  // from the window's screen box instead.
  const forms::Canvas &box =
      IsPrinter(map.PictureBox) ? window.ColorLegendBox() : Required(map.ColorLegendPictureBox);
  map.LegendLeft = box.ScaleLeft();
  // Height keeps the sign of the box's scale. For a scale top of 900 and scale height of -700, the
  // legend height is -630 and its top 865, so the bar ends at 235. The bar's width follows the
  // canvas, not the box, so long labels do not widen it.
  map.LegendHeight = kLegendHeight * box.ScaleHeight();
  map.LegendTop = box.ScaleTop() + map.LegendTopBorder * box.ScaleHeight();
  map.LegendWidth = kLegendWidth * Required(map.PictureBox).ScaleWidth();
  SetContinuousLegendPlacement(map);
}

void LoadTheSamples(clsMapStructure &map, const MapFillerInputs &in, const clsPictureProperties &properties) {
  // The braced values are matched by position, so they must stay in the order of count, eastings,
  // northings, depths, values, include flags and labels.
  LoadSelectedDataForPlot(map, in.labelChoice, in.numberOfLabelColumns,
                          {in.numberOfSamples, ArrayOf(in.eastings), ArrayOf(in.northings),
                           ArrayOf(in.depths), ArrayOf(in.sampleValues), ArrayOf(in.sampleIncludeFlags),
                           ArrayOf(in.labels)},
                          properties.ShowingXY(), properties.ShowingXZ(), properties.ShowingYZ(),
                          in.screenFlag, ArrayOf(in.screenFlags), in.mainStatusBar);
}

void TellTheLegendLabelsApart(clsMapStructure &map) {
  constexpr double kNoRange = 1e20;
  // A map without a legend counts as style 0 and keeps its format, as does a map with either data
  // limit at 1e20 or beyond in size, which is taken as having no range to label.
  const long style = map.Legend ? map.Legend->Style : 0;
  if ((style != 1 && style != 3) || std::abs(map.DataPlotMaximum()) >= kNoRange ||
      std::abs(map.DataPlotMinimum()) >= kNoRange)
    return;
  map.LegendFontType = modGraphicFunctionsLibrary::LegendFormatTellingApart(
      clsSpatialMapper::ContinuousLegendLabelValues(map), map.LegendFontType);
}

// The format is settled first because the box is sized from the formatted labels, and the
// rectangle comes last because it is computed from the box's final scale.
void FinishTheLegendBox(clsMapStructure &map, IPlotWindowForFillers &window, Steps &steps) {
  steps.Run([&] { TellTheLegendLabelsApart(map); });
  if (!IsPrinter(map.PictureBox)) {
    steps.Run([&] { SizeTheLegendBox(map, window); });
    // Stays set after this method returns, so on screen the caller's later steps through the same
    // Steps object are tolerant too. When printing, the mode is left as it was.
    steps.tolerant = true;
    steps.Run([&] { PlaceTheLegendBox(map, window); });
    steps.Run([&] { SetPlotTime(map, window); });
  }
  steps.Run([&] { SetTheLegendRectangle(map, window); });
}

void WriteBackAxisFormats(const clsMapStructure &map, clsPictureProperties &properties) {
  properties.setCurrentXAxisNumberFormat(map.XAxisFontType);
  properties.setCurrentYAxisNumberFormat(map.YAxisFontType);
  properties.setCurrentYAxisTitle(map.YAxisTitle);
  properties.setCurrentXAxisTitle(map.XAxisTitle);
}

TitleContext MapTitleContext(const MapFillerInputs &in, const clsRemedialDesign *remedial) {
  // The initialisers must follow the order in which TitleContext declares its fields. The decision
  // scale is looked up by media id, with 0 standing in when there is no media.
  return {.analyteName = in.analyteName,
          .casNumber = in.casNumber,
          .media = in.media,
          .layers = in.layers,
          .sampleSchemeId = in.sampleDesignKind,
          .analysisTypes = in.analysisTypes,
          .estimation = in.estimation,
          .risk = in.riskParameters,
          .ecologicalRisk = in.ecologicalRiskParameters,
          .criteriaName = remedial ? remedial->SelectedCriteriaFieldName() : std::string(),
          .criteriaValue = remedial ? remedial->SelectedCriteriaValue() : 0.0,
          .decisionScale =
              remedial ? remedial->DecisionFrameworkScaleOf(in.media ? in.media->MediaId() : 0) : 0};
}

} // namespace modGraphicFunctionsLibrary::mapsteps

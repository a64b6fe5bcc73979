#pragma once
// The 2D map renderer: draws a filled-in map description on its target (the plot window's
// canvas, an image or the printer): the blocks of the shown layer, the frame with titles
// and axes, the site boundaries, GIS overlays and polygons, the sample symbols with their
// labels and cluster rings, and the colour legend box. It keeps nothing between calls; a
// set-up creates one for a drawing and drops it.
//
// The whole-map operations keep a failure with the map's failures for the analyst and keep
// what was drawn; they give true only for a complete picture, so a partial one is never
// offered to a report.
#include <QRect>
#include <QSize>
#include <string>
#include <vector>

class clsMapStructure;
class clsPolygonLevel;
class clsPolygonStructure;
namespace forms {
class Canvas;
}

class clsSpatialMapper {
public:
  // --- block maps
  // A block map with the sample points over it (none for contents 14 and 31).
  bool DrawBlockMap(clsMapStructure &map, const clsPolygonLevel *level);
  // A block map: blocks, frame and titles, GIS layers, polygons, legend and status text.
  bool DrawBlockMapWithoutData(clsMapStructure &map, const clsPolygonLevel *level);
  // The cells of the estimation grid, the included ones outlined in black.
  bool DrawGridMap(clsMapStructure &map, const clsPolygonLevel *level);

  // New sample locations as rings (shown layer grey, other layers white), over a block map
  // when drawBlocksUnderneath; the printer also rings the judgmental samples of the shown
  // layer, which the screen shows through the plot window's own markers.
  bool DrawNewSampleMap(clsMapStructure &map, const clsPolygonLevel *level, bool drawBlocksUnderneath);

  // Samples coloured by their risk or dose value, with frame, GIS layers, polygons and
  // legend; when the risk scenario cannot be computed the picture is cleared and the
  // reason kept with the map's failures.
  [[nodiscard]] bool DrawPointRiskMap(clsMapStructure &map, const clsPolygonLevel *level);

  // --- data maps
  // Samples (by value or location) over the frame, GIS layers and polygons, with legend.
  bool DrawDataMap(clsMapStructure &map, const clsPolygonLevel *level);
  // The site: frame, titles, site boundaries, polygons and GIS layers; works without a
  // status bar.
  bool DrawSiteMap(clsMapStructure &map, const clsPolygonLevel *level);

  // --- the prior-data painting map: each block of the shown layer (its class number the
  // block value) in its class's legend colour, class 0 white, a block without class left
  // as the canvas shows; drawn as one picture of a pixel per block, so a layer of a
  // million blocks redraws at once. No colour legend.
  bool DrawProfessionalJudgmentMap(clsMapStructure &map, const clsPolygonLevel *level);

  // --- colour legend box
  void DrawLegend(clsMapStructure &map);
  void CategoricalLegendEngine(clsMapStructure &map, bool drawTicks);
  void ContinuousLegendEngine(clsMapStructure &map, bool drawTicks);
  // The values a continuous legend labels, top to bottom: its maximum, a value every fifth
  // of its bands and its minimum (both ends alone with fewer than three bands).
  static std::vector<double> ContinuousLegendLabelValues(const clsMapStructure &map);
  // Every value the legend prints a label for: a continuous legend's labelled values and,
  // beside a fixed range, the picture's ends beyond it; a categorical legend's inner
  // thresholds; none without a legend.
  static std::vector<double> PrintedLegendLabelValues(const clsMapStructure &map);
  // A value's label as the legend prints it: its shortest text in the legend's format.
  static std::string LegendLabelText(const clsMapStructure &map, double value);
  // How far right of the bar's left edge the labels begin: the bar's width and at least a
  // blank's width of room.
  static double LegendLabelOffset(double barWidth, double blankWidth);

  // A zoomed map's drawing is held inside its plot range (ClipsToThePlotRange).
  static void ClipToThePlotRange(const clsMapStructure &map, forms::Canvas &canvas);

  // --- overlays
  void DrawTheSiteBoundaries(clsMapStructure &map);
  void SetTheMapScale(clsMapStructure &map);
  void DrawTheGISLayers(clsMapStructure &map);
  void DrawThePolygons(clsMapStructure &map, const clsPolygonLevel *level);
  void SetTheMapCaption(clsMapStructure &map);
  // The printer clip in device pixels for a page window and a clip window in map units:
  // distances are scaled first and the pixels rounded half to even, so a map of a small
  // vertical span in map units keeps its full height.
  static QRect PrinterClipRectangle(QSize device, double pageLeft, double pageBottom, double pageRight,
                                    double pageTop, double clipLeft, double clipBottom, double clipRight,
                                    double clipTop);

  // --- samples
  // Tells the analyst of a failure and stops at the failing sample; gives whether every
  // symbol was drawn.
  [[nodiscard]] bool DrawTheSamplePoints(clsMapStructure &map);

private:
  // Restores the printer's drawing state on every way out of a block drawing.
  class PrinterClip;

  // Clears the target (not the printer), gives it the map's scale and solid fills.
  void PrepareTheCanvas(clsMapStructure &map, forms::Canvas &canvas);
  // The same with solid lines, for the blocks.
  void PrepareForBlocks(clsMapStructure &map, forms::Canvas &canvas);
  void DrawFrameAndTitles(clsMapStructure &map, bool onPicture);
  void DrawLegendOrHide(clsMapStructure &map);
  void DrawNewSampleRings(clsMapStructure &map, forms::Canvas &canvas, bool shownLayer);
  void DrawLegendOutline(forms::Canvas &box, clsMapStructure &map);
  void DrawShape(forms::Canvas &canvas, const clsPolygonStructure &shape, long color);
  bool DrawTheSamplesByValue(clsMapStructure &map);
  bool DrawTheSampleLocations(clsMapStructure &map);
  void DrawSampleDecorations(clsMapStructure &map, forms::Canvas &canvas, long sample, long &lastRing);
  // A label right of the legend bar, its top (or its middle when centred) at y.
  void DrawLegendLabel(clsMapStructure &map, forms::Canvas &box, long counter, double value, double y,
                       bool centred);
};

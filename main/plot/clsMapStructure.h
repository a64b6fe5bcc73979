#pragma once
// The description of one map picture while it is set up and drawn: the drawing surfaces
// and their user scale, the plot limits and the site extent, the titles with their fonts,
// positions and number formats, the colour legend and its place in the legend box, the
// block grid of the current layer, the samples with their labels and cluster marks, the
// new sample locations, the site boundary, the GIS overlays and the status texts.
//
// Counts re-create the arrays they size (a filler sets counts first, then elements); an
// index outside an array, or an array not created yet, raises 9. The scale members also
// put the scale on the drawing surface. Arrays start at index 0, which the program leaves
// unused.
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "main/plot/DrawingFailures.h"

class clsAxisFormats;
class clsDataSpatialExtent;
class clsGISDraw;
class clsLegend;
class clsTitles;
namespace forms {
class Canvas;
}

class clsMapStructure {
public:
  clsMapStructure();

  double ContinuousLegendTickMaximum = 0, ContinuousLegendTickMinimum = 0;
  double FixedContinuousLegendHeight = 0, FixedContinuousLegendTop = 0;
  double HorizontalTickMarkPercentSize = 0.016;
  double MassToClean = 0;
  long NewSamplingChoice = 0;
  double RadiusMultiplier = 0;
  // The invisible reference circle of the window showing the map; its width sizes the
  // sample circles.
  QPointer<QObject> ReferenceShape;
  bool ScaleToUnity = false;
  std::shared_ptr<clsDataSpatialExtent> SiteBoundary;
  double SpacingPercentBetweenMainTitleAndPicture = 0.1;
  double SpacingPercentBetweenXTitleAndXAxis = 0.016;
  double SpacingPercentBetweenYTitleAndYAxis = 0.016;
  double VerticalTickMarkPercentSize = 0.016;
  bool DataArePlottedWithLocationOnly = false;
  double DataBlockZSize = 0, DataBlockYSize = 0, DataBlockXSize = 0;
  long NumberOfTickMarks = 5;
  bool PlotDataAsCircles_BlocksIfFalse = false;
  std::string TrueZAxisTitle, TrueYAxisTitle, TrueXAxisTitle;
  bool ShowingYZ = false, ShowingXZ = false, ShowingXY = false;
  std::shared_ptr<clsAxisFormats> AxisFormat;
  std::shared_ptr<clsTitles> TitleInformation;
  long StatusPanelIndex = 0;
  std::string StatusBarMessage, BlockResolutionCaption;
  std::string LegendFontName;
  long LegendFontSize = 0;
  bool LegendFontBold = false, LegendFontItalic = false;
  // Number formats of the legend values and of the tick labels (not fonts).
  std::string LegendFontType, YAxisFontType, XAxisFontType;
  std::string Maintitle;
  double XAxisTitleHorizontalPosition = 0, XAxisTitleVerticalPosition = 0, YAxisTitleVerticalPosition = 0,
         YAxisTitleHorizontalPosition = 0;
  std::string YAxisTitle, XAxisTitle;
  bool XAxisFontItalic = false, YAxisFontItalic = false, YAxisFontBold = false, XAxisFontBold = false;
  long XAxisFontSize = 0, YAxisFontSize = 0;
  std::string YAxisFontName, XAxisFontName;
  // The legend manager's preview box.
  forms::Canvas *LegendBox = nullptr;
  double VolumeToClean = 0;
  long NumberOfBlocksToClean = 0;
  // A recalled result of the pooled data of a medium: drawn as the pooled data are, its
  // samples by place and without a legend.
  bool StoredPooledData = false;
  QPointer<QObject> StatusBar;
  double LegendHeightFactor = 0, LegendWidthFactor = 0, LegendTopBorder = 0, LegendLeftBorder = 0;
  std::shared_ptr<clsLegend> Legend;
  forms::Canvas *ColorLegendPictureBox = nullptr;
  std::vector<std::shared_ptr<clsGISDraw>> GisStructure; // from index 0: layer 1 first
  double LegendLeft = 0, LegendTop = 0, LegendHeight = 0, LegendWidth = 0;
  bool PrintLayerWithNewSampleLocation = false;
  double VerticalBlockStart = 0, HorizontalBlockStart = 0, VerticalBlockSize = 0, HorizontalBlockSize = 0;
  bool ShowPolygons = false;
  QPointer<QObject> SourcePictureBox;
  // The drawing surface of the map (the plot window's canvas, the printer, another box).
  forms::Canvas *PictureBox = nullptr;
  QPointer<QObject> TheStatusBar;
  QPointer<QObject> TheForm;
  long PaperStyle = 0;
  double LayerMaximum = 0, LayerMinimum = 0;
  // The samples the map draws (their numbers in the picture's sample lists, from 1), those of
  // the layer shown; unset when the map was not given samples or hands them all to the 3D
  // viewer.
  std::optional<std::vector<long>> SamplesDrawn;
  bool ShowingGIS = false;
  bool IsZoomed = false;
  // A zoomed map is framed by its plot range: the data are drawn inside it only, the axes,
  // tick labels and titles in the room around it.
  bool ClipsToThePlotRange = false;
  double VerticalPlotMaximum = 0, VerticalPlotMinimum = 0, HorizontalPlotMaximum = 0,
         HorizontalPlotMinimum = 0;
  double VerticalMaximum = 0, VerticalMinimum = 0, NorthingMaximum = 0, NorthingMinimum = 0,
         EastingMaximum = 0, EastingMinimum = 0;
  bool ShowLabels = false;
  // The samples' overlaps are to be ringed: set by the fillers that look for clusters; the
  // renderer finds the clusters again with the radius of the map's final scale.
  bool FindClusters = false;
  // What failed while this map was described and drawn without ending the picture.
  plot::DrawingFailures Failures;
  double PictureContent = 0;
  double Bottom = 0, Top = 0, Right = 0, Left = 0;
  double XAxisVerticalPosition = 0, LegendHorizontalPosition = 0, YAxisHorizontalPosition = 0;
  bool UseDefaultMorvelView = false;

  // --- new samples: fields 1 x, 2 y, 3 z, 4 layer mark
  long NumberOfNewSamples() const { return mNumberOfNewSamples; }
  void setNumberOfNewSamples(long n);
  double NewDataStructure(long sample, long field) const;
  void setNewDataStructure(long sample, long field, double value);

  // --- blocks of the current layer, numbered across the columns row after row
  long NumberOfHorizontalBlocks() const { return mHorizontalBlocks; }
  void setNumberOfHorizontalBlocks(long n);
  long NumberOfVerticalBlocks() const { return mVerticalBlocks; }
  void setNumberOfVerticalBlocks(long n);
  double BlockValue(long block) const;
  // The values of blocks 1..n in one run, for drawing a whole layer at once.
  std::span<const double> BlockValues() const {
    return mBlockValue.empty() ? std::span<const double>() : std::span<const double>(mBlockValue).subspan(1);
  }
  void setBlockValue(long block, double value);
  bool IncludeTheBlock(long block) const;
  void setIncludeTheBlock(long block, bool value);

  // --- samples: fields 1 x, 2 y, 4 value, 5 detected (-1), 6 highlighted
  long NumberOfData() const { return mNumberOfData; }
  void setNumberOfData(long n);
  double DataStructure(long sample, long field) const;
  void setDataStructure(long sample, long field, double value);
  long DataClusterIndex(long sample) const;
  void setDataClusterIndex(long sample, long value);
  const std::string &LabelInformation(long sample) const;
  void setLabelInformation(long sample, const std::string &value);

  // The radius of the sample circles in map units: half the reference circle's width on
  // the canvas, times the radius multiplier. No reference circle raises 91.
  double PlotRadius() const;
  // The colour range of the legend, never exactly 0 (1e-11 then).
  double DataPlotRange();
  double DataPlotMaximum() const { return mDataPlotMaximum; }
  void setDataPlotMaximum(double value);
  double DataPlotMinimum() const { return mDataPlotMinimum; }
  void setDataPlotMinimum(double value);
  // Whether the legend's range was widened from one value that every coloured value has: the
  // legend then labels that value once. Setting either end of the range clears it.
  bool DataPlotRangeIsOneValue() const { return mDataPlotRangeIsOneValue; }
  void setDataPlotRangeIsOneValue(bool value) { mDataPlotRangeIsOneValue = value; }

  // The user scale: stored, then put on the drawing surface. A surface that refuses the
  // left or top edge (or none at all) raises; width and height are kept regardless.
  double ScaleLeft() const { return mScaleLeft; }
  void setScaleLeft(double value);
  double Scaletop() const { return mScaletop; }
  void setScaletop(double value);
  double ScaleWidth() const { return mScaleWidth; }
  void setScaleWidth(double value);
  double ScaleHeight() const { return mScaleHeight; }
  void setScaleHeight(double value);

private:
  void RecreateBlocks();
  void StoreRange();

  long mNumberOfNewSamples = 0;
  std::vector<double> mNewData; // (n + 1) x 5
  bool mNewDataCreated = false;
  long mHorizontalBlocks = 0, mVerticalBlocks = 0;
  std::vector<double> mBlockValue;
  std::vector<bool> mIncludeTheBlock;
  long mNumberOfData = 0;
  std::vector<double> mData; // (n + 1) x 7
  bool mDataCreated = false;
  std::vector<long> mClusterIndex;
  std::vector<std::string> mLabels;
  double mDataPlotMaximum = 0, mDataPlotMinimum = 0, mDataPlotRange = 0;
  bool mDataPlotRangeIsOneValue = false;
  double mScaleLeft = 0, mScaletop = 0, mScaleWidth = 0, mScaleHeight = 0;
};

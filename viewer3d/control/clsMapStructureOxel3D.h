#pragma once
// The viewer's plot settings: where and how the colour legend beside the 3D scene is drawn
// (the legend box, the legend rectangle inside it in the box's scale, the label font and
// number format, the legend and the value range it spans). The record is passive: a member
// gives back what was last written. The members that do work: the value range never
// reads 0 (1e-11 then); a count re-creates the arrays it sizes (entries 0 to the product
// or count, all 0 or false); the labels grow on writing; the scale members also put the
// scale on the drawing surface. The members of a full 2D map are part of the record but
// the viewer never sets them. An index outside an array raises 9.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QObject;
class QStatusBar;
class QWidget;

namespace forms {
class Canvas;
class PictureBox;
} // namespace forms

namespace oxel {

class ColorLegend;

class clsMapStructureOxel3D {
public:
  clsMapStructureOxel3D();

  double DataBlockZSize = 0, DataBlockYSize = 0, DataBlockXSize = 0;
  bool PlotDataAsCircles_BlocksIfFalse = false;
  std::string TrueZAxisTitle, TrueYAxisTitle, TrueXAxisTitle;
  bool ShowingYZ = false, ShowingXZ = false, ShowingXY = false;
  // The axis-format record of a 2D map; the viewer never sets it.
  std::shared_ptr<void> AxisFormat;
  std::shared_ptr<void> TitleInformation;
  std::int32_t StatusPanelIndex = 0;
  std::string StatusBarMessage, BlockResolutionCaption;
  std::string LegendFontName;
  std::int32_t LegendFontSize = 0;
  bool LegendFontBold = false, LegendFontItalic = false;
  // The number format pattern of the legend labels (such as "0.00E+0").
  std::string LegendFontType;
  std::string Maintitle;
  double XAxisTitleHorizontalPosition = 0, XAxisTitleVerticalPosition = 0, YAxisTitleVerticalPosition = 0,
         YAxisTitleHorizontalPosition = 0;
  std::string YAxisTitle, XAxisTitle, YAxisFontType, XAxisFontType;
  bool XAxisFontItalic = false, YAxisFontItalic = false, YAxisFontBold = false, XAxisFontBold = false;
  std::int32_t XAxisFontSize = 0, YAxisFontSize = 0;
  std::string YAxisFontName, XAxisFontName;
  double VolumeToClean = 0;
  std::int32_t NumberOfBlocksToClean = 0;
  QObject *StatusBar = nullptr;
  double LegendHeightFactor = 0, LegendWidthFactor = 0, LegendTopBorder = 0, LegendLeftBorder = 0;
  std::shared_ptr<ColorLegend> Legend;
  // The box that receives the legend.
  forms::Canvas *ColorLegendPictureBox = nullptr;
  // Copied in and out (what it holds inside stays shared).
  std::any GisStructure;
  // The legend rectangle in the scale of ColorLegendPictureBox; the height is negative on a
  // box whose vertical scale runs upward.
  double LegendLeft = 0, LegendTop = 0, LegendHeight = 0, LegendWidth = 0;
  bool PrintLayerWithNewSampleLocation = false;
  double VerticalBlockStart = 0, HorizontalBlockStart = 0, VerticalBlockSize = 0, HorizontalBlockSize = 0;
  bool ShowPolygons = false;
  double PlotRadius = 0;
  forms::PictureBox *SourcePictureBox = nullptr;
  // The surface the plot is drawn on: a picture box or the printer.
  forms::Canvas *PictureBox = nullptr;
  QStatusBar *TheStatusBar = nullptr;
  QWidget *TheForm = nullptr;
  std::int32_t PaperStyle = 0;
  double LayerMaximum = 0, LayerMinimum = 0;
  bool ShowingGIS = false;
  bool IsZoomed = false;
  double VerticalPlotMaximum = 0, VerticalPlotMinimum = 0, HorizontalPlotMaximum = 0,
         HorizontalPlotMinimum = 0;
  double VerticalMaximum = 0, VerticalMinimum = 0, NorthingMaximum = 0, NorthingMinimum = 0,
         EastingMaximum = 0, EastingMinimum = 0;
  bool ShowLabels = false;
  double PictureContent = 0;
  double Bottom = 0, Top = 0, Right = 0, Left = 0;
  double XAxisVerticalPosition = 0, LegendHorizontalPosition = 0, YAxisHorizontalPosition = 0;
  bool UseDefaultMorvelView = false;

  // Any object may be kept; reading one that is no picture box raises 13.
  forms::PictureBox *LegendBox() const;
  void setLegendBox(QObject *value) { mLegendBox = value; }

  // --- new sample locations: items 0 to 3 by samples 0 to the count
  std::int32_t NumberOfNewSamples() const { return mNewSamples; }
  void setNumberOfNewSamples(std::int32_t n);
  double NewDataStructure(std::int32_t item, std::int32_t sample) const;
  void setNewDataStructure(std::int32_t item, std::int32_t sample, double value);

  // --- blocks: 0 to horizontal x vertical
  std::int32_t NumberOfVerticalBlocks() const { return mVerticalBlocks; }
  void setNumberOfVerticalBlocks(std::int32_t n);
  std::int32_t NumberOfHorizontalBlocks() const { return mHorizontalBlocks; }
  void setNumberOfHorizontalBlocks(std::int32_t n);
  double BlockValue(std::int32_t block) const;
  void setBlockValue(std::int32_t block, double value);
  bool IncludeTheBlock(std::int32_t block) const;
  void setIncludeTheBlock(std::int32_t block, bool value);

  // --- data points: items 0 to 6 by points 0 to the count
  std::int32_t NumberOfData() const { return mData; }
  void setNumberOfData(std::int32_t n);
  double DataStructure(std::int32_t item, std::int32_t point) const;
  void setDataStructure(std::int32_t item, std::int32_t point, double value);

  // --- labels from index 0; writing beyond the last one first extends the list
  const std::string &LabelInformation(std::int32_t i) const;
  void setLabelInformation(std::int32_t i, const std::string &value);

  // --- the legend's value range
  double DataPlotMaximum() const { return mPlotMaximum; }
  void setDataPlotMaximum(double value);
  double DataPlotMinimum() const { return mPlotMinimum; }
  void setDataPlotMinimum(double value);
  // Maximum - minimum as last written, never 0 (a negative range is kept).
  double DataPlotRange();

  // --- the user scale: stored, then put on PictureBox (none there raises 91 after storing)
  double Scaletop() const { return mScaletop; }
  void setScaletop(double value);
  double ScaleLeft() const { return mScaleLeft; }
  void setScaleLeft(double value);
  double ScaleHeight() const { return mScaleHeight; }
  void setScaleHeight(double value);
  double ScaleWidth() const { return mScaleWidth; }
  void setScaleWidth(double value);

private:
  void recreateBlocks();
  forms::Canvas &surface() const;

  QObject *mLegendBox = nullptr;
  std::int32_t mNewSamples = 0;
  std::vector<double> mNewData; // 4 x (n + 1)
  std::int32_t mVerticalBlocks = 0, mHorizontalBlocks = 0;
  std::vector<double> mBlockValues;
  std::vector<bool> mIncludeBlocks;
  std::int32_t mData = 0;
  std::vector<double> mDataValues; // 7 x (n + 1)
  std::vector<std::string> mLabels{std::string()};
  double mPlotMaximum = 0, mPlotMinimum = 0, mPlotRange = 0;
  double mScaletop = 0, mScaleLeft = 0, mScaleHeight = 0, mScaleWidth = 0;
};

} // namespace oxel

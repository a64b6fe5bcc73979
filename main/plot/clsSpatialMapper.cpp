#include "main/plot/clsSpatialMapper.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <span>
#include <tuple>

#include "main/core/Session.h"
#include "main/core/clsLegend.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/DrawingSupport.h"
#include "main/plot/GraphRenderingServicesLibrary.h"
#include "main/plot/clsMapStructure.h"
#include "main/plot/modGraphicFunctionsLibrary.h"
#include "main/plot/modMapTargets.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "platform/forms/Canvas.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

using plot::drawing::IsPrinter;
using plot::drawing::Required;

namespace {

constexpr double kMissing = -1e20;
constexpr long kWhite = 0xFFFFFF;
constexpr long kBlack = 0;
constexpr long kLightGrey = 225 + 225 * 256 + 225 * 65536;
constexpr long kFlagGrey = 192 + 192 * 256 + 192 * 65536;
constexpr long kRingGrey = 200 + 200 * 256 + 200 * 65536;
constexpr const char *kRiskScenarioNotPossible =
    "Selected risk scenario is not possible for this particular contaminant due differing properties  or "
    "lacking data in the toxicological profile.  To determine the cause, press the Scenario button.  If the "
    "scenario has not changed then  there is not enough toxicological data to produce requested result.  If "
    "it "
    "has changed then the toxicological profile of this contaminant is different and KOVA has made another "
    "choice for risk modeling.  Alter this choice if needed and apply again.";
constexpr const char *kMapError = "An unexpected error occurred while drawing the map. Err=";

long Content(const clsMapStructure &map) {
  return static_cast<long>(map.PictureContent);
}

// The blocks of a grid map worth drawing one by one: the columns and rows inside the
// canvas's window, and none when a block is narrower than a few pixels there or too many
// would be drawn (their outlines would only blacken the map, and 10^8 of them would hold the
// window for minutes).
struct VisibleBlocks {
  long firstColumn = 1, lastColumn = 0, firstRow = 1, lastRow = 0;
  bool tooSmall = false;
};

constexpr double kSmallestBlockPixels = 3;
constexpr double kMostBlocksDrawn = 250000;

// The first and last of n cells of `size` from `start` that meet the interval [lo, hi].
std::pair<long, long> CellsWithin(double start, double size, long n, double lo, double hi) {
  const double first = std::floor((lo - start) / size) + 1, last = std::ceil((hi - start) / size);
  return {static_cast<long>(std::max(1.0, first)), static_cast<long>(std::min(double(n), last))};
}

VisibleBlocks BlocksToDraw(const forms::Canvas &canvas, const clsMapStructure &map) {
  VisibleBlocks v;
  const double w = map.HorizontalBlockSize, h = map.VerticalBlockSize;
  const double left = canvas.ScaleLeft(), right = left + canvas.ScaleWidth();
  const double top = canvas.ScaleTop(), bottom = top + canvas.ScaleHeight();
  std::tie(v.firstColumn, v.lastColumn) =
      CellsWithin(map.HorizontalBlockStart, w, map.NumberOfHorizontalBlocks(), std::min(left, right),
                  std::max(left, right));
  std::tie(v.firstRow, v.lastRow) = CellsWithin(map.VerticalBlockStart, h, map.NumberOfVerticalBlocks(),
                                                std::min(top, bottom), std::max(top, bottom));
  const double columns = std::max(0L, v.lastColumn - v.firstColumn + 1);
  const double rows = std::max(0L, v.lastRow - v.firstRow + 1);
  v.tooSmall = std::fabs(w / canvas.UnitsPerPixelX()) < kSmallestBlockPixels ||
               std::fabs(h / canvas.UnitsPerPixelY()) < kSmallestBlockPixels ||
               columns * rows > kMostBlocksDrawn;
  return v;
}

// What the status tells when the blocks were too small to draw.
std::string TooSmallNote(const clsMapStructure &map) {
  return " - the " + std::to_string(map.NumberOfHorizontalBlocks()) + " x " +
         std::to_string(map.NumberOfVerticalBlocks()) +
         " blocks are too small to draw one by one at this scale; zoom in to see them";
}

void ClearUnlessPrinter(forms::Canvas &canvas) {
  if (!IsPrinter(&canvas))
    canvas.Cls();
}

// A whole-map drawing begins: the progress text, and the target it draws on.
forms::Canvas &StartTheMap(const clsMapStructure &map) {
  modMapTargets::SetMapStatus(map, modGlobalVariables::gsStatusGeneratingGraphic);
  return Required(map.PictureBox);
}

// The clip of a zoomed map to its plot range, from the scale's setting to the end of the
// drawing; a map drawn inside another keeps the clip of the outer one.
class PlotRangeClip {
public:
  explicit PlotRangeClip(const clsMapStructure &map)
      : mCanvas(map.ClipsToThePlotRange ? map.PictureBox : nullptr),
        mWasClipped(mCanvas && mCanvas->HasClip()), mMap(map) {}
  ~PlotRangeClip() {
    if (!mCanvas)
      return;
    if (mWasClipped)
      clsSpatialMapper::ClipToThePlotRange(mMap, *mCanvas);
    else
      mCanvas->ClearClip();
  }
  PlotRangeClip(const PlotRangeClip &) = delete;
  PlotRangeClip &operator=(const PlotRangeClip &) = delete;

private:
  forms::Canvas *mCanvas;
  bool mWasClipped;
  const clsMapStructure &mMap;
};

// The axes, tick labels and titles of a zoomed map lie outside its clip.
class OutsideThePlotRange {
public:
  OutsideThePlotRange(const clsMapStructure &map, forms::Canvas &canvas)
      : mMap(map), mCanvas(canvas), mClipped(map.ClipsToThePlotRange && canvas.HasClip()) {
    if (mClipped)
      mCanvas.ClearClip();
  }
  ~OutsideThePlotRange() {
    if (mClipped)
      clsSpatialMapper::ClipToThePlotRange(mMap, mCanvas);
  }
  OutsideThePlotRange(const OutsideThePlotRange &) = delete;
  OutsideThePlotRange &operator=(const OutsideThePlotRange &) = delete;

private:
  const clsMapStructure &mMap;
  forms::Canvas &mCanvas;
  bool mClipped;
};

bool UsesFlagScheme(const clsMapStructure &map) {
  const long content = Content(map);
  const long choice = map.NewSamplingChoice;
  return content == 10 || content == 39 ||
         (content == 13 && (choice == 3 || choice == 15 || choice == 20 || choice == 28));
}

// The colours of the blocks by the flag or legend scheme, the legend's asked for the whole
// layer at once.
class BlockColours {
public:
  explicit BlockColours(clsMapStructure &map)
      : mMap(map), mFlags(UsesFlagScheme(map)), mValues(map.BlockValues()) {
    if (mFlags)
      return;
    if (!map.Legend)
      vbrt::Raise(91);
    mLegend.reset(new long[mValues.size()]);
    map.Legend->InterpretColorLegend(mValues, map.DataPlotMinimum(), map.DataPlotMaximum(),
                                     std::span<long>(mLegend.get(), mValues.size()));
  }
  // The colour of block k, or kNoColor for an excluded block or one without value.
  long operator()(long k) const {
    const double v = mValues[static_cast<size_t>(k - 1)];
    if (!mMap.IncludeTheBlock(k) || v == kMissing)
      return clsLegend::kNoColor;
    if (mFlags)
      return std::nearbyint(v) != 0 ? kFlagGrey : kWhite;
    const long colour = mLegend[static_cast<size_t>(k - 1)];
    return colour == clsLegend::kNoColor ? kBlack : colour; // a legend answer without colour
  }

private:
  const clsMapStructure &mMap;
  bool mFlags;
  std::span<const double> mValues;
  std::unique_ptr<long[]> mLegend;
};

// Blocks smaller than a pixel: one image of the layer, a pixel per block, drawn over the
// grid's extent (the missing-value cross would not show at that size).
void PaintBlocksAsImage(const clsMapStructure &map, forms::Canvas &canvas, const BlockColours &colours) {
  const long nx = map.NumberOfHorizontalBlocks(), ny = map.NumberOfVerticalBlocks();
  QImage image(static_cast<int>(nx), static_cast<int>(ny), QImage::Format_RGB32);
  for (long j = 1; j <= ny; ++j) {
    auto *line = reinterpret_cast<QRgb *>(image.scanLine(static_cast<int>(ny - j)));
    for (long i = 1; i <= nx; ++i) {
      const long c = colours(nx * (j - 1) + i);
      const long colour = c == clsLegend::kNoColor ? kWhite : c;
      line[i - 1] = qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                         static_cast<int>((colour >> 16) & 0xFF));
    }
  }
  const double w = map.HorizontalBlockSize * static_cast<double>(nx);
  const double h = map.VerticalBlockSize * static_cast<double>(ny);
  canvas.PaintPicture(image, map.HorizontalBlockStart, map.VerticalBlockStart + h, w, -h);
}

// The value classes of a layer as one picture, a pixel per block (north row on top), over
// the grid's extent: a class in its legend colour (looked up once per class), class 0
// white, a block without class (-999, -1e20) transparent. A class the legend has no colour
// for raises, as a lookup of the missing category does.
void PaintClassBlocksAsImage(const clsMapStructure &map, forms::Canvas &canvas) {
  const long nx = map.NumberOfHorizontalBlocks(), ny = map.NumberOfVerticalBlocks();
  if (nx <= 0 || ny <= 0)
    return;
  QImage image(static_cast<int>(nx), static_cast<int>(ny), QImage::Format_ARGB32);
  std::map<long, QRgb> colours;
  const auto colourOf = [&](long classNumber) {
    const auto found = colours.find(classNumber);
    if (found != colours.end())
      return found->second;
    long colour = kWhite;
    if (classNumber != 0) {
      if (!map.Legend)
        vbrt::Raise(91);
      colour = static_cast<long>(map.Legend->CategoryColor(classNumber));
    }
    const QRgb rgb = qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                          static_cast<int>((colour >> 16) & 0xFF));
    colours.emplace(classNumber, rgb);
    return rgb;
  };
  const std::span<const double> values = map.BlockValues();
  for (long j = 1; j <= ny; ++j) {
    auto *line = reinterpret_cast<QRgb *>(image.scanLine(static_cast<int>(ny - j)));
    for (long i = 1; i <= nx; ++i) {
      const double value = values[static_cast<size_t>(nx * (j - 1) + i - 1)];
      line[i - 1] =
          value == kMissing || value == -999 ? qRgba(0, 0, 0, 0) : colourOf(static_cast<long>(value));
    }
  }
  const double w = map.HorizontalBlockSize * static_cast<double>(nx);
  const double h = map.VerticalBlockSize * static_cast<double>(ny);
  canvas.PaintPicture(image, map.HorizontalBlockStart, map.VerticalBlockStart + h, w, -h);
}

// Every block as a box filled and outlined in its colour, row by row from the south; a
// block without value is white with two light grey diagonals.
void PaintBlocks(clsMapStructure &map, forms::Canvas &canvas) {
  const BlockColours colours(map);
  const double w = map.HorizontalBlockSize, h = map.VerticalBlockSize;
  if (std::abs(w / canvas.UnitsPerPixelX()) < 1 || std::abs(h / canvas.UnitsPerPixelY()) < 1) {
    PaintBlocksAsImage(map, canvas, colours);
    return;
  }
  const long nx = map.NumberOfHorizontalBlocks(), ny = map.NumberOfVerticalBlocks();
  for (long j = 1; j <= ny; ++j)
    for (long i = 1; i <= nx; ++i) {
      const long k = nx * (j - 1) + i;
      const double x = map.HorizontalBlockStart + static_cast<double>(i - 1) * w;
      const double y = map.VerticalBlockStart + static_cast<double>(j - 1) * h;
      const long colour = colours(k);
      canvas.Line(x, y, x + w, y + h, colour == clsLegend::kNoColor ? kWhite : colour,
                  forms::Canvas::BoxStyle::BoxFilled);
      if (colour == clsLegend::kNoColor && map.IncludeTheBlock(k)) {
        canvas.Line(x, y, x + w, y + h, kLightGrey);
        canvas.Line(x, y + h, x + w, y, kLightGrey);
      }
    }
}

std::string CleanupSummary(const clsMapStructure &map) {
  return map.StatusBarMessage + "/" + map.BlockResolutionCaption + " Clean " +
         vbrt::GeneralNumber(map.NumberOfBlocksToClean) +
         (map.NumberOfBlocksToClean == 1 ? " block" : " blocks") +
         ". Volume = " + vbrt::GeneralNumber(map.VolumeToClean) +
         " cubic (square for 2d) units. Mass = " + vbrt::GeneralNumber(map.MassToClean);
}

// Pooled data (live or recalled) are drawn without a legend.
bool ShowsAContaminant(const clsMapStructure &map) {
  return !map.StoredPooledData &&
         kova::CurrentSession().CurrentContaminant() <= kova::CurrentSession().Contaminants().count;
}

// Runs a whole-map drawing: a failure ends the drawing and is kept with the map's failures,
// with the error's number or description; gives whether it completed.
template <class Steps> bool Trapped(clsMapStructure &map, bool withNumber, Steps &&steps) {
  try {
    steps();
    return true;
  } catch (const vbrt::RtError &error) {
    map.Failures.Add(kMapError + (withNumber ? std::to_string(error.Number()) : error.Description()));
    return false;
  }
}

} // namespace

class clsSpatialMapper::PrinterClip {
public:
  explicit PrinterClip(forms::Canvas &canvas) : mCanvas(canvas) {
    if (!IsPrinter(&canvas))
      return;
    const double left = canvas.ScaleLeft(), top = canvas.ScaleTop();
    const double right = left + canvas.ScaleWidth(), bottom = top + canvas.ScaleHeight();
    const QRect pixels =
        PrinterClipRectangle(canvas.DeviceSize(), left, bottom, right, top, left, bottom, right, top);
    canvas.SaveState();
    mSaved = true;
    const QPointF a = canvas.FromDevice(QPointF(pixels.left(), pixels.top()));
    const QPointF b =
        canvas.FromDevice(QPointF(pixels.left() + pixels.width(), pixels.top() + pixels.height()));
    canvas.SetClip(a.x(), a.y(), b.x(), b.y());
  }
  ~PrinterClip() {
    if (mSaved)
      mCanvas.RestoreState();
  }
  PrinterClip(const PrinterClip &) = delete;
  PrinterClip &operator=(const PrinterClip &) = delete;

private:
  forms::Canvas &mCanvas;
  bool mSaved = false;
};

QRect clsSpatialMapper::PrinterClipRectangle(QSize device, double pageLeft, double pageBottom,
                                             double pageRight, double pageTop, double clipLeft,
                                             double clipBottom, double clipRight, double clipTop) {
  const double sx = (1 / (pageRight - pageLeft)) * device.width();
  const double sy = (1 / (pageTop - pageBottom)) * device.height();
  const int left = static_cast<int>(std::nearbyint((clipLeft - pageLeft) * sx));
  const int right = static_cast<int>(std::nearbyint((clipRight - pageLeft) * sx));
  const int top = static_cast<int>(std::nearbyint((pageTop - clipTop) * sy));
  const int bottom = static_cast<int>(std::nearbyint((pageTop - clipBottom) * sy));
  return QRect(left, top, right - left, bottom - top);
}

void clsSpatialMapper::DrawFrameAndTitles(clsMapStructure &map, bool onPicture) {
  if (!onPicture) {
    SetTheMapCaption(map);
    return;
  }
  forms::Canvas &canvas = Required(map.PictureBox);
  {
    OutsideThePlotRange unclipped(map, canvas);
    canvas.Line(map.HorizontalPlotMinimum, map.VerticalPlotMinimum, map.HorizontalPlotMaximum,
                map.VerticalPlotMinimum, kBlack);
    canvas.Line(map.HorizontalPlotMinimum, map.VerticalPlotMinimum, map.HorizontalPlotMinimum,
                map.VerticalPlotMaximum, kBlack);
    modGraphicFunctionsLibrary::DrawTitlesAndAxes(map, map.Failures);
  }
  DrawTheSiteBoundaries(map);
}

void clsSpatialMapper::DrawLegendOrHide(clsMapStructure &map) {
  if (map.NumberOfData() != 0 || Content(map) != 39) {
    DrawLegend(map);
    return;
  }
  if (!IsPrinter(map.PictureBox))
    modMapTargets::SetLegendBoxVisible(map, false);
}

void clsSpatialMapper::PrepareTheCanvas(clsMapStructure &map, forms::Canvas &canvas) {
  canvas.FillStyle = forms::vbFSSolid;
  ClearUnlessPrinter(canvas);
  SetTheMapScale(map);
}

void clsSpatialMapper::PrepareForBlocks(clsMapStructure &map, forms::Canvas &canvas) {
  PrepareTheCanvas(map, canvas);
  canvas.DrawStyle = forms::vbSolid;
}

bool clsSpatialMapper::DrawBlockMapWithoutData(clsMapStructure &map, const clsPolygonLevel *level) {
  try {
    forms::Canvas &canvas = StartTheMap(map);
    PlotRangeClip clip(map);
    {
      PrinterClip clip(canvas);
      PrepareForBlocks(map, canvas);
      PaintBlocks(map, canvas);
      DrawFrameAndTitles(map, !map.ShowingGIS);
      DrawTheGISLayers(map);
      DrawThePolygons(map, level);
      DrawLegendOrHide(map);
    }
    // The pictures that counted the blocks to clean say so, as their report and gallery entry do.
    modMapTargets::SetMapStatus(map, modAutoDocumentationHTML::PictureCountsTheBlocksToClean(Content(map))
                                         ? CleanupSummary(map)
                                         : map.StatusBarMessage);
    return true;
  } catch (const vbrt::RtError &) {
    // A block map stops silently; what was drawn stays.
    return false;
  }
}

bool clsSpatialMapper::DrawBlockMap(clsMapStructure &map, const clsPolygonLevel *level) {
  const bool blocks = DrawBlockMapWithoutData(map, level);
  if (modGraphicFunctionsLibrary::BlockMapLeavesOutTheSamples(Content(map)))
    return blocks;
  // The samples of a zoomed map stay inside its window, clear of the axes and titles.
  PlotRangeClip clip(map);
  if (map.ClipsToThePlotRange && map.PictureBox)
    ClipToThePlotRange(map, *map.PictureBox);
  const bool symbols = DrawTheSamplePoints(map);
  return blocks && symbols;
}

bool clsSpatialMapper::DrawGridMap(clsMapStructure &map, const clsPolygonLevel *level) {
  bool symbols = false;
  const bool completed = Trapped(map, true, [&] {
    forms::Canvas &canvas = StartTheMap(map);
    PlotRangeClip clip(map);
    PrepareTheCanvas(map, canvas);
    DrawFrameAndTitles(map, !map.ShowingGIS);
    canvas.FillColor = kWhite;
    const long nx = map.NumberOfHorizontalBlocks(), ny = map.NumberOfVerticalBlocks();
    const double w = map.HorizontalBlockSize, h = map.VerticalBlockSize;
    const VisibleBlocks visible = BlocksToDraw(canvas, map);
    if (visible.tooSmall) {
      // The grid's extent only, without the fill of a box that would hide what lies below.
      const double x0 = map.HorizontalBlockStart, y0 = map.VerticalBlockStart;
      const double x1 = x0 + double(nx) * w, y1 = y0 + double(ny) * h;
      for (const auto &[xa, ya, xb, yb] : {std::array{x0, y0, x1, y0}, std::array{x1, y0, x1, y1},
                                           std::array{x1, y1, x0, y1}, std::array{x0, y1, x0, y0}})
        canvas.Line(xa, ya, xb, yb, kBlack);
    }
    for (bool includedPass : {false, true})
      for (long j = visible.firstRow; !visible.tooSmall && j <= visible.lastRow; ++j)
        for (long i = visible.firstColumn; i <= visible.lastColumn; ++i) {
          if (includedPass && !map.IncludeTheBlock(nx * (j - 1) + i))
            continue;
          const double x = map.HorizontalBlockStart + static_cast<double>(i - 1) * w;
          const double y = map.VerticalBlockStart + static_cast<double>(j - 1) * h;
          canvas.Line(x, y + h, x + w, y, includedPass ? kBlack : kLightGrey, forms::Canvas::BoxStyle::Box);
        }
    DrawTheGISLayers(map);
    symbols = DrawTheSamplePoints(map);
    DrawThePolygons(map, level);
    if (ShowsAContaminant(map))
      DrawLegend(map);
    modMapTargets::SetMapStatus(map, map.StatusBarMessage + "/" + map.BlockResolutionCaption +
                                         (visible.tooSmall ? TooSmallNote(map) : std::string()));
  });
  return completed && symbols;
}

void clsSpatialMapper::DrawNewSampleRings(clsMapStructure &map, forms::Canvas &canvas, bool shownLayer) {
  const bool printer = IsPrinter(&canvas);
  for (long n = 1; n <= map.NumberOfNewSamples(); ++n) {
    const double flag = map.NewDataStructure(n, 4);
    const bool ringed = shownLayer ? flag == -1 || (printer && flag == 2) : flag == 0;
    if (!ringed)
      continue;
    const double x = map.NewDataStructure(n, 1), y = map.NewDataStructure(n, 2), r = map.PlotRadius();
    if (shownLayer) {
      canvas.FillStyle = forms::vbFSSolid;
      canvas.DrawStyle = forms::vbSolid;
      canvas.FillColor = kRingGrey;
    } else {
      canvas.DrawStyle = forms::vbInsideSolid;
      canvas.FillColor = kWhite;
    }
    canvas.Circle(x, y, 1.25 * r, kBlack);
    canvas.FillColor = kWhite;
    canvas.Circle(x, y, 0.5 * r, kBlack);
    if (map.PrintLayerWithNewSampleLocation) {
      canvas.CurrentX = x;
      canvas.CurrentY = y;
      canvas.Print(QString::fromStdString(vbrt::Str(map.NewDataStructure(n, 3))));
    }
  }
}

bool clsSpatialMapper::DrawNewSampleMap(clsMapStructure &map, const clsPolygonLevel *level,
                                        bool drawBlocksUnderneath) {
  bool blocks = true, symbols = false;
  const bool completed = Trapped(map, true, [&] {
    forms::Canvas &canvas = StartTheMap(map);
    PlotRangeClip clip(map);
    if (!IsPrinter(&canvas)) {
      plot::GraphRenderingLibrary().HideMapLines();
      canvas.Cls();
    }
    SetTheMapScale(map);
    canvas.FillStyle = forms::vbFSSolid;
    canvas.DrawStyle = forms::vbSolid;
    const auto &properties = kova::CurrentSession().Records().pictureProperties;
    const bool crossSection = properties && (properties->ShowingXZ() || properties->ShowingYZ());
    DrawFrameAndTitles(map, !map.ShowingGIS || crossSection);
    DrawTheGISLayers(map);
    canvas.FillStyle = forms::vbFSSolid;
    if (drawBlocksUnderneath)
      blocks = DrawBlockMapWithoutData(map, level);
    DrawNewSampleRings(map, canvas, false);
    DrawNewSampleRings(map, canvas, true);
    canvas.DrawStyle = forms::vbSolid;
    symbols = DrawTheSamplePoints(map);
    DrawThePolygons(map, level);
    if (map.NewSamplingChoice == 28)
      modMapTargets::SetLegendBoxVisible(map, false);
    else
      DrawLegend(map);
    modMapTargets::SetMapStatus(map, map.StatusBarMessage);
  });
  return completed && blocks && symbols;
}

bool clsSpatialMapper::DrawPointRiskMap(clsMapStructure &map, const clsPolygonLevel *level) {
  bool drawn = false;
  const bool completed = Trapped(map, true, [&] {
    forms::Canvas &canvas = StartTheMap(map);
    PlotRangeClip clip(map);
    if (kova::CurrentSession().Settings().riskScenarioPossible > 0) {
      ClearUnlessPrinter(canvas);
      SetTheMapScale(map);
      DrawFrameAndTitles(map, !map.ShowingGIS);
      DrawTheGISLayers(map);
      const bool symbols = DrawTheSamplePoints(map);
      DrawThePolygons(map, level);
      DrawLegend(map);
      drawn = symbols;
    } else {
      ClearUnlessPrinter(canvas);
      map.Failures.Add(kRiskScenarioNotPossible);
    }
    modMapTargets::SetMapStatus(map, map.StatusBarMessage);
  });
  return completed && drawn;
}

bool clsSpatialMapper::DrawDataMap(clsMapStructure &map, const clsPolygonLevel *level) {
  bool symbols = false;
  const bool completed = Trapped(map, false, [&] {
    forms::Canvas &canvas = StartTheMap(map);
    PlotRangeClip clip(map);
    PrepareTheCanvas(map, canvas);
    if (map.ShowingGIS) {
      SetTheMapCaption(map);
    } else {
      {
        OutsideThePlotRange unclipped(map, canvas);
        modGraphicFunctionsLibrary::DrawTitlesAndAxes(map, map.Failures);
        canvas.Line(map.HorizontalPlotMinimum, map.VerticalPlotMinimum, map.HorizontalPlotMaximum,
                    map.VerticalPlotMinimum, kBlack);
        canvas.Line(map.HorizontalPlotMinimum, map.VerticalPlotMinimum, map.HorizontalPlotMinimum,
                    map.VerticalPlotMaximum, kBlack);
      }
      DrawTheSiteBoundaries(map);
    }
    DrawThePolygons(map, level);
    canvas.DrawStyle = forms::vbSolid;
    DrawTheGISLayers(map);
    symbols = DrawTheSamplePoints(map);
    if (ShowsAContaminant(map))
      DrawLegend(map);
    modMapTargets::SetMapStatus(map, map.StatusBarMessage);
  });
  return completed && symbols;
}

bool clsSpatialMapper::DrawSiteMap(clsMapStructure &map, const clsPolygonLevel *level) {
  return Trapped(map, false, [&] {
    const bool hasStatus = modMapTargets::MapHasStatusBar(map);
    if (hasStatus)
      modMapTargets::SetMapStatus(map, modGlobalVariables::gsStatusGeneratingGraphic);
    forms::Canvas &canvas = Required(map.PictureBox);
    PlotRangeClip clip(map);
    PrepareTheCanvas(map, canvas);
    DrawFrameAndTitles(map, !map.ShowingGIS);
    DrawThePolygons(map, level);
    canvas.DrawStyle = forms::vbSolid;
    DrawTheGISLayers(map);
    if (hasStatus)
      modMapTargets::SetMapStatus(map, map.StatusBarMessage);
  });
}

bool clsSpatialMapper::DrawProfessionalJudgmentMap(clsMapStructure &map, const clsPolygonLevel *level) {
  bool symbols = true;
  const bool completed = Trapped(map, true, [&] {
    forms::Canvas &canvas = StartTheMap(map);
    PlotRangeClip clip(map);
    {
      PrinterClip clip(canvas);
      PrepareForBlocks(map, canvas);
      PaintClassBlocksAsImage(map, canvas);
      canvas.FillStyle = forms::vbFSTransparent;
      DrawFrameAndTitles(map, !map.ShowingGIS);
      DrawTheGISLayers(map);
      if (map.NumberOfData() > 0)
        symbols = DrawTheSamplePoints(map);
      DrawThePolygons(map, level);
    }
    modMapTargets::SetMapStatus(map, map.StatusBarMessage);
  });
  return completed && symbols;
}

#include "main/plot/modGraphicFunctionsLibrary.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "main/core/clsGraphStructure.h"
#include "main/core/clsLegend.h"
#include "main/core/clsTitles.h"
#include "main/plot/DrawingSupport.h"
#include "main/plot/clsMapStructure.h"
#include "main/plot/modGraphicFunctionsLibrarySupport.h"
#include "platform/forms/Canvas.h"
#include "platform/vbrt/Checked.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace modGraphicFunctionsLibrary {

using plot::drawing::Required;
using support::SetFont;

namespace {

constexpr long kCorrelationModelGraph = 5;
constexpr double kSideMargin = 0.03;
constexpr double kTopAndBottomMargin = 0.03;
// The room of titles, labels and legend takes at most this share of an axis, so the plot
// keeps a tenth of a small target instead of a window of infinite or negative size.
constexpr double kLargestRoom = 0.9;

double WidthFraction(const forms::Canvas &t, const std::string &text) {
  return vbrt::Div(t.TextWidth(QString::fromStdString(text)), t.ScaleWidth());
}

double HeightFraction(const forms::Canvas &t, const std::string &text) {
  return std::abs(vbrt::Div(t.TextHeight(QString::fromStdString(text)), t.ScaleHeight()));
}

// Room for the y title (a column of characters), the y tick labels and, for a graph with a
// line legend, the legend names.
template <class Description> double HorizontalRoom(const Description &d, forms::Canvas &t) {
  const clsTitles &titles = Required(d.TitleInformation);
  SetFont(t, titles.YTitleFontName, titles.YTitleFontSize, titles.YTitleFontBold, titles.YTitleFontItalic);
  double widest = 0;
  for (char c : d.YAxisTitle)
    widest = std::max(widest, std::abs(WidthFraction(t, std::string(1, c))));
  const double yTitle = 2 * widest;
  const double ySpacing = 2 * d.SpacingPercentBetweenYTitleAndYAxis;
  const long n = d.NumberOfTickMarks;
  double w = 0;
  // The labels the axis will show, so the room fits them.
  std::string font = vbrt::GeneralNumber(d.VerticalPlotMinimum);
  ApplyStructureFontToCanvas(0, false, false, d, t, font);
  for (const std::string &label :
       AxisTickLabels(d.VerticalPlotMinimum, d.VerticalPlotMaximum, n, d.YAxisFontType))
    w = std::max(w, t.TextWidth(QString::fromStdString(label)));
  const double yLabels = 2 * std::abs(vbrt::Div(w, t.ScaleWidth()));
  double legend = 0;
  if constexpr (std::is_same_v<Description, clsGraphStructure>) {
    if (d.CreateLegend) {
      SetFont(t, d.LegendFontName, d.LegendFontSize, d.LegendFontBold, d.LegendFontItalic);
      double widestName = 0;
      for (long i = 1; i <= d.NumberOfLines(); ++i)
        widestName = std::max(widestName, t.TextWidth(QString::fromStdString(d.LegendName(i))));
      legend = vbrt::Div(widestName, t.ScaleWidth()) + 2 * d.HorizontalTickMarkPercentSize;
    }
  }
  return yLabels + yTitle + kSideMargin + d.VerticalTickMarkPercentSize + ySpacing + legend;
}

// Room for the x title, the main title and the x tick labels.
template <class Description> double VerticalRoom(const Description &d, forms::Canvas &t) {
  const clsTitles &titles = Required(d.TitleInformation);
  SetFont(t, titles.XTitleFontName, titles.XTitleFontSize, titles.XTitleFontBold, titles.XTitleFontItalic);
  const double xTitle = HeightFraction(t, d.XAxisTitle);
  SetFont(t, titles.MainTitleFontName, titles.MainTitleFontSize, titles.MainTitleFontBold,
          titles.MainTitleFontItalic);
  const double mainTitle = HeightFraction(t, d.Maintitle);
  std::string label = vbrt::GeneralNumber(d.HorizontalPlotMaximum);
  ApplyStructureFontToCanvas(0, false, true, d, t, label);
  const double xLabel = HeightFraction(t, label);
  return kTopAndBottomMargin + xTitle + d.SpacingPercentBetweenXTitleAndXAxis + xLabel +
         d.HorizontalTickMarkPercentSize + mainTitle + d.SpacingPercentBetweenMainTitleAndPicture;
}

} // namespace

void FitRangeToBoxAspect(double xRange, double yRange, double boxWidth, double boxHeight, double &fittedWidth,
                         double &fittedHeight) {
  if (xRange == 0 && yRange == 0) {
    fittedWidth = 1;
    fittedHeight = 1;
    return;
  }
  fittedWidth = xRange;
  fittedHeight = vbrt::Div(boxHeight, boxWidth) * xRange;
  if (fittedHeight < yRange) {
    fittedHeight = yRange;
    fittedWidth = vbrt::Div(boxWidth, boxHeight) * yRange;
  }
}

template <class Description> void TitleRoomFractions(Description &d, double &across, double &down) {
  forms::Canvas &t = Required(d.PictureBox);
  across = std::min(HorizontalRoom(d, t), kLargestRoom);
  down = std::min(VerticalRoom(d, t), kLargestRoom);
}

template <class Description>
void CalculatePlotScaleForTitles(Description &d, bool keepAspect, double &scaleWidth, double &scaleHeight,
                                 double &scaleLeft, double &scaleTop) {
  forms::Canvas &t = Required(d.PictureBox);
  double across = 0, down = 0;
  TitleRoomFractions(d, across, down);
  const double dx = std::abs(d.HorizontalPlotMaximum - d.HorizontalPlotMinimum);
  const double dy = std::abs(d.VerticalPlotMaximum - d.VerticalPlotMinimum);
  const double totalWidth = dx / (1 - across);
  const double totalHeight = dy / (1 - down);
  double width = totalWidth, height = totalHeight;
  if (keepAspect) {
    const QSize box = t.DeviceSize();
    FitRangeToBoxAspect(dx, dy, box.width(), box.height(), width, height);
    if (width < totalWidth) {
      height = height * totalWidth / width;
      width = totalWidth;
    }
    if (std::abs(totalHeight) > height) {
      width = width * std::abs(totalHeight) / height;
      height = std::abs(totalHeight);
    }
  }
  scaleWidth = width;
  scaleHeight = -height;
  scaleLeft = d.HorizontalPlotMinimum + dx / 2 - width / 2;
  scaleTop = d.VerticalPlotMaximum - dy / 2 + height / 2;
}

void SetGraphPlotLimits(clsGraphStructure &graph, long pictureContent) {
  double xMin = 1e20, xMax = -1e20, yMin = 1e20, yMax = -1e20;
  for (long i = 1; i <= graph.NumberOfLines(); ++i)
    for (long j = 1; j <= graph.NumberOfValues(i); ++j) {
      xMin = std::min(xMin, graph.XValues(i, j));
      xMax = std::max(xMax, graph.XValues(i, j));
      yMin = std::min(yMin, graph.YValues(i, j));
      yMax = std::max(yMax, graph.YValues(i, j));
    }
  if (xMin == xMax) {
    xMax += 0.01;
    xMin -= 0.01;
  }
  if (PictureContentIsAHistogram(pictureContent))
    yMin = 0;
  // A variogram starts at distance 0 and semivariance 0: its first lag stands clear of the
  // origin and the axes' labels.
  if (pictureContent == kCorrelationModelGraph) {
    xMin = std::min(xMin, 0.0);
    yMin = std::min(yMin, 0.0);
  }
  if (yMin == yMax) {
    yMax += 0.01;
    yMin -= 0.01;
  }
  graph.VerticalPlotMinimum = yMin;
  graph.HorizontalPlotMinimum = xMin;
  graph.VerticalPlotMaximum = yMax;
  graph.HorizontalPlotMaximum = xMax;
}

void SetGraphScale(clsGraphStructure &graph) {
  double width = 0, height = 0, left = 0, top = 0;
  CalculatePlotScaleForTitles(graph, false, width, height, left, top);
  graph.ScaleHeight = height;
  graph.ScaleWidth = width;
  graph.Scaletop = top;
  graph.ScaleLeft = left;
}

void SetContinuousLegendPlacement(clsMapStructure &map) {
  const double t = map.LegendTop, h = map.LegendHeight;
  if (!map.Legend)
    vbrt::Raise(91);
  const clsLegend &legend = *map.Legend;
  if (!legend.FixedContinuousLegend) {
    map.FixedContinuousLegendTop = t;
    map.FixedContinuousLegendHeight = h;
    map.ContinuousLegendTickMaximum = map.DataPlotMaximum();
    map.ContinuousLegendTickMinimum = map.DataPlotMinimum();
    return;
  }
  const double tmin = std::min(map.DataPlotMinimum(), legend.FixedContinuousLegendMinimum);
  const double tmax = std::max(map.DataPlotMaximum(), legend.FixedContinuousLegendMaximum);
  const double upper = tmax > legend.FixedContinuousLegendMaximum ? t + 0.1 * h : t;
  const double lower = tmin < legend.FixedContinuousLegendMinimum ? t + h - 0.1 * h : t + h;
  map.FixedContinuousLegendTop = upper;
  map.FixedContinuousLegendHeight = lower - upper;
  map.ContinuousLegendTickMaximum = tmax;
  map.ContinuousLegendTickMinimum = tmin;
}

template void TitleRoomFractions(clsMapStructure &, double &, double &);
template void CalculatePlotScaleForTitles(clsMapStructure &, bool, double &, double &, double &, double &);
template void CalculatePlotScaleForTitles(clsGraphStructure &, bool, double &, double &, double &, double &);

} // namespace modGraphicFunctionsLibrary

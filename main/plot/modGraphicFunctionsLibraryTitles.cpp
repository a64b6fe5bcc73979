#include "main/plot/modGraphicFunctionsLibrary.h"

#include <QObject>
#include <algorithm>
#include <cmath>

#include "main/core/clsGraphStructure.h"
#include "main/core/clsTitles.h"
#include "main/plot/DrawingFailures.h"
#include "main/plot/DrawingSupport.h"
#include "main/plot/WindowControls.h"
#include "main/plot/clsMapStructure.h"
#include "main/plot/modGraphicFunctionsLibrarySupport.h"
#include "platform/forms/Canvas.h"
#include "platform/vbrt/Checked.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace modGraphicFunctionsLibrary {

using plot::drawing::IsPrinter;
using plot::drawing::Required;
using support::SetFont;

namespace {

constexpr const char *kTitlesError = "An unexpected error occurred while creating the titles. Err=";

// Prints a text line at the pen position; the pen goes one line down.
void PrintLine(forms::Canvas &canvas, const std::string &text) {
  canvas.Print(QString::fromStdString(text));
}

double TextWidth(const forms::Canvas &canvas, const std::string &text) {
  return canvas.TextWidth(QString::fromStdString(text));
}

double TextHeight(const forms::Canvas &canvas, const std::string &text) {
  return canvas.TextHeight(QString::fromStdString(text));
}

// The user scale of either description.
double ScaleLeftOf(const clsGraphStructure &g) {
  return g.ScaleLeft;
}
double ScaleTopOf(const clsGraphStructure &g) {
  return g.Scaletop;
}
double ScaleWidthOf(const clsGraphStructure &g) {
  return g.ScaleWidth;
}
double ScaleHeightOf(const clsGraphStructure &g) {
  return g.ScaleHeight;
}
double ScaleLeftOf(const clsMapStructure &m) {
  return m.ScaleLeft();
}
double ScaleTopOf(const clsMapStructure &m) {
  return m.Scaletop();
}
double ScaleWidthOf(const clsMapStructure &m) {
  return m.ScaleWidth();
}
double ScaleHeightOf(const clsMapStructure &m) {
  return m.ScaleHeight();
}

// User coordinates of a description on a unit-scaled canvas, or unchanged.
template <class Description> struct Converter {
  const Description &d;
  double x(double value) const {
    return d.ScaleToUnity ? FractionOfRange(ScaleLeftOf(d), ScaleWidthOf(d), value) : value;
  }
  double y(double value) const {
    return d.ScaleToUnity ? ReversedFractionOfRange(ScaleTopOf(d), ScaleHeightOf(d), value) : value;
  }
};

// The labels printed so far along an axis, as the device pixels they reach: on a small
// picture a label that would run into the last one is left out (its tick mark stays).
class AxisLabelRoom {
public:
  // Whether a label from a to b (pixels, growing along the axis) keeps the gap to the last
  // label; if so it is taken.
  bool Take(double a, double b, double gap) {
    if (std::min(a, b) < mLast + gap)
      return false;
    mLast = std::max(a, b);
    return true;
  }

private:
  double mLast = -1e20;
};

// The font of an axis's tick labels on the canvas; a printer target gets an empty line first.
template <class Description> void ApplyAxisFont(bool isXAxis, const Description &d, forms::Canvas &canvas) {
  vbrt::IgnoreErrors([&] {
    if (IsPrinter(d.PictureBox))
      PrintLine(*d.PictureBox, "");
    if (isXAxis)
      SetFont(canvas, d.XAxisFontName, d.XAxisFontSize, d.XAxisFontBold, d.XAxisFontItalic);
    else
      SetFont(canvas, d.YAxisFontName, d.YAxisFontSize, d.YAxisFontBold, d.YAxisFontItalic);
  });
}

// Tick marks and labels of the bottom axis; gives the bottom of the lowest label.
template <class Description>
double DrawHorizontalAxis(Description &d, forms::Canvas &canvas, const Converter<Description> &to) {
  const long n = d.NumberOfTickMarks;
  const double step = vbrt::Div(d.HorizontalPlotMaximum - d.HorizontalPlotMinimum, static_cast<double>(n));
  const double h = d.HorizontalTickMarkPercentSize * std::abs(ScaleHeightOf(d));
  double lowest = 1e20;
  AxisLabelRoom room;
  const std::vector<std::string> labels =
      AxisTickLabels(d.HorizontalPlotMinimum, d.HorizontalPlotMaximum, n, d.XAxisFontType);
  for (long i = 0; i <= n; ++i) {
    const double x = d.HorizontalPlotMinimum + static_cast<double>(i) * step;
    canvas.Line(to.x(x), to.y(d.VerticalPlotMinimum + h), to.x(x), to.y(d.VerticalPlotMinimum - h), 0);
    const std::string &label = labels[static_cast<std::size_t>(i)];
    if (i == 0)
      ApplyAxisFont(true, d, canvas);
    const double left = to.x(x) - TextWidth(canvas, label) / 2;
    const double y = to.y(d.VerticalPlotMinimum - h);
    const double gap = std::abs(canvas.ToDevice(TextWidth(canvas, " "), y).x() - canvas.ToDevice(0, y).x());
    if (!room.Take(canvas.ToDevice(left, y).x(), canvas.ToDevice(left + TextWidth(canvas, label), y).x(),
                   gap))
      continue;
    canvas.CurrentX = left;
    canvas.CurrentY = y;
    PrintLine(canvas, label);
    lowest = std::min(lowest, canvas.CurrentY);
  }
  return lowest;
}

// Tick marks and labels of the left axis; gives the left edge of the widest label.
template <class Description>
double DrawVerticalAxis(Description &d, forms::Canvas &canvas, const Converter<Description> &to) {
  const long n = d.NumberOfTickMarks;
  const double step = vbrt::Div(d.VerticalPlotMaximum - d.VerticalPlotMinimum, static_cast<double>(n));
  const double w = d.VerticalTickMarkPercentSize * ScaleWidthOf(d);
  double leftmost = 1e20;
  AxisLabelRoom room;
  const std::vector<std::string> labels =
      AxisTickLabels(d.VerticalPlotMinimum, d.VerticalPlotMaximum, n, d.YAxisFontType);
  for (long i = 0; i <= n; ++i) {
    const double y = d.VerticalPlotMinimum + static_cast<double>(i) * step;
    canvas.Line(to.x(d.HorizontalPlotMinimum - w), to.y(y), to.x(d.HorizontalPlotMinimum + w), to.y(y), 0);
    const std::string &label = labels[static_cast<std::size_t>(i)];
    if (i == 0)
      ApplyAxisFont(false, d, canvas);
    const double x = to.x(d.HorizontalPlotMinimum - w) - TextWidth(canvas, label);
    const double top = to.y(y) - TextHeight(canvas, label) / 2;
    // Upward on the screen is toward smaller device rows.
    const double topRow = canvas.ToDevice(x, top).y(),
                 bottomRow = canvas.ToDevice(x, top + TextHeight(canvas, label)).y();
    if (!room.Take(-topRow, -bottomRow, 0))
      continue;
    canvas.CurrentX = x;
    leftmost = std::min(leftmost, canvas.CurrentX);
    canvas.CurrentY = top;
    PrintLine(canvas, label);
  }
  return leftmost;
}

template <class Description>
void DrawAxisTitles(Description &d, forms::Canvas &canvas, const Converter<Description> &to, double lowest,
                    double leftmost) {
  const clsTitles &titles = Required(d.TitleInformation);
  if (IsPrinter(&canvas))
    PrintLine(canvas, "");
  const double rx = d.HorizontalPlotMaximum - d.HorizontalPlotMinimum;
  const double ry = d.VerticalPlotMaximum - d.VerticalPlotMinimum;
  SetFont(canvas, titles.XTitleFontName, titles.XTitleFontSize, titles.XTitleFontBold,
          titles.XTitleFontItalic);
  const double xt = to.x(d.HorizontalPlotMinimum + d.XAxisTitleHorizontalPosition * rx);
  canvas.CurrentX = xt - TextWidth(canvas, d.XAxisTitle) / 2;
  canvas.CurrentY = lowest + d.SpacingPercentBetweenXTitleAndXAxis * canvas.ScaleHeight();
  PrintLine(canvas, d.XAxisTitle);

  SetFont(canvas, titles.YTitleFontName, titles.YTitleFontSize, titles.YTitleFontBold,
          titles.YTitleFontItalic);
  canvas.CurrentY = to.y(d.VerticalPlotMaximum - d.YAxisTitleVerticalPosition * ry);
  const double offset = d.ScaleToUnity ? d.SpacingPercentBetweenYTitleAndYAxis
                                       : d.SpacingPercentBetweenYTitleAndYAxis * ScaleWidthOf(d);
  // In a column of upright letters an underscore would stand as a bar over the next letter
  // ("Y_UTM" read as an overlined U): it is shown as the word gap it stands for.
  const auto shown = [](char c) { return std::string(1, c == '_' ? ' ' : c); };
  // The column ends the spacing left of the widest tick label: centred on the spacing itself,
  // the letters would reach into the labels wherever half a letter is wider than the spacing,
  // as on a small picture. The room the scale leaves for the title holds the whole column.
  double widest = 0;
  for (char c : d.YAxisTitle)
    widest = std::max(widest, TextWidth(canvas, shown(c)));
  const double centre = leftmost - offset - widest / 2;
  for (char c : d.YAxisTitle) {
    const std::string character = shown(c);
    canvas.CurrentX = centre - TextWidth(canvas, character) / 2;
    PrintLine(canvas, character);
  }
}

// The main title above the plot; each statement on its own, a failing one skipped.
template <class Description>
void DrawMainTitle(Description &d, forms::Canvas &canvas, const Converter<Description> &to) {
  vbrt::IgnoreErrors([&] {
    const clsTitles &t = Required(d.TitleInformation);
    SetFont(canvas, t.MainTitleFontName, t.MainTitleFontSize, t.MainTitleFontBold, t.MainTitleFontItalic);
  });
  vbrt::IgnoreErrors([&] {
    const double rx = d.HorizontalPlotMaximum - d.HorizontalPlotMinimum;
    const double centre = d.HorizontalPlotMinimum + Required(d.TitleInformation).MainTitleXPosition * rx;
    canvas.CurrentX = to.x(centre) - TextWidth(canvas, d.Maintitle) / 2;
  });
  vbrt::IgnoreErrors([&] {
    canvas.CurrentY =
        to.y(d.VerticalPlotMaximum - ScaleHeightOf(d) * d.SpacingPercentBetweenMainTitleAndPicture);
  });
  vbrt::IgnoreErrors([&] { PrintLine(canvas, d.Maintitle); });
}

template <class Description> void SetCaption(Description &d, const forms::Canvas &canvas) {
  QObject *window = d.TheForm.data();
  if (!window || IsPrinter(&canvas))
    return;
  plot::InstalledWindowControls().SetCaption(*window, WindowCaption(d));
}

} // namespace

std::string WindowCaption(const clsGraphStructure &graph) {
  return graph.Maintitle;
}

std::string WindowCaption(const clsMapStructure &map) {
  if (map.LayerMaximum == map.LayerMinimum)
    return map.Maintitle + " (Z = " + vbrt::GeneralNumber(map.LayerMinimum) + ")";
  return map.Maintitle + "(" + vbrt::GeneralNumber(map.LayerMinimum) + " <= Z < " +
         vbrt::GeneralNumber(map.LayerMaximum) + ")";
}

template <class Description>
void ApplyStructureFontToCanvas(long labelIndex, bool isLegend, bool isXAxis, const Description &d,
                                forms::Canvas &canvas, std::string &label) {
  vbrt::IgnoreErrors([&] {
    const std::string &format = isLegend ? d.LegendFontType : isXAxis ? d.XAxisFontType : d.YAxisFontType;
    label = vbrt::Format(label, format);
    if (labelIndex != 0)
      return;
    if (IsPrinter(d.PictureBox))
      PrintLine(*d.PictureBox, "");
    if (isLegend)
      SetFont(canvas, d.LegendFontName, d.LegendFontSize, d.LegendFontBold, d.LegendFontItalic);
    else if (isXAxis)
      SetFont(canvas, d.XAxisFontName, d.XAxisFontSize, d.XAxisFontBold, d.XAxisFontItalic);
    else
      SetFont(canvas, d.YAxisFontName, d.YAxisFontSize, d.YAxisFontBold, d.YAxisFontItalic);
  });
}

template <class Description> void DrawTitlesAndAxes(Description &d, plot::DrawingFailures &failures) {
  forms::Canvas *target = d.PictureBox;
  try {
    forms::Canvas &canvas = Required(target);
    const Converter<Description> to{d};
    const double lowest = DrawHorizontalAxis(d, canvas, to);
    const double leftmost = DrawVerticalAxis(d, canvas, to);
    DrawAxisTitles(d, canvas, to, lowest, leftmost);
  } catch (const vbrt::RtError &error) {
    failures.Add(kTitlesError + error.Description());
    return;
  }
  DrawMainTitle(d, *target, Converter<Description>{d});
  vbrt::IgnoreErrors([&] { SetCaption(d, *target); });
}

template void ApplyStructureFontToCanvas(long, bool, bool, const clsMapStructure &, forms::Canvas &,
                                         std::string &);
template void ApplyStructureFontToCanvas(long, bool, bool, const clsGraphStructure &, forms::Canvas &,
                                         std::string &);
template void DrawTitlesAndAxes(clsMapStructure &, plot::DrawingFailures &);
template void DrawTitlesAndAxes(clsGraphStructure &, plot::DrawingFailures &);

} // namespace modGraphicFunctionsLibrary

/*
 * Draws a graph description on a canvas as axes with lines, points and a legend, or as histogram
 * bars. Both drawings set the user scale first, because marker sizes, texts and axis ends are all
 * worked out in its units, then draw the axes, let the shared renderer add titles and ticks, and
 * draw the data last. They also write to the graph they are given: one leaves the axis ends on it,
 * the other sets its vertical minimum to 0 and turns ScaleToUnity off. A vbrt::RtError raised on
 * the way ends in Abandon and a false answer.
 */
#include "main/plot/clsGeneralGrapher.h"

#include <QObject>
#include <cmath>
#include <functional>

#include "main/core/clsGraphStructure.h"
#include "main/plot/DrawingSupport.h"
#include "main/plot/GraphRenderingServicesLibrary.h"
#include "main/plot/WindowControls.h"
#include "main/plot/modGraphicFunctionsLibrary.h"
#include "main/plot/modGraphicFunctionsLibrarySupport.h"
#include "platform/forms/Canvas.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace {

using modGraphicFunctionsLibrary::FractionOfRange;
using modGraphicFunctionsLibrary::ReversedFractionOfRange;
using plot::drawing::IsPrinter;
using plot::drawing::Required;

// Start of both failure texts; DrawTheGraph appends the error's description, DrawTheHistogram its
// number.
constexpr const char *kPlotError = "An unexpected error occurred while plotting the results. Err = ";

void SetScale(forms::Canvas &surface, double left, double top, double width, double height) {
  surface.SetScaleLeft(left);
  surface.SetScaleHeight(height);
  surface.SetScaleTop(top);
  surface.SetScaleWidth(width);
}

void SetLegendFont(const clsGraphStructure &graph, forms::Canvas &surface) {
  modGraphicFunctionsLibrary::support::SetFont(surface, graph.LegendFontName, graph.LegendFontSize,
                                               graph.LegendFontBold, graph.LegendFontItalic);
}

// The marker radius: a third of the reference control's width on the surface's scale.
double MarkerRadius(const clsGraphStructure &graph, const forms::Canvas &surface) {
  // The reference may be gone or never set, and without it no marker size can be found.
  const QObject *reference = graph.ReferenceObject.data();
  if (!reference)
    vbrt::Raise(91);
  // The conversion uses the scale in force at the time of the call, so the scale must be set
  // before. A reference 0.03 user units wide gives a radius of 0.01, in horizontal units.
  const double widthTw = forms::Twips::FromPixels(plot::InstalledWindowControls().WidthInPixels(*reference));
  return surface.ScaleX(widthTw, forms::vbTwips, forms::vbUser) / 3;
}

// Ends a drawing that failed: its text is kept for the analyst, and a print document is
// thrown away.
void Abandon(forms::Canvas *surface, plot::DrawingFailures &failures, const std::string &message) {
  // The message is added before the document is touched, so the cause is kept whatever the
  // clean-up does.
  failures.Add(message);
  if (surface)
    plot::drawing::KillDocumentIfPrinter(*surface);
}

} // namespace

bool clsGeneralGrapher::DrawTheGraph(clsGraphStructure &graph) {
  // Taken outside the try so that the handler can reach it; it may be null, which Abandon allows
  // for.
  forms::Canvas *surface = graph.PictureBox;
  try {
    forms::Canvas &canvas = Required(graph.PictureBox);
    plot::GraphRenderingServices &services = plot::GraphRenderingLibrary();
    if (services.IsPlotWindowCanvas(&canvas))
      services.HideMapLines();
    // Only surfaces other than the printer are wiped before drawing.
    if (!IsPrinter(&canvas))
      canvas.Cls();
    double xmin = graph.HorizontalPlotMinimum, xmax = graph.HorizontalPlotMaximum;
    double ymin = graph.VerticalPlotMinimum, ymax = graph.VerticalPlotMaximum;
    // On the unity scale the limits go through the same functions as the points in DrawLines;
    // converted any other way, axes and data would not line up.
    if (graph.ScaleToUnity) {
      xmax = FractionOfRange(graph.ScaleLeft, graph.ScaleWidth, graph.HorizontalPlotMaximum);
      xmin = FractionOfRange(graph.ScaleLeft, graph.ScaleWidth, graph.HorizontalPlotMinimum);
      ymax = ReversedFractionOfRange(graph.Scaletop, graph.ScaleHeight, graph.VerticalPlotMaximum);
      ymin = ReversedFractionOfRange(graph.Scaletop, graph.ScaleHeight, graph.VerticalPlotMinimum);
      // Top 1 and height -1 put the bottom edge at 1 + (-1) = 0, so y grows upwards.
      SetScale(canvas, 0, 1, 1, -1);
    } else {
      SetScale(canvas, graph.ScaleLeft, graph.Scaletop, graph.ScaleWidth, graph.ScaleHeight);
    }
    canvas.FillStyle = forms::vbFSSolid;
    canvas.DrawStyle = forms::vbSolid;
    canvas.DrawWidth = 1;
    // The axis ends are stored in canvas units before the renderer gets the graph. With
    // ScaleToUnity they are fractions, while the plot minimum and maximum members keep their data
    // units.
    graph.XLocationOfMaximumXValue = xmax;
    graph.XLocationOfMinimumXValue = xmin;
    graph.YLocationOfMaximumYValue = ymax;
    graph.YLocationOfMinimumYValue = ymin;
    // Both axes start at the lower left corner (xmin, ymin): the vertical one first, then the
    // horizontal one, in black.
    canvas.Line(xmin, ymin, xmin, ymax, 0);
    canvas.Line(xmin, ymin, xmax, ymin, 0);
    services.DrawTitlesAndAxes(graph, mFailures);
    // Has to come last, because DrawLines also ends the print document.
    DrawLines(graph, canvas, xmin, xmax, ymin, ymax);
    return true;
  } catch (const vbrt::RtError &error) {
    Abandon(surface, mFailures, kPlotError + std::string(error.Description()));
    return false;
  }
}

// Draws the lines in order, each with its legend entry: type 1 as joined segments, type 0 as
// filled circles. Any other type draws no data but still gets its legend name. The limits passed
// in are in canvas units and place only the legend; the points are converted here.
void clsGeneralGrapher::DrawLines(clsGraphStructure &graph, forms::Canvas &canvas, double xmin, double xmax,
                                  double ymin, double ymax) {
  // From the first point text of a segment line on, a failing step is skipped and the
  // drawing goes on.
  bool ignoring = false;
  // While `ignoring` is false an error leaves DrawLines and ends the whole drawing. Afterwards it
  // abandons only the rest of its own step, so what shares a step fails together. The flag is
  // never cleared, and a graph of markers alone never sets it.
  auto step = [&](const std::function<void()> &statement) {
    if (ignoring)
      vbrt::IgnoreErrors(statement);
    else
      statement();
  };
  const bool toUnity = graph.ScaleToUnity;
  // Gives the canvas position of value j of line i, in the units the axes were drawn in.
  auto position = [&](long i, long j, double &x, double &y) {
    x = graph.XValues(i, j);
    y = graph.YValues(i, j);
    if (toUnity) {
      x = FractionOfRange(graph.ScaleLeft, graph.ScaleWidth, x);
      y = ReversedFractionOfRange(graph.Scaletop, graph.ScaleHeight, y);
    }
  };
  // A point at or below the vertical minimum takes its text up, between it and the next
  // point above the minimum.
  auto adjustLowPoint = [&](long i, long j) {
    if (graph.YValues(i, j) > graph.VerticalPlotMinimum)
      return;
    // When the search finds no point above the minimum, CurrentY stays where the caller put it, at
    // the point itself.
    for (long k = j; k <= graph.NumberOfValues(i) - 1; ++k) {
      if (graph.YValues(i, k) > graph.VerticalPlotMinimum) {
        canvas.CurrentY = (ReversedFractionOfRange(graph.Scaletop, graph.ScaleHeight, graph.YValues(i, k)) +
                           ReversedFractionOfRange(graph.Scaletop, graph.ScaleHeight, graph.YValues(i, j))) /
                          4;
        return;
      }
    }
  };
  // Point texts and legend names share the legend font. Print writes at the canvas cursor, so
  // callers set CurrentX and CurrentY first.
  auto printText = [&](const std::string &text) {
    SetLegendFont(graph, canvas);
    if (!text.empty())
      canvas.Print(QString::fromStdString(text));
  };
  double r = 0;
  // Runs before errors can be ignored, so a missing reference object ends the drawing even for a
  // graph without markers.
  step([&] { r = MarkerRadius(graph, canvas); });
  // The tick length in canvas units, reused as the legend's gap and sample length: 0.02 on a scale
  // 50 wide gives 1, on the unity scale 0.02.
  const double t = graph.HorizontalTickMarkPercentSize * (toUnity ? 1.0 : graph.ScaleWidth);
  const double lx = xmax + t;
  const double ly = ymax - (ymax - ymin) * 0.2;
  const double dy = (ymax - ymin) * 0.1;
  for (long i = 1; i <= graph.NumberOfLines(); ++i) {
    const double yi = ly - static_cast<double>(i - 1) * dy;
    const long colour = graph.color(i);
    step([&] { canvas.FillColor = colour; });
    if (graph.LineType(i) == 1) {
      step([&] {
        canvas.DrawStyle = static_cast<int>(graph.LineStyle(i));
        canvas.DrawWidth = static_cast<int>(graph.LineWidth(i));
      });
      // N values make N - 1 segments, each followed by the text of its starting point; with fewer
      // than two values nothing is drawn.
      for (long j = 1; j <= graph.NumberOfValues(i) - 1; ++j) {
        double px = 0, py = 0, qx = 0, qy = 0;
        step([&] {
          position(i, j, px, py);
          position(i, j + 1, qx, qy);
          canvas.Line(px, py, qx, qy, colour);
          // Puts the cursor back on the segment's start, where the text belongs.
          canvas.CurrentX = px;
          canvas.CurrentY = py;
          adjustLowPoint(i, j);
        });
        // Set after the segment's step, so the very first segment can still end the drawing but
        // its text cannot.
        ignoring = true;
        step([&] { printText(graph.PointText(i, j)); });
      }
      // The sample stroke, from lx to lx + t, is drawn while the line's own style and width are
      // still on the canvas.
      if (graph.CreateLegend)
        step([&] { canvas.Line(lx, yi, lx + t, yi, colour); });
    } else if (graph.LineType(i) == 0) {
      // A joined line drawn earlier may have left its dash style behind, which would show in the
      // circle outlines.
      step([&] {
        canvas.DrawStyle = forms::vbSolid;
        canvas.FillColor = colour;
      });
      for (long j = 1; j <= graph.NumberOfValues(i); ++j) {
        step([&] {
          double px = 0, py = 0;
          position(i, j, px, py);
          canvas.Circle(px, py, r, colour);
          canvas.CurrentX = px;
          canvas.CurrentY = py;
          adjustLowPoint(i, j);
          printText(graph.PointText(i, j));
        });
      }
      if (graph.CreateLegend)
        step([&] { canvas.Circle(lx + t, yi, r, colour); });
    }
    if (graph.CreateLegend) {
      step([&] {
        const QString name = QString::fromStdString(graph.LegendName(i));
        // The name starts two radii right of lx + t, where a marker sample is centred, which
        // leaves one radius free beside the circle.
        canvas.CurrentX = lx + t + 2 * r;
        canvas.CurrentY = yi - canvas.TextHeight(name) / 2;
        printText(graph.LegendName(i));
      });
    }
  }
  step([&] { plot::drawing::EndDocumentIfPrinter(canvas); });
  // Keeps the width of the last joined line from carrying over into later drawing on this canvas.
  step([&] { canvas.DrawWidth = 1; });
}

bool clsGeneralGrapher::DrawTheHistogram(clsGraphStructure &graph) {
  forms::Canvas *surface = graph.PictureBox;
  try {
    forms::Canvas &canvas = Required(graph.PictureBox);
    plot::GraphRenderingServices &services = plot::GraphRenderingLibrary();
    if (services.IsPlotWindowCanvas(&canvas))
      services.HideMapLines();
    // Bars stand on zero, so the axis and the renderer must use zero as the minimum too.
    graph.VerticalPlotMinimum = 0;
    // The x values are the upper edges of the classes the bars count (the first is the
    // minimum, the edge of a class that holds nothing), so each bar stands over the middle of
    // its class, half a class left of its x value. Bars are as wide as half a class; one bar
    // alone, or two on one edge, take a tenth of the x range and stand on their x value.
    double classWidth = 0;
    // Only the first two edges are measured; the bars sit over the middle of their classes when
    // all classes are equally wide.
    if (graph.NumberOfValues(1) >= 2)
      classWidth = std::fabs(graph.XValues(1, 1) - graph.XValues(1, 2));
    double w = classWidth * 0.5;
    if (w == 0)
      w = (graph.HorizontalPlotMaximum - graph.HorizontalPlotMinimum) * 0.1;
    if (!IsPrinter(&canvas))
      canvas.Cls();
    canvas.SetScaleLeft(graph.ScaleLeft);
    canvas.SetScaleHeight(graph.ScaleHeight);
    canvas.SetScaleTop(graph.Scaletop);
    canvas.SetScaleWidth(graph.ScaleWidth);
    // The bars are drawn in data units, and the renderer, which reads the same graph, has to be
    // told so.
    graph.ScaleToUnity = false;
    canvas.FillStyle = forms::vbFSSolid;
    canvas.DrawStyle = forms::vbSolid;
    canvas.DrawWidth = 1;
    canvas.Line(graph.HorizontalPlotMinimum, graph.VerticalPlotMinimum, graph.HorizontalPlotMinimum,
                graph.VerticalPlotMaximum, 0);
    canvas.Line(graph.HorizontalPlotMinimum, graph.VerticalPlotMinimum, graph.HorizontalPlotMaximum,
                graph.VerticalPlotMinimum, 0);
    services.DrawTitlesAndAxes(graph, mFailures);
    const long colour = graph.color(1);
    // Set again after the titles and ticks, so that the bars do not depend on the pen and fill
    // left by the renderer.
    canvas.FillColor = colour;
    canvas.DrawStyle = forms::vbSolid;
    canvas.DrawWidth = 1;
    for (long j = 1; j <= graph.NumberOfValues(1); ++j) {
      // An empty class has no bar: a box of no height would draw a stroke on the axis, left
      // of it for the first class.
      if (graph.YValues(1, j) == 0)
        continue;
      // With edges 10 and 20 the class width is 10 and w is 5: the bar at 20 runs from 20 - 5 -
      // 2.5 = 12.5 to 17.5, centred on 15. With class width 0 it is centred on the x value.
      const double left = graph.XValues(1, j) - 0.5 * classWidth - 0.5 * w;
      canvas.Line(left, 0, left + w, graph.YValues(1, j), colour, forms::Canvas::BoxStyle::BoxFilled);
    }
    plot::drawing::EndDocumentIfPrinter(canvas);
    return true;
  } catch (const vbrt::RtError &error) {
    Abandon(surface, mFailures, kPlotError + std::to_string(error.Number()));
    return false;
  }
}

void clsGeneralGrapher::ApplyLabelFormatAndFont(long labelNumber, bool legend, bool xAxis,
                                                clsGraphStructure &graph, forms::Canvas &surface,
                                                std::string &text) {
  vbrt::IgnoreErrors([&] {
    // The legend flag wins over the x axis flag. These members hold number formats, despite their
    // names.
    const std::string &format = legend  ? graph.LegendFontType
                                : xAxis ? graph.XAxisFontType
                                        : graph.YAxisFontType;
    // If formatting fails, the text keeps its old value and the font step below is skipped as
    // well.
    text = vbrt::Format(text, format);
    // The font stays on the surface, so setting it with label 0 serves the labels that follow.
    if (labelNumber != 0)
      return;
    if (IsPrinter(graph.PictureBox))
      graph.PictureBox->Print(QString());
    if (legend) {
      SetLegendFont(graph, surface);
    } else {
      surface.FontName = QString::fromStdString(xAxis ? graph.XAxisFontName : graph.YAxisFontName);
      surface.FontSize = static_cast<double>(xAxis ? graph.XAxisFontSize : graph.YAxisFontSize);
      surface.FontBold = xAxis ? graph.XAxisFontBold : graph.YAxisFontBold;
      surface.FontItalic = xAxis ? graph.XAxisFontItalic : graph.YAxisFontItalic;
    }
  });
}

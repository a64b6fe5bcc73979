/*
 * Draws an x-y line plot on a canvas and prints text at an angle. Both plot functions go through
 * Draw, which derives the scale from the data and from the pixel size of the texts, sets it on the
 * canvas, and then draws axes, ticks, titles and data in data units. Sizes that must not vary with
 * the data, such as tick lengths and text gaps, are given in pixels and converted with the units
 * per pixel, which are valid once the scale is set. The marked point is added afterwards on that
 * same scale.
 */
#include "risklib/stats/modXYPlot.h"

#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cmath>

#include "platform/forms/Canvas.h"
#include "platform/vbrt/Format.h"

namespace modXYPlot {

namespace {

// Colours are stored as blue, green, red from the high byte down, so 0x0000FF is red.
constexpr long kBlack = 0x000000, kRed = 0x0000FF, kBlue = 0xFF0000, kWhite = 0xFFFFFF;
// Six ticks make five equal steps, hence the division by kTicks - 1 below.
constexpr int kTicks = 6;
constexpr double kMarkRadiusPixels = 4;

// The defaults are the range an empty list gets, so axes can still be drawn without data.
struct Range {
  double low = 0, high = 1;
  double Width() const { return high - low; }
};

Range RangeOf(const std::vector<double> &values) {
  if (values.empty())
    return {};
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  Range range{*low, *high};
  // Without width the scale would collapse and the steps between ticks would be zero. A single
  // value of 5 becomes 4 to 6.
  if (!(range.Width() > 0)) {
    range.low -= 1;
    range.high += 1;
  }
  return range;
}

void PrintAt(forms::Canvas &picture, double x, double y, const QString &text) {
  picture.CurrentX = x;
  picture.CurrentY = y;
  picture.Print(text, false);
}

QString TickLabel(double value) {
  return QString::fromStdString(vbrt::GeneralNumber(vbrt::Round(value, 2)));
}

// The low end of a scale whose axis stands at `axis` and whose other end is `far`, so that
// `pixels` of the picture's `size` pixels lie between the axis and the low end.
double LowEndLeaving(double axis, double far, double pixels, double size) {
  // Solves (axis - low) / (far - low) = pixels / size for low. With axis 0, far 100, 20 pixels of
  // 120: (0 - 2000) / 100 = -20, and 20 of the 120 units are 20 pixels. If the picture is no
  // larger than the room asked for, the divisor would be zero or negative, so the low end falls
  // back to one unit below the axis.
  return size > pixels ? (axis * size - pixels * far) / (size - pixels) : axis - 1;
}

void Draw(forms::Canvas &picture, const std::vector<double> &x, const std::vector<double> &y,
          const std::string &title, const std::string &xTitle, const std::string &yTitle) {
  const Range xs = RangeOf(x), ys = RangeOf(y);
  const QString titleText = QString::fromStdString(title), xTitleText = QString::fromStdString(xTitle),
                yTitleText = QString::fromStdString(yTitle);
  // The axes meet a tenth of the range below and left of the data; beyond them lies at
  // least a fifth of the range, and room for the tick labels and the axis title.
  const double xAxis = ys.low - 0.1 * ys.Width(), yAxis = xs.low - 0.1 * xs.Width();
  const double right = xs.high + 0.2 * xs.Width(), top = ys.high + 0.2 * ys.Width();
  // Measured in the normal font. The bold title needs metrics of its own, which are taken after
  // the font is switched.
  const QFontMetricsF metrics(picture.Font());
  double widestLabel = 0;
  for (int i = 0; i < kTicks; ++i)
    widestLabel =
        std::max(widestLabel, metrics.horizontalAdvance(TickLabel(ys.low + ys.Width() * i / (kTicks - 1))));
  const QSize device = picture.DeviceSize();
  // The lower of the two ends wins, so small pictures get more margin. For y from 0 to 10 the axis
  // is at -1 and top at 12; with 40 pixels needed of 100, the text asks for (-100 - 480) / 60 =
  // -9.67, which beats the -2 of the fifth.
  const double bottom = std::min(ys.low - 0.2 * ys.Width(),
                                 LowEndLeaving(xAxis, top, 2 * metrics.height() + 12, device.height()));
  const double left =
      std::min(xs.low - 0.2 * xs.Width(), LowEndLeaving(yAxis, right, widestLabel + 10, device.width()));
  picture.BackColor = kWhite;
  picture.ForeColor = kBlack;
  picture.DrawWidth = 1;
  // Top is the larger y, so y grows upwards and the vertical units per pixel can be negative; the
  // absolute value is taken below. Both factors depend on this scale and must be read after it is
  // set.
  picture.Scale(left, top, right, bottom);
  picture.Cls();
  const double pixelX = picture.UnitsPerPixelX(), pixelY = std::fabs(picture.UnitsPerPixelY());
  picture.Line(yAxis, xAxis, xs.high + 0.1 * xs.Width(), xAxis, kBlack);
  picture.Line(yAxis, xAxis, yAxis, ys.high + 0.1 * ys.Width(), kBlack);
  const double tickX = 4 * pixelX, tickY = 4 * pixelY;
  // Where a text of `width` whose left end would stand at `x0` starts, moved as little as
  // needed to keep it two pixels inside the picture's sides.
  const auto startInside = [&](double x0, double width) {
    // A text wider than the picture makes highest smaller than lowest, which std::clamp does not
    // allow. Such a text starts at the left margin and runs out on the right.
    const double lowest = left + 2 * pixelX, highest = right - 2 * pixelX - width;
    return highest < lowest ? lowest : std::clamp(x0, lowest, highest);
  };
  const auto printInside = [&](double x0, double y0, const QString &text) {
    // Reads the font at the time of the call, so the bold title is measured in bold.
    const double width = QFontMetricsF(picture.Font()).horizontalAdvance(text) * pixelX;
    PrintAt(picture, startInside(x0, width), y0, text);
  };
  // An x tick label that would run into the one before it is left out; its tick stays.
  double lastLabelEnd = left;
  for (int i = 0; i < kTicks; ++i) {
    const double vx = xs.low + xs.Width() * i / (kTicks - 1), vy = ys.low + ys.Width() * i / (kTicks - 1);
    picture.Line(vx, xAxis, vx, xAxis - tickY, kBlack);
    const QString xLabel = TickLabel(vx), yLabel = TickLabel(vy);
    const double width = metrics.horizontalAdvance(xLabel) * pixelX,
                 start = startInside(vx - width / 2, width);
    // Compares with the last label printed, not the last tick, so after an omission the next label
    // is tried against the same end. At least 6 pixels stay between neighbours.
    if (i == 0 || start > lastLabelEnd + 6 * pixelX) {
      PrintAt(picture, start, xAxis - tickY, xLabel);
      lastLabelEnd = start + width;
    }
    picture.Line(yAxis, vy, yAxis - tickX, vy, kBlack);
    // Ends the label two pixels left of the tick and lifts it by half a line, since text hangs
    // down from its print position.
    printInside(yAxis - tickX - (metrics.horizontalAdvance(yLabel) + 2) * pixelX,
                vy + metrics.height() * pixelY / 2, yLabel);
  }
  picture.FontBold = true;
  printInside((left + right) / 2 - QFontMetricsF(picture.Font()).horizontalAdvance(titleText) * pixelX / 2,
              top - 2 * pixelY, titleText);
  // Back to normal before the axis titles, which are centred with the normal metrics.
  picture.FontBold = false;
  printInside((yAxis + right) / 2 - metrics.horizontalAdvance(xTitleText) * pixelX / 2,
              xAxis - tickY - (metrics.height() + 4) * pixelY, xTitleText);
  printInside(yAxis - metrics.horizontalAdvance(yTitleText) * pixelX / 2,
              ys.high + 0.1 * ys.Width() + (metrics.height() + 4) * pixelY, yTitleText);
  // The shorter list decides how many points are paired; fewer than two pairs draw no line.
  const size_t n = std::min(x.size(), y.size());
  picture.DrawWidth = 2;
  for (size_t i = 1; i < n; ++i)
    picture.Line(x[i - 1], y[i - 1], x[i], y[i], kRed);
  picture.DrawWidth = 1;
}

} // namespace

void PrintRotatedText(forms::Canvas &surface, const std::string &text, std::int16_t angle,
                      std::optional<double> x, std::optional<double> y) {
  if (x)
    surface.CurrentX = *x;
  if (y)
    surface.CurrentY = *y;
  // Tenths of a degree: 455 turns the text by 45.5 degrees. Dividing by 10.0 keeps the fraction.
  const double degrees = static_cast<double>(angle) / 10.0;
  if (degrees == 0)
    surface.Print(QString::fromStdString(text));
  else
    surface.PrintRotated(QString::fromStdString(text), degrees);
}

void DrawXYPlot(forms::Canvas &picture, const std::vector<double> &x, const std::vector<double> &y,
                const std::string &title, const std::string &xTitle, const std::string &yTitle) {
  Draw(picture, x, y, title, xTitle, yTitle);
}

void DrawXYPlotWithMarkedPoint(forms::Canvas &picture, const std::vector<double> &x,
                               const std::vector<double> &y, double markedX, double markedY,
                               const std::string &title, const std::string &xTitle,
                               const std::string &yTitle) {
  // Has to come first: it clears the picture and sets the scale in which the dot is placed. The
  // marked point does not widen the ranges, so one far from the data can lie outside the picture.
  Draw(picture, x, y, title, xTitle, yTitle);
  picture.FillStyle = forms::vbFSSolid;
  picture.FillColor = kBlue;
  // The radius is given in x units, so four pixels are converted with the horizontal factor.
  picture.Circle(markedX, markedY, kMarkRadiusPixels * picture.UnitsPerPixelX(), kBlue);
  // Leaves later shapes on this canvas unfilled.
  picture.FillStyle = forms::vbFSTransparent;
}

} // namespace modXYPlot

#include "risklib/stats/modXYPlot.h"

#include <QString>

#include <algorithm>

#include "platform/forms/Canvas.h"
#include "platform/vbrt/Format.h"

namespace modXYPlot {

namespace {

constexpr long kBlack = 0x000000, kRed = 0x0000FF, kBlue = 0xFF0000, kWhite = 0xFFFFFF;
constexpr int kTicks = 6;
constexpr double kMarkRadiusPixels = 4;

struct Range {
  double low = 0, high = 1;
  double Width() const { return high - low; }
};

Range RangeOf(const std::vector<double> &values) {
  if (values.empty())
    return {};
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  Range range{*low, *high};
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

void Draw(forms::Canvas &picture, const std::vector<double> &x, const std::vector<double> &y,
          const std::string &title, const std::string &xTitle, const std::string &yTitle) {
  const Range xs = RangeOf(x), ys = RangeOf(y);
  const double left = xs.low - 0.2 * xs.Width(), right = xs.high + 0.2 * xs.Width();
  const double bottom = ys.low - 0.2 * ys.Width(), top = ys.high + 0.2 * ys.Width();
  picture.BackColor = kWhite;
  picture.ForeColor = kBlack;
  picture.DrawWidth = 1;
  picture.Scale(left, top, right, bottom);
  picture.Cls();
  // The axes meet a tenth of the range below and left of the data, which leaves room for
  // the tick labels outside them.
  const double xAxis = ys.low - 0.1 * ys.Width(), yAxis = xs.low - 0.1 * xs.Width();
  picture.Line(yAxis, xAxis, xs.high + 0.1 * xs.Width(), xAxis, kBlack);
  picture.Line(yAxis, xAxis, yAxis, ys.high + 0.1 * ys.Width(), kBlack);
  const double tickX = 0.015 * (right - left), tickY = 0.015 * (top - bottom);
  for (int i = 0; i < kTicks; ++i) {
    const double vx = xs.low + xs.Width() * i / (kTicks - 1), vy = ys.low + ys.Width() * i / (kTicks - 1);
    picture.Line(vx, xAxis, vx, xAxis - tickY, kBlack);
    const QString xLabel = TickLabel(vx), yLabel = TickLabel(vy);
    PrintAt(picture, vx - picture.TextWidth(xLabel) / 2, xAxis - tickY, xLabel);
    picture.Line(yAxis, vy, yAxis - tickX, vy, kBlack);
    PrintAt(picture, yAxis - tickX - picture.TextWidth(yLabel), vy - picture.TextHeight(yLabel) / 2, yLabel);
  }
  const QString titleText = QString::fromStdString(title), xTitleText = QString::fromStdString(xTitle),
                yTitleText = QString::fromStdString(yTitle);
  picture.FontBold = true;
  PrintAt(picture, (left + right) / 2 - picture.TextWidth(titleText) / 2, top - 0.02 * (top - bottom),
          titleText);
  picture.FontBold = false;
  PrintAt(picture, (left + right) / 2 - picture.TextWidth(xTitleText) / 2,
          bottom - picture.TextHeight(xTitleText) * 1.2, xTitleText);
  PrintAt(picture, yAxis - picture.TextWidth(yTitleText) / 2,
          ys.high + 0.1 * ys.Width() - picture.TextHeight(yTitleText) * 1.2, yTitleText);
  const size_t n = std::min(x.size(), y.size());
  picture.DrawWidth = 2;
  for (size_t i = 1; i < n; ++i)
    picture.Line(x[i - 1], y[i - 1], x[i], y[i], kRed);
  picture.DrawWidth = 1;
}

} // namespace

void DrawXYPlot(forms::Canvas &picture, const std::vector<double> &x, const std::vector<double> &y,
                const std::string &title, const std::string &xTitle, const std::string &yTitle) {
  Draw(picture, x, y, title, xTitle, yTitle);
}

void DrawXYPlotWithMarkedPoint(forms::Canvas &picture, const std::vector<double> &x,
                               const std::vector<double> &y, double markedX, double markedY,
                               const std::string &title, const std::string &xTitle,
                               const std::string &yTitle) {
  Draw(picture, x, y, title, xTitle, yTitle);
  picture.FillStyle = forms::vbFSSolid;
  picture.FillColor = kBlue;
  picture.Circle(markedX, markedY, kMarkRadiusPixels * picture.UnitsPerPixelX(), kBlue);
  picture.FillStyle = forms::vbFSTransparent;
}

} // namespace modXYPlot

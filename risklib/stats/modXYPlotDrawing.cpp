// The library's x-y plots on a picture box.
#include <QString>

#include <algorithm>
#include <cmath>

#include "platform/forms/Canvas.h"
#include "platform/vbrt/Format.h"
#include "risklib/common/modMain.h"
#include "risklib/stats/modXYPlot.h"

namespace modXYPlot {

namespace {

constexpr long kWhite = 0xFFFFFF;
constexpr long kRed = 0x0000FF; // &HBBGGRR
constexpr long kBlue = 0xFF0000;

QString Text(const std::string &text) {
  return QString::fromStdString(text);
}

// A number as the print operation writes it: a blank before a value that is not negative
// and one after it.
QString PrintedNumber(double value) {
  return Text(vbrt::Str(value) + " ");
}

// The smallest and largest value and their difference; a range without width is widened,
// so the plot keeps a scale.
struct Range {
  double low = 0, high = 0;
  double Width() const { return high - low; }
};
// The result has a width above zero for ordinary values, which the scale and the tick steps in
// DrawXYPlot rely on. An empty list gives -1 to 1.
Range RangeOf(const std::vector<double> &values) {
  if (values.empty())
    return {-1, 1};
  Range r{modMain::ArrayMinimum(values), modMain::ArrayMaximum(values)};
  if (r.Width() == 0) {
    // A tenth of the value on each side: 50 becomes 45 to 55, and -20 becomes -22 to -18, where
    // the absolute value keeps low below high. A tenth of zero would add nothing, so zero gets one
    // unit.
    const double half = r.low == 0 ? 1.0 : 0.1 * std::fabs(r.low);
    r.low -= half;
    r.high += half;
  }
  return r;
}

// Print starts at the current position, so both coordinates are set before it.
void PrintAt(forms::Canvas &box, double x, double y, const QString &text) {
  box.CurrentX = x;
  box.CurrentY = y;
  box.Print(text);
}

} // namespace

void PrintRotatedText(forms::Canvas &surface, const std::string &text, std::int16_t angle,
                      std::optional<double> x, std::optional<double> y) {
  if (x)
    surface.CurrentX = *x;
  if (y)
    surface.CurrentY = *y;
  // Converts tenths of a degree, so 900 is a quarter turn; an angle of zero takes the plain print
  // path.
  const double degrees = static_cast<double>(angle) / 10.0;
  if (degrees == 0)
    surface.Print(Text(text));
  else
    surface.PrintRotated(Text(text), degrees);
}

void DrawXYPlot(forms::Canvas &box, const std::vector<double> &x, const std::vector<double> &y,
                const std::string &title, const std::string &xLabel, const std::string &yLabel) {
  const Range rx = RangeOf(x), ry = RangeOf(y);
  const double xmin = rx.low, xmax = rx.high, ymin = ry.low, ymax = ry.high;
  const double dx = rx.Width(), dy = ry.Width();
  // A fifth of the range is left free on each side for labels and titles. For x from 0 to 10 the
  // picture runs from -2 to 12.
  const double left = xmin - 0.2 * dx, right = xmax + 0.2 * dx, top = ymax + 0.2 * dy,
               bottom = ymin - 0.2 * dy;
  // Set before anything is measured or drawn, because the lines and the text widths used for
  // centring below are in these units.
  box.Scale(left, top, right, bottom);
  box.BackColor = kWhite;
  box.Cls();
  // The axes cross at the smallest x and y of the data, so points can lie on them.
  box.Line(xmin, ymin, xmax, ymin);
  box.Line(xmin, ymin, xmin, ymax);
  for (int i = 0; i <= 5; ++i) {
    const double f = i / 5.0;
    const double at = xmin + f * dx;
    // The tick straddles the axis by a fiftieth of the y range each way, so its length follows the
    // data and not the pixels.
    box.Line(at, ymin - 0.02 * dy, at, ymin + 0.02 * dy);
    const QString label = PrintedNumber(modMain::RoundToTwoDecimals(at));
    // Half the text width to the left centres the label under its tick. The width is that of the
    // printed form, blanks included.
    PrintAt(box, at - box.TextWidth(label) / 2, ymin - 0.05 * dy, label);
  }
  for (int i = 0; i <= 5; ++i) {
    const double at = ymin + (i / 5.0) * dy;
    box.Line(xmin - 0.015 * dx, at, xmin + 0.015 * dx, at);
    // Starts at a fixed distance left of the axis, not aligned by text width, and a little above
    // the tick because text hangs down from its position.
    PrintAt(box, xmin - 0.15 * dx, at + 0.03 * dy, PrintedNumber(modMain::RoundToTwoDecimals(at)));
  }
  // Heights are fractions of the whole scale from the bottom. For y from 0 to 10 the scale runs
  // from -2 to 12, so the title starts at -2 + 0.95 * 14 = 11.3 and the x label at -2 + 0.07 * 14
  // = -1.02, below the tick labels at -0.5.
  PrintAt(box, (left + right) / 2 - box.TextWidth(Text(title)) / 2, bottom + 0.95 * (top - bottom),
          Text(title));
  PrintAt(box, box.ScaleLeft() + box.ScaleWidth() / 2 - box.TextWidth(Text(xLabel)) / 2,
          bottom + 0.07 * (top - bottom), Text(xLabel));
  PrintAt(box, xmin - box.TextWidth(Text(yLabel)) / 2, ymax + 0.1 * dy, Text(yLabel));
  // The highest index of y; the test for empty keeps size() - 1 from wrapping round to a huge
  // number.
  const std::size_t n = y.empty() ? 0 : y.size() - 1;
  // Joins elements from 1 upwards, and element 0 is not drawn. With 4 elements in both lists the
  // segments are 1 to 2 and 2 to 3; the shorter list sets the end.
  for (std::size_t i = 1; i + 1 <= n && i + 1 < x.size(); ++i)
    box.Line(x[i], y[i], x[i + 1], y[i + 1], kRed);
}

void DrawXYPlotWithMarkedPoint(forms::Canvas &box, const std::vector<double> &x, const std::vector<double> &y,
                               double markedX, double markedY, const std::string &title,
                               const std::string &xLabel, const std::string &yLabel) {
  // Clears the box and sets the scale, so the marker has to be drawn after it.
  DrawXYPlot(box, x, y, title, xLabel, yLabel);
  box.FillStyle = forms::vbFSSolid;
  box.FillColor = kBlue;
  box.Circle(markedX, markedY, 150, kBlue);
}

} // namespace modXYPlot

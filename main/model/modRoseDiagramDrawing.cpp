// The rose drawing: the rose table as a two-sided fan of coloured discs around the centre
// of a -1.1..1.1 drawing space, with axes, compass labels and a colour bar with its range.
#include "main/model/modRoseDiagramDrawing.h"

#include <algorithm>
#include <cmath>

#include "main/core/clsErrorReport.h"
#include "main/core/clsLegend.h"
#include "platform/forms/Canvas.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace modRoseDiagram {

namespace {

// Red, green and blue of 128 each, packed one per byte.
constexpr long kGrey = 128 + 128 * 256 + 128 * 65536;

// The continuous violet-to-red scale of the rose, made anew for every drawing.
clsLegend RoseLegend() {
  // The thresholds span 0 to 1 whatever the table holds; the table's own range is handed over with
  // each colour request in DrawRoseDiagram.
  clsLegend legend;
  legend.Style = 1;
  legend.FontName = "MS Sans Serif";
  legend.FontSize = 8;
  legend.NumberFormat = "Fixed";
  legend.setKey("Rose Legend");
  legend.setNumberOfCategories(2);
  legend.setCategoryThreshold(1, 0);
  legend.setCategoryThreshold(2, 1);
  legend.setCategoryColor(1, 380);
  legend.setCategoryColor(2, 680);
  legend.VirtualCategoryBottom = 0;
  legend.VirtualCategoryTop = 1;
  legend.BuildTheColorPalette();
  return legend;
}

// The outline has the colour of the filling, so overlapping discs merge into an even area without
// visible rims.
void Disc(forms::Canvas &target, double x, double y, double radius, long color) {
  target.FillColor = color;
  target.Circle(x, y, radius, color);
}

QString Range(double value) {
  return QString::fromStdString(vbrt::Format(value, "#.##E-###"));
}

} // namespace

// The mark -1 can be compared exactly, because RoseTableValue passes it on unrounded. Equal limits
// are widened to keep the range from being empty: a table of only 5 gives 5 to 5.05, one of only 0
// gives 0 to 1.
void RoseRange(const RoseTable &table, double &minimum, double &maximum) {
  minimum = 1e20;
  maximum = -1e20;
  for (const auto &row : table)
    for (double v : row)
      if (v != -1) {
        minimum = std::min(minimum, v);
        maximum = std::max(maximum, v);
      }
  if (minimum == maximum)
    maximum = minimum != 0 ? 1.01 * minimum : 1;
}

void DrawRoseDiagram(forms::Canvas &target, bool printer,
                     const std::function<void(const std::string &)> &angleLabel, clsErrorReport &errors,
                     const RoseTable &table, const std::function<void()> &repaint) {
  try {
    if (table.size() < 2 || table[0].size() < 2)
      vbrt::Raise(9);
    // Increments and lag steps, one less than the rows and columns. The check above keeps n at 1
    // or more, which the divisions by n below rely on.
    const long n = static_cast<long>(table.size()) - 1;
    const long k = static_cast<long>(table[0].size()) - 1;
    // s0, about 0.0006, is both the first radius and the smallest radial step of the fan.
    const double w = 2.2, left = -1.1, s0 = w / 3600, pi = 4 * std::atan(1.0);
    if (!printer)
      target.Cls();
    double minimum = 0, maximum = 0;
    RoseRange(table, minimum, maximum);
    clsLegend legend = RoseLegend();
    auto colour = [&](double v) { return legend.InterpretColorLegendAsColor(v, minimum, maximum); };
    auto refresh = [&] {
      if (!printer && repaint)
        repaint();
    };
    target.DrawStyle = forms::vbSolid;
    target.FillStyle = forms::vbFSSolid;
    target.Line(-1, 0, 1, 0, 0);
    target.Line(0, 1, 0, -1, 0);
    auto print = [&](double x, double y, const QString &text) {
      target.CurrentX = x;
      target.CurrentY = y;
      target.Print(text);
    };
    print(0, 1 + target.TextHeight("0"), "0");
    print(1 + target.TextWidth("90") / 2, 0, "90");
    print(0, -1, "180");
    print(-1 - target.TextWidth("270"), 0, "270");
    print(0.99 * left, -1, "Min: " + Range(minimum));
    double x = left;
    // 301 discs whose radius exceeds their spacing, so they close into a bar. The colours run from
    // 0 to the maximum, which matches a rose table, where column 0 makes 0 the minimum.
    for (int i = 0; i <= 300; ++i) {
      Disc(target, x, -1.075, 21 * s0, colour(i / 300.0 * maximum));
      x += w / 300;
      refresh();
    }
    const QString maxText = "Max: " + QString::fromStdString(vbrt::GeneralNumber(maximum));
    print(x - 1.1 * target.TextWidth(maxText), -1, "Max: " + Range(maximum));
    // Starts at 1 because azimuth 0 lies on the same line as azimuth 180, which is row n.
    for (long i = 1; i <= n; ++i) {
      // The quarter turn puts azimuth 0 on the vertical axis. For n = 4 and i = 1 the two discs
      // lie at 45 degrees clockwise from the top and directly opposite.
      const double theta = pi / 2 + pi * static_cast<double>(i) / static_cast<double>(n);
      double r = s0;
      while (r < 1) {
        // The radius 1 stands for the largest lag: with k = 75, r = 0.5 reads column 37. The limit
        // to k keeps the index inside the row.
        const auto column = static_cast<size_t>(std::floor(r * static_cast<double>(k)));
        const double v = table[static_cast<size_t>(i)][std::min(column, static_cast<size_t>(k))];
        const long c = v == -1 ? kGrey : colour(v);
        // Neighbouring azimuths are pi * r / n apart at this radius; 0.625 of that, more than
        // half, makes the discs overlap without gaps.
        const double radius = 0.625 * pi * r / static_cast<double>(n);
        Disc(target, r * std::cos(theta), -r * std::sin(theta), radius, c);
        Disc(target, -r * std::cos(theta), r * std::sin(theta), radius, c);
        // The step grows with r like the discs do. Near the centre it would become tiny, so s0 is
        // its lower limit and bounds the number of turns.
        const double step = pi * r / static_cast<double>(n);
        r += step >= s0 ? step : s0;
      }
      if (angleLabel) {
        const double angle =
            std::nearbyint(180.0 / static_cast<double>(n) * static_cast<double>(i) * 100) / 100;
        angleLabel("Angle: " + vbrt::GeneralNumber(angle));
      }
      refresh();
    }
  } catch (const std::exception &) {
    errors.setErrorID(-1);
    errors.setErrorDescription(" Error Drawing the Rose Diagram.");
  }
}

std::string RoseDrawingFailureMessage(const clsErrorReport &errors) {
  return "An Error occurred during the creation of the rose diagram.  Error: " + errors.ErrorDescription();
}

} // namespace modRoseDiagram

/*
 * Paints the colour legend of a map and lists the values its labels carry. DrawLegend shows or
 * hides the box, then picks the engine by the legend's style: 1 and 3 give a continuous bar, 2
 * gives category boxes. Both engines read the legend's place from the map, so that has to be set
 * first; they paint the colours, print labels through DrawLegendLabel and close with the black
 * outline. The functions that return label values repeat the engines' choices without drawing, so
 * a change to which labels appear has to be made on both sides.
 */
#include "main/plot/clsSpatialMapper.h"

#include <algorithm>
#include <cmath>

#include "main/core/clsLegend.h"
#include "main/plot/DrawingSupport.h"
#include "main/plot/clsMapStructure.h"
#include "main/plot/modGraphicFunctionsLibrary.h"
#include "main/plot/modMapTargets.h"
#include "platform/forms/Canvas.h"
#include "platform/vbrt/Checked.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

using plot::drawing::IsPrinter;
using plot::drawing::Required;

namespace {

// Marks a plot range without values; the comparison is exact, so the range has to carry this very
// number.
constexpr double kNoRange = -1e20;
constexpr long kWhite = 0xFFFFFF;
constexpr long kBlack = 0;
using Box = forms::Canvas::BoxStyle;

// Labels are printed on the printer and on every box but the legend manager's preview.
bool DrawsTicks(const clsMapStructure &map) {
  return IsPrinter(map.PictureBox) || modMapTargets::LegendBoxName(map) != "pbxLegend";
}

// The height of a value in a categorical legend: the virtual top at T, the virtual bottom
// at T + H.
struct CategoryHeights {
  double top, height, virtualTop, virtualBottom;
  double operator()(double value) const {
    return top + vbrt::Div(virtualTop - value, virtualTop - virtualBottom) * height;
  }
};

// Fewer than three bands give a label step of 0: then only both ends are labelled.
bool LabelledBand(long bands, long band) {
  // With 20 bands the step is 4, which labels bands 20, 16, 12, 8, 4 and 1. With 2 bands 0.4
  // rounds to 0, and testing the step first keeps the remainder from dividing by zero.
  const long step = static_cast<long>(std::nearbyint(static_cast<double>(bands) / 5));
  return (step != 0 && band % step == 0) || band == bands || band == 1;
}

// A range widened from one value colours every value as its lowest band: only that band is
// labelled, with the value, so the legend does not read the value and the value plus the
// widening as two. A fixed legend spans its own range.
bool OneValueLabelledElsewhere(const clsMapStructure &map, long bands, long band) {
  return map.DataPlotRangeIsOneValue() && !Required(map.Legend).FixedContinuousLegend && band != 1 &&
         bands >= 1;
}

// Band numbers rise with the value: of 20 bands from 0 to 100, band 16 gives 100 - 100 * 4 / 20 =
// 80. Band 1 gives the minimum itself, where the formula would give 5.
double BandLabelValue(long bands, long band, double max, double min) {
  if (band == bands)
    return max;
  if (band == 1)
    return min;
  return max - (max - min) * static_cast<double>(bands - band) / static_cast<double>(bands);
}

// Repeats one level in all three colour bytes: 128 becomes 0x808080.
long GreyOf(double level) {
  const long g = static_cast<long>(std::nearbyint(level));
  return g + g * 256 + g * 65536;
}

} // namespace

void clsSpatialMapper::DrawLegend(clsMapStructure &map) {
  const bool printer = IsPrinter(map.PictureBox);
  // Tested before the legend is required, so a map without a range returns here even when it has
  // no legend.
  if (map.DataPlotMaximum() == kNoRange || map.DataPlotMinimum() == kNoRange) {
    if (!printer)
      modMapTargets::SetLegendBoxVisible(map, false);
    return;
  }
  if (!printer)
    modMapTargets::SetLegendBoxVisible(map, true);
  const long style = Required(map.Legend).Style;
  if (style == 1 || style == 3)
    ContinuousLegendEngine(map, DrawsTicks(map));
  if (Required(map.Legend).Style == 2)
    CategoricalLegendEngine(map, DrawsTicks(map));
}

void clsSpatialMapper::DrawLegendLabel(clsMapStructure &map, forms::Canvas &box, long counter, double value,
                                       double y, bool centred) {
  std::string label = vbrt::GeneralNumber(value);
  // For counter 0 this call also sets the font, and it rewrites the label in the legend's number
  // format. The width and height below are therefore measured after it, and the position is set
  // after it too, since a printer gets an empty line first.
  modGraphicFunctionsLibrary::ApplyStructureFontToCanvas(counter, true, false, map, box, label);
  const QString text = QString::fromStdString(label);
  box.CurrentX = map.LegendLeft + LegendLabelOffset(map.LegendWidth, box.TextWidth(" "));
  box.CurrentY = centred ? y - box.TextHeight(text) / 2 : y;
  box.Print(text);
}

void clsSpatialMapper::DrawLegendOutline(forms::Canvas &box, clsMapStructure &map) {
  const double l = map.LegendLeft, t = map.LegendTop, w = map.LegendWidth, h = map.LegendHeight;
  // Each LineTo goes on from the point where the previous line ended, so the four sides have to
  // stay in this order.
  box.Line(l, t, l, t + h, kBlack);
  box.LineTo(box.CurrentX + w, box.CurrentY, kBlack);
  box.LineTo(box.CurrentX, box.CurrentY - h, kBlack);
  box.LineTo(box.CurrentX - w, box.CurrentY, kBlack);
}

void clsSpatialMapper::CategoricalLegendEngine(clsMapStructure &map, bool drawTicks) {
  forms::Canvas &box = Required(map.ColorLegendPictureBox);
  clsLegend &legend = Required(map.Legend);
  const double l = map.LegendLeft, t = map.LegendTop, w = map.LegendWidth, h = map.LegendHeight;
  const long n = legend.NumberOfCategories();
  const CategoryHeights y{t, h, legend.VirtualCategoryTop, legend.VirtualCategoryBottom};
  // Box::Box outlines in black and takes its inside from FillColor, so the fill has to be solid
  // and the colour set before each box.
  box.FillStyle = forms::vbFSSolid;
  if (!IsPrinter(map.PictureBox))
    box.Cls();
  box.Line(l, t, l + w / 2, t + h, kWhite, Box::BoxFilled);
  long counter = 0;
  // The two end boxes run to the ends of the legend area. With n = 5, colour 4 fills from
  // threshold 4 to the top and colour 1 from the bottom to threshold 2.
  box.FillColor = static_cast<long>(legend.CategoryColor(n - 1));
  box.Line(l, y(legend.CategoryThreshold(n - 1)), l + w, t, kBlack, Box::Box);
  box.FillColor = static_cast<long>(legend.CategoryColor(1));
  box.Line(l, t + h, l + w, y(legend.CategoryThreshold(2)), kBlack, Box::Box);
  if (!legend.EvenSpacing) {
    // With n = 5, i = 4 draws colour 3 between thresholds 3 and 4, and i = 3 draws colour 2
    // between 2 and 3. At i = 2 the bottom box already stands, so only the label is left.
    for (long i = n - 1; i >= 2; --i) {
      box.FillColor = static_cast<long>(legend.CategoryColor(i - 1));
      if (i != 2)
        box.Line(l, y(legend.CategoryThreshold(i - 1)), l + w, y(legend.CategoryThreshold(i)), kBlack,
                 Box::Box);
      if (drawTicks)
        DrawLegendLabel(map, box, counter, legend.CategoryThreshold(i), y(legend.CategoryThreshold(i)),
                        false);
      ++counter;
    }
  } else {
    // Even spacing keeps the outer two thresholds at their true heights and divides the distance
    // between them equally. With n = 5, k is 2 and the labels of thresholds 4, 3 and 2 stand at
    // yt, yt - d / 2 and yt - d. Subtracting d leads to yb when y grows upwards, that is, with a
    // negative legend height.
    const double yt = y(legend.CategoryThreshold(n - 1)), yb = y(legend.CategoryThreshold(2));
    const double d = std::abs(yt - yb);
    // Without inner categories (three thresholds) there is nothing between the top and
    // bottom boxes: no inner box, and the labels stand at the two ends.
    const long k = n - 3;
    for (long i = n - 2; k > 0 && i >= 2; --i) {
      box.FillColor = static_cast<long>(legend.CategoryColor(i));
      const double upper = yt - d * static_cast<double>(n - i - 1) / static_cast<double>(k);
      const double lower = yt - d * static_cast<double>(n - i - 2) / static_cast<double>(k);
      box.Line(l, upper, l + w, lower, kBlack, Box::Box);
    }
    counter = 0;
    for (long i = n - 1; i >= 2; --i) {
      const double at =
          k > 0 ? yt - d * static_cast<double>(n - 1 - i) / static_cast<double>(k) : (i == n - 1 ? yt : yb);
      if (drawTicks)
        DrawLegendLabel(map, box, counter, legend.CategoryThreshold(i), at, false);
      ++counter;
    }
  }
  DrawLegendOutline(box, map);
}

void clsSpatialMapper::ContinuousLegendEngine(clsMapStructure &map, bool drawTicks) {
  forms::Canvas &box = Required(map.ColorLegendPictureBox);
  clsLegend &legend = Required(map.Legend);
  const long r = legend.LegendResolution;
  const bool fixed = legend.FixedContinuousLegend;
  const double max = fixed ? legend.FixedContinuousLegendMaximum : map.DataPlotMaximum();
  const double min = fixed ? legend.FixedContinuousLegendMinimum : map.DataPlotMinimum();
  const double l = map.LegendLeft, t = map.LegendTop, w = map.LegendWidth, h = map.LegendHeight;
  const double ft = map.FixedContinuousLegendTop, fh = map.FixedContinuousLegendHeight;
  box.FillStyle = forms::vbFSSolid;
  if (!IsPrinter(map.PictureBox)) {
    box.Cls();
    modMapTargets::SetLegendBoxVisible(map, true);
  }
  box.Line(l, t, l + w / 2, t + h, kWhite, Box::BoxFilled);
  long counter = 0;
  // A resolution of 0 would divide by zero here; the loop below then draws no band.
  const double band = r > 0 ? fh / static_cast<double>(r) : 0;
  // Colours and labels run in opposite directions: i = r paints palette entry 1 at the far end of
  // the bar but labels the maximum at ft. With 20 bands from 0 to 100, i = 4 prints 20 at 16 bands
  // from ft.
  for (long i = r; i >= 1; --i) {
    const double entry = legend.ColorPalette(r - i + 1);
    // Style 3 keeps grey levels in its palette, while style 1 keeps finished colours.
    const long color = legend.Style == 3 ? GreyOf(entry) : static_cast<long>(entry);
    box.FillColor = color;
    box.Line(l, ft + static_cast<double>(i - 1) * band, l + w, ft + static_cast<double>(i) * band, color,
             Box::BoxFilled);
    if (drawTicks && LabelledBand(r, i) && !OneValueLabelledElsewhere(map, r, i)) {
      DrawLegendLabel(map, box, counter, BandLabelValue(r, i, max, min),
                      ft + static_cast<double>(r - i) * band, true);
      ++counter;
    }
  }
  box.Line(l, ft, l + w, ft, kBlack);
  box.Line(l, ft + fh, l + w, ft + fh, kBlack);
  // Values strictly beyond a fixed range get a box of their own past a gap of 3 % of the bar,
  // crossed by a slanted line. With ft = 10 and fh = 80, the upper box ends at 7.6 and the lower
  // one starts at 92.4. Their labels are printed even when drawTicks is false.
  if (fixed) {
    if (map.DataPlotMaximum() > legend.FixedContinuousLegendMaximum) {
      const double edge = ft - 0.03 * fh;
      box.Line(l, t, l + w, edge, static_cast<long>(legend.NumbersTooHighColor), Box::BoxFilled);
      box.Line(l, edge, l + w, edge, kBlack);
      box.Line(l, edge, l + w, ft, kBlack);
      DrawLegendLabel(map, box, counter, map.DataPlotMaximum(), t, true);
    }
    if (legend.FixedContinuousLegendMinimum > map.DataPlotMinimum()) {
      const double edge = ft + 1.03 * fh;
      box.Line(l, t + h, l + w, edge, static_cast<long>(legend.NumbersTooLowColor), Box::BoxFilled);
      box.Line(l, edge, l + w, ft + fh, kBlack);
      DrawLegendLabel(map, box, counter, map.DataPlotMinimum(), t + h, true);
    }
  }
  DrawLegendOutline(box, map);
}

std::vector<double> clsSpatialMapper::ContinuousLegendLabelValues(const clsMapStructure &map) {
  const clsLegend &legend = Required(map.Legend);
  const long r = legend.LegendResolution;
  const bool fixed = legend.FixedContinuousLegend;
  const double max = fixed ? legend.FixedContinuousLegendMaximum : map.DataPlotMaximum();
  const double min = fixed ? legend.FixedContinuousLegendMinimum : map.DataPlotMinimum();
  std::vector<double> values;
  // Uses the same band tests as ContinuousLegendEngine: 20 bands from 0 to 100 give 100, 80, 60,
  // 40, 20 and 0. A resolution of 0 gives an empty list.
  for (long i = r; i >= 1; --i)
    if (LabelledBand(r, i) && !OneValueLabelledElsewhere(map, r, i))
      values.push_back(BandLabelValue(r, i, max, min));
  return values;
}

std::vector<double> clsSpatialMapper::PrintedLegendLabelValues(const clsMapStructure &map) {
  if (!map.Legend)
    return {};
  const clsLegend &legend = *map.Legend;
  if (legend.Style == 2) {
    std::vector<double> thresholds;
    for (long i = legend.NumberOfCategories() - 1; i >= 2; --i)
      thresholds.push_back(legend.CategoryThreshold(i));
    return thresholds;
  }
  std::vector<double> values = ContinuousLegendLabelValues(map);
  if (legend.FixedContinuousLegend) {
    // The same strict comparisons as in the engine: a picture that ends exactly at the fixed limit
    // adds no value.
    if (map.DataPlotMaximum() > legend.FixedContinuousLegendMaximum)
      values.push_back(map.DataPlotMaximum());
    if (legend.FixedContinuousLegendMinimum > map.DataPlotMinimum())
      values.push_back(map.DataPlotMinimum());
  }
  return values;
}

std::string clsSpatialMapper::LegendLabelText(const clsMapStructure &map, double value) {
  std::string label = vbrt::GeneralNumber(value);
  // A format that raises an error leaves the general number text in place.
  vbrt::IgnoreErrors([&] { label = vbrt::Format(label, map.LegendFontType); });
  return label;
}

// A bar 10 wide with a blank of 0.4 puts the labels at 11; with a blank of 1.5 they begin at 11.5.
double clsSpatialMapper::LegendLabelOffset(double barWidth, double blankWidth) {
  // At least a blank's width of room between the bar and its labels, so that a minus sign
  // does not run into the bar.
  return barWidth + std::max(0.1 * std::abs(barWidth), std::abs(blankWidth));
}

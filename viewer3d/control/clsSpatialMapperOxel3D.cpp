/*
 * Draws the colour legend into the map's legend box, as a continuous bar of bands or as a bar of
 * categories. The entry method hides the box when there is no value range, otherwise shows it and
 * picks the engine by the legend's style. Both engines clear the box, fill the bands, print the
 * labels and draw the frame last, so that no band covers it. The label text passes between the
 * printing and font methods in a shared member, which fixes their order.
 */
#include "viewer3d/control/clsSpatialMapperOxel3D.h"

#include <QString>
#include <QWidget>

#include <cmath>

#include "platform/forms/Canvas.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "viewer3d/control/clsMapStructureOxel3D.h"
#include "viewer3d/scene/ColorLegend.h"

namespace oxel {

namespace {

// Compared exactly, so a bound must hold this very value for the legend to be hidden.
constexpr double kNoValue = -1e20;
constexpr long kWhite = 0xFFFFFF;
constexpr long kBlack = 0;
using Box = forms::Canvas::BoxStyle;

// Raises 91 for a missing object before anything is done through the pointer.
template <class T> T &required(T *object) {
  if (!object)
    vbrt::Raise(91);
  return *object;
}

ColorLegend &legendOf(const clsMapStructureOxel3D &theMap) {
  return required(theMap.Legend.get());
}

// The height of a value on a categorical bar: the virtual top at the top edge, the virtual
// bottom at the bottom edge. Equal virtual bounds would leave no height: then the bar spans
// half a unit either side of them.
struct CategoryHeight {
  double top, height, virtualTop, virtualBottom;
  CategoryHeight(const clsMapStructureOxel3D &theMap, const ColorLegend &legend)
      : top(theMap.LegendTop), height(theMap.LegendHeight), virtualTop(legend.get_VirtualCategoryTop()),
        virtualBottom(legend.get_VirtualCategoryBottom()) {
    if (virtualTop == virtualBottom) {
      virtualTop += 0.5;
      virtualBottom -= 0.5;
    }
  }
  // With top 0, height 100 and virtual bounds 10 and 0, the value 7.5 lies at (10 - 7.5) / 10 *
  // 100 = 25. A negative height works the same way, upward.
  double operator()(double t) const { return top + (virtualTop - t) / (virtualTop - virtualBottom) * height; }
};

bool isEditorPreview(forms::Canvas &box) {
  // A surface that is not a QObject gives null here and counts as no preview.
  const auto *widget = dynamic_cast<QObject *>(&box);
  return widget && widget->objectName() == QLatin1String("pbxLegend");
}

void setBoxVisible(forms::Canvas &box, bool visible) {
  // A surface that is no widget has no visibility and is left as it is.
  if (auto *widget = dynamic_cast<QWidget *>(&box))
    widget->setVisible(visible);
}

} // namespace

void clsSpatialMapperOxel3D::DrawLegend(clsMapStructureOxel3D &theMap) {
  forms::Canvas &box = required(theMap.ColorLegendPictureBox);
  if (theMap.DataPlotMaximum() == kNoValue || theMap.DataPlotMinimum() == kNoValue) {
    setBoxVisible(box, false);
    return;
  }
  setBoxVisible(box, true);
  // A style that is neither of the two leaves the box shown but undrawn.
  const long style = legendOf(theMap).get_Style();
  if (style == LS_CONTINUOUS)
    ContinuousLegendEngine(theMap, true);
  else if (style == LS_CATEGORICAL)
    CategoricalLegendEngine(theMap, true);
}

forms::Canvas &clsSpatialMapperOxel3D::startDrawing(clsMapStructureOxel3D &theMap) {
  forms::Canvas &box = required(theMap.ColorLegendPictureBox);
  // The solid fill style set here is what lets the engines colour each band through FillColor
  // alone.
  box.FillStyle = forms::vbFSSolid;
  box.Cls();
  box.Line(theMap.LegendLeft, theMap.LegendTop, theMap.LegendLeft + theMap.LegendWidth / 2,
           theMap.LegendTop + theMap.LegendHeight, kWhite, Box::BoxFilled);
  return box;
}

void clsSpatialMapperOxel3D::ContinuousLegendEngine(clsMapStructureOxel3D &theMap, bool abDrawTicks) {
  ColorLegend &legend = legendOf(theMap);
  forms::Canvas &box = startDrawing(theMap);
  const double l = theMap.LegendLeft, t = theMap.LegendTop, w = theMap.LegendWidth, h = theMap.LegendHeight;
  const long n = legend.get_LegendResolution();
  const double max = theMap.DataPlotMaximum(), min = theMap.DataPlotMinimum();
  // Fewer than three bands give no label step: then the two ends alone are labelled.
  const long step = static_cast<long>(std::nearbyint(static_cast<double>(n) / 5));
  long printed = 0;
  // Bands are filled from the bottom edge up, starting with palette entry 1, while the labels go
  // from the maximum at the top downward. With 10 bands the step is 2; for a range of 0 to 100, k
  // = 8 fills the band from 0.7 to 0.8 of the height and prints 80 at 0.2 of it.
  for (long k = n; k >= 1; --k) {
    const long colour = static_cast<long>(legend.get_ColorPalette(n - k + 1));
    box.FillColor = colour;
    const double fk = static_cast<double>(k) / static_cast<double>(n);
    const double fk1 = static_cast<double>(k - 1) / static_cast<double>(n);
    box.Line(l, t + fk1 * h, l + w, t + fk * h, colour, Box::Box);
    // The zero test must come first, because k % 0 is undefined.
    if (!abDrawTicks || !((step != 0 && k % step == 0) || k == n || k == 1))
      continue;
    const double value = k == n ? max : k == 1 ? min : max - (max - min) * static_cast<double>(n - k) / n;
    printLabel(theMap, box, value, printed++, l + 1.1 * w, t + static_cast<double>(n - k) / n * h, true);
  }
  drawFrame(theMap, box);
}

void clsSpatialMapperOxel3D::CategoricalLegendEngine(clsMapStructureOxel3D &theMap, bool abDrawTicks) {
  ColorLegend &legend = legendOf(theMap);
  forms::Canvas &box = startDrawing(theMap);
  const double l = theMap.LegendLeft, t = theMap.LegendTop, w = theMap.LegendWidth, h = theMap.LegendHeight;
  const long n = legend.get_NumberOfCategories();
  const CategoryHeight y(theMap, legend);
  const auto bound = [&](long i) { return legend.get_CategoryThreshold(i); };
  const auto colour = [&](long i) { return static_cast<long>(legend.get_CategoryColor(i)); };
  // The two end categories reach the bar's edges, so each needs only one inner bound. The inner
  // bounds are 2 to n - 1, which makes n one more than the categories drawn.
  box.FillColor = colour(n - 1);
  box.Line(l, y(bound(n - 1)), l + w, t, kBlack, Box::Box);
  box.FillColor = colour(1);
  box.Line(l, t + h, l + w, y(bound(2)), kBlack, Box::Box);
  if (!legend.get_EvenSpacing()) {
    long pass = 0;
    // Category k - 1 lies between bounds k - 1 and k. With n = 5 this fills categories 3 and 2; at
    // k = 2 only the label is left to print, as category 1 is already drawn.
    for (long k = n - 1; k >= 2; --k, ++pass) {
      box.FillColor = colour(k - 1);
      if (k != 2)
        box.Line(l, y(bound(k - 1)), l + w, y(bound(k)), kBlack, Box::Box);
      if (abDrawTicks)
        printLabel(theMap, box, bound(k), pass, l + w, y(bound(k)), false);
    }
  } else {
    const double a = y(bound(n - 1)), b = y(bound(2));
    const double d = std::abs(a - b);
    // With a single inner bound there is no inner space to share: its label stands at a.
    const auto p = [&](long j) {
      return n == 3 ? a : a - d * static_cast<double>(j) / static_cast<double>(n - 3);
    };
    for (long k = n - 2; k >= 2; --k) {
      box.FillColor = colour(k);
      box.Line(l, p(n - k - 1), l + w, p(n - k - 2), kBlack, Box::Box);
    }
    // With even spacing the preview box gets its bands without labels.
    if (abDrawTicks && !isEditorPreview(box)) {
      long pass = 0;
      for (long k = n - 1; k >= 2; --k, ++pass)
        printLabel(theMap, box, bound(k), pass, l + w, p(n - k - 1), false);
    }
  }
  drawFrame(theMap, box);
}

void clsSpatialMapperOxel3D::printLabel(clsMapStructureOxel3D &theMap, forms::Canvas &box, double value,
                                        long index, double x, double y, bool centred) {
  mLabel = vbrt::GeneralNumber(value);
  // Must run before the text is taken and measured: it rewrites mLabel and, for the first label,
  // sets the font that TextHeight depends on.
  SetTheLabelFont(theMap, box, index);
  const QString text = QString::fromStdString(mLabel);
  box.CurrentX = x;
  box.CurrentY = centred ? y - box.TextHeight(text) / 2 : y;
  box.Print(text);
}

void clsSpatialMapperOxel3D::SetTheLabelFont(clsMapStructureOxel3D &theMap, forms::Canvas &box, long index) {
  try {
    // If the pattern is refused, the assignment does not happen and mLabel keeps the plain number.
    mLabel = vbrt::Format(mLabel, theMap.LegendFontType);
    // Only the first label of a drawing sets the font; later ones use what the box still has.
    if (index != 0)
      return;
    box.FontName = QString::fromStdString(theMap.LegendFontName);
    box.FontSize = theMap.LegendFontSize;
    box.FontBold = theMap.LegendFontBold;
    box.FontItalic = theMap.LegendFontItalic;
  } catch (const vbrt::RtError &) {
    // The label is printed with the text and font it has now.
  }
}

void clsSpatialMapperOxel3D::drawFrame(const clsMapStructureOxel3D &theMap, forms::Canvas &box) {
  const double l = theMap.LegendLeft, t = theMap.LegendTop, w = theMap.LegendWidth, h = theMap.LegendHeight;
  // The strokes run left side, bottom, right side, top. Each LineTo starts where the stroke before
  // it ended, so their order cannot change.
  box.Line(l, t, l, t + h, kBlack);
  box.LineTo(box.CurrentX + w, box.CurrentY, kBlack);
  box.LineTo(box.CurrentX, box.CurrentY - h, kBlack);
  box.LineTo(box.CurrentX - w, box.CurrentY, kBlack);
}

} // namespace oxel

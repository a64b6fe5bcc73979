// The colour legend's box is as wide as its labels in the legend's own font.
#include <gtest/gtest.h>

#include "main/core/clsLegend.h"
#include "main/plot/clsMapStructure.h"
#include "main/plot/modGraphicFunctionsLibraryMapSteps.h"
#include "platform/forms/ImageCanvas.h"
#include "tests/main/plot/PlotWindowForFillersFake.h"

namespace {

// The width of a label measured on its own canvas in the given font: what the legend prints.
double LabelWidth(const QString &label, const QString &font, double size) {
  forms::ImageCanvas canvas(400, 300);
  canvas.FontName = font;
  canvas.FontSize = size;
  return canvas.TextWidth(label);
}

TEST(LegendBoxSize, TheBoxFitsTheWidestLabelInTheLegendFont) {
  for (const long size : {8L, 14L, 28L}) {
    SCOPED_TRACE(size);
    forms::ImageCanvas canvas(400, 300);
    // The canvas was left in a small font by what was drawn before.
    canvas.FontName = "DejaVu Sans";
    canvas.FontSize = 6;
    clsMapStructure map;
    map.PictureBox = &canvas;
    map.LegendFontName = "DejaVu Sans";
    map.LegendFontSize = size;
    map.setDataPlotMinimum(2.1);
    map.setDataPlotMaximum(39.125);
    PlotWindowForFillersFake window;
    modGraphicFunctionsLibrary::mapsteps::SizeTheLegendBox(map, window);
    const double widest =
        std::max(LabelWidth("39.125", "DejaVu Sans", size), LabelWidth("2.1", "DejaVu Sans", size));
    // The labels begin a blank's width right of the bar (0.02 of the width), and at least at
    // 0.025 of it.
    const double bar = 0.02 * canvas.ScaleWidth();
    const double begin = std::max(0.025 * canvas.ScaleWidth(),
                                  bar + std::max(0.1 * bar, LabelWidth(" ", "DejaVu Sans", size)));
    EXPECT_DOUBLE_EQ(window.boxWidth, begin + widest);
    // The canvas keeps the font it had.
    EXPECT_EQ(canvas.FontSize, 6);
  }
}

// A categorical legend prints its thresholds, not the picture's range: the box holds the
// widest of them, "2000.25", beside the bar.
TEST(LegendBoxSize, TheBoxFitsTheThresholdsOfACategoricalLegend) {
  forms::ImageCanvas canvas(400, 300);
  clsMapStructure map;
  map.PictureBox = &canvas;
  map.LegendFontName = "DejaVu Sans";
  map.LegendFontSize = 10;
  map.setDataPlotMinimum(2.1);
  map.setDataPlotMaximum(3.5);
  map.Legend = std::make_shared<clsLegend>();
  map.Legend->Style = 2;
  map.Legend->setNumberOfCategories(4);
  const double bounds[] = {-1e20, 10, 2000.25, 1e20};
  for (long k = 1; k <= 4; ++k)
    map.Legend->setCategoryThreshold(k, bounds[k - 1]);
  PlotWindowForFillersFake window;
  modGraphicFunctionsLibrary::mapsteps::SizeTheLegendBox(map, window);
  const double bar = 0.02 * canvas.ScaleWidth();
  const double begin =
      std::max(0.025 * canvas.ScaleWidth(), bar + std::max(0.1 * bar, LabelWidth(" ", "DejaVu Sans", 10)));
  EXPECT_DOUBLE_EQ(window.boxWidth, begin + LabelWidth("2000.25", "DejaVu Sans", 10));
}

} // namespace

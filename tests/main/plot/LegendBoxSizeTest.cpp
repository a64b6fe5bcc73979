// The colour legend's box is as wide as its labels in the legend's own font.
#include <gtest/gtest.h>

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
    EXPECT_DOUBLE_EQ(window.boxWidth, 0.025 * canvas.ScaleWidth() + widest);
    // The canvas keeps the font it had.
    EXPECT_EQ(canvas.FontSize, 6);
  }
}

} // namespace

#pragma once
// A map description ready to draw on an image: a 400 x 400 pixel canvas showing the map
// window 0..100 x 0..100 (one unit is 4 pixels), a site boundary, a status bar with three
// panels, a legend box of its own and a reference circle that makes the sample radius 2
// units. Tests fill in blocks, samples and the legend.
#include <QLabel>
#include <QPointF>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsLegend.h"
#include "main/core/clsTitles.h"
#include "main/plot/clsMapStructure.h"
#include "platform/forms/ImageCanvas.h"
#include "platform/forms/ScriptedResponder.h"

struct MapRenderFixture {
  MapRenderFixture() {
    for (int i = 0; i < 3; ++i)
      panels.push_back(new QLabel(&statusBar));
    reference.resize(16, 16); // 240 twips: 4 units wide on the map, radius 2
    map.PictureBox = &canvas;
    map.ColorLegendPictureBox = &legendBox;
    map.TheStatusBar = &statusBar;
    map.StatusPanelIndex = 2;
    map.ReferenceShape = &reference;
    map.RadiusMultiplier = 1;
    map.setScaleHeight(-100);
    map.setScaleWidth(100);
    map.setScaleLeft(0);
    map.setScaletop(100);
    map.HorizontalPlotMinimum = 10;
    map.HorizontalPlotMaximum = 90;
    map.VerticalPlotMinimum = 10;
    map.VerticalPlotMaximum = 90;
    map.SiteBoundary = std::make_shared<clsDataSpatialExtent>();
    map.SiteBoundary->setEastingMinimum(10);
    map.SiteBoundary->setEastingMaximum(90);
    map.SiteBoundary->setNorthingMinimum(10);
    map.SiteBoundary->setNorthingMaximum(90);
    map.TitleInformation = std::make_shared<clsTitles>();
    map.Maintitle = "Lead";
    map.Legend = std::make_shared<clsLegend>();
    map.Legend->MakeADefaultContinuous();
    map.Legend->LegendResolution = 300;
    map.Legend->BuildTheColorPalette();
    map.setDataPlotMinimum(0);
    map.setDataPlotMaximum(100);
    legendBox.Scale(-1, 1, 4, -11);
    map.LegendLeft = 0;
    map.LegendTop = 0;
    map.LegendWidth = 1;
    map.LegendHeight = -10;
    map.FixedContinuousLegendTop = 0;
    map.FixedContinuousLegendHeight = -10;
    map.StatusBarMessage = "Ready";
  }
  // A grid of nx x ny blocks of the given size from (x0, y0), every block included.
  void SetBlocks(long nx, long ny, double x0, double y0, double w, double h) {
    map.setNumberOfHorizontalBlocks(nx);
    map.setNumberOfVerticalBlocks(ny);
    map.HorizontalBlockStart = x0;
    map.VerticalBlockStart = y0;
    map.HorizontalBlockSize = w;
    map.VerticalBlockSize = h;
    for (long k = 1; k <= nx * ny; ++k)
      map.setIncludeTheBlock(k, true);
  }
  // Sample i at (x, y) with a value, included or not.
  void SetSample(long i, double x, double y, double value, bool included = true) {
    map.setDataStructure(i, 1, x);
    map.setDataStructure(i, 2, y);
    map.setDataStructure(i, 4, value);
    map.setDataStructure(i, 5, included ? 1 : 0);
  }
  QString Status() const { return panels[1]->text(); }
  // What the map kept as failed while it was drawn.
  QStringList FailureTexts() const {
    QStringList texts;
    for (const std::string &text : map.Failures.Texts())
      texts << QString::fromStdString(text);
    return texts;
  }

  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  forms::ImageCanvas canvas{400, 400};
  forms::ImageCanvas legendBox{50, 3600};
  QWidget statusBar;
  QWidget reference;
  std::vector<QLabel *> panels;
  clsMapStructure map;
};

// Whether a colour is drawn within one device pixel of a point given in user units (lines
// fall on either side of their exact position).
inline bool ColourNear(forms::Canvas &canvas, double x, double y, long colour) {
  const QPointF d = canvas.ToDevice(x, y);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const QPointF p =
          canvas.FromDevice(QPointF(std::floor(d.x()) + dx + 0.5, std::floor(d.y()) + dy + 0.5));
      if (canvas.Point(p.x(), p.y()) == colour)
        return true;
    }
  return false;
}

// The number of device pixels of a colour in the device column through x, from y1 to y2.
inline int ColourRun(forms::Canvas &canvas, double x, double y1, double y2, long colour) {
  const QPointF a = canvas.ToDevice(x, y1), b = canvas.ToDevice(x, y2);
  int count = 0;
  for (int row = static_cast<int>(std::min(a.y(), b.y())); row <= static_cast<int>(std::max(a.y(), b.y()));
       ++row) {
    const QPointF p = canvas.FromDevice(QPointF(std::floor(a.x()) + 0.5, row + 0.5));
    count += canvas.Point(p.x(), p.y()) == colour;
  }
  return count;
}

constexpr long Rgb(int r, int g, int b) {
  return r + 256L * g + 65536L * b;
}

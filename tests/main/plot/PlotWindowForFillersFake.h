#pragma once
// A plot window for the map fillers: a legend box drawn on an image, a reference circle of
// 120 x 120 twips and a record of what the fillers asked of the window.
#include <QWidget>

#include "main/plot/IPlotWindowForFillers.h"
#include "platform/forms/ImageCanvas.h"
#include "platform/vbrt/RtError.h"

class PlotWindowForFillersFake : public IPlotWindowForFillers {
public:
  PlotWindowForFillersFake() { reference.resize(8, 8); }

  QObject *Form() override { return &form; }
  void HideTheCostLines() override { costLinesHidden = true; }
  forms::Canvas &ColorLegendBox() override { return legendBox; }
  void SetColorLegendBoxVisible(bool visible) override {
    legendBoxVisible = visible;
    ++legendVisibilityWrites;
  }
  double ColorLegendBoxLeft() const override { return boxLeft; }
  double ColorLegendBoxTop() const override { return boxTop; }
  void SetColorLegendBoxSize(double width, double height) override {
    if (failLegendBoxSize)
      vbrt::Raise(438);
    boxWidth = width;
    boxHeight = height;
  }
  double ColorLegendBoxWidth() const override { return boxWidth; }
  double ColorLegendBoxHeight() const override { return boxHeight; }
  const forms::Canvas *MapCanvas() const override { return mapCanvas; }
  bool ColorLegendBoxVisible() const override { return legendBoxVisible; }
  bool ColorLegendBoxPlacedByAnalyst() const override { return placedByAnalyst; }
  void MoveColorLegendBox(double left, double top) override {
    boxLeft = left;
    boxTop = top;
    ++legendBoxMoves;
  }
  QObject *ReferenceCircle() override { return &reference; }
  void SetPlotTimeSize(double width, double height) override {
    if (failPlotTime)
      vbrt::Raise(438);
    plotTimeWidth = width;
    plotTimeHeight = height;
  }
  void SetPictureScale(double left, double top, double width, double height) override {
    pictureScale[0] = left;
    pictureScale[1] = top;
    pictureScale[2] = width;
    pictureScale[3] = height;
  }

  forms::ImageCanvas legendBox{40, 300};
  QWidget reference, form;
  bool failPlotTime = false, failLegendBoxSize = false;
  bool costLinesHidden = false;
  bool legendBoxVisible = false;
  // The canvas the window shows its maps on (none: the box is never placed by the fillers).
  const forms::Canvas *mapCanvas = nullptr;
  bool placedByAnalyst = false;
  int legendBoxMoves = 0;
  int legendVisibilityWrites = 0;
  double boxLeft = 80, boxTop = 90, boxWidth = 0, boxHeight = 0;
  double plotTimeWidth = 0, plotTimeHeight = 0;
  double pictureScale[4] = {0, 0, 0, 0};
};

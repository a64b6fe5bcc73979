#pragma once
// The plot window as the map description fillers see it: its cost lines, its colour legend
// box (placed and sized in the canvas's user units), its reference circle and the scale of
// the last map it showed.
#include "main/plot/IPlotWindowForFillers.h"

class frmMap;

class PlotWindowForFillers : public IPlotWindowForFillers {
public:
  explicit PlotWindowForFillers(frmMap &window) : mWindow(window) {}

  QObject *Form() override;
  void HideTheCostLines() override;
  forms::Canvas &ColorLegendBox() override;
  void SetColorLegendBoxVisible(bool visible) override;
  double ColorLegendBoxLeft() const override;
  double ColorLegendBoxTop() const override;
  void SetColorLegendBoxSize(double width, double height) override;
  double ColorLegendBoxWidth() const override;
  double ColorLegendBoxHeight() const override;
  const forms::Canvas *MapCanvas() const override;
  bool ColorLegendBoxVisible() const override;
  bool ColorLegendBoxPlacedByAnalyst() const override;
  void MoveColorLegendBox(double left, double top) override;
  QObject *ReferenceCircle() override;
  void SetPlotTimeSize(double width, double height) override;
  void SetPictureScale(double left, double top, double width, double height) override;

private:
  frmMap &mWindow;
};

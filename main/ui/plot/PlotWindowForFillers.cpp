/*
 * Passes the fillers' requests on to the plot window and keeps no state besides the reference to
 * it, so the window must outlive this object. The legend box is a widget with pixel geometry; its
 * place and size are converted with the map canvas's scale at each call. The same box therefore
 * reads back different user units after the canvas's scale changes.
 */
#include "main/ui/plot/PlotWindowForFillers.h"

#include <cmath>

#include "main/ui/plot/frmMap.h"

QObject *PlotWindowForFillers::Form() {
  return &mWindow;
}

void PlotWindowForFillers::HideTheCostLines() {
  mWindow.TheCostLines[1]->SetVisible(false);
  mWindow.TheCostLines[2]->SetVisible(false);
}

forms::Canvas &PlotWindowForFillers::ColorLegendBox() {
  return *mWindow.pbxColorLegend;
}

void PlotWindowForFillers::SetColorLegendBoxVisible(bool visible) {
  mWindow.pbxColorLegend->setVisible(visible);
}

double PlotWindowForFillers::ColorLegendBoxLeft() const {
  // pos() is relative to the box's parent, so this reads it as a point in the canvas's pixels.
  return mWindow.GraphicsPictureBox->FromDevice(QPointF(mWindow.pbxColorLegend->pos())).x();
}

double PlotWindowForFillers::ColorLegendBoxTop() const {
  return mWindow.GraphicsPictureBox->FromDevice(QPointF(mWindow.pbxColorLegend->pos())).y();
}

void PlotWindowForFillers::SetColorLegendBoxSize(double width, double height) {
  const forms::PictureBox &canvas = *mWindow.GraphicsPictureBox;
  // The absolute value takes away the sign of an axis that runs the other way: a width of 300
  // units at 2.5 units per pixel, of either sign, gives 120 pixels.
  const int pixelsWide = static_cast<int>(std::lround(std::abs(width / canvas.UnitsPerPixelX())));
  const int pixelsHigh = static_cast<int>(std::lround(std::abs(height / canvas.UnitsPerPixelY())));
  mWindow.pbxColorLegend->resize(pixelsWide, pixelsHigh);
}

double PlotWindowForFillers::ColorLegendBoxWidth() const {
  return std::abs(mWindow.pbxColorLegend->width() * mWindow.GraphicsPictureBox->UnitsPerPixelX());
}

double PlotWindowForFillers::ColorLegendBoxHeight() const {
  return std::abs(mWindow.pbxColorLegend->height() * mWindow.GraphicsPictureBox->UnitsPerPixelY());
}

const forms::Canvas *PlotWindowForFillers::MapCanvas() const {
  return mWindow.GraphicsPictureBox;
}

// The box's own flag: a map filled while the canvas is still hidden behind the 3D view places
// the box it shows beside itself too.
bool PlotWindowForFillers::ColorLegendBoxVisible() const {
  // isVisible() would also be false whenever a parent is hidden, while isHidden() tells of the box
  // alone.
  return !mWindow.pbxColorLegend->isHidden();
}

bool PlotWindowForFillers::ColorLegendBoxPlacedByAnalyst() const {
  return mWindow.LegendBoxPlacedByAnalyst();
}

// Moved by the program: not a place of the analyst's choosing.
void PlotWindowForFillers::MoveColorLegendBox(double left, double top) {
  mWindow.MoveTheColorLegend(left, top);
}

QObject *PlotWindowForFillers::ReferenceCircle() {
  return mWindow.shpReferenceCircle;
}

void PlotWindowForFillers::SetPlotTimeSize(double width, double height) {
  mWindow.PlotTimeWidth = width;
  mWindow.PlotTimeHeight = height;
}

void PlotWindowForFillers::SetPictureScale(double left, double top, double width, double height) {
  // These four describe one scale and are set together; they are only recorded here, and nothing
  // is redrawn.
  mWindow.PictureScaleLeft = left;
  mWindow.PictureScaleTop = top;
  mWindow.PictureScaleWidth = width;
  mWindow.PictureScaleHeight = height;
}

#pragma once
// What the map description fillers need of the plot window that shows the map: its two
// cost lines, the colour legend box inside the canvas, the reference circle that sizes
// sample symbols and the remembered scale of the last map. The plot window implements it;
// tests use a fake. Sizes and places of the legend box are in the canvas's user units, with
// heights positive also when the canvas's scale height is negative.
class QObject;
namespace forms {
class Canvas;
}

class IPlotWindowForFillers {
public:
  virtual ~IPlotWindowForFillers() = default;

  // The window itself (the renderers write the map's title into its caption).
  virtual QObject *Form() = 0;

  // Hides TheCostLines(1) and (2).
  virtual void HideTheCostLines() = 0;

  // The colour legend box pbxColorLegend as a drawing surface (its own user scale).
  virtual forms::Canvas &ColorLegendBox() = 0;
  virtual void SetColorLegendBoxVisible(bool visible) = 0;
  // Left and top edge of the box in the canvas's user units.
  virtual double ColorLegendBoxLeft() const = 0;
  virtual double ColorLegendBoxTop() const = 0;
  // Width and height of the box in the canvas's user units (its place is kept).
  virtual void SetColorLegendBoxSize(double width, double height) = 0;
  virtual double ColorLegendBoxWidth() const = 0;
  virtual double ColorLegendBoxHeight() const = 0;

  // The canvas on which the window shows its maps; a window without one (nullptr) has its
  // legend box left where it is.
  virtual const forms::Canvas *MapCanvas() const { return nullptr; }
  virtual bool ColorLegendBoxVisible() const { return false; }
  // True once the analyst has dragged the box to a place of his own.
  virtual bool ColorLegendBoxPlacedByAnalyst() const { return false; }
  // Puts the box's top left corner at a point of the canvas (user units).
  virtual void MoveColorLegendBox(double left, double top) {
    (void)left;
    (void)top;
  }

  // The invisible reference circle shpReferenceCircle (a widget on the canvas).
  virtual QObject *ReferenceCircle() = 0;

  // The canvas's scale size at the last map drawn (PlotTimeWidth, PlotTimeHeight).
  virtual void SetPlotTimeSize(double width, double height) = 0;
  // The scale window of the last map drawn (PictureScaleLeft, ...Top, ...Width, ...Height).
  virtual void SetPictureScale(double left, double top, double width, double height) = 0;
};

#pragma once
// A control array of the plot window's lightweight canvas items (vertex handles, shape
// lines, sample markers): plain records painted by the canvas in one pass, not a widget
// each, so polygons of thousands of vertices stay quick. Element 0 is the hidden template;
// Load(i) copies it (hidden), Unload(i) removes a copy; gaps are allowed. Positions are in
// the canvas's user units; shapes keep their screen size (their width and height read back
// in the current user units), and Top is the upper edge on the screen (the northern edge of
// a map).
#include <functional>
#include <vector>

namespace forms {
class Canvas;
}

struct PlotOverlayItem {
  enum KindValue : int { Line = 0, Circle = 1, Oval = 2, Rectangle = 3 };
  int kind = Circle;
  double left = 0, top = 0;               // shapes: upper-left corner, user units
  double pixelWidth = 0, pixelHeight = 0; // shapes: size on the screen
  // Shapes that follow the map (a rubber band, an ellipse's outline) are sized in user
  // units instead: width and height are then lengths in user units.
  bool sizedInUserUnits = false;
  double width = 0, height = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // lines: end points, user units
  long borderColor = 0;
  // 1 solid, 2 dash, 3 dot.
  int borderStyle = 1;
  int borderWidth = 1;
  long fillColor = 0;
  bool diagonalCrossFill = false;
  // Filled all over in the fill colour (a brush preview).
  bool solidFill = false;
  bool visible = false;
};

class PlotOverlayArray {
public:
  PlotOverlayArray(const forms::Canvas &canvas, const PlotOverlayItem &templateItem);

  // Called after every change, so the canvas repaints.
  std::function<void()> Changed;

  // Raises 360 when the index is loaded already.
  void Load(long index);
  // Raises 362 for the template, 340 for an index that is not loaded.
  void Unload(long index);
  // Unloads every copy; the template stays.
  void UnloadAll();
  // The same as unloading every copy and loading 1 to count again (fresh, hidden copies of
  // the template), without giving up the storage: for items rebuilt at every pointer move.
  void Reload(long count);
  // Moves every copy (not the template) by dx, dy in user units.
  void Translate(double dx, double dy);
  bool Exists(long index) const;
  // Elements loaded, the template included, and the highest loaded index.
  long Count() const { return mCount; }
  long UBound() const;
  // Raises 340 for an index that is not loaded.
  const PlotOverlayItem &Item(long index) const;

  // Shapes, in user units.
  double Left(long index) const { return Item(index).left; }
  double Top(long index) const { return Item(index).top; }
  double Width(long index) const;
  double Height(long index) const;
  void SetLeft(long index, double value);
  void SetTop(long index, double value);
  void SetSize(long index, double width, double height);
  // Centres the shape on (x, y): Left = x - width/2, Top = y + height/2 on a north-up map.
  void Centre(long index, double x, double y);
  // The centre of the shape.
  double CentreX(long index) const;
  double CentreY(long index) const;
  // Lines.
  void SetStart(long index, double x, double y);
  void SetEnd(long index, double x, double y);
  void SetBorderColor(long index, long color);
  void SetFillColor(long index, long color);
  void SetVisible(long index, bool visible);

  const std::vector<PlotOverlayItem> &Items() const { return mItems; }
  const std::vector<bool> &Loaded() const { return mLoaded; }

private:
  PlotOverlayItem &Writable(long index);
  void Touch();
  // The sign of "down the screen" in user units (-1 on a north-up map).
  double DownSign() const;

  const forms::Canvas &mCanvas;
  std::vector<PlotOverlayItem> mItems;
  std::vector<bool> mLoaded;
  long mCount = 1;
};

/*
 * Keeps the records and their loaded flags in two vectors of equal length, where the index is the
 * element number and a gap is an entry whose flag is false. Access by index goes through Item,
 * which raises for a gap, and changes then report through Touch. Shape sizes are held in pixels
 * but positions in user units, so widths, heights and centres depend on the canvas's scale at the
 * moment of the call.
 */
#include "main/ui/plot/PlotOverlayArray.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/Canvas.h"
#include "platform/vbrt/RtError.h"

PlotOverlayArray::PlotOverlayArray(const forms::Canvas &canvas, const PlotOverlayItem &templateItem)
    : mCanvas(canvas), mItems{templateItem}, mLoaded{true} {
  mItems[0].visible = false;
}

void PlotOverlayArray::Load(long index) {
  if (index < 0)
    vbrt::Raise(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
  if (Exists(index))
    vbrt::Raise(360, "Object already loaded");
  // Loading 5 when only 0 and 1 exist makes entries 2 to 4 as gaps. The copy takes the template as
  // it is now, so later changes to element 0 do not reach it.
  if (static_cast<size_t>(index) >= mItems.size()) {
    mItems.resize(index + 1);
    mLoaded.resize(index + 1, false);
  }
  mItems[index] = mItems[0];
  mItems[index].visible = false;
  mLoaded[index] = true;
  ++mCount;
}

void PlotOverlayArray::Unload(long index) {
  if (index == 0)
    vbrt::Raise(362, "Can't unload controls created at design time");
  // Called only for its check, which raises 340 before anything is changed.
  Item(index);
  mLoaded[index] = false;
  --mCount;
  // Drops gaps at the end so that UBound stays the highest loaded index: with 0, 1 and 3 loaded,
  // unloading 3 removes entries 3 and 2 and leaves 1.
  while (mLoaded.size() > 1 && !mLoaded.back()) {
    mLoaded.pop_back();
    mItems.pop_back();
  }
  Touch();
}

void PlotOverlayArray::UnloadAll() {
  mItems.resize(1);
  mLoaded.resize(1);
  mCount = 1;
  Touch();
}

void PlotOverlayArray::Reload(long count) {
  // One more than count, for the template: Reload(3) leaves elements 0 to 3 and a Count of 4. A
  // negative count acts as 0.
  const size_t n = static_cast<size_t>(std::max(0L, count)) + 1;
  PlotOverlayItem fresh = mItems[0];
  fresh.visible = false;
  mItems.resize(n);
  std::fill(mItems.begin() + 1, mItems.end(), fresh);
  mLoaded.assign(n, true);
  mCount = static_cast<long>(n);
  Touch();
}

void PlotOverlayArray::Translate(double dx, double dy) {
  for (size_t i = 1; i < mItems.size(); ++i) {
    if (!mLoaded[i])
      continue;
    PlotOverlayItem &item = mItems[i];
    // Both the corner and the end points move, whatever the kind, so the kind need not be looked
    // at.
    item.left += dx;
    item.top += dy;
    item.x1 += dx;
    item.y1 += dy;
    item.x2 += dx;
    item.y2 += dy;
  }
  Touch();
}

bool PlotOverlayArray::Exists(long index) const {
  return index >= 0 && static_cast<size_t>(index) < mLoaded.size() && mLoaded[index];
}

long PlotOverlayArray::UBound() const {
  return static_cast<long>(mLoaded.size()) - 1;
}

const PlotOverlayItem &PlotOverlayArray::Item(long index) const {
  if (!Exists(index))
    vbrt::Raise(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
  return mItems[index];
}

PlotOverlayItem &PlotOverlayArray::Writable(long index) {
  Item(index);
  return mItems[index];
}

void PlotOverlayArray::Touch() {
  // Nobody listens until the array has been added to a canvas.
  if (Changed)
    Changed();
}

double PlotOverlayArray::DownSign() const {
  return mCanvas.ScaleHeight() < 0 ? -1.0 : 1.0;
}

double PlotOverlayArray::Width(long index) const {
  return Item(index).pixelWidth * std::fabs(mCanvas.UnitsPerPixelX());
}

double PlotOverlayArray::Height(long index) const {
  return Item(index).pixelHeight * std::fabs(mCanvas.UnitsPerPixelY());
}

void PlotOverlayArray::SetLeft(long index, double value) {
  Writable(index).left = value;
  Touch();
}

void PlotOverlayArray::SetTop(long index, double value) {
  Writable(index).top = value;
  Touch();
}

void PlotOverlayArray::SetSize(long index, double width, double height) {
  PlotOverlayItem &item = Writable(index);
  const double upx = std::fabs(mCanvas.UnitsPerPixelX());
  const double upy = std::fabs(mCanvas.UnitsPerPixelY());
  // Fixes the size on the screen at the present scale: 20 units at 2 units per pixel is stored as
  // 10 pixels, and reads back as 40 units once the scale is 4.
  item.pixelWidth = upx > 0 ? std::fabs(width) / upx : 0;
  item.pixelHeight = upy > 0 ? std::fabs(height) / upy : 0;
  Touch();
}

void PlotOverlayArray::Centre(long index, double x, double y) {
  PlotOverlayItem &item = Writable(index);
  // Set the size first, as the corner is worked out from it. A shape of 10 by 10 pixels at 2 units
  // per pixel, centred on (100, 50) of a north-up map, gets left 90 and top 60.
  item.left = x - Width(index) / 2;
  item.top = y - DownSign() * Height(index) / 2;
  Touch();
}

double PlotOverlayArray::CentreX(long index) const {
  return Left(index) + Width(index) / 2;
}

double PlotOverlayArray::CentreY(long index) const {
  return Top(index) + DownSign() * Height(index) / 2;
}

void PlotOverlayArray::SetStart(long index, double x, double y) {
  PlotOverlayItem &item = Writable(index);
  item.x1 = x;
  item.y1 = y;
  Touch();
}

void PlotOverlayArray::SetEnd(long index, double x, double y) {
  PlotOverlayItem &item = Writable(index);
  item.x2 = x;
  item.y2 = y;
  Touch();
}

void PlotOverlayArray::SetBorderColor(long index, long color) {
  Writable(index).borderColor = color;
  Touch();
}

void PlotOverlayArray::SetFillColor(long index, long color) {
  Writable(index).fillColor = color;
  Touch();
}

void PlotOverlayArray::SetVisible(long index, bool visible) {
  Writable(index).visible = visible;
  Touch();
}

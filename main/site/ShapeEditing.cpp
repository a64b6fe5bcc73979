#include "main/site/ShapeEditing.h"

#include <array>
#include <cmath>

#include "main/core/clsPolygonStructure.h"

namespace shapeediting {

void MovePolygonVertex(clsPolygonStructure &shape, long vertex, double x, double y) {
  const long n = shape.NumberOfLines();
  if (vertex < 1 || vertex > n)
    return;
  shape.setFirstX(vertex, x);
  shape.setFirstY(vertex, y);
  const long before = vertex == 1 ? n : vertex - 1;
  shape.setSecondX(before, x);
  shape.setSecondY(before, y);
}

void MoveRectangleCorner(clsPolygonStructure &shape, long corner, double x, double y) {
  if (corner < 1 || corner > 4 || shape.NumberOfLines() != 4)
    return;
  // All corners are read before any is written, and index 0 is unused so that corner numbers index
  // directly.
  std::array<double, 5> cx{}, cy{};
  for (long k = 1; k <= 4; ++k) {
    cx[static_cast<size_t>(k)] = shape.FirstX(k);
    cy[static_cast<size_t>(k)] = shape.FirstY(k);
  }
  // The corner that shares the moved corner's northing, and the one that shares its easting.
  static constexpr long kSameNorthing[5] = {0, 2, 1, 4, 3};
  static constexpr long kSameEasting[5] = {0, 4, 3, 2, 1};
  cx[static_cast<size_t>(corner)] = x;
  cy[static_cast<size_t>(corner)] = y;
  // With corners (0,0), (10,0), (10,5), (0,5), moving corner 1 to (2,1) gives (2,1), (10,1),
  // (10,5), (2,5). The opposite corner stays and the sides remain parallel to the axes.
  cy[static_cast<size_t>(kSameNorthing[corner])] = y;
  cx[static_cast<size_t>(kSameEasting[corner])] = x;
  for (long k = 1; k <= 4; ++k) {
    const long next = k % 4 + 1;
    shape.setFirstX(k, cx[static_cast<size_t>(k)]);
    shape.setFirstY(k, cy[static_cast<size_t>(k)]);
    shape.setSecondX(k, cx[static_cast<size_t>(next)]);
    shape.setSecondY(k, cy[static_cast<size_t>(next)]);
  }
}

// The edge opposite the handle stays fixed, so the centre moves by half the shift. With centre 10
// and width 8, dragging handle 1 from 6 to 4 gives centre 9 and width 10, and the far edge stays
// at 14. A drag that would leave no positive size returns false before anything is written.
bool StretchEllipse(clsPolygonStructure &shape, long handle, double x, double y) {
  double cx = shape.FirstX(1), cy = shape.FirstY(1), w = shape.SecondX(1), h = shape.SecondY(1);
  double shift = 0;
  switch (handle) {
  case 1:
    shift = x - (cx - w / 2);
    if (!(w - shift > 0))
      return false;
    cx += shift / 2;
    w -= shift;
    break;
  case 2:
    shift = x - (cx + w / 2);
    if (!(w + shift > 0))
      return false;
    cx += shift / 2;
    w += shift;
    break;
  case 3:
    shift = y - (cy + h / 2);
    if (!(h + shift > 0))
      return false;
    cy += shift / 2;
    h += shift;
    break;
  case 4:
    shift = y - (cy - h / 2);
    if (!(h - shift > 0))
      return false;
    cy += shift / 2;
    h -= shift;
    break;
  default:
    return false;
  }
  shape.setFirstX(1, cx);
  shape.setFirstY(1, cy);
  shape.setSecondX(1, w);
  shape.setSecondY(1, h);
  return true;
}

void EllipseHandleCentre(const clsPolygonStructure &shape, long handle, double &x, double &y) {
  const double cx = shape.FirstX(1), cy = shape.FirstY(1), w = shape.SecondX(1), h = shape.SecondY(1);
  switch (handle) {
  case 1:
    x = cx - w / 2, y = cy;
    break;
  case 2:
    x = cx + w / 2, y = cy;
    break;
  case 3:
    x = cx, y = cy + h / 2;
    break;
  default:
    x = cx, y = cy - h / 2;
    break;
  }
}

void StartShapeAt(clsPolygonStructure &shape, long style, double x, double y) {
  switch (style) {
  case 3:
    shape.setStyle(3);
    shape.SetNumberOfLinesUpFront(4);
    // All four corners start on one point, and moving corner 3 with MoveRectangleCorner then opens
    // the rectangle from corner 1.
    for (long i = 1; i <= 4; ++i) {
      shape.setLineID(i, i);
      shape.setFirstX(i, x);
      shape.setFirstY(i, y);
      shape.setSecondX(i, x);
      shape.setSecondY(i, y);
    }
    break;
  case 2:
    shape.setStyle(2);
    shape.SetNumberOfLinesUpFront(1);
    // Only the centre is set here; SpanEllipseTo supplies the width and height.
    shape.setFirstX(1, x);
    shape.setFirstY(1, y);
    break;
  default:
    shape.setStyle(1);
    shape.AddLineSegmentWithSimpleCoordinates(1, x, y, x, y);
    shape.setLineID(1, 1);
    shape.AddLineSegmentWithSimpleCoordinates(2, x, y, x, y);
    break;
  }
}

// The distance from the centre is half the size, on either side: centre (10,10) and point (13,6)
// give width 6 and height 8.
void SpanEllipseTo(clsPolygonStructure &shape, double x, double y) {
  shape.setSecondX(1, 2 * std::abs(x - shape.FirstX(1)));
  shape.setSecondY(1, 2 * std::abs(y - shape.FirstY(1)));
}

} // namespace shapeediting

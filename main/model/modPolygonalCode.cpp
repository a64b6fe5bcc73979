#include "main/model/modPolygonalCode.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "main/core/clsLayerDesign.h"
#include "main/core/clsPolygonLevel.h"
#include "main/model/MapLines.h"

namespace modPolygonalCode {

namespace {

constexpr double kMissing = -1e20;

struct Vertex {
  double x, y;
  bool operator==(const Vertex &other) const { return x == other.x && y == other.y; }
};

struct Segment {
  Vertex first, second;
};

Segment SegmentOf(const clsPolygonStructure &shape, long k) {
  return {{shape.FirstX(k), shape.FirstY(k)}, {shape.SecondX(k), shape.SecondY(k)}};
}

// The per-call lists of the scan-line test, kept between calls so that the test, which runs
// once per block and layer, allocates nothing once warmed up.
struct ScanLists {
  std::vector<double> crossings;
  std::vector<Vertex> decided;
};

ScanLists &Lists() {
  thread_local ScanLists lists;
  return lists;
}

bool PointIsInEllipse(double northing, double easting, const clsPolygonStructure &shape) {
  const double a = shape.SecondX(1) / 2;
  const double b = shape.SecondY(1) / 2;
  const double dx = easting - shape.FirstX(1);
  const double dy = northing - shape.FirstY(1);
  if (std::fabs(dx) > a)
    return false;
  // An ellipse of no width is the line of its height (the limit of the formula).
  const double h = a == 0 ? b : std::sqrt(b * b * (1 - dx * dx / (a * a)));
  return -h <= dy && dy <= h;
}

// Where a segment that is not horizontal meets the scan line, or false when the line misses
// it. The crossing is interpolated from the segment's lower end and kept within the
// segment's eastings, where it lies exactly: rounding must not push a crossing near a
// vertex off its segment.
bool CrossingOf(const Segment &s, double scanNorthing, double &crossing) {
  const double x1 = s.first.x, y1 = s.first.y, x2 = s.second.x, y2 = s.second.y;
  if (y1 == y2 || scanNorthing < std::min(y1, y2) || scanNorthing > std::max(y1, y2))
    return false;
  crossing = x2 == x1 ? x2 : x1 + (scanNorthing - y1) * (x2 - x1) / (y2 - y1);
  crossing = std::clamp(crossing, std::min(x1, x2), std::max(x1, x2));
  return true;
}

// -1 below, 0 on, 1 above the scan line; a neighbour that coincides with the vertex counts
// as above.
int SideOf(const Vertex &neighbour, const Vertex &vertex, double scanNorthing) {
  if (neighbour == vertex || neighbour.y > scanNorthing)
    return 1;
  return neighbour.y < scanNorthing ? -1 : 0;
}

// Whether the boundary passes through the scan line at the vertex: its neighbours are the
// far end of the segment that found it and the far end of the first other segment that
// ends there.
bool VertexIsCrossed(const clsPolygonStructure &shape, long holder, const Vertex &vertex,
                     const Vertex &farEnd, double scanNorthing) {
  for (long t = 1; t <= shape.NumberOfLines(); ++t) {
    if (t == holder)
      continue;
    const Segment other = SegmentOf(shape, t);
    if (!(other.first == vertex) && !(other.second == vertex))
      continue;
    const Vertex otherEnd = other.first == vertex ? other.second : other.first;
    const int a = SideOf(farEnd, vertex, scanNorthing);
    const int b = SideOf(otherEnd, vertex, scanNorthing);
    return a != 0 && b != 0 && a != b;
  }
  return false;
}

void CollectCrossings(const clsPolygonStructure &shape, double scanNorthing, ScanLists &lists) {
  for (long k = 1; k <= shape.NumberOfLines(); ++k) {
    const Segment s = SegmentOf(shape, k);
    const bool atFirst = s.first.y == scanNorthing, atSecond = s.second.y == scanNorthing;
    if (atFirst && atSecond)
      continue; // a horizontal segment on the scan line
    if (atFirst || atSecond) {
      const Vertex vertex = atFirst ? s.first : s.second;
      const Vertex farEnd = atFirst ? s.second : s.first;
      if (std::find(lists.decided.begin(), lists.decided.end(), vertex) != lists.decided.end())
        continue;
      lists.decided.push_back(vertex);
      if (VertexIsCrossed(shape, k, vertex, farEnd, scanNorthing))
        lists.crossings.push_back(vertex.x);
      continue;
    }
    double crossing = 0;
    if (CrossingOf(s, scanNorthing, crossing))
      lists.crossings.push_back(crossing);
  }
}

bool PointIsInScanPolygon(double northing, double easting, const clsPolygonStructure &shape) {
  ScanLists &lists = Lists();
  lists.crossings.assign(1, kMissing);
  lists.decided.clear();
  CollectCrossings(shape, northing, lists);
  std::stable_sort(lists.crossings.begin() + 1, lists.crossings.end());
  const size_t n = lists.crossings.size() - 1;
  for (size_t i = 2; i <= n; i += 2)
    if (lists.crossings[i - 1] <= easting && easting <= lists.crossings[i])
      return true;
  return false;
}

} // namespace

bool PointIsInPolygonStructure(double northing, double easting, const clsPolygonStructure &shape) {
  switch (shape.Style()) {
  case 1:
  case 3:
    return PointIsInScanPolygon(northing, easting, shape);
  case 2:
    return PointIsInEllipse(northing, easting, shape);
  default:
    return false;
  }
}

bool PointIsInPolygonLevel(double northing, double easting, const clsPolygonLevel *level) {
  if (!level)
    return true;
  bool anyShape = false;
  bool inside = false;
  for (const auto &shape : *level->CollectionOfPolygonsAtThisLevel()) {
    if (shape->Exclude())
      continue;
    anyShape = true;
    if (PointIsInPolygonStructure(northing, easting, *shape))
      inside = true;
  }
  return !anyShape || inside;
}

bool PointIsInActiveLayers(double easting, double northing, double z, const colLayer &layers) {
  for (const auto &layer : layers)
    if (layer->Interpolate() && layer->PointIsInTheLayer(z) &&
        PointIsInPolygonLevel(northing, easting, layer->PolygonLevel().get()))
      return true;
  return false;
}

void HideMapLines(model::MapLines &lines) {
  for (long i = 0; i < lines.Count(); ++i)
    lines.SetVisible(i, false);
}

} // namespace modPolygonalCode

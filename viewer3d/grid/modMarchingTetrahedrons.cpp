/*
 * Cuts tetrahedra of a cell at a level, collecting the surface triangles and the volume at or
 * above the level, and clips triangles on the grid's sides into caps. The caller fills a cell's
 * corners and values and calls MarchTetrahedra per tetrahedron; StoreTetrahedronTriangles and
 * ResetTriangleBuffer then work on the collected triangles. The cell record carries all state
 * between these calls. Triangles and volumes are added to what it already holds, and nothing here
 * clears the count or the totals, so a caller that reuses the record must do so.
 */
#include "viewer3d/grid/modMarchingTetrahedrons.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace oxel::modMarchingTetrahedrons {

namespace {

using Corners = std::array<int, 4>;

// [decomposition 1..3][tetrahedron 1..6]; row and column 0 are not used. Decomposition 2
// shares the diagonal from corner 0 to corner 6 in all six tetrahedra.
const std::array<std::array<Corners, 7>, 4> kTetrahedra = {{
    {},
    {{{}, {0, 2, 3, 7}, {0, 2, 6, 7}, {0, 4, 6, 7}, {0, 6, 1, 2}, {0, 6, 1, 4}, {5, 6, 1, 4}}},
    {{{}, {0, 3, 7, 6}, {0, 4, 6, 7}, {0, 2, 3, 6}, {0, 2, 1, 6}, {0, 6, 1, 5}, {0, 6, 5, 4}}},
    {{{}, {3, 0, 2, 7}, {1, 0, 7, 2}, {1, 0, 4, 7}, {1, 2, 7, 6}, {1, 7, 4, 6}, {1, 4, 5, 6}}},
}};

// Corner 3 is the cell's base corner. Corners 4 to 7 lie one z step above corners 0 to 3, and the
// corner numbers in kTetrahedra rely on this layout.
const std::array<CornerOffset, 8> kCornerOffsets = {{
    {0, 1, 0},
    {1, 1, 0},
    {1, 0, 0},
    {0, 0, 0},
    {0, 1, 1},
    {1, 1, 1},
    {1, 0, 1},
    {0, 0, 1},
}};

// [plane case][choice][triangle 0..1][vertex 0..2][component 0..1].
constexpr int kChairCut[3][2][2][3][2] = {
    {{{{0, 1}, {0, 0}, {1, 0}}, {{0, 1}, {1, 0}, {1, 1}}},
     {{{1, 1}, {1, 0}, {0, 0}}, {{1, 1}, {0, 0}, {0, 1}}}},
    {{{{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 1}, {0, 1}}},
     {{{0, 1}, {1, 1}, {1, 0}}, {{0, 1}, {1, 0}, {0, 0}}}},
    {{{{0, 1}, {1, 1}, {1, 0}}, {{0, 1}, {1, 0}, {0, 0}}},
     {{{0, 1}, {1, 1}, {1, 0}}, {{0, 1}, {1, 0}, {0, 0}}}},
};

void difference(const MeshVertex &a, const MeshVertex &b, double out[3]) {
  out[0] = a.x - b.x;
  out[1] = a.y - b.y;
  out[2] = a.z - b.z;
}

double dot(const double a[3], const double b[3]) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Counting up first leaves element 0 unused; the count must be below kMaxCellTriangles on entry. A
// reused slot keeps its former area and vertex normals until StoreTetrahedronTriangles overwrites
// them.
MeshTriangle &newTriangle(MarchingCell &cell) {
  ++cell.triangleCount;
  return cell.triangle[static_cast<std::size_t>(cell.triangleCount)];
}

// Corner numbers of the cell and their values, in the same order; that order also gives the bits
// of the case index. The direction is filled in only for tetrahedra that the level crosses.
struct Tetra {
  int c[4];
  double v[4];
  // The direction in which the tetrahedron's linear field falls.
  double down[3];
};

// The field is linear inside a tetrahedron, so its gradient decides which way is "lower"
// even when a crossing has been snapped onto a corner that lies on the level.
void fallingDirection(const MarchingCell &cell, Tetra &t) {
  const MeshVertex &a = cell.corner[static_cast<std::size_t>(t.c[0])];
  double e[3][3];
  for (int i = 0; i < 3; ++i)
    difference(cell.corner[static_cast<std::size_t>(t.c[i + 1])], a, e[i]);
  // The gradient is (d1 c23 + d2 c31 + d3 c12) / det. Only its direction matters, so the division
  // is replaced by the sign of det, turned round to point downhill. With unit edges along x, y, z
  // and values 0, 1, 0, 0, det is 1 and the result is (-1, 0, 0).
  double c23[3], c31[3], c12[3];
  CrossProduct(e[1], e[2], c23);
  CrossProduct(e[2], e[0], c31);
  CrossProduct(e[0], e[1], c12);
  const double det = dot(e[0], c23);
  const double sign = det < 0 ? 1.0 : -1.0;
  const double d1 = t.v[1] - t.v[0], d2 = t.v[2] - t.v[0], d3 = t.v[3] - t.v[0];
  for (int k = 0; k < 3; ++k)
    t.down[k] = sign * (d1 * c23[k] + d2 * c31[k] + d3 * c12[k]);
}

// Winds the triangle counter-clockwise seen from the lower values and stores its unit
// normal toward them; a triangle without area keeps a zero normal.
void orientTowardLowerValues(MeshTriangle &tri, const double down[3]) {
  double e1[3], e2[3], n[3];
  difference(tri.vertex[1], tri.vertex[0], e1);
  difference(tri.vertex[2], tri.vertex[0], e2);
  CrossProduct(e1, e2, n);
  double sign = 1.0;
  // The normal was computed before the swap, so it is negated through the sign instead of being
  // computed again from the reversed vertices.
  if (dot(n, down) < 0) {
    ProcessTriangleVertices(tri);
    sign = -1.0;
  }
  NormalizeVector(n);
  tri.faceNormal.x = sign * n[0];
  tri.faceNormal.y = sign * n[1];
  tri.faceNormal.z = sign * n[2];
}

// One triangle cutting off the lone corner `lone`; its edges run to the other three corners
// in the order of the case table.
void oneTriangle(MarchingCell &cell, const Tetra &t, int lone, const int (&others)[3], double level,
                 double epsilon, std::int32_t cx, std::int32_t cy, std::int32_t cz) {
  MeshTriangle &tri = newTriangle(cell);
  const MeshVertex &p = cell.corner[static_cast<std::size_t>(t.c[lone])];
  for (int k = 0; k < 3; ++k)
    InterpolateVertex(level, p, cell.corner[static_cast<std::size_t>(t.c[others[k]])], t.v[lone],
                      t.v[others[k]], tri.vertex[static_cast<std::size_t>(k)], epsilon);
  orientTowardLowerValues(tri, t.down);
  TagTriangleVertices(tri, cell.triangleCount, cx, cy, cz);
}

// The four crossings of a two-triangle case.
struct Crossings {
  MeshVertex ac, bc, ad, bd;
};

// Two triangles (ac, bc, ad) and (bc, bd, ad) between the corners a, b below the level and
// c, d at or above it.
Crossings twoTriangles(MarchingCell &cell, const Tetra &t, const int (&order)[4], double level,
                       double epsilon, std::int32_t cx, std::int32_t cy, std::int32_t cz) {
  auto corner = [&](int i) -> const MeshVertex & {
    return cell.corner[static_cast<std::size_t>(t.c[order[i]])];
  };
  auto value = [&](int i) { return t.v[order[i]]; };
  // The crossings are also returned by name, because orienting a triangle may swap its vertices
  // and wedgeVolume needs to know which edge each point lies on.
  Crossings x;
  InterpolateVertex(level, corner(0), corner(2), value(0), value(2), x.ac, epsilon);
  InterpolateVertex(level, corner(1), corner(2), value(1), value(2), x.bc, epsilon);
  InterpolateVertex(level, corner(0), corner(3), value(0), value(3), x.ad, epsilon);
  InterpolateVertex(level, corner(1), corner(3), value(1), value(3), x.bd, epsilon);
  // Around the quad the crossings run ac, bc, bd, ad, so the two triangles share the diagonal from
  // bc to ad and cover it without overlap.
  const MeshVertex *corners[2][3] = {{&x.ac, &x.bc, &x.ad}, {&x.bc, &x.bd, &x.ad}};
  for (const auto &tc : corners) {
    MeshTriangle &tri = newTriangle(cell);
    for (std::size_t k = 0; k < 3; ++k)
      CopyPosition(tri.vertex[k], *tc[k]);
    orientTowardLowerValues(tri, t.down);
    TagTriangleVertices(tri, cell.triangleCount, cx, cy, cz);
  }
  return x;
}

// The volume of the tetrahedron cut off at a lone corner by the triangle just made.
double cornerVolume(const MarchingCell &cell, const MeshVertex &lone, const VolumeScale &scale) {
  // Reads the newest triangle, so it must run right after oneTriangle. The volume has no sign, so
  // a reversed winding does not change it.
  const MeshTriangle &t = cell.triangle[static_cast<std::size_t>(cell.triangleCount)];
  return TetrahedronVolume(lone, t.vertex[0], t.vertex[1], t.vertex[2], scale);
}

// The part below the level of a two-triangle case: the wedge at a and b, split into the
// tetrahedra over the two triangles and the one at a, b, bc, bd.
double wedgeVolume(const MeshVertex &a, const MeshVertex &b, const Crossings &x, const VolumeScale &s) {
  // For a at the origin, b, c, d one unit along x, y, z, values 0, 0, 1, 1 and level 0.5, the
  // parts are 1/48 + 1/48 + 1/24 = 1/12, half of the whole 1/6.
  return TetrahedronVolume(a, x.ac, x.bc, x.ad, s) + TetrahedronVolume(a, x.bc, x.bd, x.ad, s) +
         TetrahedronVolume(a, b, x.bc, x.bd, s);
}

} // namespace

const std::array<CornerOffset, 8> &CubeCornerOffsets() {
  return kCornerOffsets;
}

// Numbers beyond the table throw std::out_of_range. The unused row and column 0 do not throw: they
// yield four times corner 0, a tetrahedron without volume.
const std::array<int, 4> &TetrahedronCorners(int decomposition, int tetrahedron) {
  return kTetrahedra.at(static_cast<std::size_t>(decomposition)).at(static_cast<std::size_t>(tetrahedron));
}

int ChairCutCaseOffset(int triangle, int planeCase, int choice, int vertex, int component) {
  // Triangle and vertex count from 1, the other indices from 0. Anything out of range returns 0
  // instead of reading outside the table. Triangle 2, case 0, choice 0, vertex 2, component 0
  // gives 1.
  if (triangle < 1 || triangle > 2 || vertex < 1 || vertex > 3 || planeCase < 0 || planeCase > 2 ||
      choice < 0 || choice > 1 || component < 0 || component > 1)
    return 0;
  return kChairCut[planeCase][choice][triangle - 1][vertex - 1][component];
}

int LoopOrderNumber(int outerAxis, int middleAxis, int innerAxis) {
  static const std::array<std::array<int, 3>, 6> orders = {
      {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
  // Axes (2, 0, 1) match the fifth entry and give 5; a repeated axis such as (0, 0, 1) matches
  // none.
  for (std::size_t i = 0; i < orders.size(); ++i)
    if (orders[i] == std::array<int, 3>{outerAxis, middleAxis, innerAxis})
      return static_cast<int>(i) + 1;
  return 0;
}

// 2.3 gives -floor(-2.3) = 3 and -2.3 gives -2. The result has to fit into 32 bits, since the cast
// is undefined beyond that.
std::int32_t Ceiling(double x) {
  return static_cast<std::int32_t>(-std::floor(-x));
}

void MakePoint(MeshVertex &vertex, double x, double y, double z) {
  vertex.x = x;
  vertex.y = y;
  vertex.z = z;
}

// Copies the coordinates alone; the destination keeps its own normal, cell and numbers.
void CopyPosition(MeshVertex &destination, const MeshVertex &source) {
  MakePoint(destination, source.x, source.y, source.z);
}

// Works in locals first, so the result may be the same array as an operand.
void CrossProduct(const double a[3], const double b[3], double result[3]) {
  const double x = a[1] * b[2] - a[2] * b[1];
  const double y = a[2] * b[0] - a[0] * b[2];
  const double z = a[0] * b[1] - a[1] * b[0];
  result[0] = x;
  result[1] = y;
  result[2] = z;
}

// A zero vector stays zero, which avoids a division by zero for triangles without area.
void NormalizeVector(double vector[3]) {
  const double squared = dot(vector, vector);
  if (squared > 0) {
    const double length = std::sqrt(squared);
    for (int i = 0; i < 3; ++i)
      vector[i] /= length;
  }
}

// The edges are scaled before the triple product, so the volume comes out in scaled units. The
// order of the corners does not matter. Unit edges along the axes give 1/6, or 1 with scale (2, 3,
// 1).
double TetrahedronVolume(const MeshVertex &p, const MeshVertex &q, const MeshVertex &r, const MeshVertex &s,
                         const VolumeScale &scale) {
  auto scaled = [&](const MeshVertex &a, double out[3]) {
    difference(a, p, out);
    out[0] *= scale.x;
    out[1] *= scale.y;
    out[2] *= scale.z;
  };
  double u[3], v[3], w[3], vw[3];
  scaled(q, u);
  scaled(r, v);
  scaled(s, w);
  CrossProduct(v, w, vw);
  return std::fabs(dot(u, vw)) / 6.0;
}

// Measured in grid coordinates, without the scale used for volumes. Legs of 3 and 4 at a right
// angle give a cross product of length 12 and an area of 6.
void TriangleArea(MeshTriangle &triangle) {
  double e1[3], e2[3], c[3];
  difference(triangle.vertex[0], triangle.vertex[1], e1);
  difference(triangle.vertex[2], triangle.vertex[1], e2);
  CrossProduct(e1, e2, c);
  triangle.area = 0.5 * std::sqrt(dot(c, c));
}

// Exchanging the first and last positions reverses the winding. Normals, cell and vertex numbers
// stay with their slots.
void ProcessTriangleVertices(MeshTriangle &triangle) {
  MeshVertex &a = triangle.vertex[0];
  MeshVertex &c = triangle.vertex[2];
  std::swap(a.x, c.x);
  std::swap(a.y, c.y);
  std::swap(a.z, c.z);
}

void TagTriangleVertices(MeshTriangle &triangle, std::int32_t triangleNumber, std::int32_t cellX,
                         std::int32_t cellY, std::int32_t cellZ) {
  for (int k = 0; k < 3; ++k) {
    MeshVertex &v = triangle.vertex[static_cast<std::size_t>(k)];
    v.cellX = cellX;
    v.cellY = cellY;
    v.cellZ = cellZ;
    v.triangleNumber = triangleNumber;
    v.vertexNumber = k;
  }
}

void InterpolateVertex(double level, const MeshVertex &p1, const MeshVertex &p2, double value1, double value2,
                       MeshVertex &result, double epsilon) {
  // Ordering the ends by position makes the arithmetic the same whichever way round the edge is
  // passed. The values must be exchanged together with the points.
  const bool swapEnds = std::tie(p2.x, p2.y, p2.z) < std::tie(p1.x, p1.y, p1.z);
  const MeshVertex &a = swapEnds ? p2 : p1;
  const MeshVertex &b = swapEnds ? p1 : p2;
  const double wa = swapEnds ? value2 : value1;
  const double wb = swapEnds ? value1 : value2;
  if (std::fabs(level - wa) < epsilon) {
    CopyPosition(result, a);
  } else if (std::fabs(level - wb) < epsilon) {
    CopyPosition(result, b);
  } else if (std::fabs(wa - wb) < epsilon) {
    // Nearly equal values would make the division below unstable, so the crossing goes to the
    // first end in position order.
    CopyPosition(result, a);
  } else {
    // Values 2 and 6 with level 3 give mu = 0.25, so between x = 10 and x = 14 the crossing lies
    // at 11.
    const double mu = (level - wa) / (wb - wa);
    MakePoint(result, a.x + mu * (b.x - a.x), a.y + mu * (b.y - a.y), a.z + mu * (b.z - a.z));
  }
}

void MarchTetrahedra(double level, MarchingCell &cell, std::int32_t cellX, std::int32_t cellY,
                     std::int32_t cellZ, int cornerA, int cornerB, int cornerC, int cornerD,
                     CaseCounts &caseCounts, const SkipCases &skipCase, double badPointCutoff,
                     const VolumeScale &scale, double epsilon) {
  Tetra t{{cornerA, cornerB, cornerC, cornerD}, {}, {}};
  for (int i = 0; i < 4; ++i)
    t.v[i] = cell.value[static_cast<std::size_t>(t.c[i])];
  auto at = [&](int i) -> const MeshVertex & { return cell.corner[static_cast<std::size_t>(t.c[i])]; };
  const double whole = TetrahedronVolume(at(0), at(1), at(2), at(3), scale);
  // One corner at or below the cutoff drops the whole tetrahedron: its volume goes to the bad
  // total, and it gets no triangles and no case count.
  for (double v : t.v) {
    if (v <= badPointCutoff) {
      cell.badVolumeTotal += whole;
      return;
    }
  }
  // Bit i is set when corner i lies below the level; a value equal to the level counts as above.
  // Values 1, 5, 5, 1 with level 3 set bits 0 and 3, which is case 9.
  int index = 0;
  for (int i = 0; i < 4; ++i)
    if (t.v[i] < level)
      index |= 1 << i;
  // Counting comes before the skip test, so a skipped case still shows in the counts but adds
  // neither triangles nor volume.
  ++caseCounts[static_cast<std::size_t>(index)];
  if (skipCase[static_cast<std::size_t>(index)])
    return;
  if (index != 0 && index != 15)
    fallingDirection(cell, t);

  // The volume total measures the part at or above the level.
  switch (index) {
  case 0:
    cell.volumeTotal += whole;
    return;
  case 15:
    return;
  // Complementary cases isolate the same corner from opposite sides. They can share one vertex
  // order because orientTowardLowerValues settles the winding from the field.
  case 1:
  case 14:
    oneTriangle(cell, t, 0, {1, 2, 3}, level, epsilon, cellX, cellY, cellZ);
    break;
  case 2:
  case 13:
    oneTriangle(cell, t, 1, {0, 3, 2}, level, epsilon, cellX, cellY, cellZ);
    break;
  case 4:
  case 11:
    oneTriangle(cell, t, 2, {0, 1, 3}, level, epsilon, cellX, cellY, cellZ);
    break;
  case 8:
  case 7:
    oneTriangle(cell, t, 3, {0, 2, 1}, level, epsilon, cellX, cellY, cellZ);
    break;
  default: {
    // Each filled row lists the two corners below the level first, as twoTriangles and wedgeVolume
    // expect. Case 9 gives 0, 3 below and 1, 2 above. Only indices with exactly two bits set get
    // here, so the empty rows are not used.
    static const std::array<std::array<int, 4>, 16> pairs = {{{},
                                                              {},
                                                              {},
                                                              {0, 1, 2, 3},
                                                              {},
                                                              {0, 2, 1, 3},
                                                              {1, 2, 0, 3},
                                                              {},
                                                              {},
                                                              {0, 3, 1, 2},
                                                              {1, 3, 0, 2},
                                                              {},
                                                              {2, 3, 0, 1}}};
    const auto &p = pairs[static_cast<std::size_t>(index)];
    const int order[4] = {p[0], p[1], p[2], p[3]};
    const Crossings x = twoTriangles(cell, t, order, level, epsilon, cellX, cellY, cellZ);
    cell.volumeTotal += whole - wedgeVolume(at(order[0]), at(order[1]), x, scale);
    return;
  }
  }
  // This choice must agree with the lone corner passed in the switch above, or the volume would be
  // measured from the wrong corner.
  const int lone = index == 1 || index == 14   ? 0
                   : index == 2 || index == 13 ? 1
                   : index == 4 || index == 11 ? 2
                                               : 3;
  const double corner = cornerVolume(cell, at(lone), scale);
  // With a whole of 6 and a cut-off corner of 1.5, case 2 has the corner below the level and adds
  // 4.5, while case 13 adds 1.5.
  const bool loneBelow = index == 1 || index == 2 || index == 4 || index == 8;
  cell.volumeTotal += loneBelow ? whole - corner : corner;
}

// All three vertices get the normal of their own triangle, with no averaging across neighbours. It
// relies on the face normals that MarchTetrahedra has set.
void StoreTetrahedronTriangles(MarchingCell &cell) {
  for (std::int32_t i = 1; i <= cell.triangleCount; ++i) {
    MeshTriangle &t = cell.triangle[static_cast<std::size_t>(i)];
    TriangleArea(t);
    for (MeshVertex &v : t.vertex) {
      v.nx = t.faceNormal.x;
      v.ny = t.faceNormal.y;
      v.nz = t.faceNormal.z;
    }
  }
}

// Sets only the centroid; the triangles and their count stay. A point shared by several triangles
// counts once for each of them, so it weighs more in the mean.
void ResetTriangleBuffer(MarchingCell &cell) {
  if (cell.triangleCount < 1)
    return;
  double sx = 0, sy = 0, sz = 0;
  for (std::int32_t i = 1; i <= cell.triangleCount; ++i)
    for (const MeshVertex &v : cell.triangle[static_cast<std::size_t>(i)].vertex) {
      sx += v.x;
      sy += v.y;
      sz += v.z;
    }
  const double n = 3.0 * cell.triangleCount;
  cell.centroidX = sx / n;
  cell.centroidY = sy / n;
  cell.centroidZ = sz / n;
}

int FaceOfTriangle(const MeshTriangle &triangle, const SideBox &box) {
  const auto &v = triangle.vertex;
  // Exact comparison works for crossings too: between two ends with the same coordinate,
  // interpolation adds mu * 0 and returns that coordinate unchanged. The box must hold the very
  // same values as the cell corners.
  const bool sameX = v[0].x == v[1].x && v[1].x == v[2].x;
  const bool sameY = v[0].y == v[1].y && v[1].y == v[2].y;
  const bool sameZ = v[0].z == v[1].z && v[1].z == v[2].z;
  // The first match wins, so a triangle without area that lies along an edge of the box goes to
  // the lower side number.
  if (sameX && v[0].x == box.xMin)
    return 1;
  if (sameX && v[0].x == box.xMax)
    return 2;
  if (sameY && v[0].y == box.yMin)
    return 3;
  if (sameY && v[0].y == box.yMax)
    return 4;
  if (sameZ && v[0].z == box.zMin)
    return 5;
  if (sameZ && v[0].z == box.zMax)
    return 6;
  return -1;
}

bool TriangleIsOnFace(const MeshTriangle &triangle, int side, const SideBox &box) {
  return FaceOfTriangle(triangle, box) == side;
}

void AppendCapTriangle(int side, CapTriangles &caps, const MeshTriangle &triangle, const SideBox &box) {
  if (TriangleIsOnFace(triangle, side, box))
    caps.at(static_cast<std::size_t>(side)).push_back(triangle);
}

void ClipBoundaryTriangle(int side, CapTriangles &caps, int cornerA, int cornerB, int cornerC,
                          const BoundaryFlags &boundaryFlags, double level, const MarchingCell &cell,
                          const SideBox &box, double epsilon) {
  const int c[3] = {cornerA, cornerB, cornerC};
  bool onSide = false;
  // All three corners must be flagged on the same axis. The flags do not tell the first block from
  // the last, so this is only a quick rejection; AppendCapTriangle compares the actual positions.
  for (int axis = 1; axis <= 3 && !onSide; ++axis)
    onSide = boundaryFlags[static_cast<std::size_t>(axis)][static_cast<std::size_t>(cornerA)] &&
             boundaryFlags[static_cast<std::size_t>(axis)][static_cast<std::size_t>(cornerB)] &&
             boundaryFlags[static_cast<std::size_t>(axis)][static_cast<std::size_t>(cornerC)];
  if (!onSide)
    return;
  int inside[3], outside[3], nIn = 0, nOut = 0;
  for (int k : c) {
    // Equality counts as inside, as in MarchTetrahedra, and crossings come from the same
    // InterpolateVertex, so cap edges meet the edges of the surface.
    if (cell.value[static_cast<std::size_t>(k)] >= level)
      inside[nIn++] = k;
    else
      outside[nOut++] = k;
  }
  auto corner = [&](int k) -> const MeshVertex & { return cell.corner[static_cast<std::size_t>(k)]; };
  auto value = [&](int k) { return cell.value[static_cast<std::size_t>(k)]; };
  auto crossing = [&](int from, int to) {
    MeshVertex v;
    InterpolateVertex(level, corner(from), corner(to), value(from), value(to), v, epsilon);
    return v;
  };
  // Clipped triangles are not oriented here, and their area and face normal stay zero. With no
  // corner inside, nothing is appended.
  MeshTriangle t;
  if (nIn == 3) {
    t.vertex = {corner(c[0]), corner(c[1]), corner(c[2])};
    AppendCapTriangle(side, caps, t, box);
  } else if (nIn == 2) {
    // Cutting off one corner leaves the quad r, s, y, x, which is split along the diagonal from s
    // to x. Values 5, 5, 1 with level 3 put x and y at the middle of their edges.
    const int r = inside[0], s = inside[1], p = outside[0];
    const MeshVertex x = crossing(r, p), y = crossing(s, p);
    t.vertex = {corner(r), corner(s), x};
    AppendCapTriangle(side, caps, t, box);
    t.vertex = {corner(s), x, y};
    AppendCapTriangle(side, caps, t, box);
  } else if (nIn == 1) {
    const int r = inside[0];
    t.vertex = {corner(r), crossing(r, outside[0]), crossing(r, outside[1])};
    AppendCapTriangle(side, caps, t, box);
  }
}

} // namespace oxel::modMarchingTetrahedrons

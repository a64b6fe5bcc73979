// One cell of a cut plane cut into the triangles of the part at or above a level, or of the
// band between two levels. Values run linearly along the cell's edges (and the split
// diagonal of triangle mode); a value equal to a level counts as at or above it.
#include "viewer3d/grid/modChairCuts.h"
#include "viewer3d/grid/modMarchingTetrahedrons.h"
#include "viewer3d/util/modUtilities.h"

namespace oxel::modChairCuts {

namespace {

using Corners = std::array<PlanePoint, 4>;
using Values = std::array<double, 4>;

// A point of a case table: a corner of the cell (0 to 3), or the edge point between two
// corners at the upper or the lower level.
struct Vertex {
  // An Upper or Lower vertex names only its edge. Its position is worked out later by resolve, so
  // one table serves for any cell values and any pair of levels.
  enum Kind { Corner, Upper, Lower } kind;
  int k = 0, m = 0;
};
// Repeats k in m just to fill the field, since resolve reads k alone for a corner.
constexpr Vertex L(int k) {
  return {Vertex::Corner, k, k};
}
constexpr Vertex U(int k, int m) {
  return {Vertex::Upper, k, m};
}
constexpr Vertex D(int k, int m) {
  return {Vertex::Lower, k, m};
}
using Row = std::array<std::array<Vertex, 3>, 5>;
// The first count entries of triangles are valid and the rest stay zeroed. Row has five slots
// because the longest band cases, configuration 2 with g 7 or 14, need five triangles.
struct Case {
  int count;
  Row triangles;
};

// The part of a quad at or above the level, by the set F of corners at or above it (bit k
// for corner k). Edge points are at that level (written U here).
constexpr Case kAbove[16] = {
    {0, {}},
    {1, {{{L(0), U(0, 1), U(0, 2)}}}},
    {1, {{{L(1), U(1, 3), U(0, 1)}}}},
    {2, {{{L(0), L(1), U(0, 2)}, {L(1), U(1, 3), U(0, 2)}}}},
    {1, {{{L(2), U(0, 2), U(2, 3)}}}},
    {2, {{{L(0), U(0, 1), L(2)}, {L(2), U(0, 1), U(2, 3)}}}},
    {2, {{{L(1), U(1, 3), U(0, 1)}, {L(2), U(0, 2), U(2, 3)}}}},
    {3, {{{L(0), L(1), U(1, 3)}, {L(0), U(1, 3), U(2, 3)}, {L(0), U(2, 3), L(2)}}}},
    {1, {{{L(3), U(2, 3), U(1, 3)}}}},
    {2, {{{L(0), U(0, 1), U(0, 2)}, {L(3), U(2, 3), U(1, 3)}}}},
    {2, {{{L(1), L(3), U(2, 3)}, {U(2, 3), U(0, 1), L(1)}}}},
    {3, {{{L(1), U(0, 2), L(0)}, {L(1), U(2, 3), U(0, 2)}, {L(1), L(3), U(2, 3)}}}},
    {2, {{{L(2), U(0, 2), U(1, 3)}, {U(1, 3), L(3), L(2)}}}},
    {3, {{{L(2), L(0), U(0, 1)}, {L(2), U(0, 1), U(1, 3)}, {L(2), U(1, 3), L(3)}}}},
    {3, {{{L(3), L(2), U(0, 2)}, {L(3), U(0, 2), U(0, 1)}, {L(3), U(0, 1), L(1)}}}},
    {2, {{{L(0), L(1), L(2)}, {L(1), L(3), L(2)}}}},
};

// The part of a triangle at or above the level, by the set of its corners (0 to 2) at or
// above it.
constexpr Case kTriangleAbove[8] = {
    {0, {}},
    {1, {{{L(0), U(0, 2), U(0, 1)}}}},
    {1, {{{L(1), U(1, 2), U(0, 1)}}}},
    {2, {{{L(1), U(1, 2), U(0, 2)}, {L(1), U(0, 2), L(0)}}}},
    {1, {{{L(2), U(1, 2), U(0, 2)}}}},
    {2, {{{L(2), U(1, 2), U(0, 1)}, {L(2), U(0, 1), L(0)}}}},
    {2, {{{L(2), U(0, 2), U(0, 1)}, {L(2), U(0, 1), L(1)}}}},
    {1, {{{L(0), L(1), L(2)}}}},
};

// The quarter turn that brings the corners at or above the upper level (set F) into one of
// four configurations: the source corner of each local corner, and the configuration.
struct Turn {
  // order[k] is the source corner that becomes local corner k. For F = 2 (corner 1 alone) the
  // order is 3, 2, 1, 0, so source corner 1 becomes local corner 2. All four orders are pure
  // rotations, without mirroring, so the winding of the local triangles is kept.
  std::array<int, 4> order;
  // After the turn the corners at or above the upper level are local corner 2 (configuration 0),
  // corners 2 and 3 (1), the diagonal pair 1 and 2 (2), or all but corner 1 (3). The value -1
  // marks F = 0 and F = 15, which addQuadBandTriangles settles before it looks up a turn.
  int configuration;
};
constexpr Turn kTurns[16] = {
    {{0, 1, 2, 3}, -1}, {{1, 3, 0, 2}, 0}, {{3, 2, 1, 0}, 0}, {{3, 2, 1, 0}, 1},
    {{0, 1, 2, 3}, 0},  {{1, 3, 0, 2}, 1}, {{0, 1, 2, 3}, 2}, {{1, 3, 0, 2}, 3},
    {{2, 0, 3, 1}, 0},  {{1, 3, 0, 2}, 2}, {{2, 0, 3, 1}, 1}, {{3, 2, 1, 0}, 3},
    {{0, 1, 2, 3}, 1},  {{0, 1, 2, 3}, 3}, {{2, 0, 3, 1}, 3}, {{0, 1, 2, 3}, -1},
};

// The band of a renumbered cell, by configuration and the set G of local corners at or
// above the lower level.
struct BandCase {
  // The lower level is not above the upper one, so g contains the corners that define the
  // configuration. That leaves 8, 4, 4 and 2 possible sets for configurations 0 to 3, and kBands
  // has a row for each of these 18 pairs. A changed corner numbering or turn must be carried
  // through all of them.
  int configuration, g;
  Case triangles;
};
constexpr BandCase kBands[] = {
    {0, 4, {2, {{{U(0, 2), D(0, 2), D(2, 3)}, {D(2, 3), U(2, 3), U(0, 2)}}}}},
    {0, 5, {3, {{{L(0), D(0, 1), D(2, 3)}, {L(0), D(2, 3), U(2, 3)}, {L(0), U(2, 3), U(0, 2)}}}}},
    {0, 6, {3, {{{U(0, 2), D(0, 2), D(2, 3)}, {U(0, 2), D(2, 3), U(2, 3)}, {D(0, 1), L(1), D(1, 3)}}}}},
    {0,
     7,
     {4,
      {{{L(0), U(2, 3), U(0, 2)},
        {L(0), D(2, 3), U(2, 3)},
        {L(0), D(1, 3), D(2, 3)},
        {L(0), L(1), D(1, 3)}}}}},
    {0, 12, {3, {{{U(0, 2), D(0, 2), D(1, 3)}, {U(0, 2), D(1, 3), L(3)}, {U(0, 2), L(3), U(2, 3)}}}}},
    {0,
     13,
     {4,
      {{{L(0), U(2, 3), U(0, 2)}, {L(0), L(3), U(2, 3)}, {L(0), D(1, 3), L(3)}, {L(0), D(0, 1), D(1, 3)}}}}},
    {0,
     14,
     {4,
      {{{L(3), U(2, 3), U(0, 2)},
        {L(3), U(0, 2), D(0, 2)},
        {L(3), D(0, 2), D(0, 1)},
        {L(3), D(0, 1), L(1)}}}}},
    {0, 15, {3, {{{L(0), U(2, 3), U(0, 2)}, {L(0), L(3), U(2, 3)}, {L(0), L(1), L(3)}}}}},
    {1, 12, {2, {{{D(0, 2), U(1, 3), U(0, 2)}, {D(0, 2), D(1, 3), U(1, 3)}}}}},
    {1, 13, {3, {{{L(0), D(0, 1), D(1, 3)}, {L(0), D(1, 3), U(1, 3)}, {L(0), U(1, 3), U(0, 2)}}}}},
    {1, 14, {3, {{{D(0, 2), D(0, 1), L(1)}, {D(0, 2), L(1), U(1, 3)}, {D(0, 2), U(1, 3), U(0, 2)}}}}},
    {1, 15, {2, {{{L(0), L(1), U(1, 3)}, {L(0), U(1, 3), U(0, 2)}}}}},
    {2,
     6,
     {4,
      {{{U(0, 2), D(0, 2), D(2, 3)},
        {D(2, 3), U(2, 3), U(0, 2)},
        {D(0, 1), U(0, 1), U(1, 3)},
        {D(0, 1), U(1, 3), D(1, 3)}}}}},
    {2,
     7,
     {5,
      {{{L(0), U(0, 1), U(1, 3)},
        {L(0), U(1, 3), D(1, 3)},
        {L(0), D(1, 3), D(2, 3)},
        {L(0), D(2, 3), U(2, 3)},
        {L(0), U(2, 3), U(0, 2)}}}}},
    {2,
     14,
     {5,
      {{{U(0, 2), D(0, 2), D(0, 1)},
        {U(0, 2), D(0, 1), U(0, 1)},
        {U(0, 2), U(0, 1), U(1, 3)},
        {U(0, 2), U(1, 3), L(3)},
        {U(0, 2), L(3), U(2, 3)}}}}},
    {2,
     15,
     {4,
      {{{L(0), U(0, 1), U(1, 3)}, {L(0), U(1, 3), L(3)}, {L(0), L(3), U(2, 3)}, {L(0), U(2, 3), U(0, 2)}}}}},
    {3, 13, {2, {{{U(0, 1), D(0, 1), D(1, 3)}, {U(0, 1), D(1, 3), U(1, 3)}}}}},
    {3, 15, {1, {{{U(0, 1), L(1), U(1, 3)}}}}},
};

// Turns a symbolic table vertex into a point of this cell. The tables name an edge point only
// where one end is at or above the level and the other below it, so the two end values differ and
// the interpolation does not divide by zero.
PlanePoint resolve(const Vertex &v, const Corners &corners, const Values &values, double upper,
                   double lower) {
  switch (v.kind) {
  case Vertex::Corner:
    return corners[static_cast<std::size_t>(v.k)];
  case Vertex::Upper:
    return edgePointAtLevel(corners, values, v.k, v.m, upper);
  default:
    return edgePointAtLevel(corners, values, v.k, v.m, lower);
  }
}

// Works for both kinds of table: the band cases pass two different levels, while the "above" cases
// pass the same level twice because their edge points are all written U. Triangles are appended to
// whatever the list already holds.
void addCase(const Case &c, const Corners &corners, const Values &values, double upper, double lower,
             PlaneTriangleList &list) {
  for (int t = 0; t < c.count; ++t) {
    const auto &tri = c.triangles[static_cast<std::size_t>(t)];
    addTriangleToList(list, resolve(tri[0], corners, values, upper, lower),
                      resolve(tri[1], corners, values, upper, lower),
                      resolve(tri[2], corners, values, upper, lower));
  }
}

// The comparison is negated so that a NaN counts as missing too. A value equal to the cutoff is
// also missing, which is why interpolateTrilinear can return the cutoff itself to mean "no value".
bool allPresent(const Values &values, double badPointCutoff) {
  for (double v : values)
    if (!(v > badPointCutoff))
      return false;
  return true;
}

// With values 5, 1, 7, 3 and level 3, corners 0, 2 and 3 qualify and the result is 1 + 4 + 8 = 13.
// The >= here sets the rule for values equal to a level, and the tests in the triangle functions
// must agree with it.
int bitsAtOrAbove(const Values &values, double level) {
  int bits = 0;
  for (int k = 0; k < 4; ++k)
    if (values[static_cast<std::size_t>(k)] >= level)
      bits |= 1 << k;
  return bits;
}

// The corners c0 = (i, j), c1 = (i + 1, j), c2 = (i, j + 1), c3 = (i + 1, j + 1).
void loadCell(const PlaneSamples &samples, std::int32_t i, std::int32_t j, Corners &corners, Values &values) {
  for (int k = 0; k < 4; ++k) {
    // Bit 0 of k steps along i and bit 1 along j, so k = 2 gives (i, j + 1). The case tables rely
    // on this numbering, in which 0-3 and 1-2 are the diagonals.
    const std::int32_t ii = i + (k & 1), jj = j + (k >> 1);
    corners[static_cast<std::size_t>(k)] = samples.point(ii, jj);
    values[static_cast<std::size_t>(k)] = samples.sample(ii, jj);
  }
}

// Triangle t (1 or 2) of the cell's split along the diagonal of the chair-cut case table.
std::array<SampleIndex, 3> splitTriangle(int t, std::int32_t i, std::int32_t j, const PlaneCellMode &mode) {
  const int choice = mode.bZValuesWereDescending ? 1 : 0;
  std::array<SampleIndex, 3> corners{};
  // The offset table counts triangles and vertices from 1, while the returned array counts from 0.
  // The last argument picks the offset along i (0) or along j (1).
  for (int v = 1; v <= 3; ++v) {
    const int di = modMarchingTetrahedrons::ChairCutCaseOffset(t, mode.orientation, choice, v, 0);
    const int dj = modMarchingTetrahedrons::ChairCutCaseOffset(t, mode.orientation, choice, v, 1);
    corners[static_cast<std::size_t>(v - 1)] = {i + di, j + dj};
  }
  return corners;
}

// Applies the test of allPresent to three corners. In triangle mode a cell with one missing sample
// can therefore still give the triangle that does not use it, whereas a whole quad is dropped.
bool trianglePresent(const std::array<SampleIndex, 3> &corners, const PlaneSamples &samples,
                     double badPointCutoff) {
  for (const SampleIndex &c : corners)
    if (!(samples.sample(c[0], c[1]) > badPointCutoff))
      return false;
  return true;
}

} // namespace

void addTriangleToList(PlaneTriangleList &list, const PlanePoint &p1, const PlanePoint &p2,
                       const PlanePoint &p3) {
  // The count is raised before the store, so triangles sit at 1 to count and slot 0 stays unused.
  // Callers set count back to 0 before each cell and level. Between resets a split cell can add up
  // to six triangles, three for each half, so index 6 must exist.
  ++list.count;
  list.triangle[static_cast<std::size_t>(list.count)] = {p1, p2, p3};
}

// t is the weight of p. With vP = 10, vQ = 2 and level 4, t = (4 - 2) / 8 = 0.25, so the point
// lies a quarter of the way from q to p. The caller must make sure that vP and vQ differ.
PlanePoint segmentPointAtLevel(const PlanePoint &p, const PlanePoint &q, double vP, double vQ, double level) {
  const double t = (level - vQ) / (vP - vQ);
  return {(1 - t) * q.a + t * p.a, (1 - t) * q.b + t * p.b};
}

PlanePoint edgePointAtLevel(const std::array<PlanePoint, 4> &corners, const std::array<double, 4> &values,
                            int k1, int k2, double level) {
  const auto p = static_cast<std::size_t>(k1), q = static_cast<std::size_t>(k2);
  return segmentPointAtLevel(corners[p], corners[q], values[p], values[q], level);
}

// Appends to the list without clearing it. In triangle mode each half of the cell is checked and
// cut on its own, otherwise all four corners must be present.
void addQuadAboveLevel(double level, const PlaneSamples &samples, std::int32_t i, std::int32_t j,
                       PlaneTriangleList &list, double badPointCutoff, const PlaneCellMode &mode) {
  if (mode.triangleMode) {
    for (int t = 1; t <= 2; ++t) {
      const auto corners = splitTriangle(t, i, j, mode);
      if (trianglePresent(corners, samples, badPointCutoff))
        addTriangleAboveLevel(level, corners, samples, list);
    }
    return;
  }
  Corners corners;
  Values values;
  loadCell(samples, i, j, corners, values);
  if (!allPresent(values, badPointCutoff))
    return;
  addCase(kAbove[bitsAtOrAbove(values, level)], corners, values, level, level, list);
}

void addQuadBandTriangles(double level1, double level2, const PlaneSamples &samples, std::int32_t i,
                          std::int32_t j, PlaneTriangleList &list, double badPointCutoff,
                          const PlaneCellMode &mode) {
  if (mode.triangleMode) {
    for (int t = 1; t <= 2; ++t)
      addTriangleBandTriangles(level1, level2, splitTriangle(t, i, j, mode), samples, list, badPointCutoff);
    return;
  }
  // The two levels may come in either order. From here on lower <= upper holds, which the lookup
  // in kBands depends on.
  const double upper = modUtilities::Max(level1, level2), lower = modUtilities::Min(level1, level2);
  Corners corners;
  Values values;
  loadCell(samples, i, j, corners, values);
  if (!allPresent(values, badPointCutoff))
    return;
  const int f = bitsAtOrAbove(values, upper);
  // No corner reaches the upper level, so nothing has to be cut off at the top and the band equals
  // the part at or above the lower level.
  if (f == 0) {
    addCase(kAbove[bitsAtOrAbove(values, lower)], corners, values, lower, lower, list);
    return;
  }
  // Every corner is at or above the upper level, so the cell belongs entirely to higher bands.
  if (f == 15)
    return;
  const Turn &turn = kTurns[f];
  Corners local;
  Values localValues;
  // Points and values are permuted together so that local corner k keeps its own value. With
  // levels 5 and 10 and values 7, 12, 3, 4, f is 2 and the local values become 4, 3, 12, 7 in
  // configuration 0.
  for (std::size_t k = 0; k < 4; ++k) {
    local[k] = corners[static_cast<std::size_t>(turn.order[k])];
    localValues[k] = values[static_cast<std::size_t>(turn.order[k])];
  }
  addRotatedQuadBandTriangles(turn.configuration, lower, upper, list, local, localValues, turn.order,
                              badPointCutoff);
}

void addRotatedQuadBandTriangles(int configuration, double lower, double upper, PlaneTriangleList &list,
                                 const std::array<PlanePoint, 4> &corners,
                                 const std::array<double, 4> &values, const std::array<int, 4> &,
                                 double badPointCutoff) {
  if (!allPresent(values, badPointCutoff))
    return;
  // Bit k refers to a local corner here, because the values arrive already turned. Local values 4,
  // 3, 12, 7 with lower level 5 give g = 4 + 8 = 12, and the row for configuration 0 and g 12
  // yields three triangles. A pair without a row adds nothing.
  const int g = bitsAtOrAbove(values, lower);
  for (const BandCase &band : kBands)
    if (band.configuration == configuration && band.g == g) {
      addCase(band.triangles, corners, values, upper, lower, list);
      return;
    }
}

// Does not test for missing samples, so callers must run trianglePresent first, as both callers
// here do.
void addTriangleAboveLevel(double level, const std::array<SampleIndex, 3> &corners,
                           const PlaneSamples &samples, PlaneTriangleList &list) {
  // The fourth element stays zero and is not read, since kTriangleAbove names corners 0 to 2 only.
  // The four-element types are used so that addCase can be shared with the quads.
  Corners points{};
  Values values{};
  int f = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    points[k] = samples.point(corners[k][0], corners[k][1]);
    values[k] = samples.sample(corners[k][0], corners[k][1]);
    if (values[k] >= level)
      f |= 1 << k;
  }
  addCase(kTriangleAbove[f], points, values, level, level, list);
}

void addTriangleBandTriangles(double level1, double level2, const std::array<SampleIndex, 3> &corners,
                              const PlaneSamples &samples, PlaneTriangleList &list, double badPointCutoff) {
  if (!trianglePresent(corners, samples, badPointCutoff))
    return;
  const double upper = modUtilities::Max(level1, level2), lower = modUtilities::Min(level1, level2);
  PlanePoint p[3];
  double v[3];
  int f = 0;
  for (int k = 0; k < 3; ++k) {
    const SampleIndex &c = corners[static_cast<std::size_t>(k)];
    p[k] = samples.point(c[0], c[1]);
    v[k] = samples.sample(c[0], c[1]);
    if (v[k] >= upper)
      f |= 1 << k;
  }
  // As for the quad, nothing reaches the upper level, so only the lower cut is needed.
  if (f == 0) {
    addTriangleAboveLevel(lower, corners, samples, list);
    return;
  }
  if (f == 7)
    return;
  // The corners as A, B, C: A the single corner at or above the upper level (mode 0), or C
  // the single one below it (mode 1).
  struct Split {
    int a, b, c, mode;
  };
  // Indexed by f. For f = 5, corners 0 and 2 are at or above the upper level, so corner 1 becomes
  // C and the mode is 1. Entries 0 and 7 are placeholders, as both cases have returned by now.
  static constexpr Split kSplits[8] = {{},           {0, 1, 2, 0}, {1, 0, 2, 0}, {0, 1, 2, 1},
                                       {2, 1, 0, 0}, {0, 2, 1, 1}, {1, 2, 0, 1}, {}};
  const Split &t = kSplits[f];
  addSplitTriangleBandTriangles(p[t.a], p[t.b], p[t.c], v[t.a], v[t.b], v[t.c], t.mode, upper, lower, list);
}

// Expects the roles fixed by kSplits: in mode 0 only A is at or above upper, in mode 1 only C is
// below it. With other roles an edge point could fall outside its edge or divide by zero.
void addSplitTriangleBandTriangles(const PlanePoint &A, const PlanePoint &B, const PlanePoint &C, double vA,
                                   double vB, double vC, int mode, double upper, double lower,
                                   PlaneTriangleList &list) {
  const auto at = [](const PlanePoint &p, const PlanePoint &q, double vp, double vq, double level) {
    return segmentPointAtLevel(p, q, vp, vq, level);
  };
  if (mode == 0) {
    const PlanePoint ABu = at(A, B, vA, vB, upper), ACu = at(A, C, vA, vC, upper);
    // B and C are both below upper here, so whether each reaches lower decides the shape: a strip
    // across the corner A, a five-sided piece, or the triangle without its tip at A.
    const bool bIn = vB >= lower, cIn = vC >= lower;
    if (!bIn && !cIn) {
      const PlanePoint ABl = at(A, B, vA, vB, lower), ACl = at(A, C, vA, vC, lower);
      addTriangleToList(list, ABl, ABu, ACu);
      addTriangleToList(list, ABl, ACu, ACl);
    } else if (bIn && !cIn) {
      const PlanePoint ACl = at(A, C, vA, vC, lower), BCl = at(B, C, vB, vC, lower);
      // The piece B, ABu, ACu, ACl, BCl has five sides and is fanned from B. With vA = 12, vB = 6,
      // vC = 2 and levels 4 and 10, BCl lies halfway between B and C.
      addTriangleToList(list, B, ABu, ACu);
      addTriangleToList(list, B, ACu, ACl);
      addTriangleToList(list, B, ACl, BCl);
    } else if (!bIn && cIn) {
      const PlanePoint BCl = at(B, C, vB, vC, lower), ABl = at(A, B, vA, vB, lower);
      addTriangleToList(list, C, BCl, ABl);
      addTriangleToList(list, C, ABl, ABu);
      addTriangleToList(list, C, ABu, ACu);
    } else {
      addTriangleToList(list, B, ABu, ACu);
      addTriangleToList(list, B, ACu, C);
    }
    return;
  }
  // A and B are above the band, so it can only lie toward C: a strip between the two cuts if C is
  // below lower, otherwise the whole tip at C.
  const PlanePoint BCu = at(B, C, vB, vC, upper), ACu = at(A, C, vA, vC, upper);
  if (vC < lower) {
    const PlanePoint ACl = at(A, C, vA, vC, lower), BCl = at(B, C, vB, vC, lower);
    addTriangleToList(list, BCu, ACu, ACl);
    addTriangleToList(list, BCu, ACl, BCl);
  } else {
    addTriangleToList(list, BCu, ACu, C);
  }
}

} // namespace oxel::modChairCuts

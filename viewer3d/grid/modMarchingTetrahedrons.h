#pragma once
// Turns block values into isosurface triangles. A cell is the box whose eight corners are
// the centres of 2 x 2 x 2 neighbouring blocks; it is split into six tetrahedra, and each
// tetrahedron that the level crosses yields one or two triangles whose normals point toward
// the lower values. The isosurface shell, the box cut through the shells and the chair cuts
// share these routines and tables, and the shell closes its surface on the grid's sides with
// the boundary clipping below.
//
// Nothing here keeps state between calls, so shells of different levels may be computed on
// different threads.
#include <array>
#include <cstdint>
#include <vector>

namespace oxel::modMarchingTetrahedrons {

// One vertex of an isosurface triangle, in grid coordinates.
struct MeshVertex {
  double x = 0, y = 0, z = 0;
  double nx = 0, ny = 0, nz = 0;
  std::int32_t cellX = 0, cellY = 0, cellZ = 0;
  std::int32_t triangleNumber = 0;
  std::int32_t vertexNumber = 0;
};

struct MeshTriangle {
  std::array<MeshVertex, 3> vertex{};
  // Only x, y, z are used: a unit vector, zero for a triangle without area.
  MeshVertex faceNormal{};
  double area = 0;
};

// Six tetrahedra give at most twelve triangles; the record keeps room for 24 as its callers
// expect. Triangles are numbered from 1 (element 0 is not used).
constexpr int kMaxCellTriangles = 24;

// The work record of one cell, reused cell after cell by its caller.
struct MarchingCell {
  std::array<MeshVertex, 8> corner{};
  std::array<double, 8> value{};
  double volumeTotal = 0;
  std::int32_t triangleCount = 0;
  std::array<MeshTriangle, kMaxCellTriangles + 1> triangle{};
  double centroidX = 0, centroidY = 0, centroidZ = 0;
  double badVolumeTotal = 0;
};

// The first and last triangle of one cell in a shell's list; an empty cell has (0, -1).
struct CellTriangleRange {
  std::int32_t first = 0;
  std::int32_t last = -1;
};

// Case counters and skip flags of the sixteen tetrahedron cases.
using CaseCounts = std::array<std::int32_t, 16>;
using SkipCases = std::array<bool, 16>;

// Boundary flags, indexed [axis 1..3][corner 0..7] (axis 0 unused): whether the corner's
// block index along that axis is the first or the last block of the grid.
using BoundaryFlags = std::array<std::array<bool, 8>, 4>;

// Cap triangles per side 1..6 (xMin, xMax, yMin, yMax, zMin, zMax; element 0 unused).
using CapTriangles = std::array<std::vector<MeshTriangle>, 7>;

// The box of block centres that bounds a shell; "min" is the side of the first block index.
struct SideBox {
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0, zMin = 0, zMax = 0;
};

struct VolumeScale {
  double x = 1, y = 1, z = 1;
};

// The offset of each corner of a cell in block steps, corners 0 to 7.
struct CornerOffset {
  int x, y, z;
};
const std::array<CornerOffset, 8> &CubeCornerOffsets();

// The four corners of tetrahedron t (1..6) of decomposition d (1..3).
const std::array<int, 4> &TetrahedronCorners(int decomposition, int tetrahedron);

// The chair cuts' split of a plane quad into two triangles: the offset (0 or 1) along
// component 0 or 1 of vertex v (1..3) of triangle t (1..2) for plane case c (0..2) and
// choice h (0..1). Entries with triangle 0 or vertex 0 are 0.
int ChairCutCaseOffset(int triangle, int planeCase, int choice, int vertex, int component);

// The number of the nesting of three loops over the axes 0 (x), 1 (y) and 2 (z), 1 to 6,
// or 0 for any combination that is not a permutation.
int LoopOrderNumber(int outerAxis, int middleAxis, int innerAxis);

// The smallest whole number not below x.
std::int32_t Ceiling(double x);

void MakePoint(MeshVertex &vertex, double x, double y, double z);
void CopyPosition(MeshVertex &destination, const MeshVertex &source);
void CrossProduct(const double a[3], const double b[3], double result[3]);
void NormalizeVector(double vector[3]);
double TetrahedronVolume(const MeshVertex &p, const MeshVertex &q, const MeshVertex &r, const MeshVertex &s,
                         const VolumeScale &scale);
void TriangleArea(MeshTriangle &triangle);
void ProcessTriangleVertices(MeshTriangle &triangle);
void TagTriangleVertices(MeshTriangle &triangle, std::int32_t triangleNumber, std::int32_t cellX,
                         std::int32_t cellY, std::int32_t cellZ);

// The crossing of the level between P1 and P2. A value within epsilon of the level puts the
// crossing on that corner. The edge is always interpolated from the same end, whichever
// tetrahedron asks, so that neighbouring tetrahedra share their crossings bit for bit and
// the surface has no cracks.
void InterpolateVertex(double level, const MeshVertex &p1, const MeshVertex &p2, double value1, double value2,
                       MeshVertex &result, double epsilon);

// Appends the triangles of one tetrahedron (corner numbers of the cell) to the cell.
void MarchTetrahedra(double level, MarchingCell &cell, std::int32_t cellX, std::int32_t cellY,
                     std::int32_t cellZ, int cornerA, int cornerB, int cornerC, int cornerD,
                     CaseCounts &caseCounts, const SkipCases &skipCase, double badPointCutoff,
                     const VolumeScale &scale, double epsilon);

// Area of every triangle of the cell, and its face normal copied into its vertices.
void StoreTetrahedronTriangles(MarchingCell &cell);
// The mean position of the cell's triangle vertices; left as it was without triangles.
void ResetTriangleBuffer(MarchingCell &cell);

// The side 1..6 of the box on which the triangle lies, or -1.
int FaceOfTriangle(const MeshTriangle &triangle, const SideBox &box);
bool TriangleIsOnFace(const MeshTriangle &triangle, int side, const SideBox &box);

// Appends to side `side` of the caps the part at or above the level of the triangle formed
// by three corners of the cell, when the triangle lies on a side of the grid.
void ClipBoundaryTriangle(int side, CapTriangles &caps, int cornerA, int cornerB, int cornerC,
                          const BoundaryFlags &boundaryFlags, double level, const MarchingCell &cell,
                          const SideBox &box, double epsilon);

// Appends one triangle to a side of the caps; a triangle that does not lie on that side is
// not kept.
void AppendCapTriangle(int side, CapTriangles &caps, const MeshTriangle &triangle, const SideBox &box);

} // namespace oxel::modMarchingTetrahedrons

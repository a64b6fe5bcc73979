#pragma once
// DXF drawings as plain line segments, the form the overlay layers draw: every line,
// polyline, polygon ring and (stroked) arc of the drawing's model space becomes a run of
// segments. A file is parsed once: the 2D overlays and the 3D map layers that show the same
// file share one read drawing, and a count and the load that follows it always agree.
#include <memory>
#include <string>
#include <vector>

namespace gis {

// A read drawing. `coordinates` is 1-based (element 0 unused): record k (elements 4k - 3 to
// 4k) holds x1, y1, x2, y2 of segment k, and after the last segment one more record holds
// the extent over every segment end (minX, minY, maxX, maxY; all 0 without segments).
struct DXFDrawing {
  std::vector<double> coordinates;
  long count() const {
    return coordinates.size() < 5 ? 0 : static_cast<long>((coordinates.size() - 1) / 4 - 1);
  }
  double minX() const { return extent(0); }
  double minY() const { return extent(1); }
  double maxX() const { return extent(2); }
  double maxY() const { return extent(3); }

private:
  double extent(std::size_t i) const {
    return coordinates.size() < 5 ? 0.0 : coordinates[coordinates.size() - 4 + i];
  }
};

// More segments than this are refused: a file of that size is no site plan, and its
// arrays would not fit in memory.
inline constexpr long kMaximumDXFSegments = 20'000'000;

// The drawing of a file. A file read before and unchanged since (same path, size and
// modification time) gives the same drawing object as long as someone holds it (and the
// last one read is always held). Only a regular local file is read. Throws vbrt::RtError
// when the file is missing or cannot be read as a DXF drawing, or holds too many segments
// ("too many segments").
std::shared_ptr<const DXFDrawing> ReadDXFDrawing(const std::string &path);

// Number of line segments in the drawing. Throws like ReadDXFDrawing.
long DXFCount(const std::string &path);

// Fills `first[0 .. 4*(n+1)-1]` (n = DXFCount(path)) with one record x1, y1, x2, y2 per
// segment and then one record minX, minY, maxX, maxY, and returns the number of records
// written (n + 1). The caller's array must hold 4 * (DXFCount(path) + 1) doubles; at most
// `capacityRecords` records are written when that is given (>= 1), the extent record
// always last. Throws vbrt::RtError like DXFCount.
long DXFLoad(const std::string &path, double *first, long capacityRecords = -1);

} // namespace gis

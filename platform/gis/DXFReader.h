#pragma once
// DXF drawings as plain line segments, the form the overlay layers draw: every line,
// polyline, polygon ring and (stroked) arc of the drawing becomes a run of segments.
#include <string>

namespace gis {

// Number of line segments in the drawing. Throws vbrt::RtError when the file cannot be
// opened or read as a DXF drawing.
long DXFCount(const std::string &path);

// Fills `first[0 .. 4*(n+1)-1]` (n = DXFCount(path)) with one record x1, y1, x2, y2 per
// segment and then one record minX, minY, maxX, maxY, and returns the number of records
// written (n + 1). The caller's array must hold 4 * (DXFCount(path) + 1) doubles; at most
// `capacityRecords` records are written when that is given (>= 1). Throws vbrt::RtError
// like DXFCount.
long DXFLoad(const std::string &path, double *first, long capacityRecords = -1);

} // namespace gis

/*
 * Checks a shape file from its raw bytes before shapelib builds objects from them. The header
 * check comes first and compares the .shp header with what shapelib took from the index; after it,
 * records are read one at a time, each passing through its place in the file, its type and counts,
 * shapelib's own read and finally its coordinates. Each step relies on the one before, and the
 * first problem found ends the chain as a text, with an empty text meaning none. Failures shapelib
 * reports travel through a thread-local string.
 */
#include "platform/gis/ShapeFileCheck.h"

#include "platform/gis/SiteCoordinates.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace gis {

namespace {

constexpr std::uint64_t kHeaderSize = 100;
constexpr std::uint64_t kRecordHeaderSize = 8;
constexpr std::uint32_t kShapeFileCode = 9994;
// A record of parts: its type, bounding box, part and point counts, then the parts' starts.
constexpr std::uint64_t kCountsEnd = 44;

// The error hook receives nothing but a message, so the text is kept per thread: files opened on
// different threads do not mix their failures.
thread_local std::string gLastFailure;

void NoteFailure(const char *message) {
  gLastFailure = message ? message : "";
}

bool IsShapeType(int type) {
  switch (type) {
  case SHPT_NULL:
  case SHPT_POINT:
  case SHPT_ARC:
  case SHPT_POLYGON:
  case SHPT_MULTIPOINT:
  case SHPT_POINTZ:
  case SHPT_ARCZ:
  case SHPT_POLYGONZ:
  case SHPT_MULTIPOINTZ:
  case SHPT_POINTM:
  case SHPT_ARCM:
  case SHPT_POLYGONM:
  case SHPT_MULTIPOINTM:
  case SHPT_MULTIPATCH:
    return true;
  default:
    return false;
  }
}

// Multipoint types are left out because their records have points but no table of part starts, so
// the layout read by PartsProblem does not fit them.
bool HasParts(int type) {
  switch (type) {
  case SHPT_ARC:
  case SHPT_POLYGON:
  case SHPT_ARCZ:
  case SHPT_POLYGONZ:
  case SHPT_ARCM:
  case SHPT_POLYGONM:
  case SHPT_MULTIPATCH:
    return true;
  default:
    return false;
  }
}

std::uint32_t BigEndian32(const unsigned char *b) {
  return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

std::int32_t LittleEndian32(const unsigned char *b) {
  const std::uint32_t u =
      (std::uint32_t{b[3]} << 24) | (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[1]} << 8) | b[0];
  return static_cast<std::int32_t>(u);
}

// The value is built from byte 7 down to byte 0 and its bits are then copied, so the result does
// not depend on the machine's byte order and the buffer needs no alignment.
double LittleEndianDouble(const unsigned char *b) {
  std::uint64_t u = 0;
  for (int i = 7; i >= 0; --i)
    u = (u << 8) | b[i];
  double v = 0;
  std::memcpy(&v, &u, sizeof v);
  return v;
}

// The shape file's own bytes, read through the handle shapelib reads them with.
bool ReadAt(SHPInfo &shp, std::uint64_t offset, unsigned char *into, std::uint64_t size) {
  return shp.sHooks.FSeek(shp.fpSHP, static_cast<SAOffset>(offset), SEEK_SET) == 0 &&
         shp.sHooks.FRead(into, 1, static_cast<SAOffset>(size), shp.fpSHP) == static_cast<SAOffset>(size);
}

// A failed seek gives 0, which makes PlaceProblem refuse the record. The call leaves the handle at
// the end of the file; ReadAt seeks for itself, so that does no harm.
std::uint64_t SizeOf(SHPInfo &shp) {
  if (shp.sHooks.FSeek(shp.fpSHP, 0, SEEK_END) != 0)
    return 0;
  return static_cast<std::uint64_t>(shp.sHooks.FTell(shp.fpSHP));
}

// What is wrong with a coordinate or bound, or empty: every one must be a finite number, and x
// and y must lie where a site can.
std::string ValueProblem(double v, bool place) {
  // This must come first: a NaN compares false with the limit below and would pass it. For z and m
  // `place` is false, so they need only be finite.
  if (!std::isfinite(v))
    return ShortestDecimal(v) + ", is not a finite number";
  if (place && std::fabs(v) > kLargestSiteCoordinate)
    return ShortestDecimal(v) + ", lies beyond 1E+12 from 0, further than any site";
  return {};
}

// The bounds in shapelib's order (x, y, z, m) of a header or a record.
std::string BoundsProblem(const double *mins, const double *maxs, int dimensions) {
  static const char *const names[] = {"x", "y", "z", "m"};
  for (int d = 0; d < dimensions; ++d)
    for (const bool minimum : {true, false}) {
      const std::string problem = ValueProblem(minimum ? mins[d] : maxs[d], d < 2);
      if (!problem.empty())
        return std::string("its bounding box's ") + (minimum ? "least " : "greatest ") + names[d] + ", " +
               problem;
    }
  return {};
}

std::string TypeProblem(const unsigned char *header, const SHPInfo &shp) {
  const int type = LittleEndian32(header + 32);
  if (!IsShapeType(type))
    return "its header: the shape type " + std::to_string(type) + " is no shape type";
  if (type != shp.nShapeType)
    return "its index (.shx) gives the shape type " + std::to_string(shp.nShapeType) + ", its header " +
           std::to_string(type);
  return {};
}

std::string RecordAt(int index, const std::string &what) {
  return "record " + std::to_string(index + 1) + ": " + what;
}

// The record's place as the index gives it must lie among the file's records.
std::string PlaceProblem(SHPInfo &shp, int index) {
  const std::uint64_t offset = shp.panRecOffset[index];
  // The sum is taken in 64 bits so that large index values cannot wrap round to a small end. A
  // record at byte 100 with 48 bytes of content ends at 100 + 8 + 48 = 156, and the file must be
  // at least that long.
  const std::uint64_t end = offset + kRecordHeaderSize + shp.panRecSize[index];
  const std::uint64_t size = SizeOf(shp);
  if (offset >= kHeaderSize && end <= size)
    return {};
  return RecordAt(index, "its index (.shx) places it at bytes " + std::to_string(offset) + " to " +
                             std::to_string(end) + ", outside the file's records (bytes 100 to " +
                             std::to_string(size) + "): the file is cut off or its index is damaged");
}

// The counts and part starts of a record of parts, read from its bytes before shapelib sizes
// anything by them.
std::string PartsProblem(SHPInfo &shp, int index) {
  const std::uint64_t content = shp.panRecOffset[index] + kRecordHeaderSize;
  const std::uint64_t size = shp.panRecSize[index];
  unsigned char head[kCountsEnd];
  if (size < kCountsEnd || !ReadAt(shp, content, head, kCountsEnd))
    return RecordAt(index, "its " + std::to_string(size) + " bytes cannot hold its bounding box and counts");
  const std::int64_t parts = LittleEndian32(head + 36), points = LittleEndian32(head + 40);
  const std::string counts = std::to_string(parts) + " parts and " + std::to_string(points) + " points";
  if (parts < 0 || points < 0)
    return RecordAt(index, "it gives " + counts + ", a count below 0");
  // Four bytes per part start and sixteen per point (x and y) follow the 44 fixed bytes: 2 parts
  // and 10 points need 44 + 8 + 160 = 212. The test bounds the allocation below by the record's
  // size, and the negative counts had to go first because the casts would turn them into huge
  // numbers.
  if (kCountsEnd + 4 * static_cast<std::uint64_t>(parts) + 16 * static_cast<std::uint64_t>(points) > size)
    return RecordAt(index, "it gives " + counts + ", more than its " + std::to_string(size) + " bytes hold");
  std::vector<unsigned char> starts(4 * static_cast<std::size_t>(parts));
  if (!ReadAt(shp, content + kCountsEnd, starts.data(), starts.size()))
    return RecordAt(index, "its part starts cannot be read");
  for (std::int64_t p = 0; p < parts; ++p) {
    const std::int64_t start = LittleEndian32(starts.data() + 4 * p);
    const std::string part =
        "part " + std::to_string(p + 1) + " starts at point " + std::to_string(start + 1);
    if (start < 0 || start >= points)
      return RecordAt(index, part + ", beyond its " + std::to_string(points) + " points");
    // Starts must rise strictly, so no part is empty: starts 0, 4, 4 are refused at part 3. Two
    // equal starts would give a part without points.
    if (p > 0 && start <= LittleEndian32(starts.data() + 4 * (p - 1)))
      return RecordAt(index, part + ", not after the start of the part before it");
  }
  return {};
}

// The record's own bytes: its type, and for a record of parts its counts.
std::string ContentProblem(SHPInfo &shp, int index) {
  unsigned char typeBytes[4];
  if (shp.panRecSize[index] < sizeof typeBytes ||
      !ReadAt(shp, shp.panRecOffset[index] + kRecordHeaderSize, typeBytes, sizeof typeBytes))
    return RecordAt(index, "it is too short to hold its shape type");
  const int type = LittleEndian32(typeBytes);
  // A null record may stand in a file of any type, so it is let through here and skips the check
  // of parts.
  if (type != SHPT_NULL && type != shp.nShapeType)
    return RecordAt(index, "it is of the shape type " + std::to_string(type) + ", not of the file's type " +
                               std::to_string(shp.nShapeType));
  return HasParts(type) ? PartsProblem(shp, index) : std::string();
}

// Every point of a read record, and then its bounding box (a point's own for a point record),
// where a site can be.
std::string CoordinatesProblem(const SHPObject &o, int index) {
  for (int v = 0; v < o.nVertices; ++v)
    for (const bool x : {true, false}) {
      const std::string problem = ValueProblem(x ? o.padfX[v] : o.padfY[v], true);
      if (!problem.empty())
        return RecordAt(index,
                        "its point " + std::to_string(v + 1) + "'s " + (x ? "x" : "y") + ", " + problem);
    }
  const double mins[] = {o.dfXMin, o.dfYMin}, maxs[] = {o.dfXMax, o.dfYMax};
  const std::string problem = BoundsProblem(mins, maxs, 2);
  return problem.empty() ? std::string() : RecordAt(index, problem);
}

} // namespace

std::string ShortestDecimal(double v) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

SAHooks ShapeLibraryHooks() {
  SAHooks hooks;
  // The defaults supply the file functions and only the error report is replaced. The stored
  // failure is cleared as well, so a message found after the open does not stem from an earlier
  // file.
  SASetupDefaultHooks(&hooks);
  hooks.Error = &NoteFailure;
  gLastFailure.clear();
  return hooks;
}

std::string LastShapeLibraryFailure() {
  return gLastFailure;
}

std::string ShapeHeaderProblem(SHPInfo &shp) {
  unsigned char header[kHeaderSize];
  if (!ReadAt(shp, 0, header, kHeaderSize))
    return "its header: the file is shorter than the 100 bytes of a shape file's header";
  if (BigEndian32(header) != kShapeFileCode)
    return "its header: it does not open with the shape-file code 9994, so it is no shape file";
  std::string problem = TypeProblem(header, shp);
  if (!problem.empty())
    return problem;
  // The header keeps x minimum, y minimum, x maximum, y maximum, then z and m as pairs.
  const double mins[] = {LittleEndianDouble(header + 36), LittleEndianDouble(header + 44),
                         LittleEndianDouble(header + 68), LittleEndianDouble(header + 84)};
  const double maxs[] = {LittleEndianDouble(header + 52), LittleEndianDouble(header + 60),
                         LittleEndianDouble(header + 76), LittleEndianDouble(header + 92)};
  problem = BoundsProblem(mins, maxs, 4);
  if (!problem.empty())
    return "its header: " + problem;
  // The bounds shapelib holds are checked apart from those in the .shp header, because callers
  // take their extent from shapelib and the two copies can differ.
  problem = BoundsProblem(shp.adBoundsMin, shp.adBoundsMax, 4);
  return problem.empty() ? std::string() : "its index (.shx): " + problem;
}

// On success the caller owns `object` and must release it with SHPDestroyObject. The place is
// checked before the content, since the content is read at the offset the index gives, and both
// before shapelib sizes its buffers by the counts.
std::string ReadSoundRecord(SHPInfo &shp, int index, SHPObject *&object) {
  object = nullptr;
  std::string problem = PlaceProblem(shp, index);
  if (problem.empty())
    problem = ContentProblem(shp, index);
  if (!problem.empty())
    return problem;
  // Without this an older message from the same thread could be quoted as the reason for this
  // record.
  gLastFailure.clear();
  object = SHPReadObject(&shp, index);
  if (!object)
    return RecordAt(index,
                    "it cannot be read" + (gLastFailure.empty() ? std::string() : " (" + gLastFailure + ")"));
  problem = CoordinatesProblem(*object, index);
  if (!problem.empty()) {
    // The object is released here because a caller that gets a problem is promised a null pointer
    // and has nothing to free.
    SHPDestroyObject(object);
    object = nullptr;
  }
  return problem;
}

} // namespace gis

/*
 * Turns a DXF file into a flat array of line segments followed by the extent of them all.
 * ReadDXFDrawing first looks in a cache shared by the threads; on a miss ParseDrawing checks the
 * text, hands GDAL a memory copy of it and collects the segments of features outside paper space.
 * Element 0 of the array is filler, so segment k, counted from 0, starts at 1 + 4k. A driver
 * failure or a coordinate out of range rejects the whole drawing. DXFCount and DXFLoad both go
 * through the cache, so a count and its load can share one parse.
 */
#include "platform/gis/DXFReader.h"

#include "platform/gis/DXFCheck.h"
#include "platform/gis/LocalFile.h"
#include "platform/vbrt/RtError.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_vsi.h>
#include <gdal.h>
#include <gdal_priv.h>
#include <ogr_api.h>
#include <ogr_geometry.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gis {
namespace {

// Arcs, circles and ellipses are stroked in steps of this many degrees (a full circle is
// 90 segments), whatever the environment says, so that a drawing always has the same
// segments.
constexpr const char *kArcStepDegrees = "4";

// Appends x1, y1, x2, y2 for each segment to a vector it does not own and that must outlive it;
// heights are dropped.
class SegmentSink {
public:
  explicit SegmentSink(std::vector<double> &coordinates) : mOut(coordinates) {}

  void addGeometry(const OGRGeometry *g) {
    if (!g)
      return;
    // Curves become straight pieces first. The result is followed only if no curve is left in it,
    // since otherwise the recursion might not end.
    if (g->hasCurveGeometry()) {
      std::unique_ptr<OGRGeometry> lin(g->getLinearGeometry());
      if (lin && !lin->hasCurveGeometry())
        addGeometry(lin.get());
      return;
    }
    switch (wkbFlatten(g->getGeometryType())) {
    case wkbLineString:
    case wkbLinearRing:
      addLineString(*g->toLineString());
      break;
    case wkbPolygon:
      for (const OGRLinearRing *ring : *g->toPolygon())
        addLineString(*ring);
      break;
    case wkbMultiLineString:
    case wkbMultiPolygon:
    case wkbGeometryCollection:
      for (const OGRGeometry *part : *g->toGeometryCollection())
        addGeometry(part);
      break;
    default: // points and text carry no lines
      break;
    }
  }

  long long segments() const { return mSegments; }

private:
  void addLineString(const OGRLineString &ls) {
    const int n = ls.getNumPoints();
    if (n < 2)
      return;
    // The limit is tested before anything of this line is appended. A line of n points gives n - 1
    // segments: 4 points give 3, or 12 numbers.
    if (mSegments + n - 1 > kMaximumDXFSegments)
      vbrt::Raise(7, "too many segments", "gis.DXF");
    for (int i = 0; i + 1 < n; ++i) {
      mOut.push_back(ls.getX(i));
      mOut.push_back(ls.getY(i));
      mOut.push_back(ls.getX(i + 1));
      mOut.push_back(ls.getY(i + 1));
    }
    mSegments += n - 1;
  }

  std::vector<double> &mOut;
  long long mSegments = 0;
};

// Sets a GDAL option for the reading thread while it reads, and puts the old value back.
class ThreadOption {
public:
  ThreadOption(const char *key, const char *value) : mKey(key) {
    // The old value is copied before the new one is set, because setting it may free the string
    // behind the pointer. If the thread had no value, the destructor passes null, which clears the
    // option again.
    if (const char *old = CPLGetThreadLocalConfigOption(key, nullptr)) {
      mOld = old;
      mHadOld = true;
    }
    CPLSetThreadLocalConfigOption(key, value);
  }
  ~ThreadOption() { CPLSetThreadLocalConfigOption(mKey, mHadOld ? mOld.c_str() : nullptr); }

private:
  const char *mKey;
  std::string mOld;
  bool mHadOld = false;
};

bool InPaperSpace(OGRFeature &feature) {
  const int field = feature.GetFieldIndex("PaperSpace");
  return field >= 0 && feature.IsFieldSetAndNotNull(field) && feature.GetFieldAsInteger(field) != 0;
}

// Adds minX, minY, maxX, maxY as the last four numbers, where DXFLoad looks for them, so nothing
// may be appended afterwards. Segments (0,0)-(10,5) and (3,-2)-(4,1) give 0, -2, 10, 5.
void AppendExtent(std::vector<double> &c, long long segments) {
  double minX = std::numeric_limits<double>::max(), minY = minX;
  double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
  for (std::size_t k = 0; k < static_cast<std::size_t>(segments); ++k) {
    const double *s = c.data() + 1 + 4 * k;
    minX = std::min({minX, s[0], s[2]});
    maxX = std::max({maxX, s[0], s[2]});
    minY = std::min({minY, s[1], s[3]});
    maxY = std::max({maxY, s[1], s[3]});
  }
  // Without segments the huge, inverted starting limits would remain, so the extent becomes four
  // zeros.
  if (segments == 0)
    minX = minY = maxX = maxY = 0;
  c.insert(c.end(), {minX, minY, maxX, maxY});
}

// The first failure the DXF driver reports while it reads (a value it cannot take, a part
// missing), collected for the reading thread only while the collector lives.
class DriverFailures {
public:
  DriverFailures() { CPLPushErrorHandlerEx(&DriverFailures::Note, this); }
  ~DriverFailures() { CPLPopErrorHandler(); }
  DriverFailures(const DriverFailures &) = delete;
  DriverFailures &operator=(const DriverFailures &) = delete;
  const std::string &First() const { return mFirst; }

private:
  static void CPL_STDCALL Note(CPLErr kind, CPLErrorNum, const char *message) {
    auto *self = static_cast<DriverFailures *>(CPLGetErrorHandlerUserData());
    // Warnings are passed over, and later failures do not replace the first. An empty message gets
    // a substitute text, because an empty mFirst means that nothing failed.
    if (self && kind >= CE_Failure && self->mFirst.empty())
      self->mFirst = message && *message ? message : "an error without a description";
  }
  std::string mFirst;
};

[[noreturn]] void RaiseUnsound(const std::string &path, const std::string &problem) {
  vbrt::Raise(75, "File '" + path + "' is not a sound DXF drawing: " + problem, "gis.DXF");
}

// The text is checked on the file that is then read: a regular file, opened without waiting.
// Gives the checked lines that the driver is to read in the file's place.
std::string CheckedText(const std::string &path) {
  // Without O_NONBLOCK, opening a named pipe could wait for a writer before its type is tested.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0)
    vbrt::Raise(53, "File '" + path + "' cannot be opened (" + std::strerror(errno) + ")", "gis.DXF");
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  DXFTextCheck check = regular ? CheckDXFText(fd) : DXFTextCheck{true, "it is not a regular file", {}};
  ::close(fd);
  // Text that is no drawing raises 53; a drawing with a fault, or a file that is not regular,
  // raises 75.
  if (!check.isDrawing)
    vbrt::Raise(53, "File '" + path + "' is not a readable DXF drawing", "gis.DXF");
  if (!check.problem.empty())
    RaiseUnsound(path, check.problem);
  return std::move(check.lines);
}

// The checked lines as a file of GDAL's memory file system, for as long as the driver reads
// them; the driver never opens the analyst's file itself.
class DriverCopy {
public:
  explicit DriverCopy(std::string lines) : mLines(std::move(lines)) {
    static std::atomic<unsigned long> copies{0};
    mPath = "/vsimem/kova-dxf-" + std::to_string(++copies) + ".dxf";
    // FALSE leaves the buffer with this object: GDAL reads mLines in place, so the string must
    // stay unchanged until the destructor has unlinked the path.
    VSILFILE *file = VSIFileFromMemBuffer(mPath.c_str(), reinterpret_cast<GByte *>(mLines.data()),
                                          static_cast<vsi_l_offset>(mLines.size()), FALSE);
    if (!file)
      vbrt::Raise(7, "the drawing could not be handed to the DXF reader", "gis.DXF");
    VSIFCloseL(file);
  }
  ~DriverCopy() { VSIUnlink(mPath.c_str()); }
  DriverCopy(const DriverCopy &) = delete;
  DriverCopy &operator=(const DriverCopy &) = delete;
  const std::string &Path() const { return mPath; }

private:
  std::string mLines;
  std::string mPath;
};

// Segments that the driver computed (arcs stroked, blocks placed and scaled) must still lie
// where a site can be.
void CheckSegments(const std::string &path, const std::vector<double> &c, long long segments) {
  // A NaN compares false with the limit, hence the separate finite test. The message counts
  // segments from 1: k = 5 is the starting y of segment 2.
  for (std::size_t k = 0; k < 4 * static_cast<std::size_t>(segments); ++k)
    if (!std::isfinite(c[1 + k]) || std::fabs(c[1 + k]) > kLargestSiteCoordinate)
      RaiseUnsound(path, "segment " + std::to_string(k / 4 + 1) +
                             " ends beyond 1E+12 from 0, further than any site (scaled or placed so by its "
                             "block or arc)");
}

std::shared_ptr<DXFDrawing> ParseDrawing(const std::string &path) {
  static std::once_flag registered;
  std::call_once(registered, [] {
    GDALAllRegister();
    CPLPushErrorHandler(CPLQuietErrorHandler);
  });
  // The order of these locals matters: they are destroyed in reverse, so the dataset closes while
  // its memory file, the options and the failure collector still exist.
  const DriverCopy copy(CheckedText(path));
  const ThreadOption arcSteps("OGR_ARC_STEPSIZE", kArcStepDegrees);
  const ThreadOption inlineBlocks("DXF_INLINE_BLOCKS", "TRUE");
  const DriverFailures failures;
  const char *drivers[] = {"DXF", nullptr};
  GDALDatasetH ds =
      GDALOpenEx(copy.Path().c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers, nullptr, nullptr);
  if (!ds)
    vbrt::Raise(53, "File '" + path + "' is not a readable DXF drawing", "gis.DXF");
  std::unique_ptr<GDALDataset> dataset(GDALDataset::FromHandle(ds));
  auto drawing = std::make_shared<DXFDrawing>();
  drawing->coordinates.assign(1, 0.0);
  SegmentSink sink(drawing->coordinates);
  for (OGRLayer *layer : dataset->GetLayers()) {
    layer->ResetReading();
    for (auto &feature : *layer)
      if (!InPaperSpace(*feature)) // layouts on paper are not the site
        sink.addGeometry(feature->GetGeometryRef());
  }
  // Tested after the loop, because the driver can also report failures while features are being
  // read.
  if (!failures.First().empty())
    RaiseUnsound(path, "the DXF reader reports: " + failures.First());
  CheckSegments(path, drawing->coordinates, sink.segments());
  AppendExtent(drawing->coordinates, sink.segments());
  drawing->coordinates.shrink_to_fit();
  return drawing;
}

// What identifies one content of a file: its real path, size and modification time.
struct FileStamp {
  std::string canonical;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type modified;
};

// Errors do not raise here: a path that cannot be resolved serves as its own key. The real path
// lets a link and its target share one cache entry.
FileStamp StampOf(const std::string &path) {
  std::error_code error;
  FileStamp stamp;
  stamp.canonical = std::filesystem::canonical(path, error).string();
  if (error)
    stamp.canonical = path;
  stamp.size = std::filesystem::file_size(path, error);
  stamp.modified = std::filesystem::last_write_time(path, error);
  return stamp;
}

struct CacheEntry {
  std::uintmax_t size;
  std::filesystem::file_time_type modified;
  // Weak, so an entry alone does not keep a drawing in memory; callers and `last` do.
  std::weak_ptr<const DXFDrawing> drawing;
};

struct DrawingCache {
  std::mutex lock;
  std::map<std::string, CacheEntry> entries;
  std::shared_ptr<const DXFDrawing> last; // a count is followed by its load
};

DrawingCache &Cache() {
  static DrawingCache cache;
  return cache;
}

} // namespace

std::shared_ptr<const DXFDrawing> ReadDXFDrawing(const std::string &path) {
  const std::string why = WhyNotARegularLocalFile(path);
  if (!why.empty())
    vbrt::Raise(why == "does not exist" ? 53 : 75, "File '" + path + "' " + why, "gis.DXF");
  // Taken before parsing, so that if the file changes during the read, the stored stamp is the
  // older one and the next call parses again.
  const FileStamp stamp = StampOf(path);
  DrawingCache &cache = Cache();
  {
    std::lock_guard<std::mutex> hold(cache.lock);
    const auto it = cache.entries.find(stamp.canonical);
    if (it != cache.entries.end() && it->second.size == stamp.size && it->second.modified == stamp.modified)
      if (auto drawing = it->second.drawing.lock()) {
        cache.last = drawing;
        return drawing;
      }
  }
  // Parsed without the lock, so a long read does not hold up other threads. Two threads may then
  // parse the same file; the later entry replaces the earlier, and both results live on through
  // their shared pointers.
  std::shared_ptr<const DXFDrawing> drawing = ParseDrawing(path);
  std::lock_guard<std::mutex> hold(cache.lock);
  std::erase_if(cache.entries, [](const auto &entry) { return entry.second.drawing.expired(); });
  cache.entries[stamp.canonical] = {stamp.size, stamp.modified, drawing};
  cache.last = drawing;
  return drawing;
}

long DXFCount(const std::string &path) {
  return ReadDXFDrawing(path)->count();
}

// Writes the segments from `first` on, four doubles each, then the extent as one more record, and
// returns the number of records written. With 10 segments and a capacity of 6 it writes 5 segments
// and the extent and returns 6; the extent still covers all 10. A capacity below 1 sets no limit,
// so the caller must then have room for the count plus one.
long DXFLoad(const std::string &path, double *first, long capacityRecords) {
  const std::shared_ptr<const DXFDrawing> drawing = ReadDXFDrawing(path);
  long n = drawing->count();
  if (capacityRecords >= 1)
    n = std::min(n, capacityRecords - 1);
  const std::vector<double> &c = drawing->coordinates;
  std::copy(c.begin() + 1, c.begin() + 1 + 4 * static_cast<std::ptrdiff_t>(n), first);
  std::copy(c.end() - 4, c.end(), first + 4 * static_cast<std::ptrdiff_t>(n));
  return n + 1;
}

} // namespace gis

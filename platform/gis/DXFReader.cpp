#include "platform/gis/DXFReader.h"

#include "platform/gis/LocalFile.h"
#include "platform/vbrt/RtError.h"

#include <cpl_error.h>
#include <gdal.h>
#include <gdal_priv.h>
#include <ogr_api.h>
#include <ogr_geometry.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

namespace gis {
namespace {

struct Segment {
  double x1, y1, x2, y2;
};

void AddLineString(const OGRLineString &ls, std::vector<Segment> &out) {
  const int n = ls.getNumPoints();
  for (int i = 0; i + 1 < n; ++i)
    out.push_back({ls.getX(i), ls.getY(i), ls.getX(i + 1), ls.getY(i + 1)});
}

void AddGeometry(const OGRGeometry *g, std::vector<Segment> &out) {
  if (!g)
    return;
  if (g->hasCurveGeometry()) {
    // Arcs and circles become short straight pieces, as they are drawn.
    std::unique_ptr<OGRGeometry> lin(g->getLinearGeometry());
    if (lin && !lin->hasCurveGeometry())
      AddGeometry(lin.get(), out);
    return;
  }
  switch (wkbFlatten(g->getGeometryType())) {
  case wkbLineString:
  case wkbLinearRing:
    AddLineString(*g->toLineString(), out);
    break;
  case wkbPolygon: {
    const OGRPolygon *poly = g->toPolygon();
    for (const OGRLinearRing *ring : *poly)
      AddLineString(*ring, out);
    break;
  }
  case wkbMultiLineString:
  case wkbMultiPolygon:
  case wkbGeometryCollection: {
    const OGRGeometryCollection *coll = g->toGeometryCollection();
    for (const OGRGeometry *part : *coll)
      AddGeometry(part, out);
    break;
  }
  default: // points and text carry no lines
    break;
  }
}

std::vector<Segment> ReadSegments(const std::string &path) {
  static std::once_flag registered;
  std::call_once(registered, [] {
    GDALAllRegister();
    CPLPushErrorHandler(CPLQuietErrorHandler);
  });
  if (!IsRegularLocalFile(path))
    vbrt::Raise(53, "File '" + path + "' does not exist", "gis.DXF");
  const char *drivers[] = {"DXF", nullptr};
  GDALDatasetH ds = GDALOpenEx(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers, nullptr, nullptr);
  if (!ds)
    vbrt::Raise(53, "File '" + path + "' is not a readable DXF drawing", "gis.DXF");
  std::unique_ptr<GDALDataset> dataset(GDALDataset::FromHandle(ds));
  std::vector<Segment> segments;
  for (OGRLayer *layer : dataset->GetLayers()) {
    layer->ResetReading();
    for (auto &feature : *layer)
      AddGeometry(feature->GetGeometryRef(), segments);
  }
  return segments;
}

} // namespace

long DXFCount(const std::string &path) {
  return static_cast<long>(ReadSegments(path).size());
}

long DXFLoad(const std::string &path, double *first, long capacityRecords) {
  std::vector<Segment> segments = ReadSegments(path);
  size_t n = segments.size();
  if (capacityRecords >= 1)
    n = std::min(n, static_cast<size_t>(capacityRecords - 1));
  double minX = std::numeric_limits<double>::max(), minY = minX;
  double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
  for (size_t i = 0; i < n; ++i) {
    const Segment &s = segments[i];
    first[4 * i] = s.x1;
    first[4 * i + 1] = s.y1;
    first[4 * i + 2] = s.x2;
    first[4 * i + 3] = s.y2;
    minX = std::min({minX, s.x1, s.x2});
    maxX = std::max({maxX, s.x1, s.x2});
    minY = std::min({minY, s.y1, s.y2});
    maxY = std::max({maxY, s.y1, s.y2});
  }
  if (n == 0)
    minX = minY = maxX = maxY = 0;
  first[4 * n] = minX;
  first[4 * n + 1] = minY;
  first[4 * n + 2] = maxX;
  first[4 * n + 3] = maxY;
  return static_cast<long>(n + 1);
}

} // namespace gis

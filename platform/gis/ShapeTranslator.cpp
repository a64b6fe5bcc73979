#include "platform/gis/ShapeTranslator.h"

#include "platform/gis/LocalFile.h"
#include "platform/vbrt/RtError.h"

#include <shapefil.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <memory>
#include <string>

namespace gis {
namespace {

// Shortest decimal text that reads back as the same double.
std::string Num(double v) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

struct ShpCloser {
  void operator()(SHPInfo *h) const { SHPClose(h); }
};
struct ObjDestroyer {
  void operator()(SHPObject *o) const { SHPDestroyObject(o); }
};

// The translation file; a failed write raises the runtime's error for the system's error
// (a missing folder, a refused write, a full disk), not a guess.
class OutFile {
public:
  explicit OutFile(const std::string &path) : mPath(path), mFile(std::fopen(path.c_str(), "wb")) {
    if (!mFile)
      vbrt::RaiseFileError(errno, mPath, kSource);
  }
  ~OutFile() {
    if (mFile)
      std::fclose(mFile);
  }
  void Line(const std::string &s) {
    if ((std::fputs(s.c_str(), mFile) == EOF || std::fputs("\r\n", mFile) == EOF) && mError == 0)
      mError = errno;
  }
  void Close() {
    if (std::ferror(mFile) && mError == 0)
      mError = errno;
    const bool closed = std::fclose(mFile) == 0;
    if (!closed && mError == 0)
      mError = errno;
    mFile = nullptr;
    if (mError != 0 || !closed)
      vbrt::RaiseFileError(mError != 0 ? mError : EIO, mPath, kSource);
  }

private:
  static constexpr const char *kSource = "gis.TranslateShapeFile";
  std::string mPath;
  std::FILE *mFile;
  int mError = 0;
};

// The base 2D form of a shape type: points, polylines and polygons keep their record
// layout whether or not they carry Z or M values.
int BaseType(int t) {
  switch (t) {
  case SHPT_POINT:
  case SHPT_POINTZ:
  case SHPT_POINTM:
    return SHPT_POINT;
  case SHPT_ARC:
  case SHPT_ARCZ:
  case SHPT_ARCM:
    return SHPT_ARC;
  case SHPT_POLYGON:
  case SHPT_POLYGONZ:
  case SHPT_POLYGONM:
    return SHPT_POLYGON;
  default:
    return 0;
  }
}

} // namespace

bool TranslateShapeFile(const std::string &shapeFilePath, const std::string &outputPath) {
  OutFile out(outputPath);
  auto fail = [&](const std::string &why) {
    out.Line("-1");
    out.Line("\"" + why + "\"");
    out.Close();
    return false;
  };

  if (!IsRegularLocalFile(shapeFilePath))
    return fail("Unable to open shape file " + shapeFilePath);
  std::unique_ptr<SHPInfo, ShpCloser> shp(SHPOpen(shapeFilePath.c_str(), "rb"));
  if (!shp)
    return fail("Unable to open shape file " + shapeFilePath);

  int count = 0, type = 0;
  double mins[4] = {0, 0, 0, 0}, maxs[4] = {0, 0, 0, 0};
  SHPGetInfo(shp.get(), &count, &type, mins, maxs);
  const int base = BaseType(type);
  // A type the overlays cannot draw is still described, without records, so that the
  // reader can say that the type is not supported.
  if (base == 0)
    count = 0;

  out.Line(std::to_string(type));
  out.Line("1000"); // the shape-file format version, fixed for every .shp file
  out.Line(Num(mins[0]) + " " + Num(mins[1]) + " " + Num(maxs[0]) + " " + Num(maxs[1]));
  out.Line(Num(mins[2]) + " " + Num(maxs[2]));
  out.Line(Num(mins[3]) + " " + Num(maxs[3]));
  out.Line(std::to_string(count));

  for (int i = 0; i < count; ++i) {
    std::unique_ptr<SHPObject, ObjDestroyer> obj(SHPReadObject(shp.get(), i));
    const bool empty = !obj || obj->nSHPType == SHPT_NULL || obj->nVertices == 0;
    if (base == SHPT_POINT) {
      out.Line(empty ? "0" : Num(obj->padfX[0]));
      out.Line(empty ? "0" : Num(obj->padfY[0]));
      continue;
    }
    if (empty) {
      out.Line("0 0 0 0");
      out.Line("0");
      out.Line("0");
      continue;
    }
    out.Line(Num(obj->dfXMin) + " " + Num(obj->dfYMin) + " " + Num(obj->dfXMax) + " " + Num(obj->dfYMax));
    const int parts = obj->nParts > 0 ? obj->nParts : 1;
    out.Line(std::to_string(parts));
    out.Line(std::to_string(obj->nVertices));
    for (int p = 0; p < parts; ++p)
      out.Line(std::to_string(obj->nParts > 0 ? obj->panPartStart[p] : 0));
    for (int v = 0; v < obj->nVertices; ++v) {
      out.Line(Num(obj->padfX[v]));
      out.Line(Num(obj->padfY[v]));
    }
  }
  out.Close();
  return true;
}

} // namespace gis

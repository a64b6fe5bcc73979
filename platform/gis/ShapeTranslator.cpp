#include "platform/gis/ShapeTranslator.h"

#include "platform/gis/LocalFile.h"
#include "platform/gis/ShapeFileCheck.h"
#include "platform/vbrt/FileReplacement.h"
#include "platform/vbrt/RtError.h"

#include <shapefil.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>

namespace gis {
namespace {

struct ShpCloser {
  void operator()(SHPInfo *h) const { SHPClose(h); }
};
struct ObjDestroyer {
  void operator()(SHPObject *o) const { SHPDestroyObject(o); }
};

// The translation file, written through the one replacement writer: the file at the path
// is replaced only by a complete translation, and a failed write raises the runtime's error
// for the system's error (a missing folder, a refused write, a full disk), not a guess.
class OutFile {
public:
  explicit OutFile(const std::string &path) : mPath(path), mFile(path) {
    // Something that is no plain file in the file's place (a folder, a FIFO, a device), which
    // the writer refuses as an invalid target, is a refused write.
    if (!mFile.IsOpen())
      vbrt::RaiseFileError(mFile.ErrorNumber() == EINVAL ? EACCES : mFile.ErrorNumber(), mPath, kSource);
  }
  void Text(const std::string &s) { (void)mFile.Write(s); }
  void Close() {
    if (!mFile.Commit())
      vbrt::RaiseFileError(mFile.ErrorNumber(), mPath, kSource);
  }

private:
  static constexpr const char *kSource = "gis.TranslateShapeFile";
  std::string mPath;
  vbrt::FileReplacement mFile;
};

// The lines of the translation, each ended as the translator ends them.
class Lines {
public:
  void Add(const std::string &s) { mText += s + "\r\n"; }
  const std::string &Text() const { return mText; }

private:
  std::string mText;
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

std::string Num(double v) {
  return ShortestDecimal(v);
}

void AddRecord(Lines &out, int base, const SHPObject &obj) {
  const bool empty = obj.nSHPType == SHPT_NULL || obj.nVertices == 0;
  if (base == SHPT_POINT) {
    out.Add(empty ? "0" : Num(obj.padfX[0]));
    out.Add(empty ? "0" : Num(obj.padfY[0]));
    return;
  }
  if (empty) {
    out.Add("0 0 0 0");
    out.Add("0");
    out.Add("0");
    return;
  }
  out.Add(Num(obj.dfXMin) + " " + Num(obj.dfYMin) + " " + Num(obj.dfXMax) + " " + Num(obj.dfYMax));
  const int parts = obj.nParts > 0 ? obj.nParts : 1;
  out.Add(std::to_string(parts));
  out.Add(std::to_string(obj.nVertices));
  for (int p = 0; p < parts; ++p)
    out.Add(std::to_string(obj.nParts > 0 ? obj.panPartStart[p] : 0));
  for (int v = 0; v < obj.nVertices; ++v) {
    out.Add(Num(obj.padfX[v]));
    out.Add(Num(obj.padfY[v]));
  }
}

// The files that shapelib opens for `path`: its .shp and its index, in either letter case, each
// of which must be a regular file where it exists (a pipe would block the reading).
std::string CompanionProblem(const std::string &path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  const std::string base =
      dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(0, dot) : path;
  for (const char *ending : {".shp", ".SHP", ".shx", ".SHX"}) {
    const std::string file = base + ending;
    const std::string why = WhyNotARegularLocalFile(file);
    if (!why.empty() && why != "does not exist")
      return "'" + file + "' " + why;
  }
  return {};
}

// The translation of a sound shape file into `out`; otherwise why it is not translated.
std::string Translate(const std::string &path, Lines &out) {
  if (!IsRegularLocalFile(path))
    return "Unable to open shape file " + path;
  const auto unsound = [&path](const std::string &problem) {
    return "File '" + path + "' is not a sound shape file: " + problem;
  };
  const std::string companion = CompanionProblem(path);
  if (!companion.empty())
    return unsound(companion);
  SAHooks hooks = ShapeLibraryHooks();
  std::unique_ptr<SHPInfo, ShpCloser> shp(SHPOpenLL(path.c_str(), "rb", &hooks));
  if (!shp)
    return "Unable to open shape file " + path;
  const std::string header = ShapeHeaderProblem(*shp);
  if (!header.empty())
    return unsound(header);

  int count = 0, type = 0;
  double mins[4] = {0, 0, 0, 0}, maxs[4] = {0, 0, 0, 0};
  SHPGetInfo(shp.get(), &count, &type, mins, maxs);
  const int base = BaseType(type);
  // A type the overlays cannot draw is still described, without records, so that the
  // reader can say that the type is not supported.
  if (base == 0)
    count = 0;

  out.Add(std::to_string(type));
  out.Add("1000"); // the shape-file format version, fixed for every .shp file
  out.Add(Num(mins[0]) + " " + Num(mins[1]) + " " + Num(maxs[0]) + " " + Num(maxs[1]));
  out.Add(Num(mins[2]) + " " + Num(maxs[2]));
  out.Add(Num(mins[3]) + " " + Num(maxs[3]));
  out.Add(std::to_string(count));

  for (int i = 0; i < count; ++i) {
    SHPObject *read = nullptr;
    const std::string problem = ReadSoundRecord(*shp, i, read);
    std::unique_ptr<SHPObject, ObjDestroyer> obj(read);
    if (!problem.empty())
      return unsound(problem);
    AddRecord(out, base, *obj);
  }
  return {};
}

} // namespace

bool TranslateShapeFile(const std::string &shapeFilePath, const std::string &outputPath) {
  OutFile out(outputPath);
  Lines lines;
  std::string failure = Translate(shapeFilePath, lines);
  if (failure.empty()) {
    out.Text(lines.Text());
    out.Close();
    return true;
  }
  // The reason is one quoted item of the translation file: a quote of its own would end it.
  std::replace(failure.begin(), failure.end(), '"', '\'');
  Lines reason;
  reason.Add("-1");
  reason.Add("\"" + failure + "\"");
  out.Text(reason.Text());
  out.Close();
  return false;
}

} // namespace gis

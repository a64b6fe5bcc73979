/*
 * Turns a shape file into a clsShape by way of a temporary text file, and draws the result on a
 * canvas. The translator writes the text, which is loaded whole as a queue of items; the readers
 * then take items strictly in file order, first the header, then the records. Run-time errors
 * raised while reading end up as a failure text beside a false result. Drawing relies on the shape
 * type and counts stored by that reading.
 */
#include "main/core/clsShapeFileInformation.h"

#include "platform/forms/AppPaths.h"
#include "platform/forms/Canvas.h"
#include "platform/gis/ShapeTranslator.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "platform/vbrt/SeqFile.h"

#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <deque>

namespace {

constexpr int kInputPastEnd = 62;
constexpr int kTypeMismatch = 13;

// The items of a translation file, read the way Input # reads texts.
class TranslationItems {
public:
  // Loading everything first lets NextCount compare a count with what is really left.
  explicit TranslationItems(const std::string &path) {
    vbrt::SeqFile file(path, vbrt::OpenMode::Input);
    while (!file.Eof())
      mItems.push_back(file.InputString());
    file.Close();
  }
  size_t Left() const { return mItems.size(); }
  std::string Next() {
    if (mItems.empty())
      vbrt::Raise(kInputPastEnd);
    std::string item = std::move(mItems.front());
    mItems.pop_front();
    return item;
  }
  double NextDouble() { return vbrt::CDbl(Next()); }
  std::int32_t NextLong() { return vbrt::CLng(Next()); }
  // A count of things still to come that each take at least `itemsEach` items; a count
  // the rest of the file cannot hold would size arrays for nothing, so it ends the file.
  std::int32_t NextCount(size_t itemsEach) {
    const std::int32_t n = NextLong();
    if (n < 0)
      vbrt::Raise(kTypeMismatch);
    // With 10 items left and 2 per point, a count of 5 passes and 6 raises the error.
    if (static_cast<size_t>(n) * itemsEach > Left())
      vbrt::Raise(kInputPastEnd);
    return n;
  }
  // Splits the next item at each single blank into `count` numbers.
  std::vector<double> NextValues(size_t count) {
    const std::string item = Next();
    std::vector<double> values;
    size_t start = 0;
    // Stops at the wanted count, so further text in the item is ignored; an item with too few
    // numbers raises the error below.
    while (values.size() < count) {
      const size_t blank = item.find(' ', start);
      const std::string part =
          item.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
      values.push_back(vbrt::CDbl(part));
      if (blank == std::string::npos)
        break;
      start = blank + 1;
    }
    if (values.size() < count)
      vbrt::Raise(kInputPastEnd);
    return values;
  }

private:
  std::deque<std::string> mItems;
};

void ReadBounds(TranslationItems &items, size_t first, size_t count, clsShape &shape) {
  const auto values = items.NextValues(count);
  for (size_t i = 0; i < count; ++i)
    shape.setBounds(static_cast<long>(first + i), values[i]);
}

void ReadPointRecords(TranslationItems &items, clsShape &shape) {
  for (long r = 0; r < shape.NumOfRecs(); ++r) {
    // This is the stored record only because DimRecArray has already made one for each index;
    // otherwise the values would go into a throwaway record.
    auto record = shape.Records(r);
    record->setPointNum(1);
    record->setShapeType(1);
    // Makes the array reach index 0, so that Points(0) below returns the stored point and not a
    // temporary one.
    record->setPoints(0, clsPoint());
    const double x = items.NextDouble();
    const double y = items.NextDouble();
    auto point = record->Points(0);
    point->setX(x);
    point->setY(y);
    // A single point has a box without extent: X min equals X max and Y min equals Y max.
    for (long b : {0L, 2L})
      record->setBounds(b, x);
    for (long b : {1L, 3L})
      record->setBounds(b, y);
  }
}

void ReadPartRecords(TranslationItems &items, clsShape &shape) {
  for (long r = 0; r < shape.NumOfRecs(); ++r) {
    auto record = shape.Records(r);
    record->setShapeType(shape.ShapeType());
    const auto box = items.NextValues(4);
    for (long b = 0; b < 4; ++b)
      record->setBounds(b, box[static_cast<size_t>(b)]);
    // A part takes one item, its start, and a point takes two, X and Y. Both counts come before
    // the starts and the points in the file.
    record->setPartNum(items.NextCount(1));
    record->setPointNum(items.NextCount(2));
    // Both arrays must be sized before the loops: Points past the end returns a point that is not
    // stored, so its coordinates would be lost.
    record->RedimPointArray(record->PointNum());
    record->RedimPartArray(record->PartNum());
    for (long k = 0; k < record->PartNum(); ++k)
      record->setParts(k, items.NextLong());
    for (long i = 0; i < record->PointNum(); ++i) {
      const double x = items.NextDouble();
      const double y = items.NextDouble();
      auto point = record->Points(i);
      point->setX(x);
      point->setY(y);
    }
  }
}

void ReadShape(TranslationItems &items, const std::string &first, clsShape &shape) {
  shape.setShapeType(vbrt::CLng(first));
  shape.setVersion(items.NextLong());
  ReadBounds(items, 0, 4, shape);
  ReadBounds(items, 4, 2, shape);
  ReadBounds(items, 6, 2, shape);
  // The least a record can take: two coordinates for a point, otherwise a box, a part count and a
  // point count.
  const std::int32_t records = items.NextCount(shape.ShapeType() == 1 ? 2 : 3);
  shape.setNumOfRecs(records);
  shape.DimRecArray(records);
  switch (shape.ShapeType()) {
  case 1:
    ReadPointRecords(items, shape);
    break;
  case 3:
  case 5:
    ReadPartRecords(items, shape);
    break;
  default:
    // Type, version, box and empty records are already stored by now; the caller reports this as
    // error 0 with the text.
    throw vbrt::RtError(0, "Shape Type is not supported.");
  }
}

void DrawPoints(forms::Canvas &picture, const clsShape &shape) {
  // The radius follows the scale of the canvas, so a width of 720 units gives 2; the absolute
  // value covers a scale that runs backwards.
  const double radius = std::fabs(picture.ScaleWidth()) / 360;
  picture.FillColor = shape.color();
  for (long r = 0; r < shape.NumOfRecs(); ++r) {
    const auto point = shape.Records(r)->Points(0);
    picture.Circle(point->X(), point->Y(), radius, shape.color());
  }
}

// Each part on its own, never joined to the next; a polygon ring whose ends differ is left out.
void DrawParts(forms::Canvas &picture, const clsShape &shape, bool closedRingsOnly) {
  for (long r = 0; r < shape.NumOfRecs(); ++r) {
    const auto record = shape.Records(r);
    // Runs on across the parts and is not reset to a part's start, so the parts must follow each
    // other from point 0.
    long c = 0;
    for (long k = 0; k < record->PartNum(); ++k) {
      // A part ends where the next one starts, the last at the point count; the minimum stops a
      // start beyond the points from running past them.
      const long end = std::min<long>(k + 1 < record->PartNum() ? record->Parts(k + 1) : record->PointNum(),
                                      record->PointNum());
      if (closedRingsOnly) {
        const auto first = record->Points(record->Parts(k));
        const auto last = record->Points(end - 1);
        if (first->X() != last->X() || first->Y() != last->Y()) {
          // Skipping a ring must still move the index on, or the next part would begin with this
          // ring's points.
          c = end;
          continue;
        }
      }
      for (; c + 1 < end; ++c) {
        const auto a = record->Points(c);
        const auto b = record->Points(c + 1);
        picture.Line(a->X(), a->Y(), b->X(), b->Y(), shape.color());
      }
      // The loop stops on the part's last point, so this steps to the next part. With starts 0 and
      // 4, it draws 0-1, 1-2 and 2-3, then moves from 3 to 4 without a joining line.
      ++c;
    }
  }
}

} // namespace

clsShapeFileInformation::clsShapeFileInformation() : mvarShapeFileClass(std::make_shared<clsShape>()) {}

bool clsShapeFileInformation::ReadTranslationFile(const std::string &path, clsShape &shape,
                                                  std::string &failure) {
  failure.clear();
  try {
    TranslationItems items(path);
    const std::string first = items.Next();
    // A first item of -1 marks a failed translation, with the reason as the next item if there is
    // one; otherwise the first item is the shape type.
    if (vbrt::IsNumeric(first) && vbrt::CDbl(first) == -1) {
      const std::string why = items.Left() > 0 ? items.Next() : std::string();
      failure = "Error Translating Shape File. \rError: " + why;
      return false;
    }
    ReadShape(items, first, shape);
    return true;
  } catch (const vbrt::RtError &error) {
    failure = "Error " + std::to_string(error.Number()) + " " + error.Description();
    return false;
  }
}

void clsShapeFileInformation::TranslateShapeFile() {
  QTemporaryFile out(forms::AppPaths::inProgramFolder("TempShapeTranslation-XXXXXX.out"));
  if (!out.open())
    vbrt::RaiseFileError(errno, out.fileTemplate().toStdString(),
                         "clsShapeFileInformation.TranslateShapeFile");
  // Opening has created the file under a unique name; closing it lets the translator write to that
  // path. The file is removed when `out` is destroyed, so it has to be read before this method
  // returns.
  out.close();
  const std::string path = out.fileName().toStdString();
  // A file that could not be translated still gets its reason written: reading it says why.
  (void)gis::TranslateShapeFile(mvarShapeFileName, path);
  mvarTranslated = ReadTranslationFile(path, *mvarShapeFileClass, mvarTranslationFailure);
}

void clsShapeFileInformation::DrawTheShapeFile(forms::Canvas &picture) const {
  const clsShape &shape = *mvarShapeFileClass;
  // Types other than these three draw nothing, which includes the type 0 of a shape not yet read.
  switch (shape.ShapeType()) {
  case 1:
    DrawPoints(picture, shape);
    break;
  case 3:
    DrawParts(picture, shape, false);
    break;
  case 5:
    DrawParts(picture, shape, true);
    break;
  default:
    break;
  }
}

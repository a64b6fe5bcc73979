/*
 * Checks the path of a shape file from disk to drawing. ReadTranslationFile parses a text form of
 * the shapes into a clsShape made of records, parts and points, and reports failure through its
 * result and a message. TranslateShapeFile starts from a real shape file and fills the same model,
 * and DrawTheShapeFile paints that model on a canvas, where the tests look at single pixels. The
 * index rules and deep copies of the model are checked on their own, since reading and drawing
 * rest on them.
 */
#include "main/core/clsShapeFileInformation.h"

#include "platform/forms/AppPaths.h"
#include "platform/forms/ImageCanvas.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/site/OverlayFixtures.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>
#include <shapefil.h>

#include <QImage>

#include <filesystem>
#include <fstream>

namespace {

// Binary mode keeps the \r\n line ends as given. The stream is a temporary, so the file is closed
// and complete before the path is returned.
std::string WriteTranslation(const std::string &name, const std::string &text) {
  const std::string path = kova::test::MakeScratchFolder("translation") + "/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

struct ReadResult {
  bool ok = false;
  std::string message;
};

ReadResult Read(const std::string &text, clsShape &shape) {
  // The responder stands in for message boxes while scope lives, so a prompt would be recorded
  // instead of waiting for a user.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  ReadResult result;
  result.ok =
      clsShapeFileInformation::ReadTranslationFile(WriteTranslation("t.out", text), shape, result.message);
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << "the reader returns its failure and shows nothing";
  return result;
}

// The lines between the shape type and the record count: the version, the box with Ymax last, Zmin
// and Zmax, and one more pair of numbers. Tests put the type in front and the count behind.
const char *kHeader = "1000\r\n0 0 10 20\r\n-1 2\r\n0 0\r\n";

TEST(clsShapeFileInformation, APointFileGivesOneRecordPerPoint) {
  clsShape shape;
  const auto r = Read(std::string("1\r\n") + kHeader + "2\r\n3\r\n4\r\n5.5\r\n-6e1\r\n", shape);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(shape.ShapeType(), 1);
  EXPECT_EQ(shape.Version(), 1000);
  EXPECT_EQ(shape.Ymax(), 20);
  EXPECT_EQ(shape.Zmin(), -1);
  EXPECT_EQ(shape.Zmax(), 2);
  ASSERT_EQ(shape.NumOfRecs(), 2);
  // Record indexes start at 0, so this is the second point, 5.5 and -6e1. A point has no box in
  // the text; its bounds are its own coordinates.
  const auto second = shape.Records(1);
  EXPECT_EQ(second->ShapeType(), 1);
  EXPECT_EQ(second->PointNum(), 1);
  EXPECT_EQ(second->Points(0)->X(), 5.5);
  EXPECT_EQ(second->Points(0)->Y(), -60);
  EXPECT_EQ(second->Bounds(2), 5.5);
  EXPECT_EQ(second->Bounds(3), -60);
}

TEST(clsShapeFileInformation, APolylineFileKeepsItsPartsAndPoints) {
  clsShape shape;
  // After the header: one record, its box 0 0 4 3, two parts, four points, the part starts 0 and
  // 2, then x and y of each point on lines of their own. Point 2 is thus (3, 0), the first of the
  // second part.
  const auto r = Read(std::string("3\r\n") + kHeader +
                          "1\r\n0 0 4 3\r\n2\r\n4\r\n0\r\n2\r\n0\r\n0\r\n1\r\n1\r\n3\r\n0\r\n4\r\n3\r\n",
                      shape);
  ASSERT_TRUE(r.ok) << r.message;
  const auto record = shape.Records(0);
  EXPECT_EQ(record->ShapeType(), 3);
  EXPECT_EQ(record->Bounds(2), 4);
  ASSERT_EQ(record->PartNum(), 2);
  ASSERT_EQ(record->PointNum(), 4);
  EXPECT_EQ(record->Parts(1), 2);
  EXPECT_EQ(record->Points(2)->X(), 3);
  EXPECT_EQ(record->Points(3)->Y(), 3);
  EXPECT_THROW(record->Parts(2), vbrt::RtError) << "past the parts in use";
}

TEST(clsShapeFileInformation, FaultyTranslationsGiveFalseAndTheirMessage) {
  struct Case {
    std::string text, message;
  };
  // A leading -1 marks a failed translation whose message follows; quotes around it are removed
  // and the comma inside is kept. The other rows break the text itself: an unsupported type, a
  // doubled blank in the box, and texts that end too early. The count of 2000000000 has to fail
  // for lack of input, not by reserving memory for it, and 99999999999 is beyond the 32-bit limit
  // of 2147483647.
  const Case cases[] = {
      {"-1\r\nbad file\r\n", "Error Translating Shape File. \rError: bad file"},
      {"-1\r\n\"no, such file\"\r\n", "Error Translating Shape File. \rError: no, such file"},
      {std::string("8\r\n") + kHeader + "0\r\n", "Error 0 Shape Type is not supported."},
      {"5\r\n1000\r\n0  0 10 20\r\n", "Error 13 Type mismatch"},
      {"5\r\n1000\r\n0 0 10\r\n", "Error 62 Input past end of file"},
      {std::string("3\r\n") + kHeader + "1\r\n0 0 1 1\r\n1\r\n2\r\n0\r\n0\r\n", "Error 62 Input past end of file"},
      {std::string("5\r\n") + kHeader + "2000000000\r\n", "Error 62 Input past end of file"},
      {std::string("5\r\n") + kHeader + "1\r\n0 0 1 1\r\n1\r\n99999999999\r\n", "Error 6 Overflow"},
  };
  for (const Case &c : cases) {
    clsShape shape;
    const auto r = Read(c.text, shape);
    EXPECT_FALSE(r.ok) << c.text;
    EXPECT_EQ(r.message, c.message) << c.text;
  }
}

TEST(clsShapeFileInformation, AFileWithoutRecordsReadsAsEmpty) {
  clsShape shape;
  const auto r = Read(std::string("5\r\n") + kHeader + "0\r\n", shape);
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(shape.NumOfRecs(), 0);
}

TEST(clsShapeFileInformation, ElementsPastTheEndReadAsDefaultsAndGrowWhenSet) {
  clsShape shape;
  EXPECT_EQ(shape.Bounds(8), -1e20);
  // Setting element 8 lengthens the array and fills the gap with 0, so element 7 changes from the
  // unset value -1e20 to 0.
  shape.setBounds(8, 5);
  EXPECT_EQ(shape.Bounds(7), 0);
  clsRecord record;
  // Past the end the caller gets a loose point; only setPoints adds one to the record.
  auto loose = record.Points(5);
  loose->setX(3);
  EXPECT_EQ(record.Points(5)->X(), 0) << "a point past the end is not stored";
  clsPoint p;
  p.setX(7);
  record.setPoints(5, p);
  EXPECT_EQ(record.Points(5)->X(), 7);
  EXPECT_EQ(record.ZArray(9), -1e20);
  record.setZArray(9, 2);
  EXPECT_EQ(record.ZArray(9), 2);
}

TEST(clsShapeFileInformation, ARecordCopyIsDeep) {
  clsRecord record;
  record.setShapeType(5);
  record.setPartNum(1);
  record.setPointNum(2);
  // Makes room for points 0 and 1, so that Points(1) below is a stored point and setX on it lasts.
  record.RedimPointArray(2);
  record.Points(1)->setX(4);
  record.setParts(0, 0);
  clsShape shape;
  // Index 3 is past the end of the empty shape, so the record array grows. The record is copied
  // with its points, which is why the later change to 9 must not show.
  shape.setRecords(3, record);
  record.Points(1)->setX(9);
  EXPECT_EQ(shape.Records(3)->Points(1)->X(), 4);
  EXPECT_EQ(shape.Records(3)->PointNum(), 2);
}

// Whether the colour is drawn at a map point of a 200 x 200 canvas scaled 0..100 by 100..0,
// give or take a pixel.
bool DrawnAt(const QImage &image, double x, double y, QRgb color) {
  // 200 pixels for 100 units make 2 pixels per unit, with y turned over because rows count
  // downwards: (20, 10) lands on pixel (40, 180).
  const int px = static_cast<int>(x * 2), py = static_cast<int>((100 - y) * 2);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.valid(px + dx, py + dy) && image.pixel(px + dx, py + dy) == color)
        return true;
  return false;
}

// The part starts at the current point number and is filed under the old part count, so setParts
// has to come before setPartNum. The caller's point counter runs on from ring to ring: after a
// first ring of four points, the second starts at 4.
void AddRing(clsRecord &record, long &point, const std::vector<std::pair<double, double>> &ring) {
  record.setParts(record.PartNum(), point);
  record.setPartNum(record.PartNum() + 1);
  for (const auto &[x, y] : ring) {
    clsPoint p;
    p.setX(x);
    p.setY(y);
    record.setPoints(point++, p);
  }
  record.setPointNum(point);
}

QImage Draw(const clsShapeFileInformation &info) {
  forms::ImageCanvas canvas(200, 200);
  // Left, top, right, bottom: with the top at 100 and the bottom at 0, y grows upwards as on a
  // map.
  canvas.Scale(0, 100, 100, 0);
  info.DrawTheShapeFile(canvas);
  // A deep copy, because the canvas ends with this function.
  return canvas.Image().copy();
}

TEST(clsShapeFileInformation, OpenPolygonRingsAreLeftOutAndRingsAreNotJoined) {
  clsShapeFileInformation info;
  auto &shape = *info.ShapeFileClass();
  shape.setShapeType(5);
  shape.setNumOfRecs(1);
  shape.DimRecArray(1);
  auto record = shape.Records(0);
  long point = 0;
  AddRing(*record, point, {{10, 10}, {30, 10}, {30, 30}, {10, 10}});
  // This ring ends at (60, 80) instead of its start (40, 60), so it is open and must not be drawn.
  AddRing(*record, point, {{40, 60}, {60, 60}, {60, 80}});
  AddRing(*record, point, {{70, 10}, {90, 10}, {90, 30}, {70, 10}});
  // Red is the low byte of these colour values, so 0x0000FF is pure red.
  info.setShapeFileColor(0x0000FF);
  const QImage image = Draw(info);
  const QRgb red = qRgb(255, 0, 0);
  EXPECT_TRUE(DrawnAt(image, 20, 10, red)) << "ring 1";
  EXPECT_TRUE(DrawnAt(image, 80, 10, red)) << "ring 3";
  EXPECT_FALSE(DrawnAt(image, 50, 60, red)) << "the open ring";
  // The two gap checks lie on the lines a joined drawing would leave: from the end of ring 1 at
  // (10, 10) to ring 3 at (70, 10), and halfway to ring 2 at (40, 60), which is (25, 35).
  EXPECT_FALSE(DrawnAt(image, 50, 10, red)) << "no line from ring 1 to ring 3";
  EXPECT_FALSE(DrawnAt(image, 25, 35, red)) << "no line from ring 1 to ring 2";
}

TEST(clsShapeFileInformation, PartsOfAPolylineAreNotJoinedAndPointsAreCircles) {
  clsShapeFileInformation info;
  auto &shape = *info.ShapeFileClass();
  shape.setShapeType(3);
  shape.setNumOfRecs(1);
  shape.DimRecArray(1);
  long point = 0;
  AddRing(*shape.Records(0), point, {{10, 50}, {30, 50}});
  AddRing(*shape.Records(0), point, {{70, 50}, {90, 50}});
  const QImage lines = Draw(info);
  EXPECT_TRUE(DrawnAt(lines, 20, 50, qRgb(0, 0, 0)));
  EXPECT_TRUE(DrawnAt(lines, 80, 50, qRgb(0, 0, 0)));
  EXPECT_FALSE(DrawnAt(lines, 50, 50, qRgb(0, 0, 0))) << "no segment between the parts";

  clsShapeFileInformation points;
  auto &p = *points.ShapeFileClass();
  p.setShapeType(1);
  p.setNumOfRecs(1);
  p.DimRecArray(1);
  clsPoint centre;
  centre.setX(50);
  centre.setY(50);
  p.Records(0)->setPoints(0, centre);
  // At 36 pixels per unit the circle is large enough to test. On the 200-pixel canvas its radius
  // would be about half a pixel.
  forms::ImageCanvas canvas(3600, 3600);
  canvas.Scale(0, 100, 100, 0);
  points.DrawTheShapeFile(canvas);
  const QImage &circle = canvas.Image();
  // Radius 100/360 map units = 10 pixels on a 3600-pixel canvas.
  auto blackNear = [&](int x, int y) {
    for (int d = -1; d <= 1; ++d)
      if (circle.pixel(x + d, y) == qRgb(0, 0, 0) || circle.pixel(x, y + d) == qRgb(0, 0, 0))
        return true;
    return false;
  };
  EXPECT_TRUE(blackNear(1810, 1800));
  EXPECT_TRUE(blackNear(1800, 1790));
  EXPECT_FALSE(blackNear(1820, 1800));
  EXPECT_FALSE(blackNear(1800, 1800)) << "an outline, not filled";
}

std::string WriteShapeFile(int type, const std::vector<std::vector<std::pair<double, double>>> &parts) {
  return overlayfixtures::WriteShapeFile("layer", type, parts);
}

TEST(clsShapeFileInformation, TranslatingARealShapeFileFillsTheModelAndLeavesNoFileBehind) {
  clsShapeFileInformation info;
  info.setShapeFileColor(0x00FF00);
  info.setShapeFileName(WriteShapeFile(SHPT_ARC, {{{0, 0}, {10, 5}}, {{20, 0}, {30, 5}, {40, 0}}}));
  // Counted after the test's own shape file is written and before the translation, so a difference
  // can only come from files the translation leaves in the program folder.
  const auto before = std::distance(std::filesystem::directory_iterator(forms::AppPaths::programFolderU8()),
                                    std::filesystem::directory_iterator());
  info.TranslateShapeFile();
  ASSERT_TRUE(info.Translated());
  const auto &shape = *info.ShapeFileClass();
  EXPECT_EQ(shape.ShapeType(), 3);
  EXPECT_EQ(shape.Xmax(), 40);
  // The colour was set before the translation and has to reach the newly filled shape.
  EXPECT_EQ(shape.color(), 0x00FF00);
  ASSERT_EQ(shape.NumOfRecs(), 1);
  EXPECT_EQ(shape.Records(0)->PartNum(), 2);
  // The parts have two and three points, numbered in one run, so point 4 is the last one, (40, 0).
  EXPECT_EQ(shape.Records(0)->Points(4)->X(), 40);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(forms::AppPaths::programFolderU8()),
                          std::filesystem::directory_iterator()),
            before);
}

TEST(clsShapeFileInformation, AMissingShapeFileIsNotTranslatedAndSaysWhy) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  clsShapeFileInformation info;
  info.setShapeFileName(kova::test::MakeScratchFolder("none") + "/absent.shp");
  info.TranslateShapeFile();
  EXPECT_FALSE(info.Translated());
  // rfind from position 0 tests for a prefix; the wording after it is left open.
  EXPECT_EQ(info.TranslationFailure().rfind("Error Translating Shape File. \rError: ", 0), 0u)
      << info.TranslationFailure();
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

} // namespace

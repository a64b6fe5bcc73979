// The overlay list as the "GIS Overlays" step changes it: captions, the kind of a chosen
// file, the open test and reading a chosen file into a layer.
#include "main/site/GisOverlayList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

#include "main/core/Session.h"
#include "main/core/clsGISDraw.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/modGraphicFunctionsLibraryMaps.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/site/OverlayFixtures.h"
#include "tests/support/ChildWithTimeLimit.h"

namespace {

using namespace overlayfixtures;

// Thirty-five characters is the longest path shown whole. One more and the caption becomes three
// dots plus the last 35 characters, so the 36 characters of "b" and 35 a's come out 38 long: the
// caption grows by two although a character was dropped. An empty path stays empty, without dots.
TEST(GisOverlayList, CaptionsKeepTheEndOfALongPath) {
  const std::string exact(35, 'a');
  EXPECT_EQ(site::LayerLabelCaption(exact), exact);
  const std::string longer = "b" + exact;
  EXPECT_EQ(site::LayerLabelCaption(longer), "..." + exact);
  EXPECT_EQ(site::LayerLabelCaption(longer).size(), 38u);
  EXPECT_EQ(site::LayerLabelCaption(""), "");
}

TEST(GisOverlayList, ShapeFilesAreToldByTheirEndingInAnyCase) {
  for (const char *path : {"/a/roads.shp", "/a/ROADS.SHP", "x.Shp"})
    EXPECT_TRUE(site::IsShapeFilePath(path)) << path;
  // The near misses: "/a/shp" and "shp" end in the right letters but lack the dot, and ".shpx" has
  // the ending followed by one more letter. The empty path is shorter than the ending itself and
  // must simply give false.
  for (const char *path : {"/a/roads.dxf", "/a/shp", "shp", "/a/roads.shpx", ""})
    EXPECT_FALSE(site::IsShapeFilePath(path)) << path;
}

TEST(GisOverlayList, TheOpenTestTellsWhyAFileCannotBeRead) {
  const std::string folder = kova::test::MakeScratchFolder("open");
  const std::string readable = WriteDxfLines("ok.dxf", {{0, 0, 1, 1}});
  const std::string fifo = folder + "/pipe.dxf";
  // Each ASSERT on a system call stops the test at once, since the expected messages below make
  // sense only if the pipe and the links really exist.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string loop = folder + "/loop.dxf";
  // The link's target is its own path, so resolving it comes back to the same link until the
  // system gives up.
  ASSERT_EQ(symlink(loop.c_str(), loop.c_str()), 0);
  const std::string zero = folder + "/zero.dxf";
  ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
  struct Case {
    // An empty message means that the file can be opened; anything else is the full text for the
    // analyst, compared exactly.
    std::string path, message;
  };
  // A path below a regular file (readable + "/below") counts as not found, like a missing file or
  // folder. The name of 300 n's passes the 255 bytes that common file systems allow for one name,
  // so it is reported as invalid rather than missing.
  const std::vector<Case> cases = {
      {readable, ""},
      {folder + "/missing.dxf", "File was not found. Try again."},
      {folder + "/no/such/folder/x.dxf", "File was not found. Try again."},
      {folder, "That name is a folder, not a file. Choose a file and try again."},
      {readable + "/below", "File was not found. Try again."},
      {folder + "/" + std::string(300, 'n') + ".dxf", "File name was invalid. Try again."},
      // A link that leads back to itself reaches no file, as the project's test open says.
      {loop, "The file cannot be reached: its name is a symbolic link that leads round in a loop of links. "
             "Try again."},
      // A pipe would block the reader, a device never ends: refused without being opened, for
      // what they are.
      {fifo,
       "The file '" + fifo + "' is a named pipe (FIFO), not a regular file, and cannot be read as a layer."},
      {zero,
       "The file '" + zero +
           "' is a link to /dev/zero, which is a device, not a regular file, and cannot be read as a layer."},
  };
  for (const Case &c : cases)
    EXPECT_EQ(site::OpenForReadingFailure(c.path), c.message) << c.path;
}

TEST(GisOverlayList, ChosenFilesBecomeShownBlackLayersOfTheirKind) {
  // The text starts out as "stale" so that the check for an empty string after the reading proves
  // that success clears it. A caller may therefore reuse one variable for several files, as this
  // test does.
  std::string failure = "stale";
  const std::string dxf = WriteDxfLines("two.dxf", {{0, 0, 10, 5}, {10, 5, 20, 0}});
  // The second argument is the layer's colour and the third tells whether it is shown, so 0 and
  // true ask for a shown black layer.
  const auto drawing = site::ReadOverlayFile(dxf, 0, true, failure);
  ASSERT_TRUE(drawing);
  EXPECT_EQ(failure, "");
  EXPECT_FALSE(drawing->IsAShapeFile());
  EXPECT_TRUE(drawing->Translated());
  EXPECT_EQ(drawing->NumberOfSegments(), 2);
  // The two lines run from x 0 to 10 and from 10 to 20, so the greatest x comes from the end of
  // the second line. A reader that stopped after the first would give 10.
  EXPECT_EQ(drawing->MaxX(), 20);
  EXPECT_TRUE(drawing->LayerOn());
  EXPECT_EQ(drawing->LayerColor(), 0);

  // Both lists of points go into one record as two parts. The greatest x, 30, lies in the second
  // part, so the extent checked below has to cover more than the first.
  const std::string shp = WriteShapeFile("roads", SHPT_ARC, {{{0, 0}, {10, 5}}, {{20, 0}, {30, 5}}});
  const auto shape = site::ReadOverlayFile(shp, 0, true, failure);
  ASSERT_TRUE(shape);
  ASSERT_TRUE(shape->IsAShapeFile());
  EXPECT_EQ(site::LayerFileName(*shape), shp);
  EXPECT_TRUE(site::LayerIsShown(*shape));
  EXPECT_EQ(site::LayerColour(*shape), 0);
  EXPECT_EQ(shape->ShapeFileInformation()->ShapeFileClass()->Xmax(), 30);
}

TEST(GisOverlayList, FilesThatCannotBeInterpretedGiveNoLayerAndTheirMessage) {
  forms::ScriptedResponder responder;
  // The responder stands in for the message boxes while this scope lives. That lets the last check
  // see whether the reading put up a prompt of its own instead of handing its text back through
  // the failure argument.
  forms::ScopedResponder scope(responder);
  const std::string folder = kova::test::MakeScratchFolder("bad");
  const std::string notDxf = folder + "/notes.dxf";
  std::ofstream(notDxf) << "just some words\n";
  const std::string notShape = folder + "/notes.shp";
  std::ofstream(notShape) << "just some words\n";
  std::string failure;
  EXPECT_FALSE(site::ReadOverlayFile(notDxf, 0, true, failure));
  EXPECT_EQ(failure, "File '" + notDxf + "' is not a readable DXF drawing\rError interpreting the DXF file " +
                         notDxf + ".");
  EXPECT_FALSE(site::ReadOverlayFile(notShape, 0, true, failure));
  // The translator's own reason comes first, then the file that is left out.
  EXPECT_EQ(failure.rfind("Error Translating Shape File. \rError: ", 0), 0u) << failure;
  const std::string ending = "\rError interpreting the shape file " + notShape + ".";
  // Guards the subtraction in the next check: the sizes are unsigned, so a failure text shorter
  // than the ending would wrap to a huge position and make substr throw instead of giving a plain
  // test failure.
  ASSERT_GT(failure.size(), ending.size());
  EXPECT_EQ(failure.substr(failure.size() - ending.size()), ending);
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << "the caller tells the analyst";
}

TEST(GisOverlayList, ShownFlagAndColourGoToTheRecordOfAShapeFile) {
  std::string failure;
  // A project's layer comes back hidden and green, as stored.
  auto shape = site::ReadOverlayFile(WriteShapeFile("pond", SHPT_POLYGON, {{{0, 0}, {1, 0}, {1, 1}, {0, 0}}}),
                                     0x00FF00, false, failure);
  ASSERT_TRUE(shape);
  // The flag is checked both in the shape file's record and on the layer, because the two are
  // separate accessors that have to agree after reading and again after the setters.
  EXPECT_FALSE(shape->ShapeFileInformation()->ShapeFileLayerIsOn());
  EXPECT_FALSE(shape->LayerOn());
  EXPECT_EQ(shape->ShapeFileInformation()->ShapeFileColor(), 0x00FF00);
  site::SetLayerShown(*shape, true);
  site::SetLayerColour(*shape, 0x0000FF);
  EXPECT_TRUE(shape->ShapeFileInformation()->ShapeFileLayerIsOn());
  EXPECT_TRUE(shape->LayerOn());
  EXPECT_EQ(shape->ShapeFileInformation()->ShapeFileColor(), 0x0000FF);
  // A drawing with no shape file read into it: here the same two setters have to reach the layer's
  // own colour and flag.
  clsGISDraw drawing;
  site::SetLayerColour(drawing, 0x0000FF);
  site::SetLayerShown(drawing, false);
  EXPECT_EQ(drawing.LayerColor(), 0x0000FF);
  EXPECT_FALSE(site::LayerIsShown(drawing));
}

TEST(GisOverlayList, RemovingMovesLaterLayersForward) {
  // Slot 0 is an empty placeholder and the layers are numbered from 1, so a count of 3 goes with a
  // list of 4 entries. Removal has to keep the size at the count plus one.
  site::GisLayerList layers{nullptr, std::make_shared<clsGISDraw>(), std::make_shared<clsGISDraw>(),
                            std::make_shared<clsGISDraw>()};
  // Held to check identity: once layer 2 is gone, the very object that was layer 3 must stand at
  // index 2.
  const auto third = layers[3];
  long count = 3;
  site::RemoveLayer(layers, count, 2);
  EXPECT_EQ(count, 2);
  ASSERT_EQ(layers.size(), 3u);
  EXPECT_EQ(layers[2], third);
  site::RemoveLayer(layers, count, 5); // no such layer
  EXPECT_EQ(count, 2);
  // Removing number 1 twice empties the list, because the remaining layer moves down to 1 after
  // the first call. What is left is the placeholder in slot 0.
  site::RemoveLayer(layers, count, 1);
  site::RemoveLayer(layers, count, 1);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(layers.size(), 1u);
}

// Only layers 1 to the count decide; a shown layer past the count does not.
TEST(GisOverlayList, AnyLayerIsOnLooksAtLayersOneToTheCount) {
  struct Case {
    std::vector<bool> shown;
    long count;
    bool expected;
  };
  // The last case holds a shown layer 2 with a count of 1, so the answer is false although the
  // list contains a shown layer.
  for (const Case &c : {Case{{}, 0, false}, Case{{false, false}, 2, false}, Case{{false, true}, 2, true},
                        Case{{true, false}, 2, true}, Case{{false, true}, 1, false}}) {
    // Restarts the session's list with the empty slot 0, so that the first layer pushed gets
    // number 1 and none is carried over from the case before.
    kova::CurrentSession().Records().gisDraw.assign(1, nullptr);
    for (bool on : c.shown) {
      kova::CurrentSession().Records().gisDraw.push_back(std::make_shared<clsGISDraw>());
      kova::CurrentSession().Records().gisDraw.back()->setLayerOn(on);
    }
    kova::CurrentSession().Records().numberOfGISLayers = c.count;
    EXPECT_EQ(modGraphicFunctionsLibrary::AnyGISLayerIsOn(), c.expected) << "count " << c.count;
  }
  // The session's records outlive this test, so the list and its count are put back together to
  // "no layers" for whatever runs next in the same process.
  kova::CurrentSession().Records().gisDraw.assign(1, nullptr);
  kova::CurrentSession().Records().numberOfGISLayers = 0;
}

} // namespace

namespace {

using namespace overlayfixtures;

// Binary mode keeps every byte as stored, which the fixed offsets used below depend on. A file
// that cannot be opened gives an empty string, not an error.
std::string Bytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

void PutBytes(const std::string &path, const std::string &bytes) {
  // The stream is a temporary that closes at the end of this statement, so the file is complete on
  // disk before a reader is started on it.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Overwrites four bytes in place, lowest byte first, without growing the string: at + 4 must not
// pass its end. Going through the unsigned type makes negative values well defined; 99 gives 63 00
// 00 00 and -1 gives FF FF FF FF.
void PutLittleEndian32(std::string &b, std::size_t at, std::int32_t v) {
  for (int i = 0; i < 4; ++i)
    b[at + i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
}

// The highest byte first, as the index stores its record offsets: 100000 is hex 000186A0 and is
// written 00 01 86 A0.
void PutBigEndian32(std::string &b, std::size_t at, std::int32_t v) {
  for (int i = 0; i < 4; ++i)
    b[at + i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (24 - 8 * i)) & 0xFF);
}

void PutDouble(std::string &b, std::size_t at, double v) {
  std::uint64_t u = 0;
  // Copies the bit pattern rather than converting the value, so NaN and the infinities reach the
  // file as they are.
  std::memcpy(&u, &v, sizeof u);
  for (int i = 0; i < 8; ++i)
    b[at + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

// A polyline file of two records, laid out as the shape-file format lays it out: the header
// (100 bytes), then record 1 (8 bytes of record header, then 132 of content: its type at 108,
// its box at 112, 2 parts at 144, 5 points at 148, the part starts at 152 and 156, the points
// from 160, 16 bytes each) and record 2 (content from 248: 1 part at 284, 2 points at 288, the
// points from 296), 328 bytes in all. The index holds each record's place from byte 100.
struct Roads {
  // The whole contents of the two files, not their paths; the cases change copies of them in
  // memory.
  std::string shp, shx;
};

Roads TwoRoads() {
  const std::string path =
      WriteShapeFile("roads", SHPT_ARC, {{{0, 0}, {10, 5}}, {{20, 0}, {30, 5}, {40, 0}}});
  // Drops the four characters of ".shp", since the index shares the base name.
  const std::string base = path.substr(0, path.size() - 4);
  SHPHandle h = SHPOpen(base.c_str(), "rb+");
  const double x[] = {-1.5, 2.25}, y[] = {7, 8};
  SHPObject *o = SHPCreateSimpleObject(SHPT_ARC, 2, x, y, nullptr);
  // The shape number -1 appends, which makes this the second record.
  SHPWriteObject(h, -1, o);
  SHPDestroyObject(o);
  // Closing has to come before the bytes are read back, because shapelib brings the headers up to
  // date when it closes the file.
  SHPClose(h);
  return {Bytes(base + ".shp"), Bytes(base + ".shx")};
}

// What adding the shape file as an overlay gives, in a child that is stopped after ten
// seconds: the number of records read, or the analyst's message.
std::string OutcomeOfAdding(const std::string &path) {
  // The reading runs in a child process, so a reader that hangs on damaged counts turns into a
  // failed comparison instead of stopping the whole test run.
  const kova::test::TimedChildRun run =
      kova::test::RunInChildWithTimeLimit(std::chrono::seconds(10), [&path]() -> std::string {
        std::string failure;
        const auto layer = site::ReadOverlayFile(path, 0, true, failure);
        return layer
                   ? std::to_string(layer->ShapeFileInformation()->ShapeFileClass()->NumOfRecs()) + " records"
                   : failure;
      });
  return run.ended ? run.text : "(still reading after ten seconds)";
}

// Damaged shape files are refused with the file and the record (or the header) named; none is
// read with its damaged records as empty ones, and none runs on.
TEST(GisOverlayList, DamagedShapeFilesAreRefusedNamingTheFileAndTheRecord) {
  const Roads roads = TwoRoads();
  // The cases patch fixed byte positions, so the layout is confirmed first: 100 + (8 + 132) + (8 +
  // 80) = 328 bytes, and for the index 100 + 2 * 8 = 116.
  ASSERT_EQ(roads.shp.size(), 328u);
  ASSERT_EQ(roads.shx.size(), 116u);
  // Works on a fresh copy each time, so a case carries its own damage and none from its
  // neighbours.
  const auto changed = [&](const std::function<void(std::string &)> &change) {
    std::string b = roads.shp;
    change(b);
    return b;
  };
  const auto changedIndex = [&](const std::function<void(std::string &)> &change) {
    std::string b = roads.shx;
    change(b);
    return b;
  };
  // Finite, yet close to the largest double: it passes a test for finite numbers and has to be
  // caught by the limit on distance instead.
  const double huge = 1.7e308, nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::string outside = ", outside the file's records (bytes 100 to ";
  // Index offsets count 16-bit words. Record 2's entry starts at byte 108, so 100000 there means
  // byte 200000, and its 8 + 80 bytes end at 200088. The file cut to 164 bytes ends inside record
  // 1, which runs from 100 to 240. Type 99 is put into both headers to reach the check of the type
  // itself; in the index alone it is reported as a disagreement with the header.
  const struct {
    const char *name;
    std::string shp, shx;
    // Messages count parts and points from 1, the file from 0: a stored start of 99 is reported as
    // point 100. With part 1 moved to 3, part 2 still starts at 2, reported as point 3. Byte 176
    // is 160 + 16, so it is point 2's x, and 304 is 296 + 8, point 1's y in record 2.
    std::string problem; // after "is not a sound shape file: "
  } cases[] = {
      {"cut in half", roads.shp.substr(0, 164), roads.shx,
       "record 1: its index (.shx) places it at bytes 100 to 240" + outside +
           "164): the file is cut off or its index is damaged"},
      {"most parts", changed([](std::string &b) { PutLittleEndian32(b, 284, 2147483647); }), roads.shx,
       "record 2: it gives 2147483647 parts and 2 points, more than its 80 bytes hold"},
      {"negative parts", changed([](std::string &b) { PutLittleEndian32(b, 284, -1); }), roads.shx,
       "record 2: it gives -1 parts and 2 points, a count below 0"},
      {"most points", changed([](std::string &b) { PutLittleEndian32(b, 148, 2147483647); }), roads.shx,
       "record 1: it gives 2 parts and 2147483647 points, more than its 132 bytes hold"},
      {"negative points", changed([](std::string &b) { PutLittleEndian32(b, 148, -5); }), roads.shx,
       "record 1: it gives 2 parts and -5 points, a count below 0"},
      {"part beyond the points", changed([](std::string &b) { PutLittleEndian32(b, 156, 99); }), roads.shx,
       "record 1: part 2 starts at point 100, beyond its 5 points"},
      {"parts out of order", changed([](std::string &b) { PutLittleEndian32(b, 152, 3); }), roads.shx,
       "record 1: part 2 starts at point 3, not after the start of the part before it"},
      {"record of type 99", changed([](std::string &b) { PutLittleEndian32(b, 248, 99); }), roads.shx,
       "record 2: it is of the shape type 99, not of the file's type 3"},
      {"file of type 99", changed([](std::string &b) { PutLittleEndian32(b, 32, 99); }),
       changedIndex([](std::string &b) { PutLittleEndian32(b, 32, 99); }),
       "its header: the shape type 99 is no shape type"},
      {"index of type 99", roads.shp, changedIndex([](std::string &b) { PutLittleEndian32(b, 32, 99); }),
       "its index (.shx) gives the shape type 99, its header 3"},
      {"index offset beyond the end", roads.shp,
       changedIndex([](std::string &b) { PutBigEndian32(b, 108, 100000); }),
       "record 2: its index (.shx) places it at bytes 200000 to 200088" + outside +
           "328): the file is cut off or its index is damaged"},
      {"index offset in the header", roads.shp,
       changedIndex([](std::string &b) { PutBigEndian32(b, 108, 0); }),
       "record 2: its index (.shx) places it at bytes 0 to 88" + outside +
           "328): the file is cut off or its index is damaged"},
      {"text named .shp", std::string(150, 'a') + "\nsome words\n", roads.shx,
       "its header: it does not open with the shape-file code 9994, so it is no shape file"},
      {"far x", changed([&](std::string &b) { PutDouble(b, 176, huge); }), roads.shx,
       "record 1: its point 2's x, 1.7e+308, lies beyond 1E+12 from 0, further than any site"},
      {"far y", changed([&](std::string &b) { PutDouble(b, 304, -huge); }), roads.shx,
       "record 2: its point 1's y, -1.7e+308, lies beyond 1E+12 from 0, further than any site"},
      {"infinite x", changed([&](std::string &b) { PutDouble(b, 160, inf); }), roads.shx,
       "record 1: its point 1's x, inf, is not a finite number"},
      {"NaN y", changed([&](std::string &b) { PutDouble(b, 168, nan); }), roads.shx,
       "record 1: its point 1's y, nan, is not a finite number"},
      {"NaN box in the header", changed([&](std::string &b) { PutDouble(b, 36, nan); }), roads.shx,
       "its header: its bounding box's least x, nan, is not a finite number"},
      {"NaN box in the index", roads.shp, changedIndex([&](std::string &b) { PutDouble(b, 60, nan); }),
       "its index (.shx): its bounding box's greatest y, nan, is not a finite number"},
      {"infinite z range", changed([&](std::string &b) { PutDouble(b, 76, inf); }), roads.shx,
       "its header: its bounding box's greatest z, inf, is not a finite number"},
      {"NaN box of a record", changed([&](std::string &b) { PutDouble(b, 252, nan); }), roads.shx,
       "record 2: its bounding box's least x, nan, is not a finite number"},
  };
  const std::string dir = kova::test::MakeScratchFolder("damaged-shapes");
  // Compares the entire message, from the translator's opening to the closing line with the path,
  // so a right reason inside a wrong frame also fails.
  const auto expectRefused = [&](const std::string &path, const std::string &problem,
                                 const std::string &what) {
    EXPECT_EQ(OutcomeOfAdding(path), "Error Translating Shape File. \rError: File '" + path +
                                         "' is not a sound shape file: " + problem +
                                         "\rError interpreting the shape file " + path + ".")
        << what;
  };
  int n = 0;
  for (const auto &c : cases) {
    // A numbered base name gives each case its own pair of files, so no index from an earlier case
    // can be picked up.
    const std::string base = dir + "/" + std::to_string(++n);
    PutBytes(base + ".shp", c.shp);
    PutBytes(base + ".shx", c.shx);
    expectRefused(base + ".shp", c.problem, c.name);
  }
  // The file unchanged is read whole.
  PutBytes(dir + "/sound.shp", roads.shp);
  // Written by the same helper as the damaged pairs, which shows that the refusals come from the
  // changed bytes and not from the copying.
  PutBytes(dir + "/sound.shx", roads.shx);
  EXPECT_EQ(OutcomeOfAdding(dir + "/sound.shp"), "2 records");
  // A point file's point (its content from 108: type, then x at 112 and y at 120).
  const std::string wells = WriteShapeFile("wells", SHPT_POINT, {{{1, 2}}});
  std::string points = Bytes(wells);
  PutDouble(points, 112, nan);
  PutBytes(wells, points);
  expectRefused(wells, "record 1: its point 1's x, nan, is not a finite number", "a point file");
  // An index that is a pipe would block the reading.
  PutBytes(dir + "/piped.shp", roads.shp);
  // The .shp beside it is sound, so the refusal can come from the index alone.
  ASSERT_EQ(::mkfifo((dir + "/piped.shx").c_str(), 0600), 0);
  expectRefused(dir + "/piped.shp", "'" + dir + "/piped.shx' is a named pipe (FIFO), not a regular file",
                "an index that is a pipe");
}

} // namespace

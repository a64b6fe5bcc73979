// The overlay list as the "GIS Overlays" step changes it: captions, the kind of a chosen
// file, the open test and reading a chosen file into a layer.
#include "main/site/GisOverlayList.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "main/core/Session.h"
#include "main/core/clsGISDraw.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/modGraphicFunctionsLibraryMaps.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/site/OverlayFixtures.h"

namespace {

using namespace overlayfixtures;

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
  for (const char *path : {"/a/roads.dxf", "/a/shp", "shp", "/a/roads.shpx", ""})
    EXPECT_FALSE(site::IsShapeFilePath(path)) << path;
}

TEST(GisOverlayList, TheOpenTestTellsWhyAFileCannotBeRead) {
  const std::string folder = kova::test::MakeScratchFolder("open");
  const std::string readable = WriteDxfLines("ok.dxf", {{0, 0, 1, 1}});
  const std::string fifo = folder + "/pipe.dxf";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string loop = folder + "/loop.dxf";
  ASSERT_EQ(symlink(loop.c_str(), loop.c_str()), 0);
  const std::string zero = folder + "/zero.dxf";
  ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
  struct Case {
    std::string path, message;
  };
  const std::vector<Case> cases = {
      {readable, ""},
      {folder + "/missing.dxf", "File was not found. Try again."},
      {folder + "/no/such/folder/x.dxf", "File was not found. Try again."},
      {folder, "File was not found. Try again."},
      {readable + "/below", "File was not found. Try again."},
      {folder + "/" + std::string(300, 'n') + ".dxf", "File name was invalid. Try again."},
      // A link that leads back to itself names no file, as the project's test open says.
      {loop, "File was not found. Try again."},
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
  std::string failure = "stale";
  const std::string dxf = WriteDxfLines("two.dxf", {{0, 0, 10, 5}, {10, 5, 20, 0}});
  const auto drawing = site::ReadOverlayFile(dxf, 0, true, failure);
  ASSERT_TRUE(drawing);
  EXPECT_EQ(failure, "");
  EXPECT_FALSE(drawing->IsAShapeFile());
  EXPECT_TRUE(drawing->Translated());
  EXPECT_EQ(drawing->NumberOfSegments(), 2);
  EXPECT_EQ(drawing->MaxX(), 20);
  EXPECT_TRUE(drawing->LayerOn());
  EXPECT_EQ(drawing->LayerColor(), 0);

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
  EXPECT_FALSE(shape->ShapeFileInformation()->ShapeFileLayerIsOn());
  EXPECT_FALSE(shape->LayerOn());
  EXPECT_EQ(shape->ShapeFileInformation()->ShapeFileColor(), 0x00FF00);
  site::SetLayerShown(*shape, true);
  site::SetLayerColour(*shape, 0x0000FF);
  EXPECT_TRUE(shape->ShapeFileInformation()->ShapeFileLayerIsOn());
  EXPECT_TRUE(shape->LayerOn());
  EXPECT_EQ(shape->ShapeFileInformation()->ShapeFileColor(), 0x0000FF);
  clsGISDraw drawing;
  site::SetLayerColour(drawing, 0x0000FF);
  site::SetLayerShown(drawing, false);
  EXPECT_EQ(drawing.LayerColor(), 0x0000FF);
  EXPECT_FALSE(site::LayerIsShown(drawing));
}

TEST(GisOverlayList, RemovingMovesLaterLayersForward) {
  site::GisLayerList layers{nullptr, std::make_shared<clsGISDraw>(), std::make_shared<clsGISDraw>(),
                            std::make_shared<clsGISDraw>()};
  const auto third = layers[3];
  long count = 3;
  site::RemoveLayer(layers, count, 2);
  EXPECT_EQ(count, 2);
  ASSERT_EQ(layers.size(), 3u);
  EXPECT_EQ(layers[2], third);
  site::RemoveLayer(layers, count, 5); // no such layer
  EXPECT_EQ(count, 2);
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
  for (const Case &c : {Case{{}, 0, false}, Case{{false, false}, 2, false}, Case{{false, true}, 2, true},
                        Case{{true, false}, 2, true}, Case{{false, true}, 1, false}}) {
    kova::CurrentSession().Records().gisDraw.assign(1, nullptr);
    for (bool on : c.shown) {
      kova::CurrentSession().Records().gisDraw.push_back(std::make_shared<clsGISDraw>());
      kova::CurrentSession().Records().gisDraw.back()->setLayerOn(on);
    }
    kova::CurrentSession().Records().numberOfGISLayers = c.count;
    EXPECT_EQ(modGraphicFunctionsLibrary::AnyGISLayerIsOn(), c.expected) << "count " << c.count;
  }
  kova::CurrentSession().Records().gisDraw.assign(1, nullptr);
  kova::CurrentSession().Records().numberOfGISLayers = 0;
}

} // namespace

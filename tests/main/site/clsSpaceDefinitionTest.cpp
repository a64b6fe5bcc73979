/*
 * Checks how a space definition handles shapes that run through several polygon levels, how it
 * writes itself to text and HTML files, and how a collection of definitions is keyed. The helpers
 * build everything in memory: a definition with levels at given depths, and rectangles put on a
 * level's own collection. A test then calls an operation on the definition and looks each level up
 * again by shape name, because the definition gives its levels copies rather than the shape passed
 * in. Pointer comparisons show whether an object was kept or replaced, and the rectangle's width
 * shows which shape a level ended up with. The writer tests compare file contents byte for byte.
 */
#include "main/site/colSpaceDefinitions.h"

#include "platform/vbrt/RtError.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Segment k runs from corner k to the next one, and k % 4 leads the fourth segment back to the
// first corner. With width 10 and height 5 the segments are (0,0)-(10,0), (10,0)-(10,5),
// (10,5)-(0,5) and (0,5)-(0,0). The first segment ends at x = width, so SecondX(1) tells
// rectangles of different widths apart.
std::shared_ptr<clsPolygonStructure> Rectangle(const std::string &name, double width, double height) {
  auto shape = std::make_shared<clsPolygonStructure>();
  shape->setStyle(3);
  shape->setName(name);
  const double x[] = {0, width, width, 0}, y[] = {0, 0, height, height};
  for (long k = 1; k <= 4; ++k)
    shape->AddLineSegmentWithSimpleCoordinates(k, x[k - 1], y[k - 1], x[k % 4], y[k % 4]);
  return shape;
}

// A definition with levels at the given depths, named "L<depth>".
std::shared_ptr<clsSpaceDefinition> Definition(const std::string &name, std::initializer_list<double> depths) {
  auto definition = std::make_shared<clsSpaceDefinition>();
  definition->setName(name);
  for (double z : depths) {
    auto level = std::make_shared<clsPolygonLevel>();
    // The cast drops the fraction, so depth 2 gives "L2", and 2.5 would give "L2" as well. Whole
    // depths keep the names distinct.
    level->setName("L" + std::to_string(static_cast<int>(z)));
    level->setZValue(z);
    definition->PolygonLevels()->AddExistingPolygonLevel(level);
  }
  return definition;
}

// Levels count from 1. The reference leads into the level's own collection, so adding or removing
// through it changes the definition, even though that is passed as const. The level must exist,
// since nothing is checked before the dereference.
colPolygons &Shapes(const clsSpaceDefinition &definition, long level) {
  return *definition.PolygonLevels()->Item(level)->CollectionOfPolygonsAtThisLevel();
}

std::string ReadAll(const std::string &path) {
  // Binary mode keeps "\r\n" as written, so the line ends can be compared too. A file that does
  // not open yields an empty string.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The first free number after the given name, letter case ignored; numbers never pile up.
TEST(clsSpaceDefinition, UniqueNamesTakeTheFirstFreeNumber) {
  struct Case {
    std::vector<std::string> held; // one shape per level
    std::string expected;
  };
  // A held "Pond 1" leaves the plain name free. With "Pond" and "Pond 2" held the gap at 1 is
  // filled, and with "Pond", "Pond 1" and "Pond 2" held the next number is 3. "pond" blocks "Pond"
  // because letter case does not count.
  for (const Case &c : {Case{{}, "Pond"}, Case{{"Pond 1"}, "Pond"}, Case{{"Pond"}, "Pond 1"},
                        Case{{"pond"}, "Pond 1"}, Case{{"Pond", "Pond 1"}, "Pond 2"},
                        Case{{"Pond", "Pond 2"}, "Pond 1"}, Case{{"Pond", "Pond 1", "Pond 2"}, "Pond 3"}}) {
    auto definition = Definition("D", {0, 2, 4});
    // Every held name goes on a level of its own, so a search that stopped at the first level
    // would miss the later ones. The longest case holds three names, which is why the definition
    // has three levels.
    long level = 1;
    for (const std::string &name : c.held)
      Shapes(*definition, level++).AddAnExistingPolygonStructureToTheCollection(Rectangle(name, 1, 1));
    EXPECT_EQ(definition->UniqueShapeName("Pond"), c.expected) << c.held.size() << " held";
  }
}

TEST(clsSpaceDefinition, ACookieCutterShapeIsNamedUniquelyOverAllLevels) {
  auto definition = Definition("D", {0, 2});
  Shapes(*definition, 1).AddAnExistingPolygonStructureToTheCollection(Rectangle("Pond", 1, 1));
  Shapes(*definition, 2).AddAnExistingPolygonStructureToTheCollection(Rectangle("Pond 1", 1, 1));
  auto shape = Rectangle("Pond", 2, 2);
  // "Pond" is taken on level 1 and "Pond 1" on level 2, so neither level alone would lead to "Pond
  // 2". The call renames and groups the caller's shape as well as the copies.
  definition->AddCookieCutterShape(*shape);
  EXPECT_EQ(shape->Name(), "Pond 2");
  EXPECT_TRUE(shape->Grouped());
  for (long level : {1, 2}) {
    const auto copy = Shapes(*definition, level).Item("Pond 2");
    ASSERT_NE(copy, nullptr);
    // The levels must hold copies: a shared object would let a later change to the caller's shape
    // reach them.
    EXPECT_NE(copy, shape);
    EXPECT_TRUE(copy->Grouped());
  }
  // Two rectangles were there before and two copies were added, so 4 shapes of 4 segments make 16.
  EXPECT_EQ(definition->TotalNumberOfLineSegments(), 16);
}

TEST(clsSpaceDefinition, ANameInUseAnywhereRefusesTheRename) {
  auto definition = Definition("D", {0, 2});
  auto pond = Rectangle("Pond", 1, 1);
  definition->AddCookieCutterShape(*pond);
  Shapes(*definition, 2).AddAnExistingPolygonStructureToTheCollection(Rectangle("Lake", 1, 1));
  // "Lake" is held on level 2 alone and still blocks the rename on level 1. The shape's own name
  // is refused too, in either letter case.
  for (const char *taken : {"Lake", "Pond", "pond"}) {
    // Starts as true so that the refusal has to be written by the call.
    bool ok = true;
    definition->ChangeTheNameOfACookieCutterShape("Pond", taken, ok);
    EXPECT_FALSE(ok) << taken;
    EXPECT_NE(Shapes(*definition, 1).Item("Pond"), nullptr) << taken;
  }
}

TEST(clsSpaceDefinition, RenamingAShapeNoLevelHoldsIsRefused) {
  auto definition = Definition("D", {0, 2});
  auto pond = Rectangle("Pond", 1, 1);
  definition->AddCookieCutterShape(*pond);
  bool ok = true;
  definition->ChangeTheNameOfACookieCutterShape("Lake", "Marsh", ok);
  EXPECT_FALSE(ok);
  // UniqueShapeName gives "Marsh" back without a number, which proves that the refused rename left
  // that name on no level.
  EXPECT_EQ(definition->UniqueShapeName("Marsh"), "Marsh");
  EXPECT_NE(Shapes(*definition, 1).Item("Pond"), nullptr);
}

TEST(clsSpaceDefinition, RenamingPassesOverALevelWithoutTheShape) {
  auto definition = Definition("D", {0, 2, 4});
  auto pond = Rectangle("Pond", 1, 1);
  definition->AddCookieCutterShape(*pond);
  Shapes(*definition, 2).Remove("Pond");
  // Starts as false, so success has to be reported by the call itself.
  bool ok = false;
  definition->ChangeTheNameOfACookieCutterShape("Pond", "Marsh", ok);
  EXPECT_TRUE(ok);
  EXPECT_NE(Shapes(*definition, 1).Item("Marsh"), nullptr);
  EXPECT_EQ(Shapes(*definition, 1).Item("Pond"), nullptr);
  // A rename changes what is there and adds nothing: the level that lost its "Pond" stays empty.
  EXPECT_EQ(Shapes(*definition, 2).Count(), 0);
  EXPECT_NE(Shapes(*definition, 3).Item("Marsh"), nullptr);
}

TEST(clsSpaceDefinition, CuttingThroughAddsOnlyWhereTheNameIsMissing) {
  auto definition = Definition("D", {0, 2, 4});
  auto held = Rectangle("Pond", 1, 1);
  Shapes(*definition, 1).AddAnExistingPolygonStructureToTheCollection(held);
  Shapes(*definition, 2).AddAnExistingPolygonStructureToTheCollection(Rectangle("Pond", 3, 3));
  // The widths 1, 3 and 9 tell the held shapes from the new one. Levels 1 and 2 already have a
  // "Pond" and keep it, whatever its size; level 3 has none and receives the shape of width 9.
  definition->CookieCutShapeThroughAllLayers(*Rectangle("Pond", 9, 9));
  EXPECT_EQ(Shapes(*definition, 1).Item("Pond"), held);
  EXPECT_EQ(Shapes(*definition, 2).Item("Pond")->SecondX(1), 3);
  EXPECT_EQ(Shapes(*definition, 3).Item("Pond")->SecondX(1), 9);
}

TEST(clsSpaceDefinition, EditingReplacesTheShapeOnTheOtherLevels) {
  auto definition = Definition("D", {0, 2, 4});
  auto pond = Rectangle("Pond", 1, 1);
  definition->AddCookieCutterShape(*pond);
  const auto onTwo = Shapes(*definition, 2).Item("Pond");
  Shapes(*definition, 3).Remove("Pond");
  // The level given as text is left out of the replacement and keeps the very object it had.
  // Levels 1 and 3 get the new shape of width 5, although "Pond" had been removed from level 3.
  definition->EditCookieCutterShape(*Rectangle("Pond", 5, 5), "2");
  EXPECT_EQ(Shapes(*definition, 1).Item("Pond")->SecondX(1), 5);
  EXPECT_EQ(Shapes(*definition, 2).Item("Pond"), onTwo);
  EXPECT_EQ(Shapes(*definition, 3).Item("Pond")->SecondX(1), 5) << "a level without the shape gets it";
  // Text that is no number raises before a level is touched: the width on level 1 is still 5
  // afterwards, not 7.
  EXPECT_THROW(definition->EditCookieCutterShape(*Rectangle("Pond", 7, 7), "deep"), vbrt::RtError);
  EXPECT_EQ(Shapes(*definition, 1).Item("Pond")->SecondX(1), 5);
}

TEST(clsSpaceDefinition, DeletingRemovesEveryCopyAndClearsTheReference) {
  auto definition = Definition("D", {0, 2});
  auto pond = Rectangle("Pond", 1, 1);
  definition->AddCookieCutterShape(*pond);
  // Deleting has to pass over a level that no longer holds the shape and still clear level 1.
  Shapes(*definition, 2).Remove("Pond");
  // The pointer is passed by reference and comes back null. It never pointed at the levels'
  // copies, so they cannot be found by comparing pointers.
  definition->DeleteCookieCutterShape(pond);
  EXPECT_EQ(pond, nullptr);
  EXPECT_EQ(Shapes(*definition, 1).Count(), 0);
}

TEST(clsSpaceDefinition, AnEmptyDefinitionStillMarksAndClears) {
  clsSpaceDefinition definition;
  EXPECT_EQ(definition.NumberOfPolygonLevels(), 0);
  EXPECT_EQ(definition.TotalNumberOfLineSegments(), 0);
  auto shape = Rectangle("A", 1, 1);
  // With no levels there is nowhere to put a copy, yet the caller's shape is still grouped here
  // and its pointer still cleared by the deletion below.
  definition.AddCookieCutterShape(*shape);
  EXPECT_TRUE(shape->Grouped());
  definition.DeleteCookieCutterShape(shape);
  EXPECT_EQ(shape, nullptr);
}

TEST(clsSpaceDefinition, TheTextDescriptionListsEveryVertex) {
  auto definition = Definition("D", {0});
  Shapes(*definition, 1).AddAnExistingPolygonStructureToTheCollection(Rectangle("A", 10, 5));
  const std::string path = kova::test::MakeScratchFolder("space") + "/d.txt";
  definition->WriteMySelfToAnAsciiFile(path);
  // The wording is fixed to the byte, including the missing space in "4vertices" and the quotes
  // around each pair. The four corners appear once, without a return to (0,0) at the end.
  EXPECT_EQ(ReadAll(path), "D\r\nNumber Of Vertical Levels = 1\r\nPolygon A has 4vertices (x,y).\r\n"
                           "\"(0,0)\"\r\n\"(10,0)\"\r\n\"(10,5)\"\r\n\"(0,5)\"\r\n");
  clsSpaceDefinition empty;
  empty.setName("E");
  // Writing to the same path replaces the earlier text, whereas the HTML writer appends.
  empty.WriteMySelfToAnAsciiFile(path);
  EXPECT_EQ(ReadAll(path), "E\r\nNumber Of Vertical Levels = 0\r\n");
}

TEST(clsSpaceDefinition, LargeCoordinatesUseTheExponentForm) {
  auto definition = Definition("D", {0});
  auto shape = Rectangle("A", 1e20, 0.5);
  Shapes(*definition, 1).AddAnExistingPolygonStructureToTheCollection(shape);
  const std::string path = kova::test::MakeScratchFolder("space") + "/big.txt";
  definition->WriteMySelfToAnAsciiFile(path);
  // Looks for the third corner, (width, height): 1e20 is written with a capital E and a signed
  // exponent, while 0.5 stays in plain form.
  EXPECT_NE(ReadAll(path).find("\"(1E+20,0.5)\""), std::string::npos) << ReadAll(path);
}

TEST(clsSpaceDefinition, TheHTMLDescriptionIsAppendedWithEscapedNames) {
  auto definition = Definition("D<1>", {0});
  Shapes(*definition, 1).AddAnExistingPolygonStructureToTheCollection(Rectangle("A&B", 10, 5));
  const std::string path = kova::test::MakeScratchFolder("space") + "/d.html";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // writer opens the file. It must still come first in the result.
  std::ofstream(path) << "<html>\r\n";
  definition->WriteMyselfToAnHTMLFile(path);
  const std::string expected =
      "<html>\r\n"
      "<br>\r\n<b>\r\n<font size = \"3\">\r\nName = D&lt;1&gt;\r\n</font>\r\n</b>\r\n"
      "<br>\r\n<b>\r\n<font size = \"3\">\r\nNumber Of Vertical Levels = 1\r\n</font>\r\n</b>\r\n"
      "<br>\r\nPolygon A&amp;B has 4vertices (x,y).\r\n"
      "<br>\r\n(0,0)\r\n<br>\r\n(10,0)\r\n<br>\r\n(10,5)\r\n<br>\r\n(0,5)\r\n";
  EXPECT_EQ(ReadAll(path), expected);
}

TEST(clsSpaceDefinition, AFileThatCannotBeWrittenFailsTheWriters) {
  auto definition = Definition("D", {0});
  // The parent folders do not exist, and the writers are expected to raise rather than create
  // them.
  const std::string path = kova::test::MakeScratchFolder("space") + "/no/such/folder/d";
  EXPECT_THROW(definition->WriteMySelfToAnAsciiFile(path), vbrt::RtError);
  EXPECT_THROW(definition->WriteMyselfToAnHTMLFile(path), vbrt::RtError);
}

TEST(clsSpaceDefinition, ACloneCopiesTheNameAndTheLevels) {
  auto definition = Definition("D", {0, 2});
  auto pond = Rectangle("Pond", 1, 1);
  definition->AddCookieCutterShape(*pond);
  auto copy = definition->Clone();
  EXPECT_EQ(copy->Name(), "D");
  ASSERT_EQ(copy->NumberOfPolygonLevels(), 2);
  EXPECT_EQ(copy->PolygonLevels()->Item(2)->ZValue(), 2);
  EXPECT_EQ(copy->PolygonLevels()->Item(2)->Name(), "L2");
  // The clone has its own shape objects, so editing a shape in one definition leaves the other
  // alone.
  EXPECT_NE(Shapes(*copy, 1).Item("Pond"), Shapes(*definition, 1).Item("Pond"));
}

TEST(colSpaceDefinitions, DefinitionsAreKeyedByNameIgnoringCase) {
  colSpaceDefinitions definitions;
  definitions.AddExistingSpaceDefinition(Definition("Ponds", {}));
  definitions.AddExistingSpaceDefinition(Definition("Walls", {}));
  // "ponds" collides with "Ponds" and is refused, and the count stays at 2.
  EXPECT_THROW(definitions.AddExistingSpaceDefinition(Definition("ponds", {})), vbrt::RtError);
  EXPECT_EQ(definitions.NumberOfSpaceDefinitions(), 2);
  // The old entry must disappear: the list is rebuilt with an empty entry 0, so that the names
  // start at index 1.
  std::vector<std::string> names{"stale"};
  definitions.SpaceDefinitionNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"", "Ponds", "Walls"}));
  // An unknown definition name raises, unlike a shape name that a level does not hold, which gives
  // null.
  EXPECT_THROW(definitions.Item("None"), vbrt::RtError);
}

} // namespace

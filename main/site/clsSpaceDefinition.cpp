/*
 * Keeps same-named copies of a shape in step across the polygon levels and writes the whole set
 * out as text or HTML. Levels do not share shape objects: a change goes level by level, taking out
 * the old copy and adding a fresh clone. AddCookieCutterShape settles a unique name before
 * anything is added, and renaming, editing and deleting later find the copies by that name.
 * Renaming, cutting through and deleting pass over a level that raises a runtime error, while
 * adding and editing let the error out to the caller.
 */
#include "main/site/clsSpaceDefinition.h"

#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "platform/vbrt/SeqFile.h"
#include "risklib/common/HTMLOutput.h"

#include <vector>

namespace {

// The segment count stands for the vertex count, matching the one vertex line per segment that
// both reports write below the heading.
std::string ShapeHeading(const clsPolygonStructure &shape) {
  return "Polygon " + shape.Name() + " has " + std::to_string(shape.NumberOfLines()) + "vertices (x,y).";
}

std::string Vertex(const clsPolygonStructure &shape, long k) {
  return "(" + vbrt::CStr(shape.FirstX(k)) + "," + vbrt::CStr(shape.FirstY(k)) + ")";
}

// Report text is shown by browsers: names from the analyst must not become markup.
// Runs one level's step; a failure there leaves that level and goes on with the next.
template <typename Step> void OnEachLevelIgnoringFailures(const colPolygonLevels &levels, Step step) {
  for (const auto &level : levels) {
    // Only RtError is swallowed; any other exception ends the loop and leaves the later levels as
    // they were.
    try {
      step(*level->CollectionOfPolygonsAtThisLevel());
    } catch (const vbrt::RtError &) {
      // Nothing is lost: the names are checked unique first, so only a level without the shape fails.
    }
  }
}

} // namespace

// The methods dereference the level collection unchecked, so it exists from the start and must
// stay non-null.
clsSpaceDefinition::clsSpaceDefinition() : mvarPolygonLevels(std::make_shared<colPolygonLevels>()) {}

bool clsSpaceDefinition::AnyLevelHolds(const std::string &name) const {
  for (const auto &level : *mvarPolygonLevels)
    if (level->CollectionOfPolygonsAtThisLevel()->Item(name))
      return true;
  return false;
}

std::string clsSpaceDefinition::UniqueShapeName(const std::string &name) const {
  // Each try numbers the given name afresh, so "Pond" next to "Pond" and "Pond 1" becomes
  // "Pond 2" rather than piling the numbers up.
  std::string candidate = name;
  // The number is appended even to a name that already ends in one: a taken "Pond 1" is tried next
  // as "Pond 1 1", not "Pond 2".
  for (long counter = 1; AnyLevelHolds(candidate); ++counter)
    candidate = name + " " + std::to_string(counter);
  return candidate;
}

void clsSpaceDefinition::AddCookieCutterShape(clsPolygonStructure &shape) {
  // Name and grouped flag are set on the caller's own shape before the loop, so that the caller's
  // shape and the clones agree on both.
  shape.setName(UniqueShapeName(shape.Name()));
  shape.setGrouped(true);
  for (const auto &level : *mvarPolygonLevels)
    level->CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(shape.Clone());
}

void clsSpaceDefinition::ChangeTheNameOfACookieCutterShape(const std::string &oldName,
                                                           const std::string &newName, bool &ok) {
  ok = false;
  // The name is free only if UniqueShapeName gives it back unchanged; this is checked before any
  // level is touched.
  if (UniqueShapeName(newName) != newName)
    return;
  bool renamed = false;
  OnEachLevelIgnoringFailures(*mvarPolygonLevels, [&](colPolygons &shapes) {
    const auto held = shapes.Item(oldName);
    if (!held)
      return;
    // The clone gets the new name, so whoever still holds the old object sees its name unchanged.
    auto copy = held->Clone();
    copy->setName(newName);
    shapes.Remove(oldName);
    shapes.AddAnExistingPolygonStructureToTheCollection(copy);
    renamed = true;
  });
  // A shape that no level holds was not renamed.
  ok = renamed;
}

std::shared_ptr<clsSpaceDefinition> clsSpaceDefinition::Clone() const {
  // The constructor gives the copy its own level collection, so levels added to one definition do
  // not appear in the other.
  auto copy = std::make_shared<clsSpaceDefinition>();
  copy->mvarName = mvarName;
  for (const auto &level : *mvarPolygonLevels) {
    auto levelCopy = level->Clone();
    levelCopy->setName(level->Name());
    levelCopy->setCaption(level->Caption());
    copy->mvarPolygonLevels->AddExistingPolygonLevel(levelCopy);
  }
  return copy;
}

void clsSpaceDefinition::CookieCutShapeThroughAllLayers(const clsPolygonStructure &shape) {
  OnEachLevelIgnoringFailures(*mvarPolygonLevels, [&](colPolygons &shapes) {
    // A level that already has a shape of this name keeps it, even if its outline differs; the
    // name is not made unique here.
    if (!shapes.Item(shape.Name()))
      shapes.AddAnExistingPolygonStructureToTheCollection(shape.Clone());
  });
}

void clsSpaceDefinition::DeleteCookieCutterShape(std::shared_ptr<clsPolygonStructure> &shape) {
  // A null shape removes nothing, and the caller's reference ends up null either way.
  if (shape) {
    const std::string name = shape->Name();
    OnEachLevelIgnoringFailures(*mvarPolygonLevels, [&](colPolygons &shapes) { shapes.Remove(name); });
  }
  shape.reset();
}

void clsSpaceDefinition::EditCookieCutterShape(const clsPolygonStructure &shape, const std::string &levelZ) {
  // Converted before the loop, so a bad depth fails while all levels are still unchanged.
  const double z = vbrt::CDbl(levelZ);
  for (const auto &level : *mvarPolygonLevels) {
    // Depths are compared exactly, so levelZ must convert to the very value the level holds, or
    // the edited level is replaced too.
    if (level->ZValue() == z)
      continue;
    auto &shapes = *level->CollectionOfPolygonsAtThisLevel();
    if (shapes.Item(shape.Name()))
      shapes.Remove(shape.Name());
    shapes.AddAnExistingPolygonStructureToTheCollection(shape.Clone());
  }
}

long clsSpaceDefinition::TotalNumberOfLineSegments() const {
  long total = 0;
  for (const auto &level : *mvarPolygonLevels)
    total += level->NumberOfLineSegmentsOnThisLevel();
  return total;
}

void clsSpaceDefinition::WriteMySelfToAnAsciiFile(const std::string &fileName) const {
  vbrt::SeqFile file(fileName, vbrt::OpenMode::Output);
  file.PrintLine(mvarName);
  file.PrintLine("Number Of Vertical Levels = " + std::to_string(NumberOfPolygonLevels()));
  for (const auto &level : *mvarPolygonLevels) {
    // Levels get no heading of their own. One four-sided shape on three levels gives 3 x (1 + 4) =
    // 15 lines after the two at the top.
    for (const auto &shape : *level->CollectionOfPolygonsAtThisLevel()) {
      file.PrintLine(ShapeHeading(*shape));
      for (long k = 1; k <= shape->NumberOfLines(); ++k)
        file.PrintLine("\"" + Vertex(*shape, k) + "\"");
    }
  }
  file.Close();
}

void clsSpaceDefinition::WriteMyselfToAnHTMLFile(const std::string &htmlFileName) const {
  HTMLOutput html;
  html.AddLineOfText(htmlFileName, "Name = " + HTMLOutput::EscapeText(mvarName), 3, true, false, true, false);
  html.AddLineOfText(htmlFileName, "Number Of Vertical Levels = " + std::to_string(NumberOfPolygonLevels()),
                     3, true, false, true, false);
  for (const auto &level : *mvarPolygonLevels) {
    for (const auto &shape : *level->CollectionOfPolygonsAtThisLevel()) {
      // The heading holds the shape's name and is escaped; the vertex lines hold just numbers and
      // punctuation.
      html.AddLineOfText(htmlFileName, HTMLOutput::EscapeText(ShapeHeading(*shape)), 0, true, false, false,
                         false);
      for (long k = 1; k <= shape->NumberOfLines(); ++k)
        html.AddLineOfText(htmlFileName, Vertex(*shape, k), 0, true, false, false, false);
    }
  }
  html.Close();
}

#pragma once
// A space definition: a named set of polygon levels on which cookie-cutter shapes stay
// alike. A cookie-cutter shape has a copy on every level, found there by its name, and is
// renamed, edited and deleted on all of them at once.
#include <memory>
#include <string>

#include "main/core/colPolygonLevels.h"

class clsSpaceDefinition {
public:
  clsSpaceDefinition();
  // Names the shape uniquely over all levels, marks it grouped and adds a copy to every level.
  void AddCookieCutterShape(clsPolygonStructure &shape);
  // Renames the shape on every level that holds it; ok is false, and nothing changes, when
  // some level already uses the new name (letter case ignored).
  void ChangeTheNameOfACookieCutterShape(const std::string &oldName, const std::string &newName, bool &ok);
  // A copy with the same name and copies of the levels and their shapes.
  std::shared_ptr<clsSpaceDefinition> Clone() const;
  // Adds a copy of the shape to every level that has no shape of its name.
  void CookieCutShapeThroughAllLayers(const clsPolygonStructure &shape);
  // Removes the shape of that name from every level and clears the caller's reference.
  void DeleteCookieCutterShape(std::shared_ptr<clsPolygonStructure> &shape);
  // Gives every level but the one at depth levelZ a fresh copy of the shape in place of its
  // own (or as a new shape where it had none). A levelZ that is no number raises 13 first.
  void EditCookieCutterShape(const clsPolygonStructure &shape, const std::string &levelZ);
  long NumberOfPolygonLevels() const { return mvarPolygonLevels->Count(); }
  const std::shared_ptr<colPolygonLevels> &PolygonLevels() const { return mvarPolygonLevels; }
  void setPolygonLevels(std::shared_ptr<colPolygonLevels> value) { mvarPolygonLevels = std::move(value); }
  long TotalNumberOfLineSegments() const;
  // The text description, CR LF lines; the file is replaced.
  void WriteMySelfToAnAsciiFile(const std::string &fileName) const;
  // Appends the description to an HTML report; names are escaped as HTML text.
  void WriteMyselfToAnHTMLFile(const std::string &htmlFileName) const;
  const std::string &Name() const { return mvarName; }
  void setName(const std::string &value) { mvarName = value; }

  // The name itself when no level holds it, else the name followed by " n" with the first
  // n = 1, 2, ... that no level holds ("Pond 2" when "Pond" and "Pond 1" are taken).
  std::string UniqueShapeName(const std::string &name) const;

private:
  bool AnyLevelHolds(const std::string &name) const;

  std::string mvarName;
  std::shared_ptr<colPolygonLevels> mvarPolygonLevels;
};

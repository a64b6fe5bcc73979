#pragma once
// A polygon level of the site space: a named set of shapes at one z value. A layer that
// refers to the level takes only the data and blocks inside its included shapes.
#include <memory>
#include <string>

#include "main/core/colPolygons.h"

class clsPolygonLevel {
public:
  clsPolygonLevel();

  const std::string &Caption() const { return mvarCaption; }
  void setCaption(const std::string &value) { mvarCaption = value; }
  bool CurrentUserSelectedLevel() const { return mvarCurrentUserSelectedLevel; }
  void setCurrentUserSelectedLevel(bool value) { mvarCurrentUserSelectedLevel = value; }
  bool Locked() const { return mvarNumberOfLocks > 0; }
  const std::string &Name() const { return mvarName; }
  void setName(const std::string &value) { mvarName = value; }
  // Segments of all the level's shapes together.
  long NumberOfLineSegmentsOnThisLevel() const;
  // A copy holding copies of the shapes, with the lock count and z value; unnamed.
  std::shared_ptr<clsPolygonLevel> Clone() const;
  long NumberOfLocks() const { return mvarNumberOfLocks; }
  void setNumberOfLocks(long value) { mvarNumberOfLocks = value; }
  // The shape nearest to (x, y), with its distance and nearest segment (-1 for an ellipse).
  // Shape and segment are written only when some shape is nearer than 1E+20; the distance
  // is always written.
  void PolygonStructureClosestToAPoint(double x, double y, std::shared_ptr<clsPolygonStructure> &closest,
                                       double &distance, long &segment) const;
  double ZValue() const { return mvarZValue; }
  void setZValue(double value) { mvarZValue = value; }
  const std::shared_ptr<colPolygons> &CollectionOfPolygonsAtThisLevel() const { return mvarPolygons; }
  void setCollectionOfPolygonsAtThisLevel(std::shared_ptr<colPolygons> value) { mvarPolygons = std::move(value); }

private:
  double mvarZValue = 0;
  std::shared_ptr<colPolygons> mvarPolygons;
  std::string mvarName;
  long mvarNumberOfLocks = 0;
  bool mvarCurrentUserSelectedLevel = false;
  std::string mvarCaption;
};

// Code that names a level usually needs the project's collection of levels as well.
#include "main/core/colPolygonLevels.h"

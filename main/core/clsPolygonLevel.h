#pragma once
// Polygon levels of the site space: named sets of polygons, ellipses and rectangles at
// one z value, which layers refer to and which exclude or bound data and blocks.
#include <memory>
#include <string>
#include <vector>

#include "main/core/KeyedCollection.h"

class colPolygons;

class clsPolygonLevel {
public:
  clsPolygonLevel();
  // The text shown for the level; the rename dialog writes it, the name stays the key.
  const std::string &Caption() const { return mvarCaption; }
  void setCaption(const std::string &value) { mvarCaption = value; }
  const std::shared_ptr<colPolygons> &CollectionOfPolygonsAtThisLevel() const { return mvarPolygons; }
  // A copy with copies of its shapes, its z value and lock count; the name is left empty.
  std::shared_ptr<clsPolygonLevel> Clone() const;
  const std::string &Name() const { return mvarName; }
  void setName(const std::string &value) { mvarName = value; }
  long NumberOfLocks() const { return mvarNumberOfLocks; }
  void setNumberOfLocks(long value) { mvarNumberOfLocks = value; }
  bool Locked() const { return mvarNumberOfLocks > 0; }
  double ZValue() const { return mvarZValue; }
  void setZValue(double value) { mvarZValue = value; }

private:
  std::string mvarName;
  long mvarNumberOfLocks = 0;
  double mvarZValue = 0;
  std::string mvarCaption;
  std::shared_ptr<colPolygons> mvarPolygons;
};

// One shape of a polygon level: Style 1 polygon, 2 ellipse, 3 rectangle.
class clsPolygonStructure {
public:
  const std::string &Name() const { return mvarName; }
  void setName(const std::string &value) { mvarName = value; }
  long Style() const { return mvarStyle; }
  void setStyle(long value) { mvarStyle = value; }
  bool Exclude() const { return mvarExclude; }
  void setExclude(bool value) { mvarExclude = value; }
  bool ShowAlways() const { return mvarShowAlways; }
  void setShowAlways(bool value) { mvarShowAlways = value; }
  // Comment lines 1 to 10; other indexes read empty and are not written.
  std::string MetaData(long index) const {
    return index >= 1 && index <= 10 ? mvarMetaData[static_cast<size_t>(index - 1)] : std::string();
  }
  void setMetaData(long index, const std::string &value) {
    if (index >= 1 && index <= 10)
      mvarMetaData[static_cast<size_t>(index - 1)] = value;
  }
  std::shared_ptr<clsPolygonStructure> Clone() const { return std::make_shared<clsPolygonStructure>(*this); }
  // Shapes drawn together move and are deleted together.
  bool Grouped() const { return mvarGrouped; }
  void setGrouped(bool value) { mvarGrouped = value; }

  // The line segments 1..NumberOfLines. An ellipse has one segment: its centre in the first
  // point, its width and height in the second.
  long NumberOfLines() const { return mvarNumberOfLines; }
  // Sets the number of segments and clears every segment.
  void SetNumberOfLinesUpFront(long n) {
    mvarNumberOfLines = n > 0 ? n : 0;
    mvarSegments.assign(static_cast<size_t>(mvarNumberOfLines), Segment{});
  }
  // A segment beyond NumberOfLines reads 0; writing one stores it without counting it.
  double FirstX(long k) const { return Point(k, &Segment::firstX); }
  double FirstY(long k) const { return Point(k, &Segment::firstY); }
  double SecondX(long k) const { return Point(k, &Segment::secondX); }
  double SecondY(long k) const { return Point(k, &Segment::secondY); }
  void setFirstX(long k, double value) { setPoint(k, &Segment::firstX, value); }
  void setFirstY(long k, double value) { setPoint(k, &Segment::firstY, value); }
  void setSecondX(long k, double value) { setPoint(k, &Segment::secondX, value); }
  void setSecondY(long k, double value) { setPoint(k, &Segment::secondY, value); }

private:
  struct Segment {
    double firstX = 0, firstY = 0, secondX = 0, secondY = 0;
  };
  double Point(long k, double Segment::*member) const {
    return k >= 1 && k <= mvarNumberOfLines ? mvarSegments[static_cast<size_t>(k - 1)].*member : 0.0;
  }
  void setPoint(long k, double Segment::*member, double value) {
    if (k < 1)
      return;
    if (static_cast<size_t>(k) > mvarSegments.size())
      mvarSegments.resize(static_cast<size_t>(k));
    mvarSegments[static_cast<size_t>(k - 1)].*member = value;
  }

  std::string mvarName;
  long mvarStyle = 1;
  bool mvarExclude = false;
  bool mvarShowAlways = true;
  bool mvarGrouped = false;
  std::string mvarMetaData[10];
  long mvarNumberOfLines = 0;
  std::vector<Segment> mvarSegments;
};

// The shapes of one polygon level, keyed by shape name.
class colPolygons {
public:
  // Adds a shape under a name no other shape of the level bears: a taken name gets a blank and
  // the first free number, an empty one is named after its style ("Polygon 1", "Ellipse 1",
  // "Rectangle 1", ...).
  std::shared_ptr<clsPolygonStructure> AddAnExistingPolygonStructureToTheCollection(
      std::shared_ptr<clsPolygonStructure> shape) {
    std::string base = shape->Name();
    if (base.empty())
      base = shape->Style() == 2 ? "Ellipse" : shape->Style() == 3 ? "Rectangle" : "Polygon";
    std::string name = shape->Name();
    for (long k = 1; name.empty() || mCol.Contains(name); ++k)
      name = base + " " + std::to_string(k);
    shape->setName(name);
    mCol.Add(name, shape);
    return shape;
  }
  const std::shared_ptr<clsPolygonStructure> &Item(const std::string &key) const { return mCol.Item(key); }
  const std::shared_ptr<clsPolygonStructure> &Item(long position) const { return mCol.Item(position); }
  long Count() const { return mCol.Count(); }
  void Remove(const std::string &key) { mCol.Remove(key); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

private:
  KeyedCollection<std::shared_ptr<clsPolygonStructure>> mCol;
};

inline clsPolygonLevel::clsPolygonLevel() : mvarPolygons(std::make_shared<colPolygons>()) {}

inline std::shared_ptr<clsPolygonLevel> clsPolygonLevel::Clone() const {
  auto copy = std::make_shared<clsPolygonLevel>();
  copy->mvarNumberOfLocks = mvarNumberOfLocks;
  copy->mvarZValue = mvarZValue;
  copy->mvarCaption = mvarCaption;
  for (const auto &shape : *mvarPolygons)
    copy->mvarPolygons->AddAnExistingPolygonStructureToTheCollection(shape->Clone());
  return copy;
}

class colPolygonLevels {
public:
  void Add(const std::string &key, std::shared_ptr<clsPolygonLevel> level) {
    mCol.Add(key, std::move(level));
  }
  const std::shared_ptr<clsPolygonLevel> &Item(const std::string &key) const { return mCol.Item(key); }
  const std::shared_ptr<clsPolygonLevel> &Item(long position) const { return mCol.Item(position); }
  long Count() const { return mCol.Count(); }
  void Remove(const std::string &key) { mCol.Remove(key); }
  bool Contains(const std::string &key) const { return mCol.Contains(key); }
  // Adds a level under its own name.
  void AddExistingPolygonLevel(std::shared_ptr<clsPolygonLevel> level) {
    const std::string key = level->Name();
    mCol.Add(key, std::move(level));
  }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

private:
  KeyedCollection<std::shared_ptr<clsPolygonLevel>> mCol;
};

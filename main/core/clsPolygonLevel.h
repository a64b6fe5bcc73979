#pragma once
// Polygon levels of the site space: named sets of polygons, ellipses and rectangles at
// one z value, which layers refer to and which exclude or bound data and blocks.
#include <memory>
#include <string>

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

private:
  std::string mvarName;
  long mvarStyle = 1;
  bool mvarExclude = false;
  bool mvarShowAlways = true;
  std::string mvarMetaData[10];
};

// The shapes of one polygon level, keyed by shape name.
class colPolygons {
public:
  void AddAnExistingPolygonStructureToTheCollection(std::shared_ptr<clsPolygonStructure> shape) {
    const std::string key = shape->Name();
    mCol.Add(key, std::move(shape));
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

/*
 * Models a site as layer designs, each holding a stack of vertical layers, where a layer may point
 * to a polygon level with its shapes; GIS overlays are separate records. The links are shared
 * pointers, so one polygon level can serve several layers and also sit in the level collection,
 * and an edit made through one path shows in the others. Collections keyed by name take the key at
 * the add, so the name is set before it and a later rename leaves the key as it was. Locks are
 * plain counts kept by the callers, and the setters do not consult them.
 */
#pragma once
// STAND-IN for the site-space records (layers, layer designs, polygon levels, GIS overlays)
// until their own subsystem is in the tree: only the members that start-up, the state and
// the selection lists use, with the behaviour those callers rely on.
#include <memory>
#include <string>

#include "main/core/KeyedCollection.h"

class colPolygons;
class clsDataSpatialExtent;

class clsPolygonLevel {
public:
  // Defined below colPolygons, as is Clone, because creating and filling the shape collection
  // needs that type to be complete.
  clsPolygonLevel();
  // The text shown for the level; the rename dialog writes it, the name stays the key.
  const std::string &Caption() const { return mvarCaption; }
  void setCaption(const std::string &value) { mvarCaption = value; }
  // Created with the level and without a setter, so shapes can be added to a new level at once.
  const std::shared_ptr<colPolygons> &CollectionOfPolygonsAtThisLevel() const { return mvarPolygons; }
  // A copy with copies of its shapes, its z value and lock count; the name is left empty.
  std::shared_ptr<clsPolygonLevel> Clone() const;
  const std::string &Name() const { return mvarName; }
  void setName(const std::string &value) { mvarName = value; }
  long NumberOfLocks() const { return mvarNumberOfLocks; }
  void setNumberOfLocks(long value) { mvarNumberOfLocks = value; }
  // A count lets several holders lock the same level: at 2, one release leaves 1 and the level is
  // still locked.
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
  // All members are plain values, so the copy constructor gives a fully separate shape, comment
  // lines included.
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
    // Takes the key before the pointer is moved away; the shape needs its final name by now.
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
  // The copy starts with a shape collection of its own, so adding or removing shapes there does
  // not touch the original.
  auto copy = std::make_shared<clsPolygonLevel>();
  copy->mvarNumberOfLocks = mvarNumberOfLocks;
  copy->mvarZValue = mvarZValue;
  copy->mvarCaption = mvarCaption;
  // Each shape is filed under its present name, not under its key in the source: one added as "A"
  // and later renamed "B" is still found as "A" in the original but as "B" in the copy.
  for (const auto &shape : *mvarPolygons)
    copy->mvarPolygons->AddAnExistingPolygonStructureToTheCollection(shape->Clone());
  // The caller names the copy before handing it to AddExistingPolygonLevel, which would otherwise
  // file it under an empty key.
  return copy;
}

class colPolygonLevels {
public:
  // The key is the caller's choice and is not written into the level, so it can differ from the
  // level's Name.
  void Add(const std::string &key, std::shared_ptr<clsPolygonLevel> level) {
    mCol.Add(key, std::move(level));
  }
  const std::shared_ptr<clsPolygonLevel> &Item(const std::string &key) const { return mCol.Item(key); }
  const std::shared_ptr<clsPolygonLevel> &Item(long position) const { return mCol.Item(position); }
  long Count() const { return mCol.Count(); }
  // Removes the entry only. A layer that points to this level keeps it alive and in use until its
  // own pointer is reset with setPolygonLevel.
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

class clslayer {
public:
  double ZMinimum() const { return mvarZMinimum; }
  void setZMinimum(double value) { mvarZMinimum = value; }
  double ZMaximum() const { return mvarZMaximum; }
  void setZMaximum(double value) { mvarZMaximum = value; }
  // Separate from the position key that colLayer gives the layer; setting one does not change the
  // other.
  long Order() const { return mvarOrder; }
  void setOrder(long value) { mvarOrder = value; }
  bool Interpolate() const { return mvarInterpolate; }
  void setInterpolate(bool value) { mvarInterpolate = value; }
  // Null while the layer has no polygon level, so callers test it before use.
  const std::shared_ptr<clsPolygonLevel> &PolygonLevel() const { return mvarPolygonLevel; }
  void setPolygonLevel(std::shared_ptr<clsPolygonLevel> value) { mvarPolygonLevel = std::move(value); }

private:
  double mvarZMinimum = 0;
  double mvarZMaximum = 0;
  long mvarOrder = 0;
  bool mvarInterpolate = false;
  std::shared_ptr<clsPolygonLevel> mvarPolygonLevel;
};

// The vertical layers of one layer design, keyed by position written as text ("1", "2", ...).
class colLayer {
public:
  // The key is the count after the add: with two layers present the next becomes "3". There is no
  // way to remove a layer here, so the keys run without gaps and match the positions.
  void Add(std::shared_ptr<clslayer> layer) { mCol.Add(std::to_string(mCol.Count() + 1), std::move(layer)); }
  const std::shared_ptr<clslayer> &Item(const std::string &key) const { return mCol.Item(key); }
  const std::shared_ptr<clslayer> &Item(long position) const { return mCol.Item(position); }
  long Count() const { return mCol.Count(); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }
  // Starts at 0, which is below the first key that Add gives out, and the setter does not check
  // the value against the layers present.
  long CurrentLayerID() const { return mvarCurrentLayerID; }
  void setCurrentLayerID(long value) { mvarCurrentLayerID = value; }
  // Needs at least one layer, and layers added from the bottom up. With layers 0 to 1 and 1 to 3,
  // the minimum is 0 from key "1" and the maximum is 3 from the last position; the values are not
  // searched or compared.
  double VerticalMinimum() const { return Item("1")->ZMinimum(); }
  double VerticalMaximum() const { return Item(Count())->ZMaximum(); }
  // The site boundary the layers are cut to (shared with the program-wide boundary).
  const std::shared_ptr<clsDataSpatialExtent> &SiteBoundary() const { return mvarSiteBoundary; }
  void setSiteBoundary(std::shared_ptr<clsDataSpatialExtent> value) { mvarSiteBoundary = std::move(value); }

private:
  KeyedCollection<std::shared_ptr<clslayer>> mCol;
  long mvarCurrentLayerID = 0;
  std::shared_ptr<clsDataSpatialExtent> mvarSiteBoundary;
};

class clsLayerDesign {
public:
  // Gives each design an empty stack of layers, so Layers can be used without a null test on a new
  // design.
  clsLayerDesign() : mvarLayers(std::make_shared<colLayer>()) {}
  const std::string &Name() const { return mvarName; }
  void setName(const std::string &value) { mvarName = value; }
  const std::string &Caption() const { return mvarCaption; }
  void setCaption(const std::string &value) { mvarCaption = value; }
  bool Fixed() const { return mvarFixed; }
  void setFixed(bool value) { mvarFixed = value; }
  bool Editable() const { return mvarEditable; }
  void setEditable(bool value) { mvarEditable = value; }
  bool CurrentNonPJLayerDesign() const { return mvarCurrentNonPJ; }
  void setCurrentNonPJLayerDesign(bool value) { mvarCurrentNonPJ = value; }
  bool HideFromList() const { return mvarHideFromList; }
  void setHideFromList(bool value) { mvarHideFromList = value; }
  // Locks held by locked MARSSIM designs; a locked or fixed design is shown read-only.
  long NumberOfLocks() const { return mvarNumberOfLocks; }
  void setNumberOfLocks(long value) { mvarNumberOfLocks = value; }
  // A lock overrides the fixed flag without changing it, so when the count is back at 0 the design
  // returns to its own setting: 1 lock on a design that is not fixed gives true, 0 locks gives
  // false.
  bool FixedOrLocked() const { return mvarNumberOfLocks > 0 ? true : mvarFixed; }
  const std::shared_ptr<colLayer> &Layers() const { return mvarLayers; }
  // Replaces the whole stack instead of appending to it. The collection is shared with whoever
  // passed it, so a design that needs its own layers must be given a separate one.
  void AddExistingCollectionOfLayers(std::shared_ptr<colLayer> layers) { mvarLayers = std::move(layers); }
  // Where samples are placed within a layer: 0 at the top, 1 in the middle.
  long VerticalInterpolationOptionForAllLayers() const { return mvarVerticalInterpolationOption; }
  void setVerticalInterpolationOptionForAllLayers(long value) { mvarVerticalInterpolationOption = value; }

private:
  std::string mvarName;
  std::string mvarCaption;
  bool mvarFixed = false;
  bool mvarEditable = true;
  bool mvarCurrentNonPJ = false;
  bool mvarHideFromList = false;
  std::shared_ptr<colLayer> mvarLayers;
  long mvarVerticalInterpolationOption = 1;
  long mvarNumberOfLocks = 0;
};

// Named layer designs (the design's name is its key) with the current design.
class colLayerDesigns {
public:
  void Add(std::shared_ptr<clsLayerDesign> design) {
    // The key is read before the move empties the pointer. The design keeps its own interpolation
    // option, and the current design name is not changed.
    const std::string key = design->Name();
    mCol.Add(key, std::move(design));
  }
  const std::shared_ptr<clsLayerDesign> &Item(const std::string &name) const { return mCol.Item(name); }
  const std::shared_ptr<clsLayerDesign> &Item(long position) const { return mCol.Item(position); }
  long Count() const { return mCol.Count(); }
  void Remove(const std::string &name) { mCol.Remove(name); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

  const std::string &CurrentLayerDesignName() const { return mvarCurrentName; }
  void setCurrentLayerDesignName(const std::string &value) { mvarCurrentName = value; }
  std::shared_ptr<clsLayerDesign> CurrentLayerDesign() const {
    // An empty name means that no design is current and gives null. Any other name has to be the
    // key of a design in the collection, since the setter stores it without looking it up.
    return mvarCurrentName.empty() ? nullptr : Item(mvarCurrentName);
  }
  // The project-wide option last applied to all designs; assigning applies it to every design.
  long VerticalInterpolationOptionForAllLayerDesigns() const { return mvarVerticalInterpolationOption; }
  void setVerticalInterpolationOptionForAllLayerDesigns(long value) {
    // Overwrites the option of the designs present at this moment, including one set individually
    // before; a design added later keeps its own value.
    for (const auto &design : mCol)
      design->setVerticalInterpolationOptionForAllLayers(value);
    mvarVerticalInterpolationOption = value;
  }
  // Marks the named design as the one later goals and contaminants return to.
  void setLastNonFixedLayerDesign(const std::string &name) {
    // The old mark is cleared everywhere first, so that after this call no more than one design
    // carries it.
    for (const auto &design : mCol)
      design->setCurrentNonPJLayerDesign(false);
    // Tested first so that an unknown name is no error: it simply leaves no design marked, and
    // LastNonFixedLayerDesign then returns an empty text.
    if (mCol.Contains(name))
      mCol.Item(name)->setCurrentNonPJLayerDesign(true);
  }
  std::string LastNonFixedLayerDesign() const {
    // Relies on the mark being set through setLastNonFixedLayerDesign. If the flag is set directly
    // on several designs, the first one in iteration order wins.
    for (const auto &design : mCol)
      if (design->CurrentNonPJLayerDesign())
        return design->Name();
    return {};
  }

private:
  KeyedCollection<std::shared_ptr<clsLayerDesign>> mCol;
  std::string mvarCurrentName;
  // Starts at the same value as the option in a new clsLayerDesign, so the two agree before
  // anything is assigned.
  long mvarVerticalInterpolationOption = 1;
};

class clsShape {
public:
  double Xmin() const { return mvarXmin; }
  void setXmin(double value) { mvarXmin = value; }
  double Xmax() const { return mvarXmax; }
  void setXmax(double value) { mvarXmax = value; }
  double Ymin() const { return mvarYmin; }
  void setYmin(double value) { mvarYmin = value; }
  double Ymax() const { return mvarYmax; }
  void setYmax(double value) { mvarYmax = value; }
  long Color() const { return mvarColor; }
  void setColor(long value) { mvarColor = value; }

private:
  // The four bounds start at zero and are stored as given; the setters do not compare a minimum
  // with its maximum.
  double mvarXmin = 0, mvarXmax = 0, mvarYmin = 0, mvarYmax = 0;
  long mvarColor = 0;
};

class clsShapeFileInformation {
public:
  // Creates the shape up front because the colour getter and setter go straight through this
  // pointer without a null test.
  clsShapeFileInformation() : mvarShape(std::make_shared<clsShape>()) {}
  const std::string &ShapeFileName() const { return mvarShapeFileName; }
  void setShapeFileName(const std::string &value) { mvarShapeFileName = value; }
  bool ShapeFileLayerIsOn() const { return mvarOn; }
  void setShapeFileLayerIsOn(bool value) { mvarOn = value; }
  const std::shared_ptr<clsShape> &ShapeFileClass() const { return mvarShape; }
  // The colour lives in the shape, not in this record, so a change made through ShapeFileClass is
  // seen here too.
  long ShapeFileColor() const { return mvarShape->Color(); }
  void setShapeFileColor(long value) { mvarShape->setColor(value); }

private:
  std::string mvarShapeFileName;
  bool mvarOn = false;
  std::shared_ptr<clsShape> mvarShape;
};

// One GIS overlay: a shape file (with shape-file information) or a drawing (DXF) file.
class clsGISDraw {
public:
  // True only when information is attached and it names a file. A new overlay, or one whose
  // information has an empty file name, is not a shape file; the order of the test keeps a null
  // pointer from being read.
  bool IsAShapeFile() const { return mvarShapeInfo && !mvarShapeInfo->ShapeFileName().empty(); }
  const std::shared_ptr<clsShapeFileInformation> &ShapeFileInformation() const { return mvarShapeInfo; }
  void setShapeFileInformation(std::shared_ptr<clsShapeFileInformation> value) {
    mvarShapeInfo = std::move(value);
  }
  // Independent of ShapeFileLayerIsOn in the attached information, just as LayerColor is of
  // ShapeFileColor; code that wants the pairs to agree sets both.
  bool LayerOn() const { return mvarLayerOn; }
  void setLayerOn(bool value) { mvarLayerOn = value; }
  const std::string &DXFFile() const { return mvarDXFFile; }
  void setDXFFile(const std::string &value) { mvarDXFFile = value; }
  long LayerColor() const { return mvarLayerColor; }
  void setLayerColor(long value) { mvarLayerColor = value; }
  double MinX() const { return mvarMinX; }
  void setMinX(double value) { mvarMinX = value; }
  double MaxX() const { return mvarMaxX; }
  void setMaxX(double value) { mvarMaxX = value; }
  double MinY() const { return mvarMinY; }
  void setMinY(double value) { mvarMinY = value; }
  double MaxY() const { return mvarMaxY; }
  void setMaxY(double value) { mvarMaxY = value; }

private:
  double mvarMinX = 0, mvarMaxX = 0, mvarMinY = 0, mvarMaxY = 0;
  // Null until information is attached, and shared with the caller that supplied it.
  std::shared_ptr<clsShapeFileInformation> mvarShapeInfo;
  bool mvarLayerOn = false;
  std::string mvarDXFFile;
  long mvarLayerColor = 0;
};

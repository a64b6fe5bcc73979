#pragma once
// Layer designs of the site space: named designs of vertical layers, each layer with its
// z range and polygon level, cut to the site boundary.
#include <memory>
#include <string>

#include "main/core/KeyedCollection.h"
#include "main/core/clsPolygonLevel.h"

class clsDataSpatialExtent;

class clslayer {
public:
  double ZMinimum() const { return mvarZMinimum; }
  void setZMinimum(double value) { mvarZMinimum = value; }
  double ZMaximum() const { return mvarZMaximum; }
  void setZMaximum(double value) { mvarZMaximum = value; }
  long Order() const { return mvarOrder; }
  void setOrder(long value) { mvarOrder = value; }
  bool Interpolate() const { return mvarInterpolate; }
  void setInterpolate(bool value) { mvarInterpolate = value; }
  const std::shared_ptr<clsPolygonLevel> &PolygonLevel() const { return mvarPolygonLevel; }
  void setPolygonLevel(std::shared_ptr<clsPolygonLevel> value) { mvarPolygonLevel = std::move(value); }
  // Whether a depth lies in the layer: from its top inclusive to its bottom exclusive; a
  // layer of no thickness holds exactly its one depth.
  bool PointIsInTheLayer(double z) const {
    if (mvarZMinimum == mvarZMaximum)
      return z == mvarZMinimum;
    return mvarZMinimum <= z && z < mvarZMaximum;
  }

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
  void Add(std::shared_ptr<clslayer> layer) { mCol.Add(std::to_string(mCol.Count() + 1), std::move(layer)); }
  // Adds a layer keyed by the text of its order number; a taken order number raises 457.
  void AddExistingLayer(std::shared_ptr<clslayer> layer) {
    const std::string key = std::to_string(layer->Order());
    mCol.Add(key, std::move(layer));
  }
  const std::shared_ptr<clslayer> &Item(const std::string &key) const { return mCol.Item(key); }
  const std::shared_ptr<clslayer> &Item(long position) const { return mCol.Item(position); }
  long Count() const { return mCol.Count(); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }
  long CurrentLayerID() const { return mvarCurrentLayerID; }
  void setCurrentLayerID(long value) { mvarCurrentLayerID = value; }
  // The layer keyed by the current layer number; none when no layer bears that number.
  std::shared_ptr<clslayer> CurrentLayer() const {
    const std::string key = std::to_string(mvarCurrentLayerID);
    return mCol.Contains(key) ? mCol.Item(key) : nullptr;
  }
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
  bool FixedOrLocked() const { return mvarNumberOfLocks > 0 ? true : mvarFixed; }
  const std::shared_ptr<colLayer> &Layers() const { return mvarLayers; }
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
    const std::string key = design->Name();
    mCol.Add(key, std::move(design));
  }
  const std::shared_ptr<clsLayerDesign> &Item(const std::string &name) const { return mCol.Item(name); }
  const std::shared_ptr<clsLayerDesign> &Item(long position) const { return mCol.Item(position); }
  long Count() const { return mCol.Count(); }
  bool Contains(const std::string &name) const { return mCol.Contains(name); }
  void Remove(const std::string &name) { mCol.Remove(name); }
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }

  const std::string &CurrentLayerDesignName() const { return mvarCurrentName; }
  void setCurrentLayerDesignName(const std::string &value) { mvarCurrentName = value; }
  std::shared_ptr<clsLayerDesign> CurrentLayerDesign() const {
    return mvarCurrentName.empty() ? nullptr : Item(mvarCurrentName);
  }
  // The project-wide option last applied to all designs; assigning applies it to every design.
  long VerticalInterpolationOptionForAllLayerDesigns() const { return mvarVerticalInterpolationOption; }
  void setVerticalInterpolationOptionForAllLayerDesigns(long value) {
    for (const auto &design : mCol)
      design->setVerticalInterpolationOptionForAllLayers(value);
    mvarVerticalInterpolationOption = value;
  }
  // Marks the named design as the one later goals and contaminants return to.
  void setLastNonFixedLayerDesign(const std::string &name) {
    for (const auto &design : mCol)
      design->setCurrentNonPJLayerDesign(false);
    if (mCol.Contains(name))
      mCol.Item(name)->setCurrentNonPJLayerDesign(true);
  }
  std::string LastNonFixedLayerDesign() const {
    for (const auto &design : mCol)
      if (design->CurrentNonPJLayerDesign())
        return design->Name();
    return {};
  }

private:
  KeyedCollection<std::shared_ptr<clsLayerDesign>> mCol;
  std::string mvarCurrentName;
  long mvarVerticalInterpolationOption = 1;
};

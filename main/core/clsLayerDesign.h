#pragma once
// A named layer design of the site space: its vertical layers and the flags that say who
// may change it and whether it is offered in the design lists.
#include <memory>
#include <string>
#include <vector>

#include "main/core/colLayer.h"

class clsLayerDesign {
public:
  clsLayerDesign();

  const std::string &Caption() const { return mvarCaption; }
  void setCaption(const std::string &value) { mvarCaption = value; }
  bool CurrentNonPJLayerDesign() const { return mvarCurrentNonPJLayerDesign; }
  void setCurrentNonPJLayerDesign(bool value) { mvarCurrentNonPJLayerDesign = value; }
  bool Editable() const { return mvarEditable; }
  void setEditable(bool value) { mvarEditable = value; }
  bool FixedOrLocked() const { return mvarFixed || mvarNumberOfLocks > 0; }
  bool HideFromList() const { return mvarHideFromList; }
  void setHideFromList(bool value) { mvarHideFromList = value; }
  bool Locked() const { return mvarNumberOfLocks > 0; }
  // Locks held by locked survey designs on this design.
  long NumberOfLocks() const { return mvarNumberOfLocks; }
  void setNumberOfLocks(long value) { mvarNumberOfLocks = value; }
  // Assigning sets the option of every layer held now, then stores it.
  long VerticalInterpolationOptionForAllLayers() const { return mvarVerticalInterpolationOptionForAllLayers; }
  void setVerticalInterpolationOptionForAllLayers(long value);
  bool Fixed() const { return mvarFixed; }
  void setFixed(bool value) { mvarFixed = value; }
  // Takes the given collection as its layers (shared, not copied).
  void AddExistingCollectionOfLayers(std::shared_ptr<colLayer> layers) { mvarLayers = std::move(layers); }
  void AddExistingLayer(std::shared_ptr<clslayer> layer) { mvarLayers->AddExistingLayer(std::move(layer)); }
  // "Copy of <name>" with copies of the layers, sharing the site boundary.
  std::shared_ptr<clsLayerDesign> Clone() const;
  const std::shared_ptr<colLayer> &Layers() const { return mvarLayers; }
  void CreateLayers(const std::vector<double> &zMinimum, const std::vector<double> &zMaximum,
                    const std::vector<std::shared_ptr<clsPolygonLevel>> &polygonLevels,
                    const std::vector<bool> &interpolate) {
    mvarLayers->Create(zMinimum, zMaximum, polygonLevels, interpolate);
  }
  const std::string &Name() const { return mvarName; }
  void setName(const std::string &value) { mvarName = value; }

private:
  std::string mvarName;
  std::string mvarCaption;
  std::shared_ptr<colLayer> mvarLayers;
  bool mvarFixed = false;
  long mvarNumberOfLocks = 0;
  bool mvarHideFromList = false;
  bool mvarEditable = false;
  bool mvarCurrentNonPJLayerDesign = false;
  long mvarVerticalInterpolationOptionForAllLayers = 1;
};

// Code that names the design usually needs the project's collection of designs as well.
#include "main/core/colLayerDesigns.h"

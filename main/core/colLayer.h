#pragma once
// The vertical layers of one layer design, keyed by their order number as text ("1" at the
// top), with the layer shown, the layer an estimation works on and the site boundary box.
#include <memory>
#include <string>
#include <vector>

#include "main/core/KeyedCollection.h"
#include "main/core/clslayer.h"

class clsDataSpatialExtent;

class colLayer {
public:
  colLayer();
  // Holds the layer under its ZOrder as text; a taken key raises the duplicate-key error.
  void AddExistingLayer(std::shared_ptr<clslayer> layer);
  // Rebuilds the layers from arrays indexed from 1 (element 0 unused); layer i gets ZOrder i.
  // The current and interpolated layer numbers and the boundary are kept.
  void Create(const std::vector<double> &zMinimum, const std::vector<double> &zMaximum,
              const std::vector<std::shared_ptr<clsPolygonLevel>> &polygonLevels,
              const std::vector<bool> &interpolate);
  // Holds the layer under the next position as text ("1" for the first).
  void Add(std::shared_ptr<clslayer> layer);
  // The layer keyed by CurrentLayerID; none when no layer bears that number, so the many
  // windows that show "no current layer" can test for it.
  std::shared_ptr<clslayer> CurrentLayer() const;
  long CurrentLayerID() const { return mvarCurrentLayerID; }
  void setCurrentLayerID(long value) { mvarCurrentLayerID = value; }
  // The boundary box with both edges inside; depth is not tested.
  bool InsideSiteBoundary(double easting, double northing) const;
  const std::shared_ptr<clslayer> &Item(const std::string &key) const { return mCol.Item(key); }
  const std::shared_ptr<clslayer> &Item(long position) const { return mCol.Item(position); }
  bool Contains(const std::string &key) const { return mCol.Contains(key); }
  long Count() const { return mCol.Count(); }
  // The layer keyed by LayerBeingInterpolatedID; none when no layer bears that number.
  std::shared_ptr<clslayer> LayerBeingInterpolated() const;
  long LayerBeingInterpolatedID() const { return mvarLayerBeingInterpolatedID; }
  void setLayerBeingInterpolatedID(long value) { mvarLayerBeingInterpolatedID = value; }
  // The last layer, in collection order, holding the depth; none when no layer does.
  std::shared_ptr<clslayer> LayerWherePointIsFound(double z) const;
  auto begin() const { return mCol.begin(); }
  auto end() const { return mCol.end(); }
  long NumberOfLayers() const { return mCol.Count(); }
  const std::shared_ptr<clsDataSpatialExtent> &SiteBoundary() const { return mvarSiteBoundary; }
  void setSiteBoundary(std::shared_ptr<clsDataSpatialExtent> value) { mvarSiteBoundary = std::move(value); }
  // The top of the layer keyed "1" and the bottom of the layer keyed by the count.
  double VerticalMaximum() const;
  double VerticalMinimum() const;

private:
  std::shared_ptr<clslayer> ItemOrNone(long number) const;

  KeyedCollection<std::shared_ptr<clslayer>> mCol;
  long mvarCurrentLayerID = 1;
  long mvarLayerBeingInterpolatedID = 0;
  std::shared_ptr<clsDataSpatialExtent> mvarSiteBoundary;
};

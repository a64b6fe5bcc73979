#pragma once
// The control's map layers: its own layers read from DXF files and the host's overlays, in
// the order of addition, under keys of any letter case (a key in use is refused). Besides
// holding them it keeps the joint rectangle of their extents (recomputed by Add and on
// request only), draws the layers that are on, tells how far the read layers reach for the
// far plane, and announces removals. The layers are shared with their owners; tearDown
// lets go of every one.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/vbrt/Collection.h"
#include "viewer3d/control/Oxel3DControl.h"
#include "viewer3d/view/IMapLayerExtent.h"

namespace oxel {

class cls3dPoint;

class Oxel3DLayers : public clsGISStructurePrints {
public:
  using Ref = std::variant<long, std::string>;
  using Layer = std::shared_ptr<clsGISStructurePrint>;

  Oxel3DLayers();
  ~Oxel3DLayers() override;

  // Raised with this list and the layer before RemoveGISLayerIfThere removes it.
  std::function<void(Oxel3DLayers &, const Layer &)> AboutToRemoveClsGIS;
  // Raised by NewDXFFile with the layer given.
  std::function<void(clsGISStructurePrint &)> NewDXFFileEvent;

  void forceUpdateOfDisplayListNextPaint();
  void SetAllLayerColors(long lngColor);
  void NewDXFFile(clsGISStructurePrint &clsInstanceRaisingEvent);
  double MaxY() const { return mMaxY; }
  double MinY() const { return mMinY; }
  double MaxX() const { return mMaxX; }
  double MinX() const { return mMinX; }
  // Stops at the first layer whose Translate raises and passes that error on.
  void TranslateAllThatHaveNotBeenTranslated();
  // True, with the key of its first position, when the very object is in the list.
  bool bContainsTheLayer(const clsGISStructurePrint *clsGIS, std::string *strReturnKey = nullptr) const;
  bool holds(const clsGISStructurePrint *layer) const { return bContainsTheLayer(layer); }
  void RemoveGISLayerIfThere(const Layer &clsGIS) override;
  // A rectangle outline at z = 0 in the colour: around the given window, or around the
  // list's rectangle when no window is given.
  void WriteOpenGL_BoundingRect_CalculateBasedOnCurrentLayersUnlessPassed(
      long theColor, std::optional<std::array<double, 4>> xMinxMaxyMinyMax = std::nullopt) const;
  void WriteOpenGLforONLayers(bool overrideColor, long lngColorIfOverride = 0) const;
  // The layers that are on, each in its own colour, or in the background's contrasting
  // colour where its own would not show on the background (a black line on black).
  void WriteOpenGLforONLayersOnBackground(long background) const;
  // Whether a layer that is on is drawn with an alpha below 1 (blending is needed then).
  bool bAnyLayerTransparent() const;
  // A null layer adds a new, unread layer of the viewer; an empty key adds it without one.
  // A key in use raises 457 and leaves the list as it was.
  Layer Add(Layer Item = nullptr, const std::string &key = {});
  // Nothing for a position or key that is not there.
  Layer Item(const Ref &vntIndexKey) const;
  long Count() const { return mLayers.Count(); }
  // Nothing happens for a position or key that is not there.
  void Remove(const Ref &vntIndexKey);
  auto begin() const { return mLayers.begin(); }
  auto end() const { return mLayers.end(); }
  void UpdateBoundingRectangle();
  void tearDown() { mLayers.Clear(); }
  bool bDrawMaps() const { return mDrawMaps; }
  void setbDrawMaps(bool value) { mDrawMaps = value; }

  // For the far plane, over the layers that were read: the largest distance from the point to
  // a corner of a layer's extent at its height, in scaled coordinates (-1 when none was
  // read), and the highest and lowest height (0 when none was read).
  double getMaximumDistanceFromPoint(const cls3dPoint &point, double scaleX, double scaleY,
                                     double scaleZ) const;
  double getMaximumZ() const;
  double getMinimumZ() const;
  // The same queries as the render path asks them.
  const IMapLayerExtent &reach() const;

private:
  class Reach;
  vbrt::Collection<clsGISStructurePrint> mLayers;
  std::unique_ptr<Reach> mReach;
  bool mDrawMaps = true;
  double mMinX = 0, mMaxX = 0, mMinY = 0, mMaxY = 0;
};

} // namespace oxel

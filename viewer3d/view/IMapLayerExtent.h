#pragma once
// How far the map layers reach, for sizing the far plane; the map-layer subsystem
// supplies the real collection.
namespace oxel {

class cls3dPoint;

class IMapLayerExtent {
public:
  virtual ~IMapLayerExtent() = default;
  virtual int Count() const = 0;
  virtual double getMaximumDistanceFromPoint(const cls3dPoint &centre, double sx, double sy,
                                             double sz) const = 0;
  virtual double getMaximumZ() const = 0;
  virtual double getMinimumZ() const = 0;
};

} // namespace oxel

#pragma once
// A point of the map plane, as the hot spot grid designs list their sample points.
namespace model {

struct PlanePoint {
  double X = 0;
  double Y = 0;
};

} // namespace model

#pragma once
// What the modelling core asks of a layer design beyond the layer records themselves: the
// layer of a number, the site boundary test, the layer that holds a depth, and whether a
// polygon level restricts anything.
#include <memory>

class clslayer;
class colLayer;
class clsPolygonLevel;

namespace model {

// The layer keyed by its number written as text; an absent number raises error 5.
const clslayer &LayerNumbered(const colLayer &layers, long number);
// Inside the layers' site boundary, edges included; a boundary of no area holds the square it
// is framed as; with no boundary record the boundary is a fresh (all zero) one.
bool InsideSiteBoundary(const colLayer &layers, double easting, double northing);
// The last layer, in collection order, that holds z; null when none does.
std::shared_ptr<clslayer> LayerWherePointIsFound(const colLayer &layers, double z);
// The number of line segments of all shapes of the level, excluded shapes included.
long NumberOfLineSegmentsOnThisLevel(const clsPolygonLevel &level);
// A level restricts points when it is present and has at least one line segment.
bool PolygonLevelIsRestrictive(const clsPolygonLevel *level);

} // namespace model

#pragma once
// The geometric tests of the shapes the analyst draws on the site: whether a map point lies
// inside a polygon, rectangle or ellipse, inside one of the shapes of a polygon level, and
// whether a point in space lies in an interpolated layer and that layer's shapes. Nothing
// here changes a shape. The first two tests take the northing before the easting.
class clsPolygonStructure;
class clsPolygonLevel;
class colLayer;

namespace model {
class MapLines;
}

namespace modPolygonalCode {

// Style 1 polygon and 3 rectangle by a scan line through the northing (edges inside, each
// vertex the line passes through counted once, a vertex it only touches not at all); style
// 2 the axis-parallel ellipse of line 1 (centre, full width, full height), boundary
// inside; any other style contains no point. Exact comparisons, no tolerance.
bool PointIsInPolygonStructure(double northing, double easting, const clsPolygonStructure &shape);
// An absent level, or one without a shape that is not excluded, contains every point;
// otherwise the point must lie in one of the shapes that are not excluded.
bool PointIsInPolygonLevel(double northing, double easting, const clsPolygonLevel *level);
// True at the first layer, in collection order, that is interpolated, holds z and whose
// polygon level contains the map point. The site boundary is not consulted.
bool PointIsInActiveLayers(double easting, double northing, double z, const colLayer &layers);
// Hides every line shape of the canvas.
void HideMapLines(model::MapLines &lines);

} // namespace modPolygonalCode

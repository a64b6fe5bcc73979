#pragma once
// The drawing and reshaping of a shape that the plot window and the prior painting window
// share: a new shape at the pressed point, an ellipse spanned from its centre, moving a
// vertex of a polygon, a corner of a rectangle (which stays parallel to the axes) and an
// edge of an ellipse, and where an ellipse's four handles stand.
class clsPolygonStructure;

namespace shapeediting {

// Vertex k of a polygon moves to (x, y): segment k starts there, and the segment before it
// (the last one for vertex 1) ends there. A vertex that does not exist is left alone.
void MovePolygonVertex(clsPolygonStructure &shape, long vertex, double x, double y);
// Corner k (1 to 4) of a rectangle moves to (x, y) and its two neighbours follow, so the
// sides stay parallel to the axes: corners 1 and 2 and corners 3 and 4 share a northing,
// corners 2 and 3 and corners 4 and 1 an easting. Every segment end on a corner is
// rewritten. Another corner number, or a shape of other than four segments, is left alone.
void MoveRectangleCorner(clsPolygonStructure &shape, long corner, double x, double y);
// Handle 1 (west), 2 (east), 3 (north) or 4 (south) of an ellipse (centre in the first
// point of segment 1, full width and height in its second point) drags that edge to the
// point while the opposite edge stays; a drag that would leave no width or height is
// ignored. Gives whether the ellipse changed.
bool StretchEllipse(clsPolygonStructure &shape, long handle, double x, double y);
// A new shape of the drawing tool's style at the pressed point: a rectangle (style 3) of four
// segments all at the point, an ellipse (style 2) centred there, or else a polygon (style 1)
// whose first two segments start and end there.
void StartShapeAt(clsPolygonStructure &shape, long style, double x, double y);
// An ellipse being drawn from its centre takes the pointer as the end of its half axes.
void SpanEllipseTo(clsPolygonStructure &shape, double x, double y);
// The centre of an ellipse's handle 1 to 4: the west, east, north and south ends.
void EllipseHandleCentre(const clsPolygonStructure &shape, long handle, double &x, double &y);

} // namespace shapeediting

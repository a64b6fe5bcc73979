#pragma once
// The near and far planes worked out from the scene before a picture, so the whole scaled
// grid (and the map layers) stays between them wherever the camera has been moved.
namespace oxel {

class CView3D;
class clsCube;
class IMapLayerExtent;

namespace modClippingDistances {

// The main picture: far 1.5 bounding radii behind the grid's centre (further for layers
// that reach beyond), near 1.5 radii in front of it; a near plane at or behind the eye
// becomes 1. Nothing when the view does not update its planes itself.
void UpdateMainNearFar(CView3D &view, const clsCube *cube, const IMapLayerExtent *layers);

// The overview picture: the far plane only grows, the near plane sits 1.25 radii in
// front of the grid; a near plane at or behind the eye becomes 1 (a near distance of 0
// would make the projection degenerate).
void UpdateOverviewNearFar(CView3D &viewOfView, const clsCube *cube);

} // namespace modClippingDistances
} // namespace oxel

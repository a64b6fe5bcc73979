/*
 * Measures how far the eye is from the grid, sets the far and near planes around it by multiples
 * of the bounding radius, and finally lifts a near distance that is not positive. Without a cube
 * only that last step runs, on the near distance already stored.
 */
#include "viewer3d/view/modClippingDistances.h"

#include <algorithm>
#include <cmath>

#include "viewer3d/scene/clsCube.h"
#include "viewer3d/view/CView3D.h"
#include "viewer3d/view/IMapLayerExtent.h"

namespace oxel::modClippingDistances {

namespace {
double inFrontOfTheEye(double zNear) {
  return zNear <= 0.0 ? 1.0 : zNear;
}
} // namespace

void UpdateMainNearFar(CView3D &view, const clsCube *cube, const IMapLayerExtent *layers) {
  if (!view.bAutoUpdateZFar())
    return;
  CPerspective &perspective = view.Perspective();
  if (cube) {
    const double sx = view.Scaling().X().Value(), sy = view.Scaling().Y().Value(),
                 sz = view.Scaling().Z().Value();
    const double r0 = cube->RadiusforBoundingSphereCenteredAtMidPoint_Scaled(sx, sy, sz);
    const double centreZ = sz * cube->zMidPoint();
    // The eye's height is the negated translation: translation -500 and a scaled centre at 20 give
    // d = 480. With r0 = 100 and no layers, far is 630 and near 330.
    const double d = std::abs(-view.Translation().Z().Value() - centreZ);
    double zFar = d + 1.5 * r0;
    if (layers && layers->Count() > 0) {
      const double r = std::max(r0, layers->getMaximumDistanceFromPoint(cube->CenterPoint(), sx, sy, sz));
      // Layers can only push the far plane out; the near plane still uses the grid's own radius
      // r0.
      zFar = std::max({d + 1.5 * r, d + std::abs(centreZ - layers->getMaximumZ()),
                       d + std::abs(centreZ - layers->getMinimumZ())});
    }
    perspective.setZFar(zFar);
    perspective.setZNear(d - 1.5 * r0);
  }
  perspective.setZNear(inFrontOfTheEye(perspective.ZNear()));
}

void UpdateOverviewNearFar(CView3D &viewOfView, const clsCube *cube) {
  if (!viewOfView.bAutoUpdateZFar())
    return;
  CPerspective &perspective = viewOfView.Perspective();
  if (cube) {
    const double t = std::abs(viewOfView.Translation().Z().Value());
    const double r = cube->RadiusforBoundingSphereCenteredAtMidPoint();
    if (viewOfView.Scaling().CurrentMaximumScaleDimension() * r + t > perspective.ZFar())
      perspective.setZFar(r + t);
    perspective.setZNear(t - 1.25 * r);
  }
  perspective.setZNear(inFrontOfTheEye(perspective.ZNear()));
}

} // namespace oxel::modClippingDistances

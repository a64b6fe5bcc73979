/*
 * Frames the grid from its bounding cube and then makes the overview follow. The order matters:
 * the translation and its steps are worked out from the perspective set just before, and the
 * overview copies the main view's finished values, so it comes last. Without a cube neither view
 * is touched.
 */
#include "viewer3d/view/modDefaultView.h"

#include <algorithm>
#include <cmath>

#include "viewer3d/scene/clsCube.h"
#include "viewer3d/view/CView3D.h"

namespace oxel::modDefaultView {

namespace {
constexpr double kRadiansPerDegree = 0.017453292519943278;

void setReadings(CRotation &rotation, double x, double y, double z) {
  rotation.setXAngle_Degrees(x);
  rotation.setYAngle_Degrees(y);
  rotation.setZAngle_Degrees(z);
}

void unstretched(CScaling &scaling) {
  scaling.X().setValue(1);
  scaling.Y().setValue(1);
  scaling.Z().setValue(1);
}

void placeOverview(CView3D &view) {
  CView3D *overview = view.ViewofView();
  if (!overview)
    return;
  CPerspective &perspective = overview->Perspective();
  perspective.setFieldofView(22.5);
  perspective.setAspect(1.0);
  // Ten times the main far plane leaves room to show the main viewing volume from outside. A main
  // far of 10000 gives 100000 here, and a near of 100.
  perspective.setZFar(10 * view.Perspective().ZFar());
  perspective.setZNear(perspective.ZFar() / 1000);
  overview->Translation().Z().setValue(view.Translation().Z().Value());
  overview->Translation().X().setValue(view.Translation().X().Value());
  overview->Translation().Y().setValue(view.Translation().Y().Value());
  CRotation &rotation = view.Rotation();
  setReadings(overview->Rotation(), rotation.getXAngle_Degrees(), rotation.getYAngle_Degrees(),
              rotation.getZAngle_Degrees());
  unstretched(overview->Scaling());
}
} // namespace

void UpdateViewToDefault(CView3D &view, const clsCube *cube) {
  if (!cube)
    return;
  const double xExtent = cube->xMaximum() - cube->xMinimum();
  const double yExtent = cube->yMaximum() - cube->yMinimum();

  CPerspective &perspective = view.Perspective();
  perspective.setFieldofView(22.5);
  perspective.setAspect(1.0);
  // The larger horizontal extent decides: 1000 by 600 gives far 10000, then near 100.
  perspective.setZFar(10 * std::max(xExtent, yExtent));
  perspective.setZNear(perspective.ZFar() / 100);

  CTranslation &translation = view.Translation();
  // Dividing by 1.6 gives 14.06 degrees, wider than the half-angle of 11.25, so the eye stands
  // closer than a full fit of the diagonal: a diagonal of 1000 gives about -3992 instead of -5027.
  translation.Z().setValueReportChange(
      -(cube->LengthOfDiagonal() / std::tan(perspective.FieldofView() * kRadiansPerDegree / 1.6)));
  translation.Z().setDelta(perspective.ZFar() / 100);
  // For a square 1000 wide the diagonal is 1414, which puts the eye 566 past xleft.
  translation.X().setValueReportChange(-(cube->LengthOfDiagonal_XY_Plane() / 2.5 + cube->xleft()));
  translation.X().setDelta(xExtent / 20);
  translation.Y().setValueReportChange(-cube->yMidPoint());
  translation.Y().setDelta(yExtent / 20);

  CRotation &rotation = view.Rotation();
  // Resetting first means the three angles are applied to the default orientation and not to
  // whatever the analyst last turned to.
  rotation.resetQuaternionToDefault();
  rotation.setXangleDelta_Degrees(2.5);
  rotation.setXAngle_Degrees(kDefaultXAngle_Degrees);
  rotation.setYAngleDelta_Degrees(2.5);
  rotation.setYAngle_Degrees(kDefaultYAngle_Degrees);
  rotation.setZAngleDelta_Degrees(2.5);
  rotation.setZAngle_Degrees(kDefaultZAngle_Degrees);
  unstretched(view.Scaling());
  placeOverview(view);
}

} // namespace oxel::modDefaultView

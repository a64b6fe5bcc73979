// The grid's drawing entry: the viewpoint and the drawing order, then the value or
// remediation blocks, or the isosurface shells of the present shell mode.
#include "viewer3d/grid/CMorvelGrid.h"

#include "viewer3d/grid/GridViewState.h"
#include "viewer3d/grid/IStatusLogger.h"
#include "viewer3d/grid/cShellOptions.h"
#include "viewer3d/scene/CLighting.h"
#include "viewer3d/scene/ColorLegend.h"
#include "viewer3d/scene/GLGuards.h"
#include "viewer3d/scene/IAxisRanges.h"
#include "viewer3d/util/cls3dPoint.h"
#include "viewer3d/util/modColorUtilities.h"
#include "viewer3d/util/modOpenGLUtilities.h"

#include "platform/vbrt/Format.h"

#include <GL/gl.h>

#include <chrono>

namespace oxel {

namespace {
// Window messages are let through at most this often while blocks are walked.
constexpr auto kPumpInterval = std::chrono::milliseconds(30);

std::array<float, 3> fractionsOf(long colour) {
  using namespace modColorUtilities;
  return {static_cast<float>(getRedFraction(colour)), static_cast<float>(getGreenFraction(colour)),
          static_cast<float>(getBlueFraction(colour))};
}

// The axes box in the coordinates the grid draws in (less the local origin), so that the
// lights sit on its corners whatever the site's coordinates.
class LocalAxesBox : public IAxisRanges {
public:
  LocalAxesBox(const std::array<double, 6> &box, const std::array<double, 3> &origin) {
    for (std::size_t i = 0; i < 6; ++i)
      mBox[i] = box[i] - origin[i / 2];
  }
  double xMinimum() const override { return mBox[0]; }
  double xMaximum() const override { return mBox[1]; }
  double yMinimum() const override { return mBox[2]; }
  double yMaximum() const override { return mBox[3]; }
  double zMinimum() const override { return mBox[4]; }
  double zMaximum() const override { return mBox[5]; }

private:
  std::array<double, 6> mBox{};
};
} // namespace

void CMorvelGrid::status(const std::string &text) {
  if (mStatusLogger && mStatusLogger->getStatusText() != text)
    mStatusLogger->setStatusText(text);
}

void CMorvelGrid::spitOutOpenGL(const BlockArrays &arrays, ColorLegend *legend,
                                const BlockDrawingRequest &request) {
  if (!arrays.values)
    return;
  // Held to the end of the drawing, whatever the host does during a pump.
  const BlockArrays pinned = arrays;
  const GridViewState fallback;
  const GridViewState &view = mView ? *mView : fallback;
  const std::string former = mStatusLogger ? mStatusLogger->getStatusText() : std::string();
  announceBegin("CMorvelGrid Writing OpenGL...");
  const cls3dPoint eye = modOpenGLUtilities::UnProjectWindowPoint(request.Viewpoint_XScreen_Pixels,
                                                                  request.Viewpoint_YScreen_Pixels, 0.001);
  const GridDrawingOrder order = GridDrawingOrder::compute(*this, view.bDrawIsoSurface, eye.x() + mOrigin[0],
                                                           eye.y() + mOrigin[1], eye.z() + mOrigin[2]);
  {
    GLAttribGuard attributes(GL_ALL_ATTRIB_BITS);
    if (view.bCullFace) {
      glFrontFace(GL_CCW);
      glEnable(GL_CULL_FACE);
    } else {
      glDisable(GL_CULL_FACE);
    }
    if (view.lighting) {
      const LocalAxesBox box(view.axesBox, mOrigin);
      view.lighting->placeLightsAroundCube(&box);
    }
    if (view.bDrawIsoSurface) {
      drawIsosurface(*pinned.values, legend, order,
                     {eye.x() + mOrigin[0], eye.y() + mOrigin[1], eye.z() + mOrigin[2]}, former);
    } else {
      status("Starting blocks...");
      if (!request.bRemediationBlocks)
        updateBlockColours(legend, *pinned.values);
      mUnitBlocks.setUpGLListForUnitCube(mXDelta, mYDelta);
      if (view.lighting)
        view.lighting->spitOutOpenGLLighting(true);
      // Each block's colour gives its ambient and diffuse material unless a predefined
      // material is in use.
      if (!view.lighting || !view.lighting->bUsePredefinedMaterial()) {
        glEnable(GL_COLOR_MATERIAL);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
      }
      if (!drawBlocks(pinned, order, request)) {
        announceEnd("DONE CMorvelGrid Writing OpenGL...");
        return;
      }
      status("Done");
      status("");
    }
  }
  announceEnd("DONE CMorvelGrid Writing OpenGL...");
}

void CMorvelGrid::updateBlockColours(ColorLegend *legend, std::span<const double> values) {
  const GridViewState fallback;
  const GridViewState &view = mView ? *mView : fallback;
  const double low = view.MinimumValueAllowedToView, high = view.MaximumValueAllowedToView;
  // The cache follows the set-up, the legend and the range the legend spreads its colours
  // over; new values under all three unchanged keep their old colours.
  if (mBlockListCurrent && low == mColourMin && high == mColourMax)
    return;
  status("Initializing colors for this grid and legend...");
  const std::size_t blocks = static_cast<std::size_t>(std::max(NumberBlocks_NOT_ISOSURFACE_BLOCKS(), 0));
  mBlockColours.assign(std::min(blocks, values.size()), {0.f, 0.f, 0.f});
  for (std::size_t b = 0; b < mBlockColours.size(); ++b)
    mBlockColours[b] = fractionsOf(legend ? legend->InterpretColorLegendAsColor(values[b], low, high) : 0);
  mColourMin = low;
  mColourMax = high;
  mBlockListCurrent = true;
  ++mColourGeneration;
  status("DONE Initializing colors for this grid and legend");
}

bool CMorvelGrid::facesCurrent(const FaceKey &key, const BlockArrays &arrays) const {
  if (!mFacesValid || mStatusClicked || !(key == mFaceKey))
    return false;
  const void *addresses[3] = {arrays.values.get(), arrays.include.get(), arrays.remediation.get()};
  for (std::size_t a = 0; a < 3; ++a)
    if (addresses[a] && mFaceSnapshots[a].expired())
      return false;
  return true;
}

bool CMorvelGrid::drawBlocks(const BlockArrays &arrays, const GridDrawingOrder &order,
                             const BlockDrawingRequest &request) {
  const GridViewState fallback;
  const GridViewState &view = mView ? *mView : fallback;
  const bool remediationBlocks = request.bRemediationBlocks;
  const bool transparency = view.bTransparencyDependsonValue;
  const bool opaque = mAlpha >= 1 && (remediationBlocks || !transparency);
  FaceKey key{arrays.values.get(),
              arrays.include.get(),
              arrays.remediation.get(),
              view.MinimumValueToView,
              view.MaximumValueToView,
              mAlpha,
              transparency,
              remediationBlocks,
              request.RGBColor,
              order.loopAxes(),
              mColourGeneration};
  // Opaque faces do not depend on the viewpoint: every later view draws the same arrays.
  if (opaque)
    key.loop = {};
  if (!facesCurrent(key, arrays)) {
    mFacesValid = false;
    if (!buildFaces(arrays, order, request))
      return false;
    mFaceKey = key;
    mFaceSnapshots = {arrays.values, arrays.include, arrays.remediation};
    mFacesValid = true;
    mFaceListCompiled = false;
  }
  if (!opaque) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  drawFaces();
  return true;
}

void CMorvelGrid::drawFaces() {
  const auto list = static_cast<GLuint>(mFaceList.first());
  // A context made since the list was compiled (the box moved to another window) has no
  // list of that number yet.
  if (mFaceListCompiled && glIsList(list)) {
    glCallList(list);
    return;
  }
  glNewList(list, GL_COMPILE_AND_EXECUTE);
  mFaces.draw();
  glEndList();
  mFaceListCompiled = true;
}

bool CMorvelGrid::buildFaces(const BlockArrays &arrays, const GridDrawingOrder &order,
                             const BlockDrawingRequest &request) {
  const GridViewState fallback;
  const GridViewState &view = mView ? *mView : fallback;
  BlockSelection sel;
  sel.values = *arrays.values;
  std::unique_ptr<bool[]> include;
  if (arrays.include) {
    include = std::make_unique<bool[]>(arrays.include->size());
    std::copy(arrays.include->begin(), arrays.include->end(), include.get());
    sel.include = std::span<const bool>(include.get(), arrays.include->size());
  }
  if (arrays.remediation)
    sel.remediation = *arrays.remediation;
  sel.remediationBlocks = request.bRemediationBlocks;
  sel.minimumViewValue = view.MinimumValueToView;
  sel.maximumViewValue = view.MaximumValueToView;
  sel.transparencyBasedOnValue = view.bTransparencyDependsonValue;
  sel.alpha = mAlpha;
  sel.blockColours = mBlockColours;
  sel.remediationColour = fractionsOf(request.RGBColor >= 0 ? request.RGBColor : mRemediationColor);

  const double blocks = std::max(NumberBlocks_NOT_ISOSURFACE_BLOCKS(), 1);
  auto lastPump = std::chrono::steady_clock::now();
  const bool finished = mFaces.build(*this, order, sel, mOrigin, [&](std::int64_t visited) {
    if (mStatusClicked) {
      status("Rendering blocks Canceled");
      mStatusClicked = false;
      if (BlockDrawingCanceled)
        BlockDrawingCanceled(*this);
      return false;
    }
    status("Render: " + vbrt::Format(static_cast<double>(visited) / blocks, "0.0%") + " (Click to cancel)");
    if (processPendingEvents && std::chrono::steady_clock::now() - lastPump >= kPumpInterval) {
      processPendingEvents();
      lastPump = std::chrono::steady_clock::now();
    }
    return true;
  });
  // A cancelled walk still shows the blocks it reached.
  if (!finished)
    mFaces.draw();
  return finished;
}

void CMorvelGrid::drawIsosurface(std::span<const double> values, ColorLegend *legend,
                                 const GridDrawingOrder &order, const std::array<double, 3> &eye,
                                 const std::string &formerStatus) {
  const GridViewState fallback;
  const GridViewState &view = mView ? *mView : fallback;
  // The chair cut shows no shells, so they wait while it is on; the box cut through the
  // shells draws them.
  const bool shellsShown = !mUseBoxChairCut || mUseBoxCutWithShells;
  if (shellsShown && mShellMode == enmShellMode_SingleShell && bIsosurfaceNeedsUpdate) {
    setUpSingleIsosurface(values, view.dLevelToHitIfDrawingIsoSurface,
                          view.badPointCutoffIfDrawingIsoSurface);
    bIsosurfaceNeedsUpdate = false;
  } else if (shellsShown && mShellMode == enmShellMode_MultipleShells && bMultipleShellsNeedUpdate) {
    setUpMultipleShells(values, *view.ShellOptions_MultipleShells, view.badPointCutoffIfDrawingIsoSurface);
    bMultipleShellsNeedUpdate = false;
  }
  // Shells and cut faces are lit alike; a cut face that sets its own material turns the
  // colour tracking off for itself.
  if (view.lighting)
    view.lighting->spitOutOpenGLLighting(true);
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  if (rebuildCuts(values)) {
    status("Render surface: ");
    drawCuts(legend, order, eye);
    status(formerStatus);
    status("Ready");
    if (DoneRendering)
      DoneRendering(*this);
    return;
  }
  cshells *shells = currentShells();
  if (!shells)
    return;
  status("Render surface: ");
  if (view.bTransparencyDependsonValue) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  for (long position : shells->drawingOrder()) {
    if (position > shells->Count())
      continue;
    const CShell &shell = shells->Item(position);
    const auto rgb = fractionsOf(legend ? legend->InterpretColorLegendAsColor(shell.dLevel(),
                                                                              view.MinimumValueAllowedToView,
                                                                              view.MaximumValueAllowedToView)
                                        : 0);
    const double alpha = view.bTransparencyDependsonValue
                             ? alphaForValue(shell.dLevel(), view.MinimumValueToView, view.MaximumValueToView)
                             : mAlpha;
    glColor4d(rgb[0], rgb[1], rgb[2], alpha);
    if (view.bDrawBackToFront)
      shell.spitOutInViewOrder(order, mOrigin);
    else
      shell.spitOutTrianglesInListOrder(mOrigin);
  }
  status(formerStatus);
  status("Ready");
  if (DoneRendering)
    DoneRendering(*this);
}

} // namespace oxel

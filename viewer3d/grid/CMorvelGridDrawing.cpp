// The grid's drawing entry: the viewpoint and the drawing order, then the value or
// remediation blocks, or the isosurface shells of the present shell mode.
#include "viewer3d/grid/CMorvelGrid.h"

#include "viewer3d/grid/GridViewState.h"
#include "viewer3d/grid/IStatusLogger.h"
#include "viewer3d/grid/IsosurfaceReach.h"
#include "viewer3d/grid/ViewingEye.h"
#include "viewer3d/grid/cShellOptions.h"
#include "viewer3d/scene/CLighting.h"
#include "viewer3d/scene/ColorLegend.h"
#include "viewer3d/scene/GLGuards.h"
#include "viewer3d/scene/IAxisRanges.h"
#include "viewer3d/scene/modLighting.h"
#include "viewer3d/util/cls3dPoint.h"
#include "viewer3d/util/modColorUtilities.h"
#include "viewer3d/util/modOpenGLUtilities.h"

#include "platform/vbrt/Format.h"

#include <GL/gl.h>

#include <chrono>
#include <cmath>

namespace oxel {

namespace {
// Quads per vertex buffer: the unit in which faces are sent to the renderer and drawn, and
// between which window messages are let through.
constexpr std::size_t kBatchQuads = 1 << 16;

// The scale of each axis in the model-view transform the picture is drawn with, to six
// digits: the lights shine on the blocks as the view's scale factors stretch them.
std::array<double, 3> modelViewScale() {
  GLdouble m[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, m);
  std::array<double, 3> scale{};
  for (std::size_t a = 0; a < 3; ++a) {
    const double length =
        std::sqrt(m[4 * a] * m[4 * a] + m[4 * a + 1] * m[4 * a + 1] + m[4 * a + 2] * m[4 * a + 2]);
    if (length <= 0 || !std::isfinite(length)) {
      scale[a] = 1;
      continue;
    }
    const double unit = std::pow(10.0, std::floor(std::log10(length)) - 5);
    scale[a] = std::round(length / unit) * unit;
  }
  return scale;
}

// The transparency a lit surface of a value colour shows: its material's (the value's, or
// the lighting's fixed one).
double litAlpha(const CLighting &lighting, double alpha) {
  return lighting.material_notpreset_TransparencyBasedOnValue()
             ? alpha
             : lighting.material_notpreset_TransparencyValueIfNotBasedOnValue_0_1();
}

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
      // The fog and the light lines; the blocks are lit where their faces are built.
      if (view.lighting)
        view.lighting->spitOutOpenGLLighting(true);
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
  // A new array, so that a smaller grid gives the memory of a larger one back.
  mBlockColours = std::vector<std::array<float, 3>>(std::min(blocks, values.size()), {0.f, 0.f, 0.f});
  for (std::size_t b = 0; b < mBlockColours.size(); ++b)
    mBlockColours[b] = fractionsOf(legend ? legend->InterpretColorLegendAsColor(values[b], low, high) : 0);
  mColourMin = low;
  mColourMax = high;
  mBlockListCurrent = true;
  ++mColourGeneration;
  status("DONE Initializing colors for this grid and legend");
}

bool CMorvelGrid::facesCurrent(const FaceKey &key, const BlockArrays &arrays, bool bKeepOrder) const {
  if (!mFacesValid || mFacesStale)
    return false;
  FaceKey wanted = key;
  if (bKeepOrder) {
    wanted.sides = mFaceKey.sides;
    wanted.eyeSides = mFaceKey.eyeSides;
  }
  if (!(wanted == mFaceKey))
    return false;
  const void *addresses[3] = {arrays.values.get(), arrays.include.get(), arrays.remediation.get()};
  for (std::size_t a = 0; a < 3; ++a)
    if (addresses[a] && mFaceSnapshots[a].expired())
      return false;
  return mFaceBuffers.usable();
}

std::array<int, 3> CMorvelGrid::eyeSidesOfBlocks() const {
  ViewingEye eye;
  if (!ViewingEye::current(eye) || mZ.size() < 2)
    return {};
  // Where the levels run from and to on each axis, in grid coordinates.
  const double first[3] = {mXBegin, mYBegin, mZ.front()};
  const double last[3] = {mXBegin + (mNx - 1) * mXDelta, mYBegin + (mNy - 1) * mYDelta, mZ.back()};
  std::array<int, 3> sides{};
  for (std::size_t a = 0; a < 3; ++a) {
    const double run = last[a] - first[a];
    if (run == 0)
      continue;
    if (eye.atInfinity) {
      sides[a] = eye.at[a] * run > 0 ? 1 : eye.at[a] * run < 0 ? -1 : 0;
      continue;
    }
    const double along = (eye.at[a] + mOrigin[a] - first[a]) / run;
    sides[a] = along > 1 ? 1 : along < 0 ? -1 : 0;
  }
  return sides;
}

BlockSelection CMorvelGrid::blockSelection(const BlockArrays &arrays,
                                           const BlockDrawingRequest &request) const {
  const GridViewState fallback;
  const GridViewState &view = mView ? *mView : fallback;
  BlockSelection sel;
  sel.values = *arrays.values;
  if (arrays.remediation)
    sel.remediation = *arrays.remediation;
  sel.remediationBlocks = request.bRemediationBlocks;
  sel.minimumViewValue = view.MinimumValueToView;
  sel.maximumViewValue = view.MaximumValueToView;
  sel.transparencyBasedOnValue = view.bTransparencyDependsonValue;
  sel.alpha = mAlpha;
  sel.blockColours = mBlockColours;
  sel.remediationColour = fractionsOf(request.RGBColor >= 0 ? request.RGBColor : mRemediationColor);
  return sel;
}

bool CMorvelGrid::drawBlocks(const BlockArrays &arrays, const GridDrawingOrder &order,
                             const BlockDrawingRequest &request) {
  const GridViewState fallback;
  const GridViewState &view = mView ? *mView : fallback;
  const bool transparency = view.bTransparencyDependsonValue;
  BlockSelection selection = blockSelection(arrays, request);
  const bool opaque = selection.opaque();
  if (!opaque)
    selection.eyeSides = eyeSidesOfBlocks();
  FaceKey key{arrays.values.get(),        arrays.include.get(),
              arrays.remediation.get(),   view.MinimumValueToView,
              view.MaximumValueToView,    opaque,
              request.bRemediationBlocks, {order.iMaxSide, order.iMaxSideSecond, order.iMaxSideThird},
              selection.eyeSides};
  // Opaque faces do not depend on the viewpoint: every later view draws the same buffers.
  if (opaque)
    key.sides = {};
  const ColourKey colours{mColourGeneration, mAlpha, transparency, request.RGBColor,
                          BlockShading(view.lighting, modelViewScale())};
  // The faces carry their lit colours; opaque ones replace what lies behind them.
  glDisable(GL_LIGHTING);
  if (opaque) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  mLastPump = std::chrono::steady_clock::now();
  mShownPermille = -1;
  if (!facesCurrent(key, arrays, request.bKeepOrder && !opaque)) {
    mFacesValid = false;
    mFacesStale = false;
    // The old faces go before the new ones are built, so both never take memory at once.
    mFaceBuffers.release();
    // Only a build reads the include flags, as plain booleans.
    std::unique_ptr<bool[]> include;
    if (arrays.include) {
      include = std::make_unique<bool[]>(arrays.include->size());
      std::copy(arrays.include->begin(), arrays.include->end(), include.get());
      selection.include = std::span<const bool>(include.get(), arrays.include->size());
    }
    if (!buildFaces(selection, order, colours.shading)) {
      // A cancelled walk still shows the blocks it reached.
      mFaceBuffers.draw();
      return false;
    }
    mFaceKey = key;
    mColourKey = colours;
    mFaceSnapshots = {arrays.values, arrays.include, arrays.remediation};
    mFacesValid = true;
  } else if (!(colours == mColourKey)) {
    mFaceBuffers.recolour([&](std::span<const std::uint32_t> faces, std::uint8_t *rgba) {
      BlockFaceArrays::fillQuads(*this, selection, mOrigin, colours.shading, faces, nullptr, rgba);
    });
    mColourKey = colours;
  }
  return drawFaces();
}

bool CMorvelGrid::drawingStep(double fraction) {
  if (mStatusClicked) {
    cancelBlockDrawing();
    return false;
  }
  // The text changes with every tenth of a percent, and is shown anew at most every status
  // interval: a quicker change cannot be read, and every new text repaints the label, which
  // makes the whole window compose itself again while the picture is drawn.
  const long permille = std::lround(fraction * 1000);
  const auto now = std::chrono::steady_clock::now();
  if (permille != mShownPermille && (mShownPermille < 0 || now - mLastStatus >= statusInterval)) {
    mShownPermille = permille;
    mLastStatus = now;
    status("Render: " + vbrt::Format(fraction, "0.0%") + " (Click to cancel)");
  }
  if (processPendingEvents && now - mLastPump >= pendingEventsInterval) {
    // What is drawn so far is worked on while the messages are handled.
    glFlush();
    processPendingEvents();
    mLastPump = std::chrono::steady_clock::now();
  }
  return true;
}

void CMorvelGrid::cancelBlockDrawing() {
  status("Rendering blocks Canceled");
  mStatusClicked = false;
  if (BlockDrawingCanceled)
    BlockDrawingCanceled(*this);
}

bool CMorvelGrid::drawFaces() {
  ViewingEye eye;
  const bool known = ViewingEye::current(eye);
  return mFaceBuffers.draw(known ? &eye : nullptr, [&](double drawn) { return drawingStep(drawn); });
}

bool CMorvelGrid::buildFaces(const BlockSelection &selection, const GridDrawingOrder &order,
                             const BlockShading &shading) {
  const double blocks = std::max(NumberBlocks_NOT_ISOSURFACE_BLOCKS(), 1);
  std::vector<std::uint32_t> faces;
  const bool finished =
      BlockFaceArrays::selectFaces(*this, order, selection, faces, [&](std::int64_t visited) {
        return drawingStep(0.5 * static_cast<double>(visited) / blocks);
      });
  // Opaque faces (the outside of the drawn blocks) go in order of their planes; translucent
  // ones keep their drawing order.
  std::vector<FaceRun> runs = BlockFaceArrays::orderByVisibility(*this, mOrigin, selection.opaque(), faces);
  // Sent to the renderer a batch at a time, so that no copy of them all is ever made.
  std::vector<float> vertices;
  std::vector<std::uint8_t> rgba;
  bool sent = true;
  for (std::size_t first = 0; first < faces.size(); first += kBatchQuads) {
    const std::span<const std::uint32_t> batch(faces.data() + first,
                                               std::min(kBatchQuads, faces.size() - first));
    vertices.resize(batch.size() * 12);
    rgba.resize(batch.size() * 16);
    BlockFaceArrays::fillQuads(*this, selection, mOrigin, shading, batch, vertices.data(), rgba.data());
    mFaceBuffers.append(vertices.data(), rgba.data(), batch);
    if (!drawingStep(0.5 +
                     0.5 * static_cast<double>(first + batch.size()) / static_cast<double>(faces.size()))) {
      sent = false;
      break;
    }
  }
  if (sent)
    mFaceBuffers.setRuns(std::move(runs));
  return finished && sent;
}

void CMorvelGrid::releaseDrawingCaches() {
  mFaceBuffers.release();
  mFacesValid = false;
  mFacesStale = false;
  mFaceSnapshots = {};
  mBlockColours.clear();
  mBlockColours.shrink_to_fit();
  mBlockListCurrent = false;
}

void CMorvelGrid::drawIsosurface(std::span<const double> values, ColorLegend *legend,
                                 const GridDrawingOrder &order, const std::array<double, 3> &eye,
                                 const std::string &formerStatus) {
  const GridViewState fallback;
  const GridViewState &view = mView ? *mView : fallback;
  // The chair cut shows no shells, so they wait while it is on; the box cut through the
  // shells draws them.
  const bool shellsShown = !mUseBoxChairCut || mUseBoxCutWithShells;
  // A single surface at a level no block reaches draws nothing: the status says why.
  const std::string ready =
      shellsShown && mShellMode == enmShellMode_SingleShell
          ? IsosurfaceBeyondTheBlocksNote(
                values, static_cast<std::size_t>(std::max<std::int64_t>(shellGridDescription().numberBlocks(), 0)),
                view.dLevelToHitIfDrawingIsoSurface, view.badPointCutoffIfDrawingIsoSurface)
          : std::string();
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
    status(ready.empty() ? "Ready" : ready);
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
  // Lit by the legend's colour, the shells are shaded as the blocks are: their colour times
  // the light each vertex gets, at most the colour itself, so that no channel clips into
  // another hue; OpenGL's own lighting would add up the lights' light past it.
  const BlockShading shading(view.lighting, modelViewScale());
  const bool shadedHere =
      shading.lit() && view.lighting->bAnyTrackColorMaterial() && !view.lighting->bUsePredefinedMaterial();
  ViewingEye seen;
  const bool eyeKnown = shadedHere && ViewingEye::current(seen);
  if (shadedHere)
    glDisable(GL_LIGHTING);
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
    // Unlit the shell shows its colour; lit, the material made from it, as the cut faces do.
    glColor4d(rgb[0], rgb[1], rgb[2], alpha);
    if (view.lighting)
      modLighting::ApplyMaterial(*view.lighting, rgb[0], rgb[2], rgb[1], alpha);
    if (shadedHere)
      shell.spitOutLit(view.bDrawBackToFront ? &order : nullptr, shading, rgb,
                       litAlpha(*view.lighting, alpha), eyeKnown ? &seen : nullptr, mOrigin);
    else if (view.bDrawBackToFront)
      shell.spitOutInViewOrder(order, mOrigin);
    else
      shell.spitOutTrianglesInListOrder(mOrigin);
  }
  status(formerStatus);
  status(ready.empty() ? "Ready" : ready);
  if (DoneRendering)
    DoneRendering(*this);
}

} // namespace oxel

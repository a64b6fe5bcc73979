// Drawing the axes of the cube: the closest edge of each dimension, one letter size for
// all axes, the picking draw and the north arrow.
#include <GL/gl.h>

#include "viewer3d/scene/clsAxesForCube.h"
#include "viewer3d/scene/clsText3DOpenGL.h"
#include "viewer3d/util/modOpenGLUtilities.h"

namespace oxel {

namespace {
// Beyond this an edge is too far to be anyone's next-closest.
constexpr double kFarAway = 1000000000.0;
} // namespace

int clsAxesForCube::enmWhichDimensionHasLongestAxisAfterScaling(double scaleX, double scaleY,
                                                                double scaleZ) const {
  // Lengths of 100, 200 and 50 with scales 1, 1 and 5 compare as 100, 200 and 250, so the answer
  // is 3. The strict > below lets the lower dimension win a tie.
  const double scaled[3] = {getAxisLength(1) * scaleX, getAxisLength(2) * scaleY, getAxisLength(3) * scaleZ};
  int longest = 1;
  for (int d = 2; d <= 3; ++d)
    if (scaled[d - 1] > scaled[longest - 1])
      longest = d;
  return longest;
}

void clsAxesForCube::UpdateClosestAxestoViewpoint(int viewpointXPixels, int viewpointYPixels) {
  UpdateClosestAxestoViewpoint_SendPoint(
      modOpenGLUtilities::UnProjectWindowPoint(viewpointXPixels, viewpointYPixels, 0.001));
}

// Turns numbers on for the closest edge of each dimension but turns none off; SpitOutOpenGLCode
// does that while drawing.
void clsAxesForCube::UpdateClosestAxestoViewpoint_SendPoint(const cls3dPoint &viewPoint) {
  for (int i = 1; i <= 3; ++i)
    ClsAxisClosestAxistoViewPoint_SetsClosestPropertyToo(i, viewPoint, true);
}

// Works in three steps: clear the old marks and measure, mark the closest edge, then look for the
// next closest. The clearing has to come first, because the search for the next closest leaves out
// edges by their bIsClosest mark.
clsaxis &clsAxesForCube::ClsAxisClosestAxistoViewPoint_SetsClosestPropertyToo(int dimension,
                                                                              const cls3dPoint &viewPoint,
                                                                              bool setDrawNumbers) {
  double distance[4];
  double nearest = 0;
  for (int j = 0; j < 4; ++j) {
    clsaxis &axis = getAxis(dimension, j + 1);
    axis.setbIsClosest(false);
    axis.setbIsNextClosest(false);
    distance[j] = axis.DistancetoPoint(viewPoint);
    if (j == 0 || distance[j] <= nearest)
      nearest = distance[j];
  }
  // nearest is one of the four distances, so the search ends inside the array. For 7, 4, 9 and 4
  // it stops at index 1, which is edge 2: the lower edge wins a tie.
  int closest = 0;
  while (distance[closest] > nearest)
    ++closest;
  clsaxis &result = getAxis(dimension, closest + 1);
  result.setbIsClosest(true);
  if (setDrawNumbers)
    result.setbDrawNumbers(true);
  // Edges compete here if their numbers are switched on. For 7, 4, 9 and 4 with numbers on
  // everywhere, edge 2 is out as the closest and edge 4 wins with 4.
  int next = -1;
  for (int j = 0; j < 4; ++j) {
    const clsaxis &axis = getAxis(dimension, j + 1);
    if (axis.bDrawNumbers() && !axis.bIsClosest() && distance[j] <= kFarAway &&
        (next < 0 || distance[j] < distance[next]))
      next = j;
  }
  // Without another candidate the closest edge carries both marks, so there is one next closest
  // edge in either case.
  for (int j = 0; j < 4; ++j) {
    clsaxis &axis = getAxis(dimension, j + 1);
    axis.setbIsNextClosest(next < 0 ? axis.bIsClosest() : j == next);
  }
  return result;
}

clsaxis *clsAxesForCube::clsAxisClosestAxistoAxisBeingShown(const clsaxis &axis, int dimension) const {
  clsaxis *found = nullptr;
  double nearest = kFarAway;
  for (int i = 1; i <= 3; ++i) {
    if (i == dimension)
      continue;
    for (int j = 1; j <= 4; ++j) {
      clsaxis &candidate = getAxis(i, j);
      // An axis that was not drawn last time counts as kFarAway, and the strict comparison with
      // the starting value then rules it out.
      const double d = candidate.bDrawnLastTime() ? axis.DistancetoAxis(candidate) : kFarAway;
      if (d < nearest) {
        nearest = d;
        found = &candidate;
      }
    }
  }
  return found;
}

void clsAxesForCube::tellTheDepthAxesWhereNumbersMeetThem() {
  // Grows with the box, as rounding errors do: lengths of 100, 200 and 50 give 1e-9 * 351 =
  // 3.51e-7. The added 1 keeps the tolerance above zero for a box without extent.
  const double tolerance = 1e-9 * (1 + getAxisLength(1) + getAxisLength(2) + getAxisLength(3));
  const auto meets = [&](const cls3dPoint &point) {
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 4; ++j) {
        const clsaxis &other = getAxis(i, j);
        // Both flags are needed: numbers may be switched on without having been drawn, or drawn
        // earlier and switched off since.
        if (other.bDrawNumbers() && other.bNumbersDrawnLastTime() &&
            other.DistancetoPoint(point) <= tolerance)
          return true;
      }
    return false;
  };
  for (int j = 1; j <= 4; ++j) {
    clsaxis &depth = getAxis(3, j);
    depth.setEndsMetByNumbers(meets(depth.basePoint()), meets(depth.endPoint()));
  }
}

void clsAxesForCube::drawAxis(clsaxis &axis, int dimension, int edge, int letterDimension, bool selectionMode,
                              clsText3DOpenGL &text, int vx, int vy, bool zValuesNegated,
                              const std::string &numberFormat, const std::array<double, 3> &scale) {
  // Along and across each dimension: x is compensated by the x and y scales, y by the y
  // and x scales, z by the z and y scales; ticks are a twentieth of the other extent.
  const double along = scale[static_cast<size_t>(dimension - 1)];
  const double across = dimension == 2 ? scale[0] : scale[1];
  // With a northing length of 200, the ticks of an easting axis are 200 / 20 = 10 long.
  const double tickLength = getAxisLength(dimension == 1 ? 2 : 1) / 20;
  const clsaxis &letters = getAxis(letterDimension, edge);
  // Replaces the name on top of the selection stack, so that a hit on what follows is reported as
  // this axis. OpenGL rejects glLoadName on an empty stack, hence the glPushName before the axes
  // are drawn.
  glLoadName(static_cast<GLuint>(axis.CurrentNameforOpenGLSelection()));
  axis.SpitOutOpenGLCode(text, vx, vy, dimension == 3 && zValuesNegated, tickLength, numberFormat,
                         letters.LetterHeight(), letters.LetterWidth(), along, across, selectionMode);
}

void clsAxesForCube::SpitOutOpenGLCode(bool selectionMode, clsText3DOpenGL &text, int viewpointXPixels,
                                       int viewpointYPixels, bool zValuesNegated,
                                       bool forceFontUpdateForNorthArrow, const std::string &numberFormat,
                                       double scaleX, double scaleY, double scaleZ, bool nextClosestForZAxis,
                                       double &letterHeightUsed, double &letterWidthUsed) {
  // Has to come before the loop, which chooses by the bIsClosest and bIsNextClosest marks set
  // here.
  if (mShowClosestOnly)
    UpdateClosestAxestoViewpoint(viewpointXPixels, viewpointYPixels);
  const int letterDimension =
      mUseLongest ? enmWhichDimensionHasLongestAxisAfterScaling(scaleX, scaleY, scaleZ) : mLetterDimension;
  // Reports the letter size to the caller, taken from edge 1 of the letter dimension.
  letterHeightUsed = getAxis(letterDimension, 1).LetterHeight();
  letterWidthUsed = getAxis(letterDimension, 1).LetterWidth();
  const std::array<double, 3> scale{scaleX, scaleY, scaleZ};
  glInitNames();
  // A placeholder for glLoadName to replace. It is not popped at the end, because glInitNames
  // empties the stack at the start of the next call.
  glPushName(static_cast<GLuint>(-1));
  for (int i = 1; i <= 3; ++i) {
    // The easting and northing axes are drawn: the depth axes learn at which of their ends
    // those print numbers.
    if (i == 3)
      tellTheDepthAxesWhereNumbersMeetThem();
    for (int j = 1; j <= 4; ++j) {
      clsaxis &axis = getAxis(i, j);
      const auto draw = [&](bool picking) {
        drawAxis(axis, i, j, letterDimension, picking, text, viewpointXPixels, viewpointYPixels,
                 zValuesNegated, numberFormat, scale);
      };
      if (selectionMode) {
        // A picking draw sends the twelve edges whatever their marks say and leaves the number
        // switches alone.
        draw(true);
        if (i != 3)
          axis.setbDrawnLastTime(true);
      } else if (i == 3 && nextClosestForZAxis && axis.bIsNextClosest()) {
        // Reached before mShowClosestOnly is looked at, so the next closest depth edge keeps its
        // numbers even when just the closest edges are wanted.
        draw(false);
        axis.setbDrawnLastTime(true);
      } else if (!mShowClosestOnly || axis.bIsClosest()) {
        axis.setbDrawnLastTime(true);
        draw(false);
      } else {
        // The remaining edges are still drawn, but without numbers, and the switch stays off
        // afterwards. The two records cleared below keep them out of
        // clsAxisClosestAxistoAxisBeingShown and UpdateDrawNumbersBasedonDrawnLastTime.
        axis.setbDrawNumbers(false);
        draw(false);
        axis.setbDrawnLastTime(false);
        axis.setbNumbersDrawnLastTime(false);
      }
    }
  }
  if (mShowNorthArrow) {
    if (forceFontUpdateForNorthArrow)
      text.forceUpdateOfDisplayListsNextCall();
    const clsaxis &letters = getAxis(letterDimension, 1);
    mNorthArrow->spitOutOpenGL(2 * letters.LetterWidth(), 2 * letters.LetterHeight(), mColor, mAlpha, text);
  }
  // Sends the buffered commands off without waiting for them to finish; no buffers are swapped
  // here.
  glFlush();
}

} // namespace oxel

/*
 * Turns a value level into a colour through the legend and the picture's value range, and makes it
 * the current OpenGL colour for the cut piece drawn next. The two steps are separate, so one
 * looked-up colour can be applied with different transparencies.
 */
#include "viewer3d/grid/CutColours.h"

#include "viewer3d/grid/ICanSpitOutOpenGL.h"
#include "viewer3d/scene/ColorLegend.h"
#include "viewer3d/scene/modLighting.h"
#include "viewer3d/util/modColorUtilities.h"

#include <GL/gl.h>

namespace oxel {

std::array<double, 3> levelColour(const CutDrawingArguments &a, double level) {
  using namespace modColorUtilities;
  // Without a legend the packed colour is 0, which gives black.
  const long colour = a.colorLegend ? a.colorLegend->InterpretColorLegendAsColor(
                                          level, a.dMinimumValueforColor, a.dMaximumValueforColor)
                                    : 0;
  return {getRedFraction(colour), getGreenFraction(colour), getBlueFraction(colour)};
}

void applyLevelColour(const CutDrawingArguments &a, const std::array<double, 3> &rgb, double alpha) {
  // An unlit picture shows the current colour; a lit one the material.
  glColor4d(rgb[0], rgb[1], rgb[2], alpha);
  if (a.lighting)
    modLighting::ApplyMaterial(*a.lighting, rgb[0], rgb[2], rgb[1], alpha);
}

} // namespace oxel

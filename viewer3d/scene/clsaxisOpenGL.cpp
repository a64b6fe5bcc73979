// Drawing one axis: its line, and with its numbers on its title, tick marks and numbers,
// in a frame where the axis runs along +y and the text faces +z.
#include <GL/gl.h>

#include <algorithm>

#include "viewer3d/scene/GLGuards.h"
#include "viewer3d/scene/clsText3DOpenGL.h"
#include "viewer3d/scene/clsaxis.h"
#include "viewer3d/util/modOpenGLUtilities.h"
#include "viewer3d/util/modUtilities.h"

namespace oxel {

namespace {
// Two copies back to back: culling shows the one facing the viewer.
void DrawBackToBack(clsText3DOpenGL &text, const std::string &line, double width) {
  text.DrawString(line);
  GLMatrixGuard matrix;
  glTranslated(width, 0, 0);
  glRotated(180, 0, 1, 0);
  text.DrawString(line);
}
} // namespace

void clsaxis::drawTitle(clsText3DOpenGL &text, double lw, double lh, double zScale, double titleOffset,
                        double clearance) const {
  const double titleWidth = text.WidthofString(mTitle);
  const double start = TitleStart(titleWidth * lh, clearance) / lh;
  GLMatrixGuard matrix;
  glScaled(lw, lh, zScale);
  if (mSide == 0) {
    glTranslated(-titleOffset, start, 0);
    glRotated(90, 0, 0, 1);
  } else {
    glTranslated(titleOffset, start + titleWidth, 0);
    glRotated(-90, 0, 0, 1);
  }
  if (mTitleBothSides) {
    DrawBackToBack(text, mTitle, titleWidth);
    return;
  }
  GLAttribGuard enables(GL_ENABLE_BIT);
  glDisable(GL_CULL_FACE);
  text.DrawString(mTitle);
}

void clsaxis::drawNumber(clsText3DOpenGL &text, const Tick &tick, double t, double lw, double lh,
                         double zScale, double h0) const {
  GLMatrixGuard matrix;
  glTranslated(t, tick.position - 0.5 * h0 * lh, 0);
  GLAttribGuard colour(GL_CURRENT_BIT);
  glColor4d(mColor[1], mColor[2], mColor[3], mAlpha);
  glScaled(lw, lh, zScale);
  const double w = text.WidthofString(tick.text);
  if (mSide == 0)
    glTranslated(-w, 0, 0);
  if (!mMoveWithViewPoint && !mIgnoreViewPointCorrection && mViewPointInAxisFrame.z() < 0) {
    glTranslated(0, h0 / 2, 0);
    glRotated(180, 1, 0, 0);
    glTranslated(0, -h0 / 2, 0);
  }
  if (!mIgnoreYCorrection && std::abs(mMaximum - mMinimum) / 2 < mViewPointInAxisFrame.y()) {
    glTranslated(w / 2, h0 / 2, 0);
    glRotated(180, 0, 0, 1);
    glTranslated(-w / 2, -h0 / 2, 0);
  }
  if (mDrawFirstSide)
    text.DrawString(tick.text);
  if (mDrawSecondSide) {
    GLMatrixGuard mirrored;
    glTranslated(w / 2, 0, 0);
    glRotated(180, 0, 1, 0);
    glTranslated(-w / 2, 0, 0);
    text.DrawString(tick.text);
  }
}

void clsaxis::SpitOutOpenGLCode(clsText3DOpenGL &text, int viewpointXPixels, int viewpointYPixels,
                                bool negate, double tickLength, const std::string &numberFormat,
                                double letterHeight, double letterWidth, double unscaleHeight,
                                double unscaleWidth, bool selectionMode) {
  const double lh = (letterHeight > 0 ? letterHeight : mLetterHeight) / unscaleHeight;
  const double lw = (letterWidth > 0 ? letterWidth : mLetterWidth) / unscaleWidth;
  const double h0 = text.HeightofSmallestBoxContainingCharacter("0");
  // A number takes h0 letters along the axis; neighbouring ones keep a quarter of that apart.
  std::string pattern;
  const std::vector<Tick> allTicks = Ticks(negate, numberFormat, 1.25 * h0 * lh, &pattern);
  // The title clears the widest of the numbers, which plain numbers (512250) need.
  double widest = text.WidthofString("0" + modUtilities::FormatNumber(0, pattern));
  for (const Tick &tick : allTicks)
    widest = std::max(widest, text.WidthofString("0" + tick.text));
  const double titleOffset = h0 + widest;
  // The number another axis prints at an end of this one faces the viewer as this one's do,
  // centred on the end and leaning as the view turns it: this one's numbers and its title
  // keep the height of two numbers from such an end.
  const double clearance = 2 * h0 * lh;
  const std::vector<Tick> ticks = Ticks(negate, numberFormat, 1.25 * h0 * lh, &pattern, clearance);
  const double extrusion = text.ExtrusionValueintheNegativeZDirection();
  const double zScale = extrusion == 0 ? 1.0 : extrusion * lw;

  GLAttribGuard attributes(GL_ALL_ATTRIB_BITS);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  glEnable(GL_CULL_FACE);
  glColor4d(mColor[1], mColor[2], mColor[3], mAlpha);
  GLMatrixGuard matrix;
  glTranslated(mBase->x(), mBase->y(), mBase->z());
  glRotated(mDirection.phi_Degrees() - 90, 0, 1, 0);
  glRotated(mDirection.Theta_Degrees() - 90, 0, 0, 1);
  const cls3dPoint viewPoint =
      modOpenGLUtilities::UnProjectWindowPoint(viewpointXPixels, viewpointYPixels, 0.001);
  mViewPointInAxisFrame.SendValues(viewPoint.x(), viewPoint.y(), viewPoint.z());
  {
    GLPrimitive line(GL_LINES);
    glVertex3d(0, 0, 0);
    glVertex3d(0, Length(), 0);
  }
  if (!mDrawNumbers) {
    mNumbersDrawnLastTime = false;
    return;
  }
  drawTitle(text, lw, lh, zScale, titleOffset, clearance);
  if (!selectionMode)
    mNumbersDrawnLastTime = true;
  const double t = mSide == 0 ? -tickLength : tickLength;
  for (const Tick &tick : ticks) {
    {
      GLPrimitive line(GL_LINES);
      glVertex3d(0, tick.position, 0);
      glVertex3d(t, tick.position, 0);
    }
    drawNumber(text, tick, t, lw, lh, zScale, h0);
  }
}

} // namespace oxel

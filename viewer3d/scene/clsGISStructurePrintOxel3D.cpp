/*
 * Reads a DXF drawing and shows its segments through OpenGL or on a 2D canvas. Translate and
 * useDrawing both end in takeDrawing, which stores the shared drawing and marks the layer as read;
 * until then the drawing methods return without output. WriteOpenGL replays a display list and
 * compiles it again once a setter or a new drawing has cleared mListSetUp. DrawMap and PrintMap
 * both go through PrintorDraw, which maps the segments to device pixels and differs between them
 * in scale, colour and clipping.
 */
#include "viewer3d/scene/clsGISStructurePrintOxel3D.h"

#include <GL/gl.h>
#include <QLine>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/forms/Canvas.h"
#include "platform/forms/MsgBox.h"
#include "platform/gis/LocalFile.h"
#include "platform/vbrt/RtError.h"
#include "viewer3d/util/Oxel3DErrors.h"
#include "viewer3d/util/modColorUtilities.h"

namespace oxel {

namespace {

constexpr const char *kSource = "clsGISStructurePrint";
constexpr long kSegmentsPerCall = 8192;

// A device coordinate rounded half to even, kept where a device can take it.
int pixel(double value) {
  // The limit keeps the cast within the range of int. The lower test is negated so that NaN, which
  // fails any comparison, becomes -kFar too instead of reaching the cast.
  constexpr double kFar = 1 << 30;
  const double r = std::nearbyint(value);
  return static_cast<int>(!(r > -kFar) ? -kFar : r > kFar ? kFar : r);
}

// Map units to device pixels: x -> (x - left) ax, y -> (top - y) ay.
struct PixelMapping {
  // With left 100, top 50 and both factors 2, the map point (110, 45) lands on pixel (20, 10).
  double left, top, ax, ay;
  QLine line(const double *s) const {
    return {pixel((s[0] - left) * ax), pixel((top - s[1]) * ay), pixel((s[2] - left) * ax),
            pixel((top - s[3]) * ay)};
  }
};

} // namespace

void clsGISStructurePrintOxel3D::setLayerColor(long value) {
  if (value == mColour)
    return;
  mColour = value;
  mListSetUp = false;
}

void clsGISStructurePrintOxel3D::setZ(double value) {
  // The height is compiled into the vertices of the display list, so a new one makes the list
  // stale, while an equal one spares the recompile.
  if (value == mZ)
    return;
  mZ = value;
  mListSetUp = false;
}

void clsGISStructurePrintOxel3D::setDXFFile(const std::string &value) {
  mFile = value;
  mTranslated = false;
  mListSetUp = false;
  // Called last, so the listener finds the layer already marked unread and may translate it right
  // away.
  if (NewDXFFile)
    NewDXFFile(*this);
}

void clsGISStructurePrintOxel3D::Translate() {
  std::error_code error;
  // An empty name stays empty instead of being resolved against the working directory. With the
  // error code, a failing absolute gives an empty path rather than a filesystem exception, so that
  // case also reaches the check below.
  const std::string path = mFile.empty() ? mFile : std::filesystem::absolute(mFile, error).string();
  const std::string why = gis::WhyNotARegularLocalFile(path);
  if (!why.empty())
    Oxel3DErrors::RaiseControlError(ERR_CANNOT_TRANSLATE_DXF_FILE, kSource, "File '" + mFile + "' " + why);
  std::shared_ptr<const gis::DXFDrawing> drawing;
  try {
    drawing = gis::ReadDXFDrawing(path);
  } catch (const vbrt::RtError &failure) {
    // Turns the reader's own error into the one error number callers of Translate expect, with the
    // reader's description kept in the text.
    Oxel3DErrors::RaiseControlError(ERR_CANNOT_TRANSLATE_DXF_FILE, kSource,
                                    "Could not get number of lines (" + failure.Description() + ")");
  }
  takeDrawing(std::move(drawing));
}

void clsGISStructurePrintOxel3D::useDrawing(const std::string &path,
                                            std::shared_ptr<const gis::DXFDrawing> drawing) {
  // The path has to be set first, because setDXFFile marks the layer unread and would undo
  // takeDrawing. An unchanged path raises no NewDXFFile; a new path without a drawing leaves the
  // layer unread until Translate.
  if (path != mFile)
    setDXFFile(path);
  if (drawing)
    takeDrawing(std::move(drawing));
}

void clsGISStructurePrintOxel3D::takeDrawing(std::shared_ptr<const gis::DXFDrawing> drawing) {
  mListSetUp = false;
  // A drawing without segments leaves what an earlier read gave.
  if (drawing->count() == 0) {
    mTranslated = false;
    return;
  }
  mDrawing = std::move(drawing);
  mLines = mDrawing->count();
  mMinX = mDrawing->minX();
  mMinY = mDrawing->minY();
  mMaxX = mDrawing->maxX();
  mMaxY = mDrawing->maxY();
  // Set here alone, after the drawing is stored: a translated layer thus has a drawing with at
  // least one segment, which the drawing methods rely on when they dereference mDrawing unchecked.
  mTranslated = true;
}

void clsGISStructurePrintOxel3D::WriteOpenGL(bool overrideColor, long lngColorIfOverride) {
  if (!mTranslated)
    return;
  const long colour = overrideColor ? lngColorIfOverride : mColour;
  // The colour is sent ahead of the list and not compiled into it, so a changed alpha or an
  // override colour shows without a recompile.
  glColor4d(modColorUtilities::getRedFraction(colour), modColorUtilities::getGreenFraction(colour),
            modColorUtilities::getBlueFraction(colour), mAlpha);
  if (mListSetUp) {
    glCallList(static_cast<GLuint>(mList.first()));
    return;
  }
  // Compiling and executing in one pass makes the layer appear in this very call, not just from
  // the next one on.
  glNewList(static_cast<GLuint>(mList.first()), GL_COMPILE_AND_EXECUTE);
  compileAndDraw();
  glEndList();
  mListSetUp = true;
}

// Segments that run on from one another (a polyline's) go as one strip, the others all in
// one block of separate lines: the same pixels as a two-point strip per segment, with half
// the vertices of a polyline and one call for the loose ones.
void clsGISStructurePrintOxel3D::compileAndDraw() const {
  // The array is 1-based, so skipping element 0 puts segment k at s[4k] to s[4k + 3] as x1, y1,
  // x2, y2.
  const double *s = mDrawing->coordinates.data() + 1;
  // Compares the start of segment k with the end of segment k - 1, exactly and without tolerance.
  // k must be at least 1, which the scan ensures by starting at k + 1.
  const auto runsOn = [s](long k) { return s[4 * k] == s[4 * k - 2] && s[4 * k + 1] == s[4 * k - 1]; };
  // Strips are gathered first and drawn later, since none can begin while the GL_LINES block is
  // open. For (0,0)-(1,0), (1,0)-(1,1), (5,5)-(6,5) the scan stores the strip (0, 2), sent as
  // three vertices, and draws the third segment as a loose line.
  std::vector<std::pair<long, long>> strips;
  glBegin(GL_LINES);
  for (long k = 0; k < mLines;) {
    long end = k + 1;
    while (end < mLines && runsOn(end))
      ++end;
    if (end - k == 1) {
      glVertex3d(s[4 * k], s[4 * k + 1], mZ);
      glVertex3d(s[4 * k + 2], s[4 * k + 3], mZ);
    } else {
      strips.emplace_back(k, end);
    }
    k = end;
  }
  glEnd();
  for (const auto &[first, end] : strips) {
    glBegin(GL_LINE_STRIP);
    glVertex3d(s[4 * first], s[4 * first + 1], mZ);
    for (long k = first; k < end; ++k)
      glVertex3d(s[4 * k + 2], s[4 * k + 3], mZ);
    glEnd();
  }
}

void clsGISStructurePrintOxel3D::DrawMap() {
  if (!mTranslated)
    return;
  if (!mPictureBox)
    vbrt::Raise(91, {}, kSource);
  PrintorDraw(mDrawing->coordinates, mLines, mPictureBox, mColour, mColour);
}

void clsGISStructurePrintOxel3D::PrintMap(forms::Canvas &printer, double xMin, double xMax, double yMin,
                                          double yMax, double ClipXMin, double ClipXMax, double ClipYMin,
                                          double ClipYMax) {
  if (!mTranslated)
    return;
  // Kept as a plain pointer without ownership; PrintorDraw takes its target from here when
  // printing, so the canvas must still exist on a later direct call with bPrint.
  mPrinter = &printer;
  // Printed layers are always black.
  PrintorDraw(mDrawing->coordinates, mLines, mPictureBox, 0, 0, true, xMin, xMax, yMin, yMax, ClipXMin,
              ClipXMax, ClipYMin, ClipYMax);
}

void clsGISStructurePrintOxel3D::PrintorDraw(const std::vector<double> &X, long n, forms::Canvas *pbx,
                                             long BorderColor, long /*FillColor*/, bool bPrint, double xMin,
                                             double xMax, double yMin, double yMax, double ClipXMin,
                                             double ClipXMax, double ClipYMin, double ClipYMax,
                                             long /*PenStyle*/, long nWidth, long /*Fillmode*/) {
  if (bPrint && !mPrinter) {
    forms::MsgBox(
        QStringLiteral("Print requested, but there is no device context for printer yet. You must "
                       "currently use the Routine 'PrintIt', passing the Printer as an argument, to "
                       "call this function."));
    return;
  }
  forms::Canvas *target = bPrint ? mPrinter : pbx;
  if (!target)
    vbrt::Raise(91, {}, kSource);
  if (n <= 0)
    return;
  // Element 0 is unused, so n segments need 4n + 1 elements: two segments need 9.
  if (X.size() < 4 * static_cast<std::size_t>(n) + 1)
    vbrt::Raise(9, {}, kSource);
  const QSize device = target->DeviceSize();
  PixelMapping map{};
  if (bPrint) {
    if (xMax == xMin || yMax == yMin)
      return; // a window without width or height shows nothing
    map = {xMin, yMax, device.width() / (xMax - xMin), device.height() / (yMax - yMin)};
  } else {
    // The minus sign fits a scale whose height is negative when y grows upwards. With ScaleTop
    // 100, ScaleHeight -100 and 200 device pixels, ay is 2 and y = 75 falls on pixel 50.
    map = {target->ScaleLeft(), target->ScaleTop(), device.width() / target->ScaleWidth(),
           -device.height() / target->ScaleHeight()};
  }
  std::vector<QLine> lines(static_cast<std::size_t>(n));
  for (long k = 0; k < n; ++k)
    lines[static_cast<std::size_t>(k)] = map.line(X.data() + 1 + 4 * k);
  // Saved so that the clip set for printing does not outlast this call.
  target->SaveState();
  if (bPrint) {
    // The clip window in whole device pixels of the page, scaled before it is rounded.
    const QPointF corner1 =
        target->FromDevice(QPointF(pixel((ClipXMin - xMin) * map.ax), pixel((yMax - ClipYMax) * map.ay)));
    // Map y grows upwards and device y downwards, so ClipYMax belongs to the first corner and
    // ClipYMin to this one.
    const QPointF corner2 =
        target->FromDevice(QPointF(pixel((ClipXMax - xMin) * map.ax), pixel((yMax - ClipYMin) * map.ay)));
    target->SetClip(corner1.x(), corner1.y(), corner2.x(), corner2.y());
  }
  // Sent in batches, the last one shortened to what is left: 20000 segments go as 8192, 8192 and
  // 3616.
  for (long first = 0; first < n; first += kSegmentsPerCall)
    target->DrawPixelLines(lines.data() + first, static_cast<int>(std::min(kSegmentsPerCall, n - first)),
                           BorderColor, static_cast<int>(nWidth));
  target->RestoreState();
}

} // namespace oxel

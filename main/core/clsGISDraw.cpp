#include "main/core/clsGISDraw.h"

#include "platform/forms/Canvas.h"
#include "platform/gis/DXFReader.h"
#include "platform/vbrt/RtError.h"

#include <cmath>

namespace {

constexpr long kSegmentsPerCall = 8192;

int HalfEven(double value) {
  return static_cast<int>(std::nearbyint(value));
}

} // namespace

void clsGISDraw::setDXFFile(const std::string &value) {
  mvarDXFFile = value;
  mvarTranslated = false;
  mDrawing.reset();
  mvarMinX = mvarMaxX = mvarMinY = mvarMaxY = 0;
}

void clsGISDraw::Translate() {
  mvarTranslationFailure.clear();
  try {
    std::shared_ptr<const gis::DXFDrawing> drawing = gis::ReadDXFDrawing(mvarDXFFile);
    if (drawing->count() <= 0)
      return;
    mDrawing = std::move(drawing);
    mvarMinX = mDrawing->minX();
    mvarMinY = mDrawing->minY();
    mvarMaxX = mDrawing->maxX();
    mvarMaxY = mDrawing->maxY();
    mvarTranslated = true;
  } catch (const vbrt::RtError &e) {
    mvarTranslated = false;
    mvarTranslationFailure = e.Description();
  }
}

void clsGISDraw::DrawMap(forms::Canvas &picture) const {
  if (IsAShapeFile()) {
    mvarShapeInfo->DrawTheShapeFile(picture);
    return;
  }
  if (mvarTranslated)
    DrawGisLines(mDrawing->coordinates, NumberOfSegments(), picture, mvarLayerColor, 0);
}

void clsGISDraw::PrintMap(forms::Canvas &printer, double xMin, double xMax, double yMin, double yMax,
                          double clipXMin, double clipXMax, double clipYMin, double clipYMax) const {
  const long n = NumberOfSegments();
  if (!mvarTranslated || n <= 0 || xMax == xMin || yMax == yMin)
    return;
  const QSize size = printer.DeviceSize();
  const std::vector<QLine> lines = GisPixelSegments(mDrawing->coordinates, n, xMin, yMax, xMax - xMin,
                                                    yMin - yMax, size.width(), size.height());
  printer.SaveState();
  printer.SetClip(clipXMin, clipYMax, clipXMax, clipYMin);
  long first = 0;
  for (long count : GisLineBatches(n)) {
    printer.DrawPixelLines(lines.data() + first, static_cast<int>(count), 0, 0);
    first += count;
  }
  printer.RestoreState();
}

std::vector<QLine> clsGISDraw::GisPixelSegments(const std::vector<double> &segments, long n, double scaleLeft,
                                                double scaleTop, double scaleWidth, double scaleHeight,
                                                double widthPixels, double heightPixels) {
  const double fx = static_cast<float>(1 / scaleWidth) * widthPixels;
  const double fy = static_cast<float>(-1 / scaleHeight) * heightPixels;
  std::vector<QLine> lines;
  lines.reserve(static_cast<size_t>(n > 0 ? n : 0));
  for (long k = 1; k <= n; ++k) {
    const size_t at = static_cast<size_t>(4 * k - 3);
    lines.emplace_back(
        HalfEven((segments[at] - scaleLeft) * fx), HalfEven((scaleTop - segments[at + 1]) * fy),
        HalfEven((segments[at + 2] - scaleLeft) * fx), HalfEven((scaleTop - segments[at + 3]) * fy));
  }
  return lines;
}

std::vector<long> clsGISDraw::GisLineBatches(long n) {
  std::vector<long> batches;
  for (long left = n; left > 0; left -= kSegmentsPerCall)
    batches.push_back(left < kSegmentsPerCall ? left : kSegmentsPerCall);
  return batches;
}

void clsGISDraw::DrawGisLines(const std::vector<double> &segments, long n, forms::Canvas &picture,
                              long penColor, long penWidth) {
  if (n <= 0 || static_cast<long>(segments.size()) < 4 * n + 1)
    return;
  const QSize size = picture.DeviceSize();
  const std::vector<QLine> lines =
      GisPixelSegments(segments, n, picture.ScaleLeft(), picture.ScaleTop(), picture.ScaleWidth(),
                       picture.ScaleHeight(), size.width(), size.height());
  long first = 0;
  for (long count : GisLineBatches(n)) {
    picture.DrawPixelLines(lines.data() + first, static_cast<int>(count), penColor,
                           static_cast<int>(penWidth));
    first += count;
  }
}

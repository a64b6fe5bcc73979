#include "main/core/clsGraphStructure.h"

#include "platform/vbrt/RtError.h"

#include <algorithm>

namespace {

// Linear interpolation between the ends of one axis, clamped at them.
double Clamped(double v, double lo, double hi, double to0, double to1) {
  if (!(v >= lo))
    return to0;
  if (v > hi)
    return to1;
  return to0 + (v - lo) / (hi - lo) * (to1 - to0);
}

} // namespace

void clsGraphStructure::CheckLine(long size, long i) {
  if (i < 0 || i >= size)
    vbrt::Raise(9);
}

void clsGraphStructure::setNumberOfLines(long n) {
  if (n < 0)
    vbrt::Raise(9);
  mNumberOfLines = n;
  mLargestPointCount = 0;
  const size_t lines = static_cast<size_t>(n) + 1;
  mLineType.assign(lines, 0);
  mLineStyle.assign(lines, 0);
  mColor.assign(lines, 0);
  mLegendName.assign(lines, std::string());
  mNumberOfValues.assign(lines, 0);
  mLineWidth.assign(lines, 0);
  mLinesCreated = true;
  RecreatePoints();
}

long clsGraphStructure::NumberOfValues(long i) const {
  return At(mNumberOfValues, i);
}

void clsGraphStructure::setNumberOfValues(long i, long m) {
  At(mNumberOfValues, i) = m;
  for (long k = 1; k <= mNumberOfLines; ++k)
    mLargestPointCount = std::max(mLargestPointCount, mNumberOfValues[static_cast<size_t>(k)]);
  RecreatePoints();
}

void clsGraphStructure::RecreatePoints() {
  const size_t cells =
      (static_cast<size_t>(mNumberOfLines) + 1) * (static_cast<size_t>(mLargestPointCount) + 1);
  mXValues.assign(cells, 0.0);
  mYValues.assign(cells, 0.0);
  mPointText.clear();
  mPairCount.clear();
}

size_t clsGraphStructure::PointIndex(long i, long j) const {
  if (!mLinesCreated || i < 0 || i > mNumberOfLines || j < 0 || j > mLargestPointCount)
    vbrt::Raise(9);
  return static_cast<size_t>(i) * (static_cast<size_t>(mLargestPointCount) + 1) + static_cast<size_t>(j);
}

std::string clsGraphStructure::PointText(long i, long j) const {
  const auto found = mPointText.find(PointIndex(i, j));
  return found == mPointText.end() ? std::string() : found->second;
}

void clsGraphStructure::setPointText(long i, long j, const std::string &value) {
  const size_t at = PointIndex(i, j);
  if (value.empty())
    mPointText.erase(at);
  else
    mPointText[at] = value;
}

long clsGraphStructure::PairCount(long i, long j) const {
  const auto found = mPairCount.find(PointIndex(i, j));
  return found == mPairCount.end() ? 0 : found->second;
}

void clsGraphStructure::setPairCount(long i, long j, long pairs) {
  mPairCount[PointIndex(i, j)] = pairs;
}

double clsGraphStructure::TransformXUnderScaleToUnity(double x) const {
  return Clamped(x, HorizontalPlotMinimum, HorizontalPlotMaximum, XLocationOfMinimumXValue,
                 XLocationOfMaximumXValue);
}

double clsGraphStructure::TransformYUnderScaleToUnity(double y) const {
  return Clamped(y, VerticalPlotMinimum, VerticalPlotMaximum, YLocationOfMinimumYValue,
                 YLocationOfMaximumYValue);
}

double clsGraphStructure::BackTransformXUnderScaleToUnity(double p) const {
  if (!(p >= XLocationOfMinimumXValue))
    return HorizontalPlotMinimum;
  if (p > XLocationOfMaximumXValue)
    return HorizontalPlotMaximum;
  if (!ScaleToUnity)
    return p;
  return Clamped(p, XLocationOfMinimumXValue, XLocationOfMaximumXValue, HorizontalPlotMinimum,
                 HorizontalPlotMaximum);
}

double clsGraphStructure::BackTransformYUnderScaleToUnity(double p) const {
  if (!(p >= YLocationOfMinimumYValue))
    return VerticalPlotMinimum;
  if (p > YLocationOfMaximumYValue)
    return VerticalPlotMaximum;
  if (!ScaleToUnity)
    return p;
  return Clamped(p, YLocationOfMinimumYValue, YLocationOfMaximumYValue, VerticalPlotMinimum,
                 VerticalPlotMaximum);
}

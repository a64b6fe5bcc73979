#include "viewer3d/scene/clsaxis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "viewer3d/scene/ColorArray.h"
#include "viewer3d/util/modOpenGLUtilities.h"
#include "viewer3d/util/modUtilities.h"

namespace oxel {

clsaxis::clsaxis()
    : mName(modOpenGLUtilities::getNextSelectionName()), mBase(std::make_shared<cls3dPoint>(0, 0, 0)),
      mSecond(std::make_shared<cls3dPoint>(0, 1, 0)) {
  UpdateVectorforDeterminingRotation();
}

cls3dPoint clsaxis::endPoint() const {
  const double d = mBase->DistancetoPoint(*mSecond);
  if (d == 0)
    return mBase->Clone();
  return mBase->AddPointValues(mSecond->SubtractPointValues(*mBase).ScaledPoint(Length() / d));
}

double clsaxis::DistancetoPoint_SendCoordinates(double x, double y, double z) const {
  return std::min(mBase->DistancetoPoint_SendCoordinates(x, y, z),
                  endPoint().DistancetoPoint_SendCoordinates(x, y, z));
}

double clsaxis::DistancetoPoint(const cls3dPoint &point) const {
  return DistancetoPoint_SendCoordinates(point.x(), point.y(), point.z());
}

double clsaxis::DistancetoAxis(const clsaxis &other) const {
  return std::min(DistancetoPoint(other.basePoint()), DistancetoPoint(other.endPoint()));
}

double clsaxis::ColorArray(int index) const {
  return ColorEntry(mColor, index);
}

void clsaxis::setColorArray(int index, double value) {
  ColorEntry(mColor, index) = value;
}

void clsaxis::SetColor(double red, double green, double blue, double alpha) {
  mColor[1] = red;
  mColor[2] = green;
  mColor[3] = blue;
  mAlpha = alpha;
}

void clsaxis::UpdateVectorforDeterminingRotation() {
  mDirection = mSecond->TranslateRelativeTo(*mBase);
}

void clsaxis::setBasePoint_Two_GivesCoincidentLineforAxis(std::shared_ptr<cls3dPoint> point) {
  mSecond = std::move(point);
  UpdateVectorforDeterminingRotation();
}

void clsaxis::setbasePoint(std::shared_ptr<cls3dPoint> point) {
  mBase = std::move(point);
  UpdateVectorforDeterminingRotation();
}

namespace {
// The view's number pattern: "0." and zeros, then the exponent.
bool isExponentPattern(const std::string &pattern) {
  const std::size_t exponent = pattern.find('E');
  return exponent != std::string::npos && pattern.rfind("0", 0) == 0 &&
         pattern.substr(0, exponent).find_first_not_of("0.") == std::string::npos;
}

// What the arithmetic of the ticks leaves over (512250.00000000006), relative to the largest
// magnitude among them.
constexpr double kArithmeticNoise = 1e-12;

// The largest magnitude among the ticks' values and their step.
double largestMagnitude(const std::vector<double> &values, double step) {
  double largest = std::abs(step);
  for (const double v : values)
    largest = std::max(largest, std::abs(v));
  return largest;
}

// The view's number pattern with as many significant digits as it takes for neighbouring
// ticks of different values to read differently, up to the fifteen a double holds.
std::string readablePattern(const std::vector<double> &values, const std::string &pattern) {
  const std::size_t exponent = pattern.find('E');
  const std::string mantissa = pattern.substr(0, exponent), rest = pattern.substr(exponent);
  const std::size_t point = mantissa.find('.');
  std::size_t decimals = point == std::string::npos ? 0 : mantissa.size() - point - 1;
  const auto build = [&](std::size_t d) { return d == 0 ? "0" + rest : "0." + std::string(d, '0') + rest; };
  for (std::string candidate = pattern;; candidate = build(++decimals)) {
    bool distinct = true;
    for (std::size_t k = 1; k < values.size() && distinct; ++k)
      distinct = values[k] == values[k - 1] || modUtilities::FormatNumber(values[k], candidate) !=
                                                   modUtilities::FormatNumber(values[k - 1], candidate);
    if (distinct || decimals >= 14)
      return candidate;
  }
}

// The largest distance between a value and the number a pattern writes for it.
double shownError(const std::vector<double> &values, const std::string &pattern) {
  double error = 0;
  for (const double v : values)
    error =
        std::max(error, std::abs(std::strtod(modUtilities::FormatNumber(v, pattern).c_str(), nullptr) - v));
  return error;
}

std::string plainPattern(int decimals) {
  return decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
}

// The plain pattern (no exponent) whose numbers stand at their ticks: the fewest decimals,
// up to six, that write every value exactly (512044.800 and 512282.925); for positions no
// six decimals write (a third), the fewest that come within a five-hundredth of the step.
// None where plain numbers would take more than fifteen digits or six decimals.
std::optional<std::string> plainPatternFor(const std::vector<double> &values, double step) {
  constexpr int kMostDecimals = 6;
  const double largest = largestMagnitude(values, step);
  if (largest >= 1e15)
    return std::nullopt;
  const double noise = kArithmeticNoise * largest;
  const double close = std::max(std::abs(step) / 500, noise);
  int first = 0;
  while (shownError(values, plainPattern(first)) > close)
    if (++first > kMostDecimals)
      return std::nullopt;
  for (int d = first; d <= kMostDecimals; ++d)
    if (shownError(values, plainPattern(d)) <= noise)
      return plainPattern(d);
  return plainPattern(first);
}

// The pattern the numbers are written in: the view's, where it writes every tick's number at
// its position; else plain numbers that do (512250, not 5.123E+5); else the view's with the
// digits that tell neighbouring ticks apart. Any other pattern is kept.
std::string patternFor(const std::vector<double> &values, double step, const std::string &pattern) {
  if (!isExponentPattern(pattern))
    return pattern;
  if (shownError(values, pattern) <= kArithmeticNoise * largestMagnitude(values, step))
    return pattern;
  if (auto plain = plainPatternFor(values, step))
    return *plain;
  return readablePattern(values, pattern);
}
} // namespace

std::vector<clsaxis::Tick> clsaxis::Ticks(bool negate, const std::string &numberFormat, double minimumSpacing,
                                          std::string *formatUsed, double endClearance) {
  if (mTicks < 1)
    mTicks = 5;
  long most = mTicks;
  const double range = std::abs(mMaximum - mMinimum);
  if (minimumSpacing > 0 && range > 0 && most > 1)
    most = std::min(most, static_cast<long>(std::floor(range / minimumSpacing)) + 1);
  // Of the tick counts up to that, the one that shows the most numbers: near an end kept
  // clear, a coarser division can show more of them.
  long n = most;
  std::size_t shown = shownTicks(most, range, endClearance).size();
  for (long fewer = most - 1; fewer >= 2; --fewer)
    if (const std::size_t count = shownTicks(fewer, range, endClearance).size(); count > shown) {
      n = fewer;
      shown = count;
    }
  // One tick mark has no step: it sits at Minimum.
  const double step = n > 1 ? range / static_cast<double>(n - 1) : 0.0;
  const double sign = negate ? -1.0 : 1.0;
  std::vector<double> values;
  for (long k = 0; k < n; ++k)
    values.push_back((static_cast<double>(k) * step + mMinimum) * sign);
  // A tick the arithmetic of the steps leaves a hair off zero is at zero.
  const double largest = largestMagnitude(values, step);
  for (double &v : values)
    if (std::abs(v) <= kArithmeticNoise * largest)
      v = 0;
  const std::string pattern = patternFor(values, step, numberFormat);
  if (formatUsed)
    *formatUsed = pattern;
  std::vector<Tick> ticks;
  for (long k : shownTicks(n, range, endClearance))
    ticks.push_back({static_cast<double>(k) * step,
                     modUtilities::FormatNumber(values[static_cast<std::size_t>(k)], pattern)});
  return ticks;
}

std::vector<long> clsaxis::shownTicks(long n, double range, double endClearance) const {
  const double step = n > 1 ? range / static_cast<double>(n - 1) : 0.0;
  std::vector<long> shown;
  for (long k = 0; k < n; ++k) {
    const double position = static_cast<double>(k) * step;
    const bool clear = (mDrawBottom || !mEndsMet[0] || position >= endClearance) &&
                       (mDrawTop || !mEndsMet[1] || range - position >= endClearance);
    if ((k == 0 && mDrawBottom) || (k == n - 1 && mDrawTop) || (k > 0 && k < n - 1 && clear))
      shown.push_back(k);
  }
  return shown;
}

double clsaxis::TitleStart(double titleLength, double clearance) const {
  const double range = Length();
  const bool base = !mDrawBottom && mEndsMet[0], end = !mDrawTop && mEndsMet[1];
  const double low = base ? clearance : 0, high = range - (end ? clearance : 0);
  if (titleLength <= high - low)
    return low + (high - low - titleLength) / 2;
  if (base && !end)
    return low;
  if (end && !base)
    return high - titleLength;
  return (range - titleLength) / 2;
}

namespace {
// The key walker of the axis's saved state: one typed value per key, in order.
class AxisKeys {
public:
  AxisKeys(std::string prefix, bool load, CViewSaver &saver)
      : mPrefix(std::move(prefix)), mLoad(load), mSaver(saver) {}
  void text(const std::string &key, std::string &value, const std::string &ifMissing) {
    if (mLoad)
      value = mSaver.getStringValue(mPrefix + key, ifMissing);
    else
      mSaver.saveStringValue(mPrefix + key, value);
  }
  void number(const std::string &key, double &value, double ifMissing) {
    if (mLoad)
      value = mSaver.getDoubleValue(mPrefix + key, ifMissing);
    else
      mSaver.saveDoubleValue(mPrefix + key, value);
  }
  void integer(const std::string &key, long &value, std::int32_t ifMissing) {
    if (mLoad)
      value = mSaver.getLongValue(mPrefix + key, ifMissing);
    else
      mSaver.saveLongValue(mPrefix + key, static_cast<std::int32_t>(value));
  }
  void flag(const std::string &key, bool &value, bool ifMissing) {
    if (mLoad)
      value = mSaver.getBooleanValue(mPrefix + key, ifMissing);
    else
      mSaver.saveBooleanValue(mPrefix + key, value);
  }

private:
  std::string mPrefix;
  bool mLoad;
  CViewSaver &mSaver;
};

} // namespace

void clsaxis::saveProperties(CViewSaver &saver) {
  saveOrLoad(saver, false);
}

void clsaxis::loadProperties(CViewSaver &saver) {
  saveOrLoad(saver, true);
}

void clsaxis::saveOrLoad(CViewSaver &saver, bool load) {
  AxisKeys keys(mPrefix + "_Axis", load, saver);
  keys.text("_AxisTitle", mTitle, "X Axis");
  for (size_t i = 0; i < 4; ++i)
    keys.number("_ColorArray_" + std::to_string(i), mColor[i], 0);
  keys.number("_Alpha_for_Transparency", mAlpha, 1);
  keys.integer("_SideAxisLabelIsOn", mSide, 0);
  keys.integer("_NumberTickMarks", mTicks, 10);
  keys.number("_LetterHeight", mLetterHeight, 10);
  keys.number("_LetterWidth", mLetterWidth, 10);
  if (load)
    UpdateVectorforDeterminingRotation();
  keys.flag("_IgnoreViewPointCorrection", mIgnoreViewPointCorrection, false);
  keys.flag("_MoveWithViewPoint", mMoveWithViewPoint, false);
  keys.flag("_DrawTitleOnBothSidesWithCulling", mTitleBothSides, false);
  keys.flag("_DrawFirstSide", mDrawFirstSide, true);
  keys.flag("_DrawSecondSide", mDrawSecondSide, true);
  keys.flag("_Ignore_Y_ViewPointCorrection", mIgnoreYCorrection, true);
  keys.flag("_DrawNumbers", mDrawNumbers, true);
  keys.flag("_DrawBottomNumberonAxis", mDrawBottom, true);
  keys.flag("_DrawTopNumberonAxis", mDrawTop, true);
  keys.flag("_IsClosest", mIsClosest, true);
  keys.flag("_IsNextClosest", mIsNextClosest, true);
  keys.flag("_DrawnLastTime", mDrawnLastTime, true);
  keys.flag("_DrawAxisLine", mDrawAxisLine, true);
  keys.flag("_NumbersDrawnLastTime", mNumbersDrawnLastTime, true);
}

} // namespace oxel

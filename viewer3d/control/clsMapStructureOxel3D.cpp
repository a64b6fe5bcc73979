/*
 * Holds the legend's plot settings and the checked arrays of the map record. Two-dimensional
 * arrays lie flat, item after item, and every indexed access passes through one of the two bounds
 * checks. Setting a count discards the old contents, so counts come before values. The value range
 * is worked out again as either bound is written, and scale values are stored here before they go
 * to the drawing surface.
 */
#include "viewer3d/control/clsMapStructureOxel3D.h"

#include <QObject>

#include "platform/forms/PictureBox.h"
#include "platform/vbrt/RtError.h"

namespace oxel {

namespace {

constexpr double kSmallestRange = 1e-11;
constexpr std::size_t kDataItems = 7;
constexpr std::size_t kNewSampleItems = 4;

// Entry (item, index) of an items x (count + 1) array.
std::size_t at(std::size_t items, std::size_t size, std::int32_t item, std::int32_t index) {
  // The column count is derived from the array's size: 4 items with a count of 2 hold 12 entries,
  // so 3 columns, and item 1, index 2 is entry 1 * 3 + 2 = 5. An array not sized yet has 0
  // columns, so any index raises 9.
  const std::size_t columns = items == 0 ? 0 : size / items;
  if (item < 0 || index < 0 || static_cast<std::size_t>(item) >= items ||
      static_cast<std::size_t>(index) >= columns)
    vbrt::Raise(9);
  return static_cast<std::size_t>(item) * columns + static_cast<std::size_t>(index);
}

std::size_t at(std::size_t size, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= size)
    vbrt::Raise(9);
  return static_cast<std::size_t>(index);
}

// One entry more than the count, since index 0 and the count itself are both valid: 2 gives 3
// entries. A negative count gives none.
std::size_t entries(std::int64_t count) {
  return count < 0 ? 0 : static_cast<std::size_t>(count) + 1;
}

} // namespace

clsMapStructureOxel3D::clsMapStructureOxel3D() = default;

// No box set gives null without an error; only an object of another class raises 13.
forms::PictureBox *clsMapStructureOxel3D::LegendBox() const {
  if (!mLegendBox)
    return nullptr;
  auto *box = qobject_cast<forms::PictureBox *>(mLegendBox);
  if (!box)
    vbrt::Raise(13);
  return box;
}

void clsMapStructureOxel3D::setNumberOfNewSamples(std::int32_t n) {
  mNewSamples = n;
  mNewData.assign(kNewSampleItems * entries(n), 0.0);
}

double clsMapStructureOxel3D::NewDataStructure(std::int32_t item, std::int32_t sample) const {
  return mNewData[at(kNewSampleItems, mNewData.size(), item, sample)];
}

void clsMapStructureOxel3D::setNewDataStructure(std::int32_t item, std::int32_t sample, double value) {
  mNewData[at(kNewSampleItems, mNewData.size(), item, sample)] = value;
}

void clsMapStructureOxel3D::setNumberOfVerticalBlocks(std::int32_t n) {
  mVerticalBlocks = n;
  recreateBlocks();
}

void clsMapStructureOxel3D::setNumberOfHorizontalBlocks(std::int32_t n) {
  mHorizontalBlocks = n;
  recreateBlocks();
}

// Runs for either block count, so both counts must be set before block values are written. While
// the other count is still 0 the arrays hold one entry; 3 by 4 blocks give 13.
void clsMapStructureOxel3D::recreateBlocks() {
  // Widened before multiplying, as the product of two 32-bit counts may not fit in 32 bits.
  const std::size_t size = entries(static_cast<std::int64_t>(mHorizontalBlocks) * mVerticalBlocks);
  mBlockValues.assign(size, 0.0);
  mIncludeBlocks.assign(size, false);
}

double clsMapStructureOxel3D::BlockValue(std::int32_t block) const {
  return mBlockValues[at(mBlockValues.size(), block)];
}

void clsMapStructureOxel3D::setBlockValue(std::int32_t block, double value) {
  mBlockValues[at(mBlockValues.size(), block)] = value;
}

bool clsMapStructureOxel3D::IncludeTheBlock(std::int32_t block) const {
  return mIncludeBlocks[at(mIncludeBlocks.size(), block)];
}

void clsMapStructureOxel3D::setIncludeTheBlock(std::int32_t block, bool value) {
  mIncludeBlocks[at(mIncludeBlocks.size(), block)] = value;
}

void clsMapStructureOxel3D::setNumberOfData(std::int32_t n) {
  mData = n;
  mDataValues.assign(kDataItems * entries(n), 0.0);
}

double clsMapStructureOxel3D::DataStructure(std::int32_t item, std::int32_t point) const {
  return mDataValues[at(kDataItems, mDataValues.size(), item, point)];
}

void clsMapStructureOxel3D::setDataStructure(std::int32_t item, std::int32_t point, double value) {
  mDataValues[at(kDataItems, mDataValues.size(), item, point)] = value;
}

const std::string &clsMapStructureOxel3D::LabelInformation(std::int32_t i) const {
  return mLabels[at(mLabels.size(), i)];
}

void clsMapStructureOxel3D::setLabelInformation(std::int32_t i, const std::string &value) {
  // A negative index skips the growth and raises 9 in the check below.
  if (i >= 0 && static_cast<std::size_t>(i) >= mLabels.size())
    mLabels.resize(static_cast<std::size_t>(i) + 1);
  mLabels[at(mLabels.size(), i)] = value;
}

// The range uses the minimum stored so far, so it is only final once both bounds are written. From
// 0 and 0, a maximum of 5 gives 5, and a minimum of 5 then gives 1e-11.
void clsMapStructureOxel3D::setDataPlotMaximum(double value) {
  mPlotRange = value - mPlotMinimum;
  mPlotMaximum = value;
  if (mPlotRange == 0)
    mPlotRange = kSmallestRange;
}

void clsMapStructureOxel3D::setDataPlotMinimum(double value) {
  mPlotRange = mPlotMaximum - value;
  mPlotMinimum = value;
  if (mPlotRange == 0)
    mPlotRange = kSmallestRange;
}

double clsMapStructureOxel3D::DataPlotRange() {
  // Covers a read before either bound was written, when the range still has its initial 0.
  if (mPlotRange == 0)
    mPlotRange = kSmallestRange;
  return mPlotRange;
}

forms::Canvas &clsMapStructureOxel3D::surface() const {
  if (!PictureBox)
    vbrt::Raise(91);
  return *PictureBox;
}

void clsMapStructureOxel3D::setScaletop(double value) {
  mScaletop = value;
  surface().SetScaleTop(value);
}

void clsMapStructureOxel3D::setScaleLeft(double value) {
  mScaleLeft = value;
  surface().SetScaleLeft(value);
}

void clsMapStructureOxel3D::setScaleHeight(double value) {
  mScaleHeight = value;
  surface().SetScaleHeight(value);
}

void clsMapStructureOxel3D::setScaleWidth(double value) {
  mScaleWidth = value;
  surface().SetScaleWidth(value);
}

} // namespace oxel

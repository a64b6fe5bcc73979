/*
 * Stores the arrays, colour range and user scale of a map picture and checks each access to them.
 * The two-dimensional arrays are flat vectors, one row of fields per sample, sized by the count
 * setters with one extra element for index 0. The scale setters also pass their value to
 * PictureBox, so the surface should be assigned before them. PlotRadius reads the surface's
 * current scale and therefore belongs after it is set.
 */
#include "main/plot/clsMapStructure.h"

#include <cmath>
#include <limits>

#include "main/core/clsDataSpatialExtent.h"
#include "main/plot/WindowControls.h"
#include "platform/forms/Canvas.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/Checked.h"
#include "platform/vbrt/RtError.h"

namespace {

constexpr long kDataFields = 7;    // fields 0..6
constexpr long kNewDataFields = 5; // fields 0..4

void CheckIndex(long index, long upper) {
  if (index < 0 || index > upper)
    vbrt::Raise(9);
}

// The upper index of an array sized by a count; a negative count has no array.
size_t Elements(long count) {
  // A count of 5 gives 6 elements, indexes 0 to 5; a count of 0 still gives element 0.
  if (count < 0)
    vbrt::Raise(9);
  return static_cast<size_t>(count) + 1;
}

forms::Canvas &Surface(forms::Canvas *surface) {
  if (!surface)
    vbrt::Raise(91);
  return *surface;
}

} // namespace

// One label exists from the start, so reading label 0 gives an empty text before any count is set,
// while cluster index 0 raises 9.
clsMapStructure::clsMapStructure() : SiteBoundary(std::make_shared<clsDataSpatialExtent>()), mLabels(1) {}

void clsMapStructure::setNumberOfNewSamples(long n) {
  mNumberOfNewSamples = n;
  // Refills everything with zeros, so values set before the count are lost.
  mNewData.assign(Elements(n) * kNewDataFields, 0.0);
  mNewDataCreated = true;
}

double clsMapStructure::NewDataStructure(long sample, long field) const {
  if (!mNewDataCreated)
    vbrt::Raise(9);
  CheckIndex(sample, mNumberOfNewSamples);
  CheckIndex(field, kNewDataFields - 1);
  // Row after row: sample 2, field 3 is element 2 * 5 + 3 = 13.
  return mNewData[static_cast<size_t>(sample * kNewDataFields + field)];
}

void clsMapStructure::setNewDataStructure(long sample, long field, double value) {
  if (!mNewDataCreated)
    vbrt::Raise(9);
  CheckIndex(sample, mNumberOfNewSamples);
  CheckIndex(field, kNewDataFields - 1);
  mNewData[static_cast<size_t>(sample * kNewDataFields + field)] = value;
}

void clsMapStructure::setNumberOfHorizontalBlocks(long n) {
  mHorizontalBlocks = n;
  RecreateBlocks();
}

void clsMapStructure::setNumberOfVerticalBlocks(long n) {
  mVerticalBlocks = n;
  RecreateBlocks();
}

// Runs after either count changes and clears all blocks, so both counts must be set before any
// block. With 4 columns set first, the product is 0 and only element 0 exists; setting 3 rows then
// gives 13 elements for blocks 1 to 12.
void clsMapStructure::RecreateBlocks() {
  // Multiplied in 64 bits so that a product beyond the 32-bit range is noticed and raises 6
  // (overflow) instead of wrapping.
  const long long product = static_cast<long long>(mHorizontalBlocks) * mVerticalBlocks;
  if (product > std::numeric_limits<std::int32_t>::max() ||
      product < std::numeric_limits<std::int32_t>::min())
    vbrt::Raise(6);
  const size_t n = Elements(static_cast<long>(product));
  mIncludeTheBlock.assign(n, false);
  mBlockValue.assign(n, 0.0);
}

double clsMapStructure::BlockValue(long block) const {
  // Before any count is set the vector is empty and the upper index is -1, so every index raises
  // 9.
  CheckIndex(block, static_cast<long>(mBlockValue.size()) - 1);
  return mBlockValue[static_cast<size_t>(block)];
}

void clsMapStructure::setBlockValue(long block, double value) {
  CheckIndex(block, static_cast<long>(mBlockValue.size()) - 1);
  mBlockValue[static_cast<size_t>(block)] = value;
}

bool clsMapStructure::IncludeTheBlock(long block) const {
  CheckIndex(block, static_cast<long>(mIncludeTheBlock.size()) - 1);
  return mIncludeTheBlock[static_cast<size_t>(block)];
}

void clsMapStructure::setIncludeTheBlock(long block, bool value) {
  CheckIndex(block, static_cast<long>(mIncludeTheBlock.size()) - 1);
  mIncludeTheBlock[static_cast<size_t>(block)] = value;
}

void clsMapStructure::setNumberOfData(long n) {
  mNumberOfData = n;
  const size_t elements = Elements(n);
  mData.assign(elements * kDataFields, 0.0);
  mDataCreated = true;
  // Unlike the sample fields, labels and cluster indexes survive a new count for the samples that
  // remain; added ones start empty and 0.
  mLabels.resize(elements);
  mClusterIndex.resize(elements, 0);
}

double clsMapStructure::DataStructure(long sample, long field) const {
  if (!mDataCreated)
    vbrt::Raise(9);
  CheckIndex(sample, mNumberOfData);
  CheckIndex(field, kDataFields - 1);
  // Sample 3, field 4 is element 3 * 7 + 4 = 25.
  return mData[static_cast<size_t>(sample * kDataFields + field)];
}

void clsMapStructure::setDataStructure(long sample, long field, double value) {
  if (!mDataCreated)
    vbrt::Raise(9);
  CheckIndex(sample, mNumberOfData);
  CheckIndex(field, kDataFields - 1);
  mData[static_cast<size_t>(sample * kDataFields + field)] = value;
}

long clsMapStructure::DataClusterIndex(long sample) const {
  CheckIndex(sample, static_cast<long>(mClusterIndex.size()) - 1);
  return mClusterIndex[static_cast<size_t>(sample)];
}

void clsMapStructure::setDataClusterIndex(long sample, long value) {
  CheckIndex(sample, static_cast<long>(mClusterIndex.size()) - 1);
  mClusterIndex[static_cast<size_t>(sample)] = value;
}

const std::string &clsMapStructure::LabelInformation(long sample) const {
  CheckIndex(sample, static_cast<long>(mLabels.size()) - 1);
  return mLabels[static_cast<size_t>(sample)];
}

void clsMapStructure::setLabelInformation(long sample, const std::string &value) {
  CheckIndex(sample, static_cast<long>(mLabels.size()) - 1);
  mLabels[static_cast<size_t>(sample)] = value;
}

double clsMapStructure::PlotRadius() const {
  const QObject *shape = ReferenceShape.data();
  if (!shape)
    vbrt::Raise(91);
  const double widthTw = forms::Twips::FromPixels(plot::InstalledWindowControls().WidthInPixels(*shape));
  // Without a drawing surface there is no user scale to convert to, and the width stays in twips.
  const double width = PictureBox ? PictureBox->ScaleX(widthTw, forms::vbTwips, forms::vbUser) : widthTw;
  // Worked out in single precision: a width of 8 with multiplier 1.5 gives 8 * 1.5 / 2 = 6.
  return static_cast<double>(static_cast<float>(width) * static_cast<float>(RadiusMultiplier) / 2.0f);
}

void clsMapStructure::StoreRange() {
  // Runs after each end is set, so between the two calls the range mixes a new end with an old
  // one: a minimum of 5 set while the maximum is still 0 gives -5 until the maximum follows.
  mDataPlotRange = mDataPlotMaximum - mDataPlotMinimum;
  if (std::isinf(mDataPlotRange))
    vbrt::Raise(6);
  // Keeps a range of equal ends from being 0, which a division by the range could not take.
  if (mDataPlotRange == 0)
    mDataPlotRange = 1e-11;
}

double clsMapStructure::DataPlotRange() {
  // Covers a range read before either end was set.
  if (mDataPlotRange == 0)
    mDataPlotRange = 1e-11;
  return mDataPlotRange;
}

void clsMapStructure::setDataPlotMaximum(double value) {
  mDataPlotMaximum = value;
  // A caller that wants the one-value mark has to set it after both ends.
  mDataPlotRangeIsOneValue = false;
  StoreRange();
}

void clsMapStructure::setDataPlotMinimum(double value) {
  mDataPlotMinimum = value;
  mDataPlotRangeIsOneValue = false;
  StoreRange();
}

void clsMapStructure::setScaleLeft(double value) {
  // Stored before the surface is reached, so the member holds the new value even when the call
  // raises.
  mScaleLeft = value;
  Surface(PictureBox).SetScaleLeft(value);
}

void clsMapStructure::setScaletop(double value) {
  mScaletop = value;
  Surface(PictureBox).SetScaleTop(value);
}

void clsMapStructure::setScaleWidth(double value) {
  mScaleWidth = value;
  // A missing surface, or one that refuses the width, is passed over here, unlike for the left and
  // top edges.
  vbrt::IgnoreErrors([&] { Surface(PictureBox).SetScaleWidth(value); });
}

void clsMapStructure::setScaleHeight(double value) {
  mScaleHeight = value;
  vbrt::IgnoreErrors([&] { Surface(PictureBox).SetScaleHeight(value); });
}

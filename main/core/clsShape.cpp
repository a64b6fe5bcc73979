/*
 * Holds the records of a shape in an array that ends in one spare null slot, which reading and
 * growing keep out of use.
 */
#include "main/core/clsShape.h"

#include "platform/vbrt/RtError.h"

namespace {
constexpr double kMissing = -1e20;
}

clsShape::clsShape() : mRecords{std::make_shared<clsRecord>(), nullptr} {}

void clsShape::DimRecArray(long n) {
  if (n < 0)
    vbrt::Raise(9);
  mRecords.assign(static_cast<size_t>(n) + 1, nullptr);
  for (long i = 0; i < n; ++i)
    mRecords[static_cast<size_t>(i)] = std::make_shared<clsRecord>();
}

double clsShape::Bounds(long index) const {
  return index >= 0 && index < 8 ? mBounds[static_cast<size_t>(index)] : kMissing;
}

void clsShape::setBounds(long index, double value) {
  if (index >= 0 && index < 8)
    mBounds[static_cast<size_t>(index)] = value;
}

// Testing index + 1 excludes the spare slot. Changes made to a record returned for an index past
// the end do not reach the shape.
std::shared_ptr<clsRecord> clsShape::Records(long index) const {
  if (index >= 0 && index + 1 < static_cast<long>(mRecords.size()) && mRecords[static_cast<size_t>(index)])
    return mRecords[static_cast<size_t>(index)];
  return std::make_shared<clsRecord>();
}

void clsShape::setRecords(long index, const clsRecord &record) {
  if (index < 0)
    vbrt::Raise(9);
  // Writing index 4 into a shorter array gives six slots, 0 to 5, with 5 as the new spare.
  if (index + 1 >= static_cast<long>(mRecords.size()))
    mRecords.resize(static_cast<size_t>(index) + 2);
  auto &stored = mRecords[static_cast<size_t>(index)];
  if (!stored)
    stored = std::make_shared<clsRecord>();
  stored->SetClass(record);
}

#include "main/core/clsDuplicatesData.h"

#include "platform/vbrt/RtError.h"

namespace {
long &Element(std::vector<long> &list, long index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size())
    vbrt::Raise(9); // subscript out of range, as for an array of the wrong size
  return list[static_cast<std::size_t>(index)];
}
} // namespace

clsDuplicatesData::clsDuplicatesData()
    : mExplanations{"All values were used.", "Only detected duplicates were used.",
                    "The most recent detected value(s) was used.",
                    "Most recent sample date was used regardless of detection."} {}

std::string clsDuplicatesData::DuplicateResolvementExplanation(long index) const {
  if (index < 0 || index > 3)
    vbrt::Raise(9);
  return mExplanations[static_cast<std::size_t>(index)];
}

void clsDuplicatesData::setNumberOfData(long n) {
  mNumberOfData = n;
  std::size_t size = n >= 0 ? static_cast<std::size_t>(n) + 1 : 0;
  mResolvementIDs.assign(size, 0);
  mDuplicateIDs.assign(size, 0);
}

long clsDuplicatesData::DuplicateResolvementID(long index) const {
  return Element(const_cast<std::vector<long> &>(mResolvementIDs), index);
}
void clsDuplicatesData::setDuplicateResolvementID(long index, long value) {
  Element(mResolvementIDs, index) = value;
}
long clsDuplicatesData::DuplicateID(long index) const {
  return Element(const_cast<std::vector<long> &>(mDuplicateIDs), index);
}
void clsDuplicatesData::setDuplicateID(long index, long value) {
  Element(mDuplicateIDs, index) = value;
}

/*
 * Keeps a shape's segments in parallel arrays, one per coordinate plus one for line IDs, with
 * positions from 1 mapped to index position - 1. Each array holds at least mvarNumberOfLines
 * entries, and Read and LineID rely on that when they index after comparing with the count alone.
 * Single writes may make one array longer, so code that raises the count first grows all of them
 * through GrowAllTo. Breaking and removing segments shift coordinates with CopySegment and then
 * rejoin the neighbours, so that each segment ends where the next begins.
 */
#include "main/core/clsPolygonStructure.h"

#include "platform/vbrt/RtError.h"

namespace {

constexpr int kSubscriptOutOfRange = 9;

void CheckPosition(long position) {
  if (position < 1)
    vbrt::Raise(kSubscriptOutOfRange);
}

// Only ever lengthens, filling with zeros, so values already written past the segment count
// survive.
template <typename T> void GrowTo(std::vector<T> &values, long count) {
  if (static_cast<long>(values.size()) < count)
    values.resize(static_cast<size_t>(count), T{});
}

} // namespace

std::shared_ptr<clsPolygonStructure> clsPolygonStructure::Clone() const {
  auto copy = std::make_shared<clsPolygonStructure>();
  copy->mvarExclude = mvarExclude;
  copy->mvarStyle = mvarStyle;
  copy->mvarName = mvarName;
  copy->mvarGrouped = mvarGrouped;
  // The count is set before the loop so that each add below overwrites a zeroed segment instead of
  // appending. Entries written past the count are not copied.
  copy->SetNumberOfLinesUpFront(mvarNumberOfLines);
  for (long i = 1; i <= mvarNumberOfLines; ++i) {
    copy->AddLineSegmentWithSimpleCoordinates(i, FirstX(i), FirstY(i), SecondX(i), SecondY(i));
    copy->setLineID(i, LineID(i));
  }
  copy->mvarMetaData = mvarMetaData;
  copy->mvarShowAlways = mvarShowAlways;
  return copy;
}

// Order and direction count: the same outline started at another vertex is different. Coordinates
// must match exactly, and two shapes without segments are equal.
bool clsPolygonStructure::EquivalentPolygonStructure(const clsPolygonStructure &other) const {
  if (other.mvarNumberOfLines != mvarNumberOfLines)
    return false;
  for (long i = 1; i <= mvarNumberOfLines; ++i) {
    if (FirstX(i) != other.FirstX(i) || SecondX(i) != other.SecondX(i) || FirstY(i) != other.FirstY(i) ||
        SecondY(i) != other.SecondY(i))
      return false;
  }
  return true;
}

const std::string &clsPolygonStructure::MetaData(long index) const {
  if (index < 1 || index > 10)
    vbrt::Raise(kSubscriptOutOfRange);
  return mvarMetaData[static_cast<size_t>(index - 1)];
}

void clsPolygonStructure::setMetaData(long index, const std::string &value) {
  if (index >= 1 && index <= 10)
    mvarMetaData[static_cast<size_t>(index - 1)] = value;
}

double clsPolygonStructure::Read(const std::vector<double> &values, long position) const {
  CheckPosition(position);
  return position <= mvarNumberOfLines ? values[static_cast<size_t>(position - 1)] : 0.0;
}

void clsPolygonStructure::Write(std::vector<double> &values, long position, double value) {
  CheckPosition(position);
  GrowTo(values, position);
  values[static_cast<size_t>(position - 1)] = value;
}

long clsPolygonStructure::LineID(long position) const {
  CheckPosition(position);
  return position <= mvarNumberOfLines ? mvarLineID[static_cast<size_t>(position - 1)] : 0;
}

void clsPolygonStructure::setLineID(long position, long value) {
  CheckPosition(position);
  GrowTo(mvarLineID, position);
  mvarLineID[static_cast<size_t>(position - 1)] = value;
}

// A negative count is taken as 0. The arrays are refilled, not just resized, so no old coordinate
// or line ID remains.
void clsPolygonStructure::SetNumberOfLinesUpFront(long count) {
  mvarNumberOfLines = count > 0 ? count : 0;
  const auto n = static_cast<size_t>(mvarNumberOfLines);
  mvarFirstX.assign(n, 0.0);
  mvarFirstY.assign(n, 0.0);
  mvarSecondX.assign(n, 0.0);
  mvarSecondY.assign(n, 0.0);
  mvarLineID.assign(n, 0);
}

void clsPolygonStructure::GrowAllTo(long count) {
  GrowTo(mvarFirstX, count);
  GrowTo(mvarFirstY, count);
  GrowTo(mvarSecondX, count);
  GrowTo(mvarSecondY, count);
  GrowTo(mvarLineID, count);
}

void clsPolygonStructure::AddLineSegmentWithSimpleCoordinates(long position, double x1, double y1, double x2,
                                                              double y2) {
  CheckPosition(position);
  // A position far past the end still adds just one to the count, so only NumberOfLines + 1 makes
  // the new segment readable. A line ID written there beforehand is kept.
  if (position > mvarNumberOfLines) {
    GrowAllTo(position);
    ++mvarNumberOfLines;
  }
  setFirstX(position, x1);
  setFirstY(position, y1);
  setSecondX(position, x2);
  setSecondY(position, y2);
}

void clsPolygonStructure::GetLineSegmentCoordinates(long position, double &x1, double &y1, double &x2,
                                                    double &y2) const {
  x1 = FirstX(position);
  y1 = FirstY(position);
  x2 = SecondX(position);
  y2 = SecondY(position);
}

// Moves the four coordinates only; the line ID stays with its position.
void clsPolygonStructure::CopySegment(long from, long to) {
  setFirstX(to, FirstX(from));
  setFirstY(to, FirstY(from));
  setSecondX(to, SecondX(from));
  setSecondY(to, SecondY(from));
}

// Breaking segment 1, (0, 0) to (4, 0), at (2, 0) leaves (0, 0) to (2, 0) in place, puts (2, 0) to
// (4, 0) at 2 and moves the old segment 2 to 3.
void clsPolygonStructure::BreakALineSegmentIntoTwoLines(long position, double x, double y) {
  CheckPosition(position);
  const long n = mvarNumberOfLines;
  GrowAllTo(n + 1);
  // Runs from the end down, so each segment is copied before its place is overwritten.
  for (long i = n; i >= position + 1; --i)
    CopySegment(i, i + 1);
  setFirstX(position + 1, x);
  setFirstY(position + 1, y);
  // The new segment takes over the old end point, which must be read before the lines below
  // replace it with the new vertex.
  setSecondX(position + 1, SecondX(position));
  setSecondY(position + 1, SecondY(position));
  setSecondX(position, x);
  setSecondY(position, y);
  mvarNumberOfLines = n + 1;
  // The new last segment has to end at the first vertex to close the chain.
  if (position == n) {
    setSecondX(n + 1, FirstX(1));
    setSecondY(n + 1, FirstY(1));
  }
}

void clsPolygonStructure::RemoveALineSegment(long position) {
  CheckPosition(position);
  const long n = mvarNumberOfLines;
  if (position > n)
    vbrt::Raise(kSubscriptOutOfRange);
  // Runs upwards, as the gap closes towards the start. In the square (0, 0), (4, 0), (4, 4), (0,
  // 4), removing 2 moves segments 3 and 4 down, and segment 1 is then stretched to (4, 4).
  for (long i = position + 1; i <= n; ++i)
    CopySegment(i, i - 1);
  if (position > 1 && position < n) {
    setSecondX(position - 1, FirstX(position));
    setSecondY(position - 1, FirstY(position));
  } else if (n > 1) {
    // When the first or last segment went, the join to mend is the closing one: the last kept
    // segment must end at the current first vertex.
    setSecondX(n - 1, FirstX(1));
    setSecondY(n - 1, FirstY(1));
  }
  mvarNumberOfLines = n - 1;
  const auto kept = static_cast<size_t>(mvarNumberOfLines);
  mvarFirstX.resize(kept);
  mvarFirstY.resize(kept);
  mvarSecondX.resize(kept);
  mvarSecondY.resize(kept);
}

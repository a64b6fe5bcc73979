#pragma once
// One shape of a polygon level: a polygon or rectangle held as a closed chain of line
// segments, or an ellipse held as one segment (centre in the first point, full width and
// height in the second). Style 1 polygon, 2 ellipse, 3 rectangle.
#include <array>
#include <memory>
#include <string>
#include <vector>

class clsPolygonStructure {
public:
  std::shared_ptr<clsPolygonStructure> Clone() const;
  // Same segments, coordinate for coordinate; nothing else is compared.
  bool EquivalentPolygonStructure(const clsPolygonStructure &other) const;

  bool Exclude() const { return mvarExclude; }
  void setExclude(bool value) { mvarExclude = value; }
  bool Grouped() const { return mvarGrouped; }
  void setGrouped(bool value) { mvarGrouped = value; }
  // Comment line 1 to 10; another index raises the out-of-range error (9).
  const std::string &MetaData(long index) const;
  // Lines outside 1 to 10 are ignored.
  void setMetaData(long index, const std::string &value);
  bool ShowAlways() const { return mvarShowAlways; }
  void setShowAlways(bool value) { mvarShowAlways = value; }
  long Style() const { return mvarStyle; }
  void setStyle(long value) { mvarStyle = value; }
  const std::string &Name() const { return mvarName; }
  void setName(const std::string &value) { mvarName = value; }

  // Segment arrays, positions from 1. Reading past NumberOfLines gives 0; writing past it
  // grows that one array and leaves NumberOfLines alone; a position below 1 raises 9.
  double FirstX(long position) const { return Read(mvarFirstX, position); }
  double FirstY(long position) const { return Read(mvarFirstY, position); }
  double SecondX(long position) const { return Read(mvarSecondX, position); }
  double SecondY(long position) const { return Read(mvarSecondY, position); }
  long LineID(long position) const;
  void setFirstX(long position, double value) { Write(mvarFirstX, position, value); }
  void setFirstY(long position, double value) { Write(mvarFirstY, position, value); }
  void setSecondX(long position, double value) { Write(mvarSecondX, position, value); }
  void setSecondY(long position, double value) { Write(mvarSecondY, position, value); }
  void setLineID(long position, long value);

  long NumberOfLines() const { return mvarNumberOfLines; }
  // Sets the segment count and clears every segment.
  void SetNumberOfLinesUpFront(long count);
  // Overwrites the segment at `position`; past NumberOfLines all arrays grow to it and the
  // count goes up by one (callers append at NumberOfLines + 1).
  void AddLineSegmentWithSimpleCoordinates(long position, double x1, double y1, double x2, double y2);
  // The segment's coordinates; all zero past NumberOfLines.
  void GetLineSegmentCoordinates(long position, double &x1, double &y1, double &x2, double &y2) const;
  // Inserts the vertex (x, y) into segment `position` of the closed chain.
  void BreakALineSegmentIntoTwoLines(long position, double x, double y);
  // Removes the vertex at the start of segment `position`; the chain stays closed.
  void RemoveALineSegment(long position);

private:
  double Read(const std::vector<double> &values, long position) const;
  static void Write(std::vector<double> &values, long position, double value);
  void GrowAllTo(long count);
  void CopySegment(long from, long to);

  std::string mvarName;
  std::vector<double> mvarFirstX, mvarFirstY, mvarSecondX, mvarSecondY;
  long mvarNumberOfLines = 0;
  std::vector<long> mvarLineID;
  bool mvarExclude = false;
  long mvarStyle = 0;
  std::array<std::string, 10> mvarMetaData;
  bool mvarGrouped = false;
  bool mvarShowAlways = false;
};

#pragma once
// A copy of one stored point that still knows its group: setting a field writes the whole
// point back to the group. A data point a host creates itself has no group.
#include "viewer3d/grid/dataPoint.h"

#include <memory>
#include <string>

namespace oxel {

class PointGroup;
class IPointGroup;

class CDataPoint {
public:
  std::shared_ptr<IPointGroup> pointGroup() const;
  double X() const { return mRecord.X; }
  void setX(double value);
  double Y() const { return mRecord.Y; }
  void setY(double value);
  double Z() const { return mRecord.Z; }
  void setZ(double value);
  double dValue() const { return mRecord.valueAtPoint; }
  void setDValue(double value);
  const std::string &pointName() const { return mRecord.Name; }
  // Renames the stored point: the group keeps it under the new name only.
  void setPointName(const std::string &value);
  // "Name:" name, the group line, the coordinates and the value, lines joined by CR LF.
  std::string getString() const { return getString(false); }
  // The same with z written as the depth it stands for (its opposite), as a depth axis
  // shows it, when `zShownAsDepth` is set.
  std::string getString(bool zShownAsDepth) const;

  void setFromRecord(const dataPoint &record, const std::shared_ptr<PointGroup> &group);
  const dataPoint &record() const { return mRecord; }

private:
  void writeBack(const std::string &formerName);

  dataPoint mRecord;
  std::weak_ptr<PointGroup> mGroup;
};

} // namespace oxel

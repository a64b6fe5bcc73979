/*
 * Holds a copy of one point and sends the whole record to its group after a field is set. The
 * group is held weakly, so a point does not keep it alive.
 */
#include "viewer3d/grid/CDataPoint.h"

#include "viewer3d/grid/PointGroup.h"

#include "platform/vbrt/Format.h"

namespace oxel {

std::shared_ptr<IPointGroup> CDataPoint::pointGroup() const {
  return mGroup.lock();
}

void CDataPoint::setFromRecord(const dataPoint &record, const std::shared_ptr<PointGroup> &group) {
  mRecord = record;
  mGroup = group;
}

void CDataPoint::writeBack(const std::string &formerName) {
  // Without a group, or once it is gone, the change stays in this copy.
  if (auto group = mGroup.lock())
    group->updatePoint(mRecord, formerName);
}

void CDataPoint::setX(double value) {
  mRecord.X = value;
  writeBack(mRecord.Name);
}

void CDataPoint::setY(double value) {
  mRecord.Y = value;
  writeBack(mRecord.Name);
}

void CDataPoint::setZ(double value) {
  mRecord.Z = value;
  writeBack(mRecord.Name);
}

void CDataPoint::setDValue(double value) {
  mRecord.valueAtPoint = value;
  writeBack(mRecord.Name);
}

void CDataPoint::setPointName(const std::string &value) {
  // Copied before the name is overwritten, because the group is told the old name along with the
  // changed record.
  const std::string former = mRecord.Name;
  mRecord.Name = value;
  writeBack(former);
}

std::string CDataPoint::getString(bool zShownAsDepth) const {
  using vbrt::GeneralNumber;
  std::string text = "Name:" + mRecord.Name;
  // The group line is left out when the group is gone.
  if (auto group = mGroup.lock())
    text += "\r\nGroup: " + group->groupName();
  // A depth of 0 is drawn at -0: shown as a depth it is 0, never "-0".
  const double z = zShownAsDepth ? 0.0 - mRecord.Z : mRecord.Z;
  text += "\r\n (x,y,z): (" + GeneralNumber(mRecord.X) + "," + GeneralNumber(mRecord.Y) + "," +
          GeneralNumber(z) + ")";
  text += "\r\n Value: " + GeneralNumber(mRecord.valueAtPoint);
  return text;
}

} // namespace oxel

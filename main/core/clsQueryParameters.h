#pragma once
// The data query: a box in easting, northing and vertical coordinate, an optional date
// range, the label column, and the box of the previous query. Starts all 0, false and
// empty; its owners set the unbounded box (-1e20 .. 1e20) or the current extent.
#include <string>

class clsQueryParameters {
public:
  bool QueryByDate() const { return mvarQueryByDate; }
  void setQueryByDate(bool value) { mvarQueryByDate = value; }
  const std::string &StartingDate() const { return mvarStartingDate; }
  void setStartingDate(const std::string &value) { mvarStartingDate = value; }
  const std::string &EndingDate() const { return mvarEndingDate; }
  void setEndingDate(const std::string &value) { mvarEndingDate = value; }
  // Whether the date range is that of an entry the analyst added and chose, which stays when the
  // samples change; otherwise it is the "(All)" range, which follows the samples.
  bool RangeIsTheAnalysts() const { return mvarRangeIsTheAnalysts; }
  void setRangeIsTheAnalysts(bool value) { mvarRangeIsTheAnalysts = value; }
  double BeginningX() const { return mvarBeginningX; }
  void setBeginningX(double value) { mvarBeginningX = value; }
  double BeginningY() const { return mvarBeginningY; }
  void setBeginningY(double value) { mvarBeginningY = value; }
  double BeginningZ() const { return mvarBeginningZ; }
  void setBeginningZ(double value) { mvarBeginningZ = value; }
  double EndingX() const { return mvarEndingX; }
  void setEndingX(double value) { mvarEndingX = value; }
  double EndingY() const { return mvarEndingY; }
  void setEndingY(double value) { mvarEndingY = value; }
  double EndingZ() const { return mvarEndingZ; }
  void setEndingZ(double value) { mvarEndingZ = value; }
  double OldMaximumEndingZ() const { return mvarOldMaximumEndingZ; }
  void setOldMaximumEndingZ(double value) { mvarOldMaximumEndingZ = value; }
  double OldMaximumEndingY() const { return mvarOldMaximumEndingY; }
  void setOldMaximumEndingY(double value) { mvarOldMaximumEndingY = value; }
  double OldMaximumEndingX() const { return mvarOldMaximumEndingX; }
  void setOldMaximumEndingX(double value) { mvarOldMaximumEndingX = value; }
  double OldMinimumStartingZ() const { return mvarOldMinimumStartingZ; }
  void setOldMinimumStartingZ(double value) { mvarOldMinimumStartingZ = value; }
  double OldMinimumStartingY() const { return mvarOldMinimumStartingY; }
  void setOldMinimumStartingY(double value) { mvarOldMinimumStartingY = value; }
  double OldMinimumStartingX() const { return mvarOldMinimumStartingX; }
  void setOldMinimumStartingX(double value) { mvarOldMinimumStartingX = value; }
  const std::string &LabelField() const { return mvarLabelField; }
  void setLabelField(const std::string &value) { mvarLabelField = value; }

private:
  bool mvarQueryByDate = false;
  std::string mvarStartingDate;
  std::string mvarEndingDate;
  bool mvarRangeIsTheAnalysts = false;
  double mvarBeginningX = 0;
  double mvarBeginningY = 0;
  double mvarBeginningZ = 0;
  double mvarEndingX = 0;
  double mvarEndingY = 0;
  double mvarEndingZ = 0;
  double mvarOldMaximumEndingZ = 0;
  double mvarOldMaximumEndingY = 0;
  double mvarOldMaximumEndingX = 0;
  double mvarOldMinimumStartingZ = 0;
  double mvarOldMinimumStartingY = 0;
  double mvarOldMinimumStartingX = 0;
  std::string mvarLabelField;
};

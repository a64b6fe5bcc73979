#pragma once
// The duplicate options in force (which members of a duplicate group count and how
// their values are combined) and, per data item of the last retrieval, the group number
// and the rule that was actually applied to it.
#include <string>
#include <vector>

class clsDuplicatesData {
public:
  clsDuplicatesData();

  std::string DuplicateResolvementExplanation(long index) const;

  long NumberOfData() const { return mNumberOfData; }
  // Stores n and makes both per-item lists hold items 0..n, all 0.
  void setNumberOfData(long n);

  long DuplicateResolvementID(long index) const;
  void setDuplicateResolvementID(long index, long value);
  long DuplicateID(long index) const;
  void setDuplicateID(long index, long value);

  bool DetectOptionIsAvailable() const { return mDetectOptionIsAvailable; }
  void setDetectOptionIsAvailable(bool value) { mDetectOptionIsAvailable = value; }
  bool DateOptionIsAvailable() const { return mDateOptionIsAvailable; }
  void setDateOptionIsAvailable(bool value) { mDateOptionIsAvailable = value; }
  bool DuplicatesExist() const { return mDuplicatesExist; }
  void setDuplicatesExist(bool value) { mDuplicatesExist = value; }
  long ValueOption() const { return mValueOption; }
  void setValueOption(long value) { mValueOption = value; }
  long DuplicateReductionOption() const { return mDuplicateReductionOption; }
  void setDuplicateReductionOption(long value) { mDuplicateReductionOption = value; }

private:
  std::vector<std::string> mExplanations;
  long mNumberOfData = 0;
  std::vector<long> mResolvementIDs;
  std::vector<long> mDuplicateIDs;
  bool mDetectOptionIsAvailable = false;
  bool mDateOptionIsAvailable = false;
  bool mDuplicatesExist = false;
  long mValueOption = 0;
  long mDuplicateReductionOption = 0;
};

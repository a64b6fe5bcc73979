#pragma once
// One value of a custom analysis as a contaminant's decision criterion: the analyst picks a
// value field of the analysis table, and the field's value in the contaminant's record is
// returned.
#include <memory>
#include <string>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

class SingleCustomValue {
public:
  virtual ~SingleCustomValue() = default;
  // The record is the one whose TableIndexer is alAnalysisIndex in the table named by the
  // analysis; the names and CAS fields (1-based positions) and TableIndexer are not offered.
  // alSelectedField (0-based) preselects a field and comes back as the chosen one. abOK is
  // true when a numeric value was read; otherwise the value is 0 and the analyst was told
  // why (no record, no value, no number, no value field to choose).
  virtual void GetCustomCriteria(dao::Database &adaoKOVAFile, long alAnalysisIndex,
                                 const std::string &asAnalysisType, long alNamesFieldIndex,
                                 long alCasNumbersFieldIndex, long &alSelectedField, double &adSelectedValue,
                                 std::string &asFieldNameReturnedOnly, bool &abOK) = 0;
};

// A window of the library implements it: the windows library installs its maker.
template <> inline std::unique_ptr<SingleCustomValue> plova::MakeDefault<SingleCustomValue>() {
  return plova::WindowMaker<SingleCustomValue>::Make("SingleCustomValue");
}

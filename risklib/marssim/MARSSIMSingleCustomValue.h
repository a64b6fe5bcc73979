#pragma once
// One value of a MARSSIM analysis table as a decision value: the analyst picks the column
// (names, CAS numbers and TableIndexer are not offered) and gets its value in the
// contaminant's row, with the column's name and 0-based field position.
#include <memory>
#include <string>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

class MARSSIMSingleCustomValue {
public:
  virtual ~MARSSIMSingleCustomValue() = default;
  // alNamesFieldIndex and alCasNumbersFieldIndex count from 1; alSelectedField from 0 (in
  // and out). abOK is true only when a numeric value was read; otherwise the value is 0.
  virtual void GetCustomCriteria(dao::Database &adaoKOVAFile, long alAnalysisIndex,
                                 const std::string &asAnalysisType, long alNamesFieldIndex,
                                 long alCasNumbersFieldIndex, long &alSelectedField, double &adSelectedValue,
                                 std::string &asFieldNameReturnedOnly, bool &abOK) = 0;
};

// A window of the library implements it: the windows library installs its maker.
template <> inline std::unique_ptr<MARSSIMSingleCustomValue> plova::MakeDefault<MARSSIMSingleCustomValue>() {
  return plova::WindowMaker<MARSSIMSingleCustomValue>::Make("MARSSIMSingleCustomValue");
}

#pragma once
// The values of any recordset (typically rows of a custom analysis table) in a read-only
// spreadsheet window: chosen fields fixed at the left in list order, chosen fields hidden,
// one fixed row of field names; the window prints, copies, saves, exports or adds its grid
// to the current report.
#include <memory>
#include <string>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Recordset;
}

class ViewCustomValues {
public:
  virtual ~ViewCustomValues() = default;
  // Stored and given back only: the window always has one fixed row.
  virtual long NumberOfFixedRows() const = 0;
  virtual void setNumberOfFixedRows(long rows) = 0;
  virtual void setUserCaption(const std::string &caption) = 0;
  // 0-based field positions by 1-based entry; storing entry i grows the list to i entries,
  // an entry never stored reading as field 0.
  virtual void setFieldsToBeFixed(long index, long field) = 0;
  virtual void setFieldsToSuppress(long index, long field) = 0;
  virtual void setRecordset(std::shared_ptr<dao::Recordset> records) = 0;
  // Shows the window modally; "Add To Report" appends to the report's working copy and is
  // enabled only with one.
  virtual void ViewCustomValuesInASpreadSheet(const std::string &asHTMLReportDirectory,
                                              const std::string &asHTMLReportName) = 0;
};

// A window of the library implements it: the windows library installs its maker.
template <> inline std::unique_ptr<ViewCustomValues> plova::MakeDefault<ViewCustomValues>() {
  return plova::WindowMaker<ViewCustomValues>::Make("ViewCustomValues");
}

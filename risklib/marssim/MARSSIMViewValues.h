#pragma once
// Shows any recordset (typically a MARSSIM analysis table) in a read-only spreadsheet window,
// chosen fields fixed at the left and others hidden; the window prints, copies, saves,
// exports or adds its grid to a report, and the class keeps the reports written to.
#include <memory>
#include <string>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Recordset;
}

class MARSSIMViewValues {
public:
  virtual ~MARSSIMViewValues() = default;
  virtual long ModifiedReports(long index) const = 0;
  virtual long NumberOfModifiedReports() const = 0;
  virtual void setFullReportPaths(long index, const std::string &path) = 0;
  virtual void setReportNames(long index, const std::string &name) = 0;
  virtual long ReportId() const = 0;
  virtual void setReportId(long id) = 0;
  // Stored only: the window always has exactly one fixed row, the field names.
  virtual long NumberOfFixedRows() const = 0;
  virtual void setNumberOfFixedRows(long rows) = 0;
  virtual void setUserCaption(const std::string &caption) = 0;
  virtual void setMakeAutoDocumentationAvailable(bool available) = 0;
  // 0-based field positions, by 1-based index: the fixed ones in the order of their columns.
  virtual void setFieldsToBeFixed(long index, long field) = 0;
  virtual void setFieldsToSuppress(long index, long field) = 0;
  virtual void setRecordset(std::shared_ptr<dao::Recordset> records) = 0;
  virtual void setReadOnly(bool readOnly) = 0;
  virtual void ViewCustomValuesInASpreadSheet() = 0;
};

// A window of the library implements it: the windows library installs its maker.
template <> inline std::unique_ptr<MARSSIMViewValues> plova::MakeDefault<MARSSIMViewValues>() {
  return plova::WindowMaker<MARSSIMViewValues>::Make("MARSSIMViewValues");
}

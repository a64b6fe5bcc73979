#pragma once
// Screens contaminants' representative concentrations against the values of a MARSSIM
// analysis table: "Yes" marks every analysis value a concentration exceeds, "No" every other
// value the table gives. The caller sets
// the inputs (1-based indexed lets grow their lists), calls ShowScreeningResults and reads
// the reports the window wrote to.
#include <memory>
#include <string>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Recordset;
}

class MARSSIMScreen {
public:
  virtual ~MARSSIMScreen() = default;
  // The ids of the reports written to, each once in the order of the first write.
  virtual long ModifiedReports(long index) const = 0;
  virtual long NumberOfModifiedReports() const = 0;
  // 1-based positions of the names and CAS fields among the recordset's fields.
  virtual void setCASNumberFieldIndex(long index) = 0;
  virtual long CASNumberFieldIndex() const = 0;
  virtual void setNamesFieldIndex(long index) = 0;
  virtual long NamesFieldIndex() const = 0;
  // The analysis table opened as a table, searchable by its index TableIndexer.
  virtual void setCustomValuesRecordSet(std::shared_ptr<dao::Recordset> records) = 0;
  virtual std::shared_ptr<dao::Recordset> CustomValuesRecordSet() const = 0;
  // Per contaminant i: its concentration and its row's TableIndexer in the analysis table.
  virtual void setRepresentativeConcentrations(long index, double value) = 0;
  virtual void setCustomIndexes(long index, long value) = 0;
  virtual long CustomIndexes(long index) const = 0;
  // Per contaminant i: the medium that tells its row apart from the rows of the same
  // contaminant in other media. Set for none, the table has no column of media.
  virtual void setMediumOfContaminant(long index, const std::string &medium) = 0;
  virtual long ReportId() const = 0;
  virtual void setReportId(long id) = 0;
  virtual void setReportNames(long index, const std::string &name) = 0;
  virtual void setFullReportPaths(long index, const std::string &path) = 0;
  virtual void ShowScreeningResults() = 0;
};

// A window of the library implements it: the windows library installs its maker.
template <> inline std::unique_ptr<MARSSIMScreen> plova::MakeDefault<MARSSIMScreen>() {
  return plova::WindowMaker<MARSSIMScreen>::Make("MARSSIMScreen");
}

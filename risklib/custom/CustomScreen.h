#pragma once
// Screening of representative concentrations against the values of a custom analysis: one
// row per contaminant with its record's names and CAS texts, "Yes" under every numeric value
// its concentration reaches or exceeds, "No" under every one above it, and the concentration
// last, in the "Custom Analysis" window (printed, copied, saved, exported or added to the
// current report). A contaminant without a concentration (-1e20) or without a record of the
// analysis table gets no "Yes" or "No".
#include <memory>
#include <string>
#include <vector>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Recordset;
}

class CustomScreen {
public:
  virtual ~CustomScreen() = default;
  // 1-based positions of the names and CAS fields in the analysis table (a CAS position that
  // matches no field means none).
  virtual void setCASNumberFieldIndex(long index) = 0;
  virtual long CASNumberFieldIndex() const = 0;
  // The analysis table opened as a table, owned by the caller; the screen sets its index.
  virtual void setCustomValuesRecordSet(std::shared_ptr<dao::Recordset> records) = 0;
  virtual std::shared_ptr<dao::Recordset> CustomValuesRecordSet() const = 0;
  virtual void setNamesFieldIndex(long index) = 0;
  virtual long NamesFieldIndex() const = 0;
  // Per contaminant i (from 1): its concentration and the TableIndexer of its record; a let
  // beyond the lists grows them.
  virtual void setRepresentativeConcentrations(long index, double value) = 0;
  virtual void setCustomIndexes(long index, long value) = 0;
  virtual long CustomIndexes(long index) const = 0;
  // Per contaminant i (from 1): the medium its row names, in a first column "Medium"
  // (fixed with the names); set for none, the table has no such column.
  virtual void setMediumOfContaminant(long index, const std::string &medium) = 0;
  // Builds and shows the table; the report folder and working copy are empty without a
  // report (the window's "Report" button is then disabled).
  virtual void ShowScreeningResults(const std::string &asHTMLReportDirectory,
                                    const std::string &asHTMLReportName) = 0;
};

// A window of the library implements it: the windows library installs its maker.
template <> inline std::unique_ptr<CustomScreen> plova::MakeDefault<CustomScreen>() {
  return plova::WindowMaker<CustomScreen>::Make("CustomScreen");
}

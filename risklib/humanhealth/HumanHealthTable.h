#pragma once
// The library's human-health results tables: the PRG table, the risk table or the screening
// table of the contaminants it is given, for the current medium, in the library's modal
// results window, from which the analyst prints, exports and adds the table with its
// documentation to the working copy of the current report. One object serves one table:
// the caller sets the medium, the project database, the contaminants' "Chemical Parameters"
// rows and their keys (ToxicologicalIndex, from 1), their representative concentrations for
// the risk and screen tables, the targets and the four documentation codes (1 writes that
// section), then calls one Show method, which returns when the window is closed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
class Recordset;
} // namespace dao

class HumanHealthTable {
public:
  virtual ~HumanHealthTable() = default;

  long MediaId = 0;
  dao::Database *ScenarioDatabase = nullptr;
  double TargetRisk = 0;
  double TargetIndex = 0;
  // The documentation codes the window writes by (1: the section is written) and hands back.
  long Results = 0, Models = 0, ScenarioParameters = 0, ToxicologicalParameters = 0;

  // Entry `index` (1-based) of the contaminants' keys and of their concentrations; a list
  // grows on demand, an index below 1 does nothing.
  void SetToxicologicalIndex(long index, long value);
  void SetRepresentativeConcentrations(long index, double value);

  // Report bookkeeping kept for the caller; nothing in the library reads it.
  long NumberOfModifiedReports = 0;
  long CurrentAutoReportID = 0;
  // Entry `index`; outside the list raises 9.
  long ModifiedReports(long index) const;
  void SetModifiedReports(long index, long value);
  void SetReportDirectories(long index, const std::string &text);
  void SetAutoDocumentationReportNames(long index, const std::string &text);
  void SetFullReportPath(long index, const std::string &text);

  // Raised with the report's id after a table was written into a report (the results window
  // has no command that raises it: callers reload their report after the Show call).
  std::function<void(long reportId)> KOVAHTMLReportWasUpdated;

  // Replaces the profiles by those of the records (the recordset stays open); a failure to
  // read them reaches the caller.
  virtual void SetTableOfToxicologicalProfiles(dao::Recordset &records) = 0;
  // Each loads the medium's scenario tables and shows its table; the three texts are the
  // folder of the equation pictures, the report's folder and its working copy ("" when no
  // report is current: "Add To Report" is then not offered). A table without contaminant
  // keys, and a risk or screen table without concentrations, raises 9 before the window is
  // shown.
  virtual void ShowTabularPRGs(const std::string &asHTMLSourceEquationDirectory,
                               const std::string &asHTMLReportDirectory,
                               const std::string &asHTMLReportName) = 0;
  virtual void ShowTabularScreen(const std::string &asHTMLSourceEquationDirectory,
                                 const std::string &asHTMLReportDirectory,
                                 const std::string &asHTMLReportName) = 0;
  virtual void ShowTabularRisk(const std::string &asHTMLSourceEquationDirectory,
                               const std::string &asHTMLReportDirectory,
                               const std::string &asHTMLReportName) = 0;

protected:
  const std::vector<long> &ToxicologicalIndexes() const { return mToxicologicalIndex; }
  const std::vector<double> &RepresentativeConcentrationList() const { return mConcentrations; }

private:
  std::vector<long> mToxicologicalIndex, mModifiedReports; // 0-based: entry i is index i + 1
  std::vector<double> mConcentrations;
  std::vector<std::string> mReportDirectories, mAutoDocumentationReportNames, mFullReportPaths;
};

// A window of the library implements it: the windows library installs its maker.
template <> inline std::unique_ptr<HumanHealthTable> plova::MakeDefault<HumanHealthTable>() {
  return plova::WindowMaker<HumanHealthTable>::Make("HumanHealthTable");
}

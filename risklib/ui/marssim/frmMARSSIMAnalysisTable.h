#pragma once
// The screening table of a MARSSIM analysis: one row per contaminant with its names and
// CAS cells, "Yes" under every analysis value its concentration exceeds, "No" under every
// other one the file gives (an empty cell where it gives none), its medium where the caller
// names it, and the concentration last; printed, copied, saved, exported or added to a report.
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"
#include "risklib/ui/marssim/MARSSIMGridOutputs.h"

namespace dao {
class Recordset;
}
namespace forms {
class FlexGrid;
class FormsToolBar;
} // namespace forms
class QPushButton;

class frmMARSSIMAnalysisTable : public forms::DialogBase {
public:
  explicit frmMARSSIMAnalysisTable(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return mRiskHelpContextID; }
  MARSSIMGridOutputs::ReportTargets &Reports() { return mReports; }

  // Fills the grid (concentrations, indexes and the media that tell the rows apart 1-based
  // in the lists, from their first entry; no media, no column of them) and shows the window
  // modally; without contaminants it says so and shows nothing.
  void ShowScreeningValues(dao::Recordset &records, const std::vector<long> &customIndexes,
                           const std::vector<double> &concentrations, long namesFieldIndex,
                           long casFieldIndex, const std::vector<std::string> &media = {});
  // Fills the grid without showing the window.
  bool FillTheGrid(dao::Recordset &records, const std::vector<long> &customIndexes,
                   const std::vector<double> &concentrations, long namesFieldIndex, long casFieldIndex,
                   const std::vector<std::string> &media = {});

  forms::FormsToolBar *Toolbar1;
  QPushButton *cmdHelp;
  forms::FlexGrid *MSFlexGrid1;

private:
  void ToolbarClick(const QString &key);
  long mRiskHelpContextID = 5009;
  MARSSIMGridOutputs::ReportTargets mReports;
  // What the last fill left unscreened for its separators (empty: nothing).
  std::string mUnreadValuesMessage;
};

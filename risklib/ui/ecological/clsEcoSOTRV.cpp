/*
 * Passes records, database and report target to the soil TRV window, then shows, unloads and
 * destroys it.
 */
#include "risklib/ui/ecological/clsEcoSOTRV.h"

#include <QAction>

#include "platform/forms/FormsToolBar.h"
#include "risklib/ui/ecological/frmEcoTRVShowSO.h"

void clsEcoSOTRV::ShowSoilTRVs(std::unique_ptr<frmEcoTRVShowSO> &window, const std::string &reportDirectory,
                               const std::string &reportName) {
  if (!window)
    return;
  window->setTheRecordSet(mRecords);
  if (mDatabase)
    window->setDatabase(*mDatabase);
  window->HTMLReportDirectory = reportDirectory;
  window->HTMLReportName = reportName;
  window->Toolbar1->Button("AddToReport")->setEnabled(!reportName.empty());
  window->ShowTheTRVs();
  window->Unload();
  // Leaves the caller's pointer null, so another call with it returns at once.
  window.reset();
}

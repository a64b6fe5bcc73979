#include "risklib/ui/marssim/MARSSIMGridOutputs.h"

#include "risklib/ui/common/FlexGridOutputs.h"

#include "platform/forms/FlexGrid.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/HTMLOutput.h"
#include "risklib/common/IndexedLists.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/modOutputFunctions.h"
#include "risklib/ui/common/ResultOutputs.h"
#include "risklib/ui/common/frmHTMLOptions.h"

namespace MARSSIMGridOutputs {

void ReportTargets::setReportName(long index, const std::string &name) {
  plova::SetAt(mNames, index, name);
}

void ReportTargets::setFullReportPath(long index, const std::string &path) {
  plova::SetAt(mPaths, index, path);
}

void ReportTargets::AddGridToReport(const forms::FlexGrid &grid, const std::string &title) {
  if (mNames.empty()) {
    plova::Inform("There are no reports to write to.");
    return;
  }
  if (mNames.size() == 1) {
    mReportId = 1;
  } else {
    frmHTMLOptions picker;
    for (size_t k = 0; k < mNames.size(); ++k)
      picker.setReportNames(static_cast<long>(k) + 1, mNames[k]);
    picker.setReportId(mReportId);
    picker.ShowHTMLOptions();
    const bool canceled = picker.Canceled();
    if (!canceled)
      mReportId = picker.ReportId();
    picker.UnloadHTMLOptions();
    if (canceled)
      return;
  }
  if (mReportId < 1 || mReportId > static_cast<long>(mPaths.size()) ||
      mPaths[size_t(mReportId) - 1].empty()) {
    plova::Inform("The report " + std::to_string(mReportId) + " has no working copy to write to.");
    return;
  }
  try {
    HTMLOutput output;
    output.MakeTableFromGrid(mPaths[static_cast<size_t>(mReportId) - 1], title, grid.Rows(), grid.Cols(),
                             plova::CellsOf(grid).text);
  } catch (const vbrt::RtError &error) {
    plova::Inform("The table could not be added to the report (" + error.Description() + ").");
    return;
  }
  modOutputFunctions::AddIdToList(mModified, mReportId);
}

} // namespace MARSSIMGridOutputs

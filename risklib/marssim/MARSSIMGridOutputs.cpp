/*
 * Sends a result grid to the printer, the clipboard, a CSV file, a new workbook or an HTML report,
 * and tells the analyst when a file or report cannot be written. ReportTargets holds names and
 * paths under the same numbers, counted from 1, and these must be set before a grid is added. It
 * also remembers the last report chosen and lists those written to.
 */
#include "risklib/marssim/MARSSIMGridOutputs.h"

#include <QDateTime>

#include "platform/forms/AppPaths.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/OpenUrl.h"
#include "platform/forms/PrinterCanvas.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/HTMLOutput.h"
#include "risklib/common/ResultOutputs.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/frmHTMLOptions.h"
#include "risklib/common/modOutputFunctions.h"

namespace MARSSIMGridOutputs {

using plova::CellsOf;

void Print(const forms::FlexGrid &grid) {
  modOutputFunctions::PrintGrid(CellsOf(grid), plova::PrintLayoutOf(grid), forms::PrinterCanvas::Instance());
}

void CopyBlock(const forms::FlexGrid &grid, int row1, int row2, int column1, int column2) {
  modOutputFunctions::CopyGridToClipboard(CellsOf(grid), row1, row2, column1, column2);
}

void SaveAsCsv(const forms::FlexGrid &grid) {
  const std::string path = modOutputFunctions::ChooseOutputFile("marssim.csv", "csv");
  if (path.empty())
    return;
  std::string error;
  if (!modOutputFunctions::WriteGridToCsv(CellsOf(grid), path, error))
    plova::Inform(
        "Error writing to the output file.  Make sure the file is not in use by another application.");
}

void ExportToWorkbook(const forms::FlexGrid &grid) {
  // The time down to the millisecond keeps one export from overwriting another.
  const QString name = "marssim" + QDateTime::currentDateTime().toString("yyyyMMddhhmmsszzz") + ".xlsx";
  const std::string path = forms::AppPaths::inProgramFolder(name).toStdString();
  std::string error;
  if (!modOutputFunctions::ExportGridToWorkbook(CellsOf(grid), path, error)) {
    plova::Inform("An error has occurred." + error);
    return;
  }
  // Reached only when the workbook was written, so a failed export opens nothing.
  forms::OpenUrl(QString::fromStdString(path));
}

void ReportTargets::setReportName(long index, const std::string &name) {
  SetAt(mNames, index, name);
}

void ReportTargets::setFullReportPath(long index, const std::string &path) {
  SetAt(mPaths, index, path);
}

void ReportTargets::AddGridToReport(const forms::FlexGrid &grid, const std::string &title) {
  if (mNames.empty()) {
    plova::Inform("There are no reports to write to.");
    return;
  }
  if (mNames.size() == 1) {
    // A single report needs no question, and this replaces an earlier choice.
    mReportId = 1;
  } else {
    frmHTMLOptions picker;
    for (size_t k = 0; k < mNames.size(); ++k)
      picker.setReportNames(static_cast<long>(k) + 1, mNames[k]);
    // The picker starts from the previous choice; cancelling leaves that choice as it was.
    picker.setReportId(mReportId);
    picker.ShowHTMLOptions();
    const bool canceled = picker.Canceled();
    if (!canceled)
      mReportId = picker.ReportId();
    picker.UnloadHTMLOptions();
    if (canceled)
      return;
  }
  // Names and paths are set separately, so a listed report may lack a path. The check also
  // protects the index below: report 2 is mPaths[1].
  if (mReportId < 1 || mReportId > static_cast<long>(mPaths.size()) ||
      mPaths[size_t(mReportId) - 1].empty()) {
    plova::Inform("The report " + std::to_string(mReportId) + " has no working copy to write to.");
    return;
  }
  try {
    HTMLOutput output;
    output.MakeTableFromGrid(mPaths[static_cast<size_t>(mReportId) - 1], title, grid.Rows(), grid.Cols(),
                             CellsOf(grid).text);
  } catch (const vbrt::RtError &error) {
    plova::Inform("The table could not be added to the report (" + error.Description() + ").");
    return;
  }
  // Failures return earlier, so only reports that received the table are listed as modified.
  modOutputFunctions::AddIdToList(mModified, mReportId);
}

} // namespace MARSSIMGridOutputs

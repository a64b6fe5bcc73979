#pragma once
// The outputs of the MARSSIM grid windows (the screening table and the value viewer): the
// grid printed, copied, saved as a comma-delimited file, exported to a workbook, and
// appended to one of the project's reports, whose ids the window keeps.
#include <string>
#include <vector>

#include "risklib/common/IndexedLists.h"

namespace forms {
class FlexGrid;
}

namespace MARSSIMGridOutputs {

void Print(const forms::FlexGrid &grid);
// The block between the two corners (either first), tab-separated, on the clipboard.
void CopyBlock(const forms::FlexGrid &grid, int row1, int row2, int column1, int column2);
// Asks for the file (default "marssim.csv") and writes the whole grid; nothing after a cancel.
void SaveAsCsv(const forms::FlexGrid &grid);
// Writes the whole grid to a new workbook in the program folder and opens it.
void ExportToWorkbook(const forms::FlexGrid &grid);

// The reports a window may write to (names and working-copy paths, 1-based as given),
// the one offered first, and the ids written to, each once in the order of the first write.
class ReportTargets {
public:
  void setReportName(long index, const std::string &name);
  void setFullReportPath(long index, const std::string &path);
  long ReportId() const { return mReportId; }
  void setReportId(long id) { mReportId = id; }
  bool HasPaths() const { return !mPaths.empty(); }
  long NumberOfModifiedReports() const { return static_cast<long>(mModified.size()); }
  const std::vector<long> &ModifiedReports() const { return mModified; }

  // The report button: without names it says so; with one it writes there, with more the
  // analyst picks (a cancel writes nothing). A report that cannot be written says so and
  // is not recorded.
  void AddGridToReport(const forms::FlexGrid &grid, const std::string &title);

private:
  std::vector<std::string> mNames, mPaths;
  long mReportId = 1;
  std::vector<long> mModified;
};

// An indexed let of the classes: grows the list to the 1-based index, keeping its contents.
using plova::SetAt;

} // namespace MARSSIMGridOutputs

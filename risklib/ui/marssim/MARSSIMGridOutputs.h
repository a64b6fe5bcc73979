#pragma once
// The reports the MARSSIM grid windows (the screening table and the value viewer) may
// append their grid to, whose ids the window keeps; their other outputs are the library's
// FlexGridOutputs.
#include <string>
#include <vector>

namespace forms {
class FlexGrid;
}

namespace MARSSIMGridOutputs {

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

} // namespace MARSSIMGridOutputs

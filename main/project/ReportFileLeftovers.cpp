#include "main/project/ReportFileLeftovers.h"

#include <filesystem>
#include <system_error>

#include "platform/vbrt/FileReplacement.h"

namespace reportfiles {

namespace {

namespace fs = std::filesystem;

// A copy of the report that an earlier version's save left: "." + name + ".saving", or the
// name, ".part" and six characters.
bool IsAnEarlierVersionsLeftover(const std::string &fileName, const std::string &reportName) {
  const std::string part = reportName + ".part";
  return fileName == "." + reportName + ".saving" ||
         (fileName.size() == part.size() + 6 && fileName.compare(0, part.size(), part) == 0);
}

} // namespace

std::vector<vbrt::KeptLeftover> SettleLeftoversOfSaves(const std::string &reportFile) {
  const fs::path file(reportFile);
  const std::string name = file.filename().string();
  std::error_code error;
  for (fs::directory_iterator it(file.parent_path(), error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (IsAnEarlierVersionsLeftover(it->path().filename().string(), name) &&
        fs::is_regular_file(fs::symlink_status(it->path(), ignored)))
      fs::remove(it->path(), ignored);
  }
  // A report reached through a link was saved beside the file the link leads to.
  const std::string target = vbrt::FinalTarget(reportFile);
  return target.empty() ? std::vector<vbrt::KeptLeftover>() : vbrt::SettleLeftoversOf(target);
}

std::string WorkingCopySource(const std::string &reportFile, std::string &note) {
  note.clear();
  const std::vector<vbrt::KeptLeftover> kept = SettleLeftoversOfSaves(reportFile);
  if (kept.empty())
    return reportFile;
  note = vbrt::KeptLeftoversMessage(kept) +
         " That content is the report's working copy now: save the report to put it in place.";
  return kept.back().whole;
}

} // namespace reportfiles

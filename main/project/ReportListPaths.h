#pragma once
// The folders of the project's reports as the project file keeps them. A report inside the
// project's folder is stored relative to it, so a project copied or moved with its reports
// still finds them; a report elsewhere keeps its absolute folder. Projects written on
// Windows hold folders such as "C:\Sites\Reports\Site A\": they are read as the same folder
// below the project's folder. The table may come from someone else, so a stored folder that
// would lead out of the project's folder through "..", and a report name that is not a plain
// file name, are refused rather than used for the files a report writes and deletes.
#include <filesystem>
#include <string>

namespace reportpaths {

// The folder of the project file, with links followed: the folder relative folders start from.
std::filesystem::path ProjectFolderOf(const std::string &projectFile);

// The text stored for a report folder (which ends with "/"): relative to the project folder
// when it lies inside it ("./" for the project folder itself), the folder as given otherwise.
std::string StoredReportDirectory(const std::string &reportDirectory,
                                  const std::filesystem::path &projectFolder);

// A stored row read back: the report folder ending with "/", or an empty folder and the reason
// when the row may not be used.
struct ReadReportDirectory {
  std::string directory;
  std::string refusal;
};
ReadReportDirectory ReportDirectoryFromStored(const std::string &stored, const std::string &reportName,
                                              const std::filesystem::path &projectFolder);

} // namespace reportpaths

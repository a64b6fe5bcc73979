/*
 * Turns a report's folder into the text kept in the project file, and that text back into a
 * folder. Storing a folder and reading a relative one both resolve it and the project folder
 * first, so that links and trailing separators do not decide whether it counts as inside. Reading
 * sorts the text into Windows absolute, Windows relative, absolute and relative forms. A refusal
 * comes back as an empty directory with a reason, not as a raised error.
 */
#include "main/project/ReportListPaths.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace reportpaths {

namespace {

// The folder with links followed as far as it exists and without a trailing separator, so
// that two spellings of one folder compare equal.
fs::path Resolved(const fs::path &folder) {
  std::error_code error;
  fs::path resolved = fs::weakly_canonical(fs::absolute(folder, error), error);
  if (error)
    resolved = fs::absolute(folder, error).lexically_normal();
  // A path such as "/p/a/" has no filename and its parent is "/p/a"; the root is left as it is.
  if (!resolved.has_filename() && resolved != resolved.root_path())
    resolved = resolved.parent_path();
  return resolved;
}

// Compares the paths by their text alone, so both must be resolved already. Seen from "/p", "/p/a"
// gives "a" and lies inside, while "/q" gives "../q" and leads out; an empty result means that no
// relative path exists, which counts as outside.
bool LeadsOutOf(const fs::path &folder, const fs::path &base) {
  const fs::path relative = folder.lexically_relative(base);
  return relative.empty() || *relative.begin() == "..";
}

std::string AsFolderText(const fs::path &folder) {
  std::string text = folder.generic_string();
  if (text.empty() || text.back() != '/')
    text += '/';
  return text;
}

bool LooksLikeWindowsPath(const std::string &stored) {
  const bool drive =
      stored.size() >= 2 && std::isalpha(static_cast<unsigned char>(stored[0])) && stored[1] == ':';
  return drive || stored.find('\\') != std::string::npos;
}

bool IsWindowsAbsolute(const std::string &stored) {
  return (stored.size() >= 2 && stored[1] == ':') || stored.rfind("\\\\", 0) == 0;
}

std::vector<std::string> WindowsParts(const std::string &stored) {
  std::vector<std::string> parts;
  std::string part;
  // The added separator closes the last part: "C:\Sites\Site A" gives "Sites" and "Site A". The
  // drive is dropped only while no part has been kept.
  for (const char c : stored + "\\") {
    if (c != '\\' && c != '/') {
      part += c;
      continue;
    }
    if (!part.empty() && part != "." && !(parts.empty() && part.size() == 2 && part[1] == ':'))
      parts.push_back(part);
    part.clear();
  }
  return parts;
}

// A folder that lived on a Windows drive is looked for below the project folder: the longest
// tail of its path that is there, else its last folder name (the report is then reported
// missing under that name).
ReadReportDirectory FromWindowsDrive(const std::string &stored, const fs::path &projectFolder) {
  const std::vector<std::string> parts = WindowsParts(stored);
  // The parts are joined below without being resolved, so ".." has to be refused here.
  if (std::find(parts.begin(), parts.end(), "..") != parts.end())
    return {{}, "its stored folder (" + stored + ") leads out of the project's folder"};
  // For "C:\Sites\Reports\Site A" this tries "Sites/Reports/Site A", then "Reports/Site A", then
  // "Site A" below the project folder.
  for (size_t first = 0; first < parts.size(); ++first) {
    fs::path candidate = projectFolder;
    for (size_t k = first; k < parts.size(); ++k)
      candidate /= parts[k];
    std::error_code error;
    if (fs::is_directory(candidate, error))
      return {AsFolderText(candidate), {}};
  }
  return {AsFolderText(parts.empty() ? projectFolder : projectFolder / parts.back()), {}};
}

ReadReportDirectory FromRelative(const std::string &stored, const std::string &shown,
                                 const fs::path &projectFolder) {
  const fs::path base = Resolved(projectFolder);
  const fs::path folder = Resolved(base / fs::path(stored));
  if (LeadsOutOf(folder, base) && folder != base)
    return {{}, "its stored folder (" + shown + ") leads out of the project's folder"};
  return {AsFolderText(folder), {}};
}

bool IsPlainFileName(const std::string &name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

} // namespace

// The file itself is resolved before its parent is taken; the parent of an unresolved link would
// be the folder that holds the link.
fs::path ProjectFolderOf(const std::string &projectFile) {
  return Resolved(fs::path(projectFile)).parent_path();
}

std::string StoredReportDirectory(const std::string &reportDirectory, const fs::path &projectFolder) {
  if (reportDirectory.empty())
    return reportDirectory;
  const fs::path base = Resolved(projectFolder);
  const fs::path folder = Resolved(reportDirectory);
  if (folder == base)
    return "./";
  if (LeadsOutOf(folder, base))
    return reportDirectory;
  return AsFolderText(folder.lexically_relative(base));
}

ReadReportDirectory ReportDirectoryFromStored(const std::string &stored, const std::string &reportName,
                                              const fs::path &projectFolder) {
  if (!IsPlainFileName(reportName))
    return {{}, "its name is not a plain file name"};
  if (stored.empty())
    return {{}, "no folder is stored for it"};
  // Tested before is_absolute: where paths use "/", a text like "C:\Sites" is not absolute and
  // would pass for a single relative name.
  if (LooksLikeWindowsPath(stored)) {
    if (IsWindowsAbsolute(stored))
      return FromWindowsDrive(stored, projectFolder);
    std::string converted = stored;
    std::replace(converted.begin(), converted.end(), '\\', '/');
    return FromRelative(converted, stored, projectFolder);
  }
  if (fs::path(stored).is_absolute())
    return {AsFolderText(fs::path(stored)), {}};
  return FromRelative(stored, stored, projectFolder);
}

} // namespace reportpaths

#pragma once
#include <string>

// The program's name and version as captions and project files show them.
namespace kova {
constexpr int kVersionMajor = 4;
constexpr int kVersionMinor = 1;
constexpr int kVersionRevision = 50;
// "Version 4.1.50"
std::string VersionText();
// The main window's caption without a project.
std::string ProgramTitle();
// The program's web site and its page for reporting a problem.
std::string WebSiteAddress();
std::string ProblemReportAddress();
} // namespace kova

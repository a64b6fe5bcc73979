/*
 * Joins the header's three version constants into one text, so changing a constant changes the
 * caption; the other functions return fixed literals.
 */
#include "main/core/ProgramInfo.h"

namespace kova {
std::string VersionText() {
  return "Version " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
         std::to_string(kVersionRevision);
}
std::string ProgramTitle() {
  return "KOVA";
}
std::string WebSiteAddress() {
  return "https://kova.example.org/";
}
std::string ProblemReportAddress() {
  return "https://kova.example.org/report-a-problem";
}
} // namespace kova

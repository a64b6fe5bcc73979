#include "main/results/sections/SectionNotWritten.h"
#include "main/results/sections/modAutoDocumentationHTML.h"

namespace modAutoDocumentationHTML {

bool DocumentInterpolationMethod(const clsHTMLReport &) {
  return TellSectionNotWritten();
}
bool DocumentGeospatialParameters(const clsHTMLReport &) {
  return TellSectionNotWritten();
}
bool DocumentLagResults(const std::string &, const clsVariographyCutoff &, std::string &errorDescription) {
  return SectionNotWritten(errorDescription);
}
bool DocumentNewSamplePoints(const clsHTMLReport &) {
  return TellSectionNotWritten();
}
bool DocumentBayesianParameters(const clsHTMLReport &) {
  return TellSectionNotWritten();
}
bool DocumentLISAParameters(const clsHTMLReport &, std::string &errorDescription) {
  return SectionNotWritten(errorDescription);
}
bool DocumentCrossValidation(const clsHTMLReport &) {
  return TellSectionNotWritten();
}

} // namespace modAutoDocumentationHTML

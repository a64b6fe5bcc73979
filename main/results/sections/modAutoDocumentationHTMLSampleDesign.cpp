#include "main/results/sections/SectionNotWritten.h"
#include "main/results/sections/modAutoDocumentationHTML.h"

namespace modAutoDocumentationHTML {

bool DocumentSampleDesignParameters(const clsHTMLReport &) {
  return TellSectionNotWritten();
}

bool DocumentSampleDesignType(const clsHTMLReport &, std::string &errorDescription) {
  return SectionNotWritten(errorDescription);
}

} // namespace modAutoDocumentationHTML

#include "main/results/sections/SectionNotWritten.h"
#include "main/results/sections/modAutoDocumentationHTML.h"

namespace modAutoDocumentationHTML {

bool DocumentPicture(results::ReportPictureSource &, const clsHTMLReport &) {
  return TellSectionNotWritten();
}
bool DocumentDXFLayers(const clsHTMLReport &) {
  return TellSectionNotWritten();
}
bool DocumentShapeFileLayers(const clsHTMLReport &) {
  return TellSectionNotWritten();
}
bool DocumentPolygonScheme(const clsHTMLReport &) {
  return TellSectionNotWritten();
}
bool DocumentLayerDesign(const clsHTMLReport &) {
  return TellSectionNotWritten();
}
bool DocumentGridDefinition(const clsHTMLReport &) {
  return TellSectionNotWritten();
}
bool DocumentSiteBoundaries(const clsHTMLReport &, std::string &errorDescription) {
  return SectionNotWritten(errorDescription);
}

} // namespace modAutoDocumentationHTML

/*
 * Collects the map inputs that depend on the project and not on the analyte or the window. The
 * result is a fresh structure whose remaining fields keep their defaults for the caller to fill.
 * Column names, column roles and overlays are passed as pointers into the session, so the session
 * must outlive the inputs.
 */
#include "main/plot/ProjectMapInputs.h"

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"

namespace plot {

namespace {
// The picture content is the index into the legend keys: content 7 reads entry 7. A negative
// content or one past the list gives an empty key.
std::string LegendKeyOf(long content, const kova::Session &session) {
  const std::vector<std::string> &keys = session.Settings().legendKeys;
  return content >= 0 && static_cast<size_t>(content) < keys.size() ? keys[static_cast<size_t>(content)]
                                                                    : std::string();
}
} // namespace

modGraphicFunctionsLibrary::MapFillerInputs ProjectMapInputs(long pictureContent,
                                                             const kova::Session &session) {
  const kova::ProjectRecords &records = session.Records();
  modGraphicFunctionsLibrary::MapFillerInputs in;
  in.projectKind = session.ProjectKind();
  in.projectHasHardData = session.ProjectHasSampleData();
  in.pictureContent = pictureContent;
  in.numberOfContaminants = session.Contaminants().count;
  // The address of the session's own list, not a copy: later changes to the columns show through
  // it.
  in.columnHeaders = &session.DataColumns().names;
  in.columnIndexOfRole = &session.DataColumns().primary;
  in.numberOfLabelColumns = session.DataColumns().count;
  in.siteBoundaries = records.siteBoundaries;
  in.gisOverlays = &records.gisDraw;
  in.legends = records.legends;
  in.legendKey = LegendKeyOf(pictureContent, session);
  in.axisFormats = records.axisFormats;
  in.titles = records.titles;
  return in;
}

modGraphicFunctionsLibrary::MapFillerInputs ProjectMapInputs(long pictureContent) {
  return ProjectMapInputs(pictureContent, kova::CurrentSession());
}

} // namespace plot

#include "main/plot/ProjectMapInputs.h"

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"

namespace plot {

namespace {
std::string LegendKeyOf(long content) {
  return content >= 0 && static_cast<size_t>(content) < kova::CurrentSession().Settings().legendKeys.size()
             ? kova::CurrentSession().Settings().legendKeys[static_cast<size_t>(content)]
             : std::string();
}
} // namespace

modGraphicFunctionsLibrary::MapFillerInputs ProjectMapInputs(long pictureContent) {
  modGraphicFunctionsLibrary::MapFillerInputs in;
  in.projectKind = kova::CurrentSession().ProjectKind();
  in.projectHasHardData = kova::CurrentSession().ProjectHasSampleData();
  in.pictureContent = pictureContent;
  in.numberOfContaminants = kova::CurrentSession().Contaminants().count;
  in.columnHeaders = &kova::CurrentSession().DataColumns().names;
  in.columnIndexOfRole = &kova::CurrentSession().DataColumns().primary;
  in.numberOfLabelColumns = kova::CurrentSession().DataColumns().count;
  in.siteBoundaries = kova::CurrentSession().Records().siteBoundaries;
  in.gisOverlays = &kova::CurrentSession().Records().gisDraw;
  in.legends = kova::CurrentSession().Records().legends;
  in.legendKey = LegendKeyOf(pictureContent);
  in.axisFormats = kova::CurrentSession().Records().axisFormats;
  in.titles = kova::CurrentSession().Records().titles;
  return in;
}

} // namespace plot

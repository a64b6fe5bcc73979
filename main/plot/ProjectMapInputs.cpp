#include "main/plot/ProjectMapInputs.h"

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"

namespace plot {

namespace {
std::string LegendKeyOf(long content) {
  using modGlobalVariables::gasLegendKeys;
  return content >= 0 && static_cast<size_t>(content) < gasLegendKeys.size()
             ? gasLegendKeys[static_cast<size_t>(content)]
             : std::string();
}
} // namespace

modGraphicFunctionsLibrary::MapFillerInputs ProjectMapInputs(long pictureContent) {
  using namespace modGlobalVariables;
  modGraphicFunctionsLibrary::MapFillerInputs in;
  in.projectKind = kova::CurrentSession().ProjectKind();
  in.projectHasHardData = gbKOVAFileHasHardData;
  in.pictureContent = pictureContent;
  in.numberOfContaminants = kova::CurrentSession().Contaminants().count;
  in.columnHeaders = &kova::CurrentSession().DataColumns().names;
  in.columnIndexOfRole = &kova::CurrentSession().DataColumns().primary;
  in.numberOfLabelColumns = kova::CurrentSession().DataColumns().count;
  in.siteBoundaries = gclsSiteBoundaries;
  in.gisOverlays = &gaclsGISDraw;
  in.legends = gcolLegends;
  in.legendKey = LegendKeyOf(pictureContent);
  in.axisFormats = gcolAxisFormats;
  in.titles = gcolTitles;
  return in;
}

} // namespace plot

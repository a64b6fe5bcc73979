/*
 * Finds the layers that refer to a polygon level by comparing level names, and turns the matches
 * into a list of designs, a refusal text or cleared layers. Only ClearPolygonLevelFromDesigns
 * changes anything; it works from design names such as DesignsUsingPolygonLevel returns.
 */
#include "main/site/modPolygonLevelUse.h"

#include "main/core/colLayerDesigns.h"

namespace modPolygonLevelUse {

namespace {

bool UsesLevel(const clslayer &layer, const std::string &levelName) {
  // A layer may have no polygon level, so the pointer is tested before its name is read.
  return layer.PolygonLevel() && layer.PolygonLevel()->Name() == levelName;
}

// Whether a layer of the design other than `except` uses the level.
bool DesignUsesLevel(const clsLayerDesign &design, const std::string &levelName, const clslayer *except) {
  for (const auto &layer : *design.Layers())
    if (layer.get() != except && UsesLevel(*layer, levelName))
      return true;
  return false;
}

} // namespace

std::vector<std::string> DesignsUsingPolygonLevel(const colLayerDesigns &designs, const std::string &levelName,
                                                  const clslayer *currentLayer) {
  std::vector<std::string> users;
  for (const auto &design : designs) {
    if (DesignUsesLevel(*design, levelName, currentLayer))
      users.push_back(design->Name());
  }
  return users;
}

std::string JoinDesignNames(const std::vector<std::string> &names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    // For three names, i = 1 puts ", " before the second and i = 2 puts " and " before the last.
    if (i > 0)
      text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

std::string PolygonLevelDeletionRefusal(const colLayerDesigns &designs, const clsPolygonLevel &level) {
  if (level.Locked())
    return "The current polygonlevel is used in at least one locked MARSSIM analysis and cannot be edited or "
           "deleted.";
  std::vector<std::string> fixed;
  for (const auto &design : designs) {
    // Passing nullptr excludes no layer, so here the layer being edited counts as well.
    if (design->FixedOrLocked() && DesignUsesLevel(*design, level.Name(), nullptr))
      fixed.push_back(design->Name());
  }
  if (fixed.empty())
    return {};
  return "This polygon level is used by the " + JoinDesignNames(fixed) +
         " layer designs, which are fixed or locked, and cannot be deleted.";
}

void ClearPolygonLevelFromDesigns(const colLayerDesigns &designs, const std::vector<std::string> &designNames,
                                  const std::string &levelName) {
  // Fixed or locked designs are not spared here, so PolygonLevelDeletionRefusal has to be asked
  // first. A design left out of the names keeps its reference, including one where just the
  // current layer uses the level.
  for (const std::string &name : designNames)
    for (const auto &design : designs)
      if (design->Name() == name)
        for (const auto &layer : *design->Layers())
          if (UsesLevel(*layer, levelName))
            layer->setPolygonLevel(nullptr);
}

} // namespace modPolygonLevelUse

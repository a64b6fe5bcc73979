#pragma once
// Which layer designs use a polygon level, and whether the level may be deleted: the
// headless half of deleting a polygon level from the site set-up and painting windows.
#include <string>
#include <vector>

class clsPolygonLevel;
class clslayer;
class colLayerDesigns;

namespace modPolygonLevelUse {

// Names of the designs, in collection order and each once, that use the level (by exact
// name) on a layer other than `currentLayer`.
std::vector<std::string> DesignsUsingPolygonLevel(const colLayerDesigns &designs, const std::string &levelName,
                                                  const clslayer *currentLayer);
// "A", "A and B", "A, B and C".
std::string JoinDesignNames(const std::vector<std::string> &names);
// Why the level may not be deleted, or empty when it may: a locked level, or one used by a
// fixed or locked design (prior data sets, stored results, locked survey designs).
std::string PolygonLevelDeletionRefusal(const colLayerDesigns &designs, const clsPolygonLevel &level);
// Gives every layer of the named designs that uses the level no polygon level.
void ClearPolygonLevelFromDesigns(const colLayerDesigns &designs, const std::vector<std::string> &designNames,
                                  const std::string &levelName);

} // namespace modPolygonLevelUse

#pragma once
// What the map renderer needs of the windows around its target: the status panel that
// tells the drawing's progress, and the colour legend box's visibility and control name.
#include <string>

class QObject;
class clsMapStructure;

namespace modMapTargets {

// Whether the description has a status bar.
bool MapHasStatusBar(const clsMapStructure &map);
// The text of panel StatusPanelIndex (1-based) of the description's status bar, repainted
// at once; a description without a status bar or that panel raises 91 or 9.
void SetMapStatus(const clsMapStructure &map, const std::string &text);
// The text of panel `panel` (1-based) of a status bar, repainted at once; no status bar
// raises 91, a panel it does not have 9.
void SetStatusPanelText(QObject *statusBar, long panel, const std::string &text);
// The number of panels of a status bar; no status bar raises 91.
long StatusPanelCount(QObject *statusBar);
// Shows or hides the colour legend box when it is a window's control (an image or the
// printer has no visibility); a description without one raises 91.
void SetLegendBoxVisible(const clsMapStructure &map, bool visible);
// The control name of the colour legend box ("pbxLegend" for the legend manager's preview).
std::string LegendBoxName(const clsMapStructure &map);

} // namespace modMapTargets

#pragma once
// The shared procedures of the main program that work on windows: centring a window on
// its screen, redrawing its controls, the layer design and new polygon level dialogs and
// showing the first step again.
#include <memory>
#include <string>

class QWidget;
class clsDataSpatialExtent;
class clsMediaData;
class colLayerDesigns;
class colPolygonLevels;

namespace modMiscellaneousCode {

void CenterForm(QWidget &window);
void RefreshAllControls(QWidget &window);
void ShowNewPolygonLevelForm(colPolygonLevels &levels, std::string &name, const std::string &basedOn,
                             bool &ok);
void ShowFirstStepAgain();
// Checks a chosen file (see JudgeChosenFile) and tells the analyst why it is refused, or asks
// whether to replace a project file that exists, unless quiet. Any other kind leaves ok as
// it was.
void CheckChosenFile(const std::string &kind, const std::string &path, bool quiet, bool &ok);
// Opens "Create New" on the designs; a design made from scratch takes the site boundary
// object and the vertical option. `added` and `name` tell what was added.
void ShowNewLayerDesignForm(colLayerDesigns &designs, colPolygonLevels &levels,
                            std::shared_ptr<clsDataSpatialExtent> site, long verticalInterpolationOption,
                            bool &added, std::string &name);
// Opens "Edit Layer Design" on the named design; under Geobayesian Data (8) and Results
// Gallery (10) only the Polygon and Active columns can change. An unknown name raises the
// collection's lookup error.
void ShowEditLayerDesignForm(colLayerDesigns &designs, const std::string &name, colPolygonLevels &levels,
                             clsMediaData &media);

} // namespace modMiscellaneousCode

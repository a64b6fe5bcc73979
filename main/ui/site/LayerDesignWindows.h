#pragma once
// The layer design dialogs as the site-space step opens them.
#include <memory>
#include <string>

class clsDataSpatialExtent;
class clsMediaData;
class colLayerDesigns;
class colPolygonLevels;

namespace modMiscellaneousCode {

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

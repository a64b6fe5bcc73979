/*
 * Runs each layer design dialog as a local object that lives for one modal showing and is unloaded
 * before the function returns.
 */
#include "main/ui/site/LayerDesignWindows.h"

#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/colLayerDesigns.h"
#include "main/ui/site/frmEditLayerDesign.h"
#include "main/ui/site/frmNewLayerDesign.h"

namespace modMiscellaneousCode {

void ShowNewLayerDesignForm(colLayerDesigns &designs, colPolygonLevels &levels,
                            std::shared_ptr<clsDataSpatialExtent> site, long verticalInterpolationOption,
                            bool &added, std::string &name) {
  frmNewLayerDesign dialog;
  dialog.ShowForm(designs, levels, std::move(site), verticalInterpolationOption, added, name);
  dialog.Unload();
}

void ShowEditLayerDesignForm(colLayerDesigns &designs, const std::string &name, colPolygonLevels &levels,
                             clsMediaData &media) {
  const bool lockLayerValues = media.MediaId() == 8 || media.MediaId() == 10;
  // The shared pointer keeps the design alive while the editor is open.
  const std::shared_ptr<clsLayerDesign> design = designs.Item(name);
  frmEditLayerDesign editor;
  // Not passed on: the editor writes into the design itself, and only when it was accepted.
  bool ok = false;
  editor.ShowTheForm(*design, levels, lockLayerValues, ok);
  editor.Unload();
}

} // namespace modMiscellaneousCode

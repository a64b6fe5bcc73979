/*
 * Edits a copy of the design's caption and stores it only when AskForCaption returns true.
 */
#include "main/ui/frmEditLayerDesignCaption.h"

#include "main/core/clsLayerDesign.h"

frmEditLayerDesignCaption::frmEditLayerDesignCaption()
    : CaptionRenameDialog("frmEditLayerDesignCaption", "Rename layer design") {}

void frmEditLayerDesignCaption::ShowTheFrom(clsLayerDesign &design) {
  std::string caption = design.Caption();
  if (AskForCaption(caption))
    design.setCaption(caption);
}

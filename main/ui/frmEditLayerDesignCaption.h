#pragma once
// The dialog "Rename layer design": a new display caption for a layer design. The
// design's name, its key, stays as it is.
#include "main/ui/CaptionRenameDialog.h"

class clsLayerDesign;

class frmEditLayerDesignCaption : public CaptionRenameDialog {
  Q_OBJECT
public:
  frmEditLayerDesignCaption();
  // Shows the dialog modally with the design's caption; on OK the typed text becomes its
  // caption.
  void ShowTheFrom(clsLayerDesign &design);
};

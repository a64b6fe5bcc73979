#pragma once
// The dialog "Rename polygon level": changes the caption a polygon level is shown with;
// its name (the key) stays.
#include "main/ui/CaptionRenameDialog.h"

class clsPolygonLevel;

class frmEditPolygonNameCaption : public CaptionRenameDialog {
  Q_OBJECT
public:
  frmEditPolygonNameCaption();
  // Shows the dialog modally with the level's caption; on OK the typed text becomes its
  // caption.
  void ShowTheFrom(clsPolygonLevel &level);
};

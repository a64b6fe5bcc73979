/*
 * Edits a copy of the level's caption, which reaches the level only when AskForCaption returns
 * true.
 */
#include "main/ui/frmEditPolygonNameCaption.h"

#include "main/core/clsPolygonLevel.h"

frmEditPolygonNameCaption::frmEditPolygonNameCaption()
    : CaptionRenameDialog("frmEditPolygonNameCaption", "Rename polygon level") {}

void frmEditPolygonNameCaption::ShowTheFrom(clsPolygonLevel &level) {
  std::string caption = level.Caption();
  if (AskForCaption(caption))
    level.setCaption(caption);
}

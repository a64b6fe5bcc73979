// The control's whole display as one saved view: its view, grid and point groups under
// the control's prefix, read from and written to view files and the database text.
#include "platform/vbrt/RtError.h"
#include "viewer3d/control/IOxel3DOptionsDialog.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/control/RestoringFlag.h"
#include "viewer3d/control/panels/Oxel3DPanels.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/PointGroups.h"
#include "viewer3d/util/modLogger.h"
#include "viewer3d/view/CDrawBox.h"
#include "viewer3d/view/CView3D.h"
#include "viewer3d/view/modViewText.h"

namespace oxel {

// Lists the view, the grid and, if present, the point groups. The prefix is set for the next save
// or load, so the list is fetched anew for each pass instead of being kept.
std::vector<ISerializable *> Oxel3D::getThingsThatCanSave() {
  const std::string prefix = mSavePrefix + "Oxel3D";
  std::vector<ISerializable *> things{mView.get(), mGrid.get()};
  if (mPoints)
    things.push_back(mPoints.get());
  for (ISerializable *thing : things)
    thing->setExtraPrefixForNextSaveLoad(prefix);
  return things;
}

// Walks the same list in the same order as loadProperties, so a part added to getThingsThatCanSave
// is both written and read.
void Oxel3D::saveProperties(CViewSaver &saver) {
  for (ISerializable *thing : getThingsThatCanSave())
    thing->saveProperties(saver);
}

void Oxel3D::loadProperties(CViewSaver &saver) {
  try {
    // The guard lives only inside the try block. It is gone before the handler runs and before
    // paintNow below, whether the loop ends normally or by an exception.
    RestoringFlag paintingOff(mDisableAllPainting, true);
    for (ISerializable *thing : getThingsThatCanSave())
      thing->loadProperties(saver);
  } catch (const std::exception &error) {
    // The pointer cast gives null for exceptions that are not RtError, and those are logged with
    // number 0.
    const auto *rt = dynamic_cast<const vbrt::RtError *>(&error);
    modLogger::LogError("There was an error loading the properties for Oxel3D (ISerializable_loadProperties)",
                        error.what(), rt ? rt->Number() : 0, 0, true);
    // A standard exception ends here: it goes to the log, not to the caller, and neither the
    // panels nor the picture are refreshed.
    return;
  }
  // What the loaded view needs is rebuilt at the next picture.
  mGrid->markGeometryForUpdate(true);
  mGrid->bBoundaryNeedsUpdate = true;
  // The panels and the options dialog take their values from the loaded view, so they are filled
  // only after the loop has finished.
  mPanels.panels->loadValuesIntoOptionControls(mView.get());
  mOptions->loadValuesIntoControls();
  setRedrawNeeded();
  paintNow();
}

CViewSaver Oxel3D::getViewSaverFromFile(const std::string &path) {
  return modViewText::loadFromFile(path);
}

void Oxel3D::loadViewFromFile(const std::string &path) {
  // The file is read completely before any property is applied; if reading throws, the display is
  // still as it was.
  CViewSaver saver = getViewSaverFromFile(path);
  loadPropertiesFromSaver(saver);
}

bool Oxel3D::saveViewToFile(const std::string &path, const std::string &comment, std::string &message) {
  CViewSaver saver;
  savePropertiesToSaver(saver);
  modViewText::setComment(saver, comment);
  // The result and the message text both come from writeViewFile.
  return modViewText::writeViewFile(saver, path, message);
}

std::string Oxel3D::getViewAsString(const std::string &comment) {
  CViewSaver saver;
  savePropertiesToSaver(saver);
  modViewText::setComment(saver, comment);
  return modViewText::getViewText(saver);
}

} // namespace oxel

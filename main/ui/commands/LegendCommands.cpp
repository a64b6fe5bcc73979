#include "main/ui/commands/LegendCommands.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "main/ui/MainWindowHost.h"
#include "main/ui/plot/frmLegendManager.h"

namespace commands {

namespace {

// The legend manager of an MDI window of the frame; one that was unloaded is gone from
// them at once, although Qt deletes it only later.
frmLegendManager *LoadedLegendManager(const QMdiArea &area) {
  for (QMdiSubWindow *frame : area.subWindowList())
    if (auto *manager = qobject_cast<frmLegendManager *>(frame->widget()))
      return manager;
  return nullptr;
}

} // namespace

void LegendCommands::mnuLegendManager() {
  frmLegendManager *manager = LoadedLegendManager(mHost.MdiArea());
  QAction *item = mHost.MenuItem("mnuLegendManager");
  // The menu item has already turned its own tick when the analyst chose it, so the tick
  // says what is wanted; without a tickable item the window's own state decides.
  const bool show = item && item->isCheckable()
                        ? item->isChecked()
                        : !(manager && mHost.MdiFrameOf(manager) && mHost.MdiFrameOf(manager)->isVisible());
  if (item) {
    item->setCheckable(true);
    item->setChecked(show);
  }
  if (!manager) {
    if (!show)
      return;
    manager = new frmLegendManager();
    QObject::connect(manager, &frmLegendManager::Unloaded, &mHost.Frame(), [host = &mHost] {
      if (QAction *menu = host->MenuItem("mnuLegendManager"))
        menu->setChecked(false);
    });
    QMdiSubWindow *frame = mHost.ShowAsMdiChild(manager);
    frame->setAttribute(Qt::WA_DeleteOnClose, true);
    frame->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    frame->adjustSize();
  }
  QMdiSubWindow *frame = mHost.MdiFrameOf(manager);
  frame->setVisible(show);
  if (show)
    mHost.MdiArea().setActiveSubWindow(frame);
}

} // namespace commands

#include "main/ui/mainwindow/frmTheMainForm.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "main/ui/plot/frmLegendManager.h"

void frmTheMainForm::WireLegendCommands() {
  SetCommand("mnuLegendManager", [this] { mnuLegendManager_Click(); });
}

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

void frmTheMainForm::mnuLegendManager_Click() {
  frmLegendManager *manager = LoadedLegendManager(*mdiArea);
  QAction *item = findChild<QAction *>("mnuLegendManager");
  // The menu item has already turned its own tick when the analyst chose it, so the tick
  // says what is wanted; without a tickable item the window's own state decides.
  const bool show = item && item->isCheckable()
                        ? item->isChecked()
                        : !(manager && MdiFrameOf(manager) && MdiFrameOf(manager)->isVisible());
  if (item) {
    item->setCheckable(true);
    item->setChecked(show);
  }
  if (!manager) {
    if (!show)
      return;
    manager = new frmLegendManager();
    connect(manager, &frmLegendManager::Unloaded, this, [this] {
      if (QAction *menu = findChild<QAction *>("mnuLegendManager"))
        menu->setChecked(false);
    });
    QMdiSubWindow *frame = ShowAsMdiChild(manager);
    frame->setAttribute(Qt::WA_DeleteOnClose, true);
    frame->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    frame->adjustSize();
  }
  QMdiSubWindow *frame = MdiFrameOf(manager);
  frame->setVisible(show);
  if (show)
    mdiArea->setActiveSubWindow(frame);
}

/*
 * Toggles the legend window as a child of the MDI area, creating it when first needed and keeping
 * the menu tick in step with it.
 */
#include "main/ui/frmTheMainForm.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "main/ui/plot/frmLegendManager.h"

void frmTheMainForm::WireLegendCommands() {
  SetCommand("mnuLegendManager", [this] { mnuLegendManager_Click(); });
}

void frmTheMainForm::mnuLegendManager_Click() {
  auto *manager = mdiArea->findChild<frmLegendManager *>("frmLegendManager");
  QAction *item = findChild<QAction *>("mnuLegendManager");
  // A checkable item's tick decides; otherwise the frame's actual visibility does.
  const bool wasShown = item && item->isCheckable()
                            ? item->isChecked()
                            : manager && MdiFrameOf(manager) && MdiFrameOf(manager)->isVisible();
  const bool show = !wasShown;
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
    // The close box destroys the frame and its manager, so the next showing builds a new one.
    // Hiding through the menu keeps both.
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

#pragma once
// The main window's menu items as the statistics and report tests use them: an item is
// found by its name and made for the test when the frame has none yet; a click inverts a
// checkable item's check and then runs its command, as a click on the menu does.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "main/ui/mainwindow/frmTheMainForm.h"

namespace mainformtest {

inline QAction *MenuItem(frmTheMainForm &frame, const char *name, bool checkable = false) {
  QAction *item = frame.findChild<QAction *>(name);
  if (!item) {
    item = new QAction(name, &frame);
    item->setObjectName(name);
  }
  if (checkable)
    item->setCheckable(true);
  return item;
}

inline void Click(frmTheMainForm &frame, const char *name) {
  QAction *item = frame.findChild<QAction *>(name);
  if (item && item->isCheckable())
    item->toggle();
  frame.RunCommand(name);
}

// The Reports menu with its fixed items and the separator the report names follow.
inline QAction *ReportsMenuSeparator(frmTheMainForm &frame) {
  if (QAction *separator = frame.findChild<QAction *>("mnuReportNameSeparator"))
    return separator;
  QMenu *menu = frame.menuBar()->addMenu("Reports");
  menu->setObjectName("mnureports");
  for (const char *name : {"mnuChangeReport", "mnuSaveReport", "mnuSaveAllReports", "mnuPrintReport"})
    menu->addAction(MenuItem(frame, name));
  menu->addAction(MenuItem(frame, "mnuShowReport", true));
  menu->addAction(MenuItem(frame, "mnuBringReportViewerToFront"));
  QAction *separator = menu->addSeparator();
  separator->setObjectName("mnuReportNameSeparator");
  separator->setVisible(false);
  return separator;
}

} // namespace mainformtest

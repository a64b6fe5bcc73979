// The File menu's recent-project items: the window keeps them, and an item's choice opens
// its project through the File commands.
#include "main/ui/mainwindow/frmTheMainForm.h"

#include <QAction>
#include <QMenu>

QAction *frmTheMainForm::LoadPreviousWorkspaceItem() {
  auto *item = new QAction(QString(), this);
  item->setObjectName(QString("mnuPreviousWorkspaceNames_%1").arg(mnuPreviousWorkspaceNames.size()));
  FileMenu->insertAction(Separatorbar0, item);
  connect(item, &QAction::triggered, this, [this, item] { PreviousWorkspaceItemClicked(item); });
  mnuPreviousWorkspaceNames.push_back(item);
  return item;
}

void frmTheMainForm::UnloadPreviousWorkspaceItem(long index) {
  if (index < 1 || index >= PreviousWorkspaceItemCount())
    return;
  QAction *item = mnuPreviousWorkspaceNames[static_cast<size_t>(index)];
  FileMenu->removeAction(item);
  mnuPreviousWorkspaceNames.erase(mnuPreviousWorkspaceNames.begin() + index);
  item->deleteLater();
}

void frmTheMainForm::PreviousWorkspaceItemClicked(QAction *item) {
  // Closing the project rebuilds the menu, so the path is taken first.
  for (long i = 1; i < PreviousWorkspaceItemCount(); ++i)
    if (mnuPreviousWorkspaceNames[static_cast<size_t>(i)] == item) {
      mOpenRecentProject(item->text().toStdString());
      return;
    }
}

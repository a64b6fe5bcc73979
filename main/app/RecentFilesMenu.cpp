#include "main/app/RecentFilesMenu.h"

#include <QAction>
#include <optional>
#include <string>
#include <vector>

#include "main/core/modKOVAINIFileOperations.h"
#include "main/ui/mainwindow/frmTheMainForm.h"

namespace modKOVAINIFileOperations {

void LoadPreviousWorkspaceNames(const std::shared_ptr<dao::Database> &db, frmTheMainForm &frame) {
  // A file that cannot be read now (another program holds it) says nothing of the list: the
  // items stay as they were.
  const std::optional<std::vector<std::string>> places = ReadStoredPreviousWorkspaceNames(db);
  if (!places)
    return;
  frame.Separatorbar0->setVisible(false);
  while (frame.PreviousWorkspaceItemCount() > 1)
    frame.UnloadPreviousWorkspaceItem(frame.PreviousWorkspaceItemCount() - 1);
  for (const std::string &place : *places) {
    QAction *item = frame.LoadPreviousWorkspaceItem();
    item->setText(QString::fromStdString(place));
    item->setVisible(true);
    frame.Separatorbar0->setVisible(true);
  }
}

void SavePreviousWorkspaceNames(const std::shared_ptr<dao::Database> &db) {
  WritePreviousWorkspaceNames(db);
}

} // namespace modKOVAINIFileOperations

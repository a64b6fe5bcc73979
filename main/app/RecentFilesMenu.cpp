#include "main/app/RecentFilesMenu.h"

#include <QAction>
#include <string>
#include <vector>

#include "main/core/modKOVAINIFileOperations.h"
#include "main/ui/mainwindow/frmTheMainForm.h"

namespace modKOVAINIFileOperations {

void LoadPreviousWorkspaceNames(const std::shared_ptr<dao::Database> &db, frmTheMainForm &frame) {
  const std::vector<std::string> places = ReadPreviousWorkspaceNames(db);
  frame.Separatorbar0->setVisible(false);
  while (frame.PreviousWorkspaceItemCount() > 1)
    frame.UnloadPreviousWorkspaceItem(frame.PreviousWorkspaceItemCount() - 1);
  for (const std::string &place : places) {
    QAction *item = frame.LoadPreviousWorkspaceItem();
    item->setText(QString::fromStdString(place));
    item->setVisible(true);
    frame.Separatorbar0->setVisible(true);
  }
}

void SavePreviousWorkspaceNames(const std::shared_ptr<dao::Database> &db, frmTheMainForm &frame) {
  std::vector<std::string> places;
  for (long i = 1; i < frame.PreviousWorkspaceItemCount() && i <= kRecentPlaces; ++i)
    places.push_back(frame.mnuPreviousWorkspaceNames[static_cast<size_t>(i)]->text().toStdString());
  WritePreviousWorkspaceNames(db, places);
}

} // namespace modKOVAINIFileOperations

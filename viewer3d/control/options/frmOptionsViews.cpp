// The Views tab: saved views as files in the current view folder or as records of the
// project's view table; listing, loading, saving, deleting, importing and exporting them.
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>

#include "platform/forms/CommonDialog.h"
#include "platform/forms/DirList.h"
#include "platform/forms/DriveList.h"
#include "platform/forms/MsgBox.h"
#include "viewer3d/control/options/frmOptions.h"
#include "viewer3d/util/CViewSaver.h"
#include "viewer3d/util/modFileUtilities.h"
#include "viewer3d/util/modLogger.h"
#include "viewer3d/view/CViewDatabase.h"
#include "viewer3d/view/frmGetInfoForSaveView.h"
#include "viewer3d/view/modViewText.h"

namespace oxel {

namespace fs = std::filesystem;

namespace {

// The extension is kept without its dot. The dialog filter and the directory label add the dot
// themselves, while getFilesWithExtension gets it bare.
constexpr const char *kViewExtension = "oxv";
// Key under which getCurrentlySelectedView notes the list name of a view read from a file.
// showInfoForSelectedView reads it back for the label, so both must use this constant.
constexpr const char *kFileViewLoadedFrom = "FILE_VIEW_LOADED_FROM";
constexpr const char *kNoSelectedView = "Sorry, there was no selected view.";
// A view file is a few kilobytes; anything much larger is no view of this program.
constexpr std::uintmax_t kLargestViewFile = 1024 * 1024;

QString q(const std::string &text) {
  return QString::fromStdString(text);
}

// Logs an error of a command and tells the analyst where it was logged.
template <class Command> void logged(const std::string &message, Command &&command) {
  // A failure ends only the command passed in. The caller goes on with its next line, so a handler
  // still refreshes its list after a failed save or delete.
  try {
    command();
  } catch (const vbrt::RtError &error) {
    // A run-time error keeps its own number in the log, whereas the other exceptions below are
    // logged with number 0.
    modLogger::LogError(message, error.Description(), error.Number(), 0, true);
  } catch (const std::exception &error) {
    modLogger::LogError(message, error.what(), 0, 0, true);
  }
}

// Only plain files of a sane size are read as views: a folder or a device named *.oxv is not.
void checkViewFile(const std::string &path) {
  if (!modFileUtilities::bFileExists(path))
    vbrt::Raise(53, "File '" + path + "' not found.");
  std::error_code error;
  // When the size cannot be read, file_size returns the largest uintmax_t instead of throwing, so
  // such a file is refused here too. A file of exactly 1048576 bytes still passes.
  if (fs::file_size(path, error) > kLargestViewFile)
    vbrt::Raise(5, "The file '" + path + "' is too large to be a saved view.");
}

} // namespace

// The mode is worked out on each call and not stored, so it follows the host: without a host or
// without its view database, views are files.
frmOptions::SaveViewMode frmOptions::currentSaveViewMode() const {
  return mHost && mHost->viewDatabase() ? saveToDatabase : saveToFile;
}

void frmOptions::setCurrentViewDirectory(const std::string &directory) {
  // An equal directory ends the call at once. This also stops the loop in which SetPath below
  // would raise a change of the directory list and dirViewsDirectories_Change would call back
  // here.
  if (directory == mCurrentViewDirectory)
    return;
  std::error_code error;
  if (!fs::is_directory(directory, error)) {
    // The folder and its list stay as they were, so Load and Delete never mix the two.
    modLogger::LogError("Error setting current view directory to '" + directory + "'", "Path not found", 76,
                        0, true);
    return;
  }
  // The member is set before the directory list is touched, so a change raised by SetPath already
  // finds the new value and returns at the first test.
  mCurrentViewDirectory = directory;
  // Before the form is loaded only the path is remembered, and the controls are left alone.
  if (!mbFormLoaded)
    return;
  mViews.dirViewsDirectories->SetPath(q(directory));
  loadViewFilesFromDirectoryIntoList();
}

void frmOptions::dirViewsDirectories_Change() {
  setCurrentViewDirectory(mViews.dirViewsDirectories->Path().toStdString());
}

void frmOptions::driveViews_Change() {
  const QString drive = mViews.driveViews->Drive();
  std::error_code error;
  if (!fs::is_directory(drive.toStdString(), error)) {
    // A mounted file that is no folder, or one this program may not read.
    if (mViews.driveViews->isVisible())
      tell(QStringLiteral("The drive '") + drive + QStringLiteral("' cannot be read."));
    return;
  }
  // Only the directory list is moved here. The current view directory changes through
  // setCurrentViewDirectory, which dirViewsDirectories_Change calls with the list's path.
  mViews.dirViewsDirectories->SetPath(drive);
  mViews.dirViewsDirectories->Refresh();
}

// Shows the controls of one storage mode, hides those of the other and refills the shared list. It
// has to run again when the host gains or loses its view database.
void frmOptions::updateControlsOnFrameForViewsControls() {
  ensureLoaded();
  Views &v = mViews;
  const bool database = currentSaveViewMode() == saveToDatabase;
  v.dirViewsDirectories->setVisible(!database);
  v.driveViews->setVisible(!database);
  v.lblSaveViews_Directory->setVisible(!database);
  v.cmd_LoadViewFromFile->setVisible(database);
  v.cmd_ExportViewToFile->setVisible(database);
  v.lblSaveViews_Views->setVisible(true);
  v.lblSaveViews_Views->setText(database ? QStringLiteral("Saved Views")
                                         : QStringLiteral("Saved Views in Directory"));
  if (database) {
    QListWidgetItem *selected = v.listAvailableViews->currentItem();
    // The selected name is copied into a string before the call, because the list is cleared
    // inside it and the item is destroyed with it.
    loadViewNamesFromDatabaseIntoList(selected ? selected->text().toStdString() : std::string());
  } else {
    loadViewFilesFromDirectoryIntoList();
  }
}

// An empty string stands for no selection, and also for a missing list or host. The callers test
// for it instead of for an item.
std::string frmOptions::getCurrentlySelectedViewName() const {
  const QListWidgetItem *item =
      mViews.listAvailableViews ? mViews.listAvailableViews->currentItem() : nullptr;
  if (!item || !mHost)
    return {};
  return item->text().toStdString();
}

// Joins the directory and the listed file name, so "views" and "a.oxv" give "views/a.oxv". It is
// meant for file mode: in database mode the list holds view names, not files.
std::string frmOptions::getCurrentlySelectedViewFileName_FullPath() const {
  const std::string name = getCurrentlySelectedViewName();
  if (name.empty())
    return {};
  return (fs::path(mCurrentViewDirectory) / name).string();
}

// Returns null when nothing is selected or the database lacks the view. An unreadable file raises
// an error instead, so callers wrap this call in logged.
std::unique_ptr<CViewSaver> frmOptions::getCurrentlySelectedView() {
  const std::string name = getCurrentlySelectedViewName();
  if (name.empty())
    return nullptr;
  if (currentSaveViewMode() == saveToDatabase)
    return getViewSaverFromDatabase(name);
  const std::string path = getCurrentlySelectedViewFileName_FullPath();
  checkViewFile(path);
  auto saver = std::make_unique<CViewSaver>(modViewText::loadFromFile(path));
  // A view file may already carry this key from an earlier load. The old entry is removed first,
  // so that the label shows the name of the file just read.
  saver->deleteIfThere(kFileViewLoadedFrom);
  saver->saveStringValue(kFileViewLoadedFrom, name);
  return saver;
}

// Tells the analyst itself when the view is not found and then returns null, so a caller needs to
// handle null but not explain it.
std::unique_ptr<CViewSaver> frmOptions::getViewSaverFromDatabase(const std::string &name) {
  CViewDatabase *database = mHost ? mHost->viewDatabase() : nullptr;
  if (!database || !database->bViewExistsInDatabase(name)) {
    tell(QStringLiteral("Count not find view named '") + q(name) + QStringLiteral("' in database"));
    return nullptr;
  }
  auto saver = std::make_unique<CViewSaver>();
  modViewText::parseViewText(*saver, database->loadViewDataFromDatabase(name));
  return saver;
}

// Fills the name, comment and date labels from the selection. With bLoadIfAutomatic set and
// automatic updating switched on, it also loads the view into the scene.
void frmOptions::showInfoForSelectedView(bool bLoadIfAutomatic) {
  Views &v = mViews;
  std::unique_ptr<CViewSaver> saver;
  // If reading fails, saver stays null after the error is logged, and the labels fall into the
  // same branch as for no selection.
  logged("Error reading the selected view", [&] { saver = getCurrentlySelectedView(); });
  if (!saver) {
    v.lblViews_CurrentViewFile->setText(QStringLiteral("No Valid View Selected"));
    v.txtViews_CommentForSelectedView->setPlainText(QString());
    v.lblViews_WhenSaved->setText(QString());
    return;
  }
  if (currentSaveViewMode() == saveToFile)
    v.lblViews_CurrentViewFile->setText(q(saver->getStringValue(kFileViewLoadedFrom, "")));
  const std::string comment = modViewText::getComment(*saver);
  v.txtViews_CommentForSelectedView->setPlainText(
      comment.empty() ? QStringLiteral("There is no comment for this view") : q(comment));
  v.lblViews_WhenSaved->setText(QStringLiteral("View saved ") + q(modViewText::whenSaved(*saver)));
  if (bLoadIfAutomatic && mbUpdateViewAutomatically)
    cmdViews_LoadSelectedView_Click();
}

void frmOptions::loadViewNamesFromDatabaseIntoList(const std::string &nameToSelect) {
  QListWidget *list = mViews.listAvailableViews;
  {
    // The blocker covers only the clearing. It ends with this block, so choosing a row further
    // down does send its signals.
    const QSignalBlocker quiet(list);
    list->clear();
  }
  // The list is empty at this point, so this call resets the labels to "No Valid View Selected"
  // and loads nothing. They stay that way if no names follow.
  showInfoForSelectedView(true);
  CViewDatabase *database = mHost ? mHost->viewDatabase() : nullptr;
  if (!database)
    return;
  const std::vector<std::string> names = database->loadViewNamesFromDatabase();
  bool matched = false;
  // Names are taken from index 1 and slot 0 is skipped. With names {"", "A", "B"} and nameToSelect
  // "B", the list gets A and B, and row 1 is selected.
  for (std::size_t i = 1; i < names.size(); ++i) {
    list->addItem(q(names[i]));
    if (!matched && names[i] == nameToSelect) {
      matched = true;
      list->setCurrentRow(list->count() - 1);
    }
  }
  // Without a match, as after a deletion that passes an empty name, the first view becomes the
  // selected one.
  if (!matched && list->count() > 0)
    list->setCurrentRow(0);
}

void frmOptions::loadViewFilesFromDirectoryIntoList() {
  vbrt::Array<std::string> files;
  modFileUtilities::getFilesWithExtension(kViewExtension, mCurrentViewDirectory, files);
  QListWidget *list = mViews.listAvailableViews;
  {
    const QSignalBlocker quiet(list);
    list->clear();
  }
  showInfoForSelectedView(true);
  // The array is tested for being allocated before its upper bound is read, since a folder without
  // view files may leave it unallocated. Its entries count from 1.
  if (files.IsAllocated() && files.UBound() >= 1) {
    for (long i = 1; i <= files.UBound(); ++i)
      list->addItem(q(files(i)));
    list->setCurrentRow(0);
  }
  mViews.lblCurrentViewDirectory->setText(QStringLiteral("Views (extension .") +
                                          QLatin1String(kViewExtension) + QStringLiteral(") in ") +
                                          q(mCurrentViewDirectory));
}

std::string frmOptions::getViewFileNameFromUser(bool bOpen, bool &bCancelled) {
  ++mPromptDepth;
  // The filter pairs a description with a pattern, split by a bar: "Oxel3D View files
  // (*.oxv)|*.oxv". The dialog starts in the current view directory.
  const std::string path = modFileUtilities::strGetFileNameUseCommonDialog(
      *mCommonDialog, kViewExtension,
      std::string("Oxel3D View files (*.") + kViewExtension + ")|*." + kViewExtension,
      "Choose filename for view", bCancelled, bOpen, 0, mCurrentViewDirectory);
  --mPromptDepth;
  return path;
}

void frmOptions::cmdViews_LoadSelectedView_Click() {
  if (!mHost)
    return;
  if (currentSaveViewMode() == saveToDatabase) {
    const std::string name = getCurrentlySelectedViewName();
    logged("Error loading the view '" + name + "' from database", [&] {
      std::unique_ptr<CViewSaver> saver = getViewSaverFromDatabase(name);
      if (!saver) {
        tell(QStringLiteral("Sorry, but a view could not be loaded from database"));
        return;
      }
      mHost->loadPropertiesFromSaver(*saver);
    });
    return;
  }
  const std::string path = getCurrentlySelectedViewFileName_FullPath();
  if (path.empty()) {
    tell(QString::fromLatin1(kNoSelectedView));
    return;
  }
  logged("Error loading the view from file '" + path + "'", [&] {
    // The file may have changed or gone since the list was filled, so it is checked again just
    // before it is read.
    checkViewFile(path);
    CViewSaver saver = mHost->getViewSaverFromFile(path);
    mHost->loadPropertiesFromSaver(saver);
    raiseUpdatePlot();
  });
}

// The second button, No, is the default, so pressing Enter does not overwrite an existing view.
bool frmOptions::replaceView(const std::string &name, const QString &title) {
  return ask(QStringLiteral("A view with the name '") + q(name) +
                 QStringLiteral("' already exists.  Do you want to replace it?"),
             forms::vbYesNo | forms::vbDefaultButton2, title) == forms::vbYes;
}

void frmOptions::cmdViews_SaveCurrentView_Click() {
  if (!mHost)
    return;
  if (currentSaveViewMode() == saveToFile) {
    bool bCancelled = false;
    const std::string path = getViewFileNameFromUser(false, bCancelled);
    if (bCancelled || path.empty())
      return;
    const std::string comment =
        askText(QStringLiteral("Enter comment for view"), QStringLiteral("Comment for View")).toStdString();
    logged("Error saving the view to file '" + path + "' with comment '" + comment + "'", [&] {
      std::string message;
      // A save that fails by returning false is turned into an error, so that logged reports it in
      // the same way as one that throws.
      if (!mHost->saveViewToFile(path, comment, message))
        vbrt::Raise(75, message);
    });
    loadViewFilesFromDirectoryIntoList();
    return;
  }
  // Both strings live outside the loop, so after a refused replacement the prompt is called again
  // with what was entered before.
  std::string name, comment;
  for (;;) {
    if (!askNameAndComment || !askNameAndComment(name, comment))
      return;
    CViewDatabase *database = mHost->viewDatabase();
    if (!database)
      return;
    if (!database->bViewExistsInDatabase(name))
      break;
    if (replaceView(name, QStringLiteral("View Name Already Exists")))
      break;
  }
  // The project's table tells the analyst itself when a write fails, and keeps what it had.
  logged("Error saving the view to database",
         [&] { mHost->viewDatabase()->saveViewDataToDatabase(name, mHost->getViewAsString(comment)); });
  // The list is reloaded with the saved name, so the view just written ends up selected.
  loadViewNamesFromDatabaseIntoList(name);
}

void frmOptions::cmdViews_DeleteSelectedView_Click() {
  if (!mHost)
    return;
  if (currentSaveViewMode() == saveToFile) {
    const std::string path = getCurrentlySelectedViewFileName_FullPath();
    if (path.empty()) {
      tell(QString::fromLatin1(kNoSelectedView));
      return;
    }
    if (ask(QStringLiteral("Delete the view in the file '") + q(path) + QStringLiteral("'?"),
            forms::vbYesNo | forms::vbDefaultButton2, QStringLiteral("Delete View")) != forms::vbYes)
      return;
    // A failed deletion is reported, and the list is then read again from the folder, so it shows
    // what is really there.
    if (!modFileUtilities::DeleteFileIfThere(path))
      tell(QStringLiteral("The view file '") + q(path) + QStringLiteral("' could not be deleted."));
    loadViewFilesFromDirectoryIntoList();
    return;
  }
  const std::string name = getCurrentlySelectedViewName();
  if (name.empty()) {
    tell(QString::fromLatin1(kNoSelectedView));
    return;
  }
  if (ask(QStringLiteral("Delete the view '") + q(name) + QStringLiteral("'?"),
          forms::vbYesNo | forms::vbDefaultButton2, QStringLiteral("Delete View")) != forms::vbYes)
    return;
  logged("Error deleting the view '" + name + "' from database",
         [&] { mHost->viewDatabase()->deleteViewFromDatabase(name); });
  loadViewNamesFromDatabaseIntoList(std::string());
}

void frmOptions::cmd_LoadViewFromFile_Click() {
  if (!mHost || !mHost->viewDatabase())
    return;
  bool bCancelled = false;
  const std::string path = getViewFileNameFromUser(true, bCancelled);
  if (bCancelled || path.empty())
    return;
  logged("Error importing the view from file '" + path + "'", [&] {
    checkViewFile(path);
    CViewSaver saver = mHost->getViewSaverFromFile(path);
    std::string name;
    for (;;) {
      name = askText(QStringLiteral("Enter name for this view"), QStringLiteral("Name for Imported View"))
                 .toStdString();
      // A blank name, or one of spaces alone, ends the import without saving. The return leaves
      // the lambda only.
      if (QString::fromStdString(name).trimmed().isEmpty())
        return;
      if (!mHost->viewDatabase()->bViewExistsInDatabase(name))
        break;
      if (replaceView(name, QStringLiteral("View with Name Exists")))
        break;
    }
    // The record is written first. If that fails, neither the list nor the displayed scene is
    // changed.
    if (!mHost->viewDatabase()->saveViewDataToDatabase(name, modViewText::getViewText(saver)))
      return;
    loadViewNamesFromDatabaseIntoList(name);
    mHost->loadPropertiesFromSaver(saver);
  });
}

void frmOptions::cmd_ExportViewToFile_Click() {
  if (!mHost)
    return;
  // The selection is checked before the analyst picks a file for it.
  std::unique_ptr<CViewSaver> saver;
  logged("Error reading the selected view", [&] { saver = getCurrentlySelectedView(); });
  if (!saver) {
    tell(QString::fromLatin1(kNoSelectedView));
    return;
  }
  bool bCancelled = false;
  const std::string path = getViewFileNameFromUser(false, bCancelled);
  if (bCancelled || path.empty())
    return;
  std::string message;
  // The write reports failure by its result and a message, not by throwing, so it is logged
  // directly here and the success message is skipped.
  if (!modViewText::writeViewFile(*saver, path, message)) {
    modLogger::LogError("Error exporting the view to file '" + path + "'", message, 75, 0, true);
    return;
  }
  tell(QStringLiteral("Successfully saved view to file '") + q(path) + QStringLiteral("'"));
}

} // namespace oxel

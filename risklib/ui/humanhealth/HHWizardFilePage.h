#pragma once
// What the two database pages of the human-health risk set-up share: the names of the
// toxicological profiles and scenario parameters databases, the file test, the check that the
// set-up can use a file, the open-file dialog, the question before the set-up ends, and the
// close box that asks it.
#include <string>

#include "platform/forms/DialogBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

class HHWizardFilePage : public forms::DialogBase {
public:
  explicit HHWizardFilePage(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return 4501; }
  std::string InstallationPath() const { return mInstallationPath; }
  void setInstallationPath(const std::string &path) { mInstallationPath = path; }
  bool SetupCanceled() const { return mSetupCanceled; }
  std::string ScenarioDatabaseName() const { return mScenarioDatabaseName; }
  void setScenarioDatabaseName(const std::string &path) { mScenarioDatabaseName = path; }
  std::string ChemicalDatabaseName() const { return mChemicalDatabaseName; }
  void setChemicalDatabaseName(const std::string &path) { mChemicalDatabaseName = path; }

  // Whether the file can be opened for reading (a folder, a pipe or a device cannot), with
  // the message of its failure.
  void CheckTheFileName(const std::string &fileName, bool &ok);
  // The same for the toxicological (0) or scenario (1) database: a file that is not there is
  // told with that database's name, the path and where the templates ship.
  void CheckTheFileName(const std::string &fileName, bool &ok, int database);
  // Whether the set-up can use the toxicological (0) or scenario (1) database: its check
  // accepts its tables, fields and values; otherwise the analyst was told why, and the page
  // stays open with the names as typed.
  static bool SetupCanUse(const std::string &fileName, int database);
  // The open-file dialog for databases, starting in the folder; ok false after a cancel.
  void BrowseDialogBox(const std::string &text, std::string &fileName, bool &ok,
                       const std::string &startFolder);
  // "Are you sure you want to terminate the risk setup now?": Yes ends the set-up as
  // cancelled and hides the page (cancel then false); No changes nothing (cancel true).
  void QuitConversion(bool &cancel);

  QPushButton *cmdHelp;

protected:
  // An empty name becomes the installation path, or the library's folder.
  void FillEmptyNames();
  // The page's close box: the question while it is to be asked, else the page hides.
  void closeEvent(QCloseEvent *event) override;
  // Ends the page normally.
  void Done();

  std::string mInstallationPath, mChemicalDatabaseName, mScenarioDatabaseName;
  bool mSetupCanceled = false;
  bool mAskBeforeClosing = true;
};

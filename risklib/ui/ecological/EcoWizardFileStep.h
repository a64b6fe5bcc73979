#pragma once
// What the two file steps of the ecological set-up wizard share: the text box naming the
// ecological parameters database with its Browse button, the default name, the open-file
// dialog, the checks of the file the analyst names (it can be read, and the set-up can use
// it) and the question before the set-up ends.
#include <string>

#include "platform/forms/DialogBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

class EcoWizardFileStep : public forms::DialogBase {
public:
  explicit EcoWizardFileStep(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return 3011; }
  std::string InstallationPath() const { return mInstallationPath; }
  void setInstallationPath(const std::string &path) { mInstallationPath = path; }
  std::string ChemicalDatabaseName() const { return mChemicalDatabaseName; }
  void setChemicalDatabaseName(const std::string &path) { mChemicalDatabaseName = path; }
  bool SetupCanceled() const { return mSetupCanceled; }

  // An empty name becomes the installation path, or the library's folder, and the text
  // box shows it.
  void FillInFileNames();
  // The open-file dialog for ecological databases; ok false after a cancel.
  void BrowseDialogBox(const std::string &text, std::string &fileName, bool &ok,
                       const std::string &startFolder);
  // Whether the file can be opened for reading, with the message of its failure.
  void CheckTheFileName(const std::string &fileName, bool &ok);
  // Whether the set-up can go on with the file: it can be read and its check accepts it
  // (tables, fields, values); otherwise the analyst was told why, and the step stays open
  // with the name as typed.
  bool SetupCanUse(const std::string &fileName);
  // "Are you sure you want to terminate the risk setup now?": true for Yes.
  static bool AnalystTerminates();

  QLabel *Label1[3];
  QLineEdit *Text1;
  QPushButton *Command1;
  QPushButton *cmdHelp;

protected:
  std::string mInstallationPath, mChemicalDatabaseName;
  bool mSetupCanceled = false;
};

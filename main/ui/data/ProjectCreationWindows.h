#pragma once
// The windows that set up a new project file: the introduction, the choice with or
// without data, the file names, and (with data) the column roles; the last one hands
// everything to the project creation routine.
#include "main/ui/data/ImportWindows.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QRadioButton;
namespace modDatabaseOperations {
class CreationProgress;
}

// The import being set up by the creation windows (kept until the next reset).
struct ProjectCreationImport {
  std::string ImportFilePath;
  long ImportFileType = 0;
  std::string ImportTableName;
  long DataColumnCount = 0;
  std::vector<std::string> DataColumnNames{""};
  std::vector<long> PrimaryDataColumns = std::vector<long>(9, -1);
};
ProjectCreationImport &CreationImport();

// The creation routine as the windows call it: project path (in/out), the import and
// the back-to-columns flag. Tests put their own in place.
using CreateProjectCall = std::function<void(std::string &, ProjectCreationImport &, bool &)>;
CreateProjectCall &CurrentCreateProjectCall();
void RestoreCreateProjectCall();
// The progress window the program's creation routine runs under; start-up hands it over.
// Until then the routine shows no progress.
void UseCreationProgressWindow(modDatabaseOperations::CreationProgress &progress);

class frmWorkspaceCreationStartupScreen : public QWidget {
  Q_OBJECT
public:
  explicit frmWorkspaceCreationStartupScreen(QWidget *parent = nullptr);
  QPushButton *cmdCancel, *cmdNext;
};

class frmKOVAFileType : public QWidget {
  Q_OBJECT
public:
  explicit frmKOVAFileType(QWidget *parent = nullptr);
  QRadioButton *optData, *optNoData;
  QPushButton *cmdOK, *cmdCancel, *cmdHelp;
};

class frmWorkspaceFileChoiceForm : public QWidget {
  Q_OBJECT
public:
  explicit frmWorkspaceFileChoiceForm(QWidget *parent = nullptr);
  void ShowTheForm(bool getDataFile);
  void FillInFileNames(bool getDataFile);
  // Next >>: true when the sequence moved on (or ended in the creation routine).
  bool NextClicked();
  void QuitConversion(bool cancel);

  QLineEdit *txtKOVAFile, *txtDataFile;
  QPushButton *cmdBrowseKOVA, *cmdBrowseData, *cmdCancel, *cmdNext;
  // The column role window opened by Next (with data), for the caller to reach.
  class frmColumnDefinitionsForm *NextWindow = nullptr;

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  bool mGetDataFile = false;
  bool mEndOnClose = true;
};

class frmColumnDefinitionsForm : public QWidget {
  Q_OBJECT
public:
  explicit frmColumnDefinitionsForm(QWidget *parent = nullptr);
  // Next >>: true when the creation ran; false when the window stays (the media question) or
  // comes back because the file could not be read as matched.
  bool NextClicked();
  void QuitConversion();

  ColumnRoleLists Roles;
  QPushButton *cmdBack, *cmdCancel, *cmdNext, *cmdHelp;

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  void MirrorSelection();
  bool mEndOnClose = true;
};

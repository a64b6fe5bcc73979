#pragma once
// "Add New Report": the name of a new HTML report and the parent folder in which it gets a
// folder of its own, where the report file is started with the head of a page.
#include <QDialog>
#include <QString>
#include <set>
#include <string>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

class frmAutoDocumentationNewReport : public QDialog {
  Q_OBJECT
public:
  // `takenNames`: the file names of the reports already in the project.
  explicit frmAutoDocumentationNewReport(std::set<std::string> takenNames = {}, QWidget *parent = nullptr);

  // Shows the dialog modally; true with the report's file name and folder (ending in "/")
  // after OK; false, outputs unchanged, after Cancel or the close box.
  bool ShowForm(std::string &reportName, std::string &reportDirectory);

  // The parent folder chosen in the folder list.
  QString ParentFolder() const;
  void SetParentFolder(const QString &folder);

  bool Canceled() const { return mCanceled; }
  const std::string &NewReportName() const { return mNewReportName; }
  const std::string &NewReportDirectory() const { return mNewReportDirectory; }

  // OK: checks the name, makes the report's folder and file, and hides the dialog; a name
  // or a folder that is refused keeps the dialog open after saying why.
  void cmdOK_Click();
  void cmdCanceled_Click();

protected:
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void reject() override { cmdCanceled_Click(); }

private:
  // Scrolls the folder list to the chosen parent folder while it is still the current one and
  // the analyst has not moved about the list.
  void ShowChosenFolder();

  QLabel *txtNewReport;
  QLineEdit *txtReportName;
  QLabel *txtReportDirectory;
  QTreeView *Dir1;
  QFileSystemModel *mFolders;
  QPushButton *cmdOK;
  QPushButton *cmdHelp;
  QPushButton *cmdCanceled;
  std::set<std::string> mTakenNames;
  QString mChosenFolder;
  bool mFollowing = true;
  bool mScrolling = false;
  bool mCanceled = false;
  std::string mNewReportName;
  std::string mNewReportDirectory;
};

namespace reports {

// The folder the new report dialog opens on: the open project's folder, else the home folder.
QString StartingFolderForNewReports();

} // namespace reports

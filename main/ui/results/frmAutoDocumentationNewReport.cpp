/*
 * Asks for the name and parent folder of a new report and makes the report's folder and starting
 * page before the dialog closes. ShowForm runs the dialog modally; cmdOK_Click and
 * cmdCanceled_Click end it by hiding it, and mCanceled tells ShowForm which of them it was. The
 * result members are filled only after the folder and file are in place, so a refusal on the way
 * leaves the dialog open with nothing handed over. Beside this, the folder tree is kept scrolled
 * to the chosen folder while the file system model fills it in the background.
 */
#include "main/ui/results/frmAutoDocumentationNewReport.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTreeView>
#include <filesystem>

#include "main/core/AnalystPrompts.h"
#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/sections/modHTMLOutput.h"
#include "main/ui/WindowKeys.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/results/NewReport.h"
#include "platform/vbrt/RtError.h"

namespace fs = std::filesystem;

namespace {
constexpr long kHelpContext = 1028;

// True when `folder` is `ancestor` or lies inside it.
bool LiesIn(const QString &folder, const QString &ancestor) {
  if (folder == ancestor)
    return true;
  // The added slash keeps siblings with a common beginning apart: "/data/ab" starts with "/data/a"
  // but not with "/data/a/". The root already ends in a slash and must not get a second one, or
  // nothing would match it.
  const QString prefix = ancestor.endsWith('/') ? ancestor : ancestor + '/';
  return folder.startsWith(prefix);
}
} // namespace

frmAutoDocumentationNewReport::frmAutoDocumentationNewReport(std::set<std::string> takenNames,
                                                             QWidget *parent)
    : QDialog(parent), mTakenNames(std::move(takenNames)) {
  setObjectName("frmAutoDocumentationNewReport");
  setWindowTitle("Add New Report");
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  auto *layout = new QGridLayout(this);
  txtNewReport = new QLabel(this);
  txtNewReport->setObjectName("txtNewReport");
  txtReportName = new QLineEdit(this);
  txtReportName->setObjectName("txtReportName");
  txtReportDirectory = new QLabel(this);
  txtReportDirectory->setObjectName("txtReportDirectory");
  mFolders = new QFileSystemModel(this);
  mFolders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  mFolders->setRootPath("/");
  Dir1 = new QTreeView(this);
  Dir1->setObjectName("Dir1");
  Dir1->setModel(mFolders);
  // Column 0 holds the folder's name; the model's other columns are of no use for choosing a
  // folder.
  for (int column = 1; column < mFolders->columnCount(); ++column)
    Dir1->hideColumn(column);
  Dir1->setHeaderHidden(true);
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  cmdHelp = new QPushButton("Help", this);
  cmdHelp->setObjectName("cmdHelp");
  cmdCanceled = new QPushButton("Cancel", this);
  cmdCanceled->setObjectName("cmdCanceled");
  layout->addWidget(txtNewReport, 0, 0, 1, 3);
  layout->addWidget(txtReportName, 1, 0, 1, 3);
  layout->addWidget(txtReportDirectory, 2, 0, 1, 3);
  layout->addWidget(Dir1, 3, 0, 1, 3);
  layout->addWidget(cmdOK, 4, 0);
  layout->addWidget(cmdHelp, 4, 1);
  layout->addWidget(cmdCanceled, 4, 2);
  resize(265, 420);
  connect(cmdOK, &QPushButton::clicked, this, &frmAutoDocumentationNewReport::cmdOK_Click);
  connect(txtReportName, &QLineEdit::returnPressed, this, &frmAutoDocumentationNewReport::cmdOK_Click);
  connect(cmdCanceled, &QPushButton::clicked, this, &frmAutoDocumentationNewReport::cmdCanceled_Click);
  windowkeys::WireHelpButton(*cmdHelp);
  // The folder list fills in the background; rows that arrive in a folder on the way to the
  // chosen one, and the sorting of a folder's rows once they are in, move it, so it is brought
  // into view again until the analyst opens, closes or scrolls the list.
  connect(mFolders, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &folder) {
    if (LiesIn(mChosenFolder, mFolders->filePath(folder)))
      ShowChosenFolder();
  });
  connect(mFolders, &QAbstractItemModel::layoutChanged, this, [this] { ShowChosenFolder(); });
  // ShowChosenFolder opens folders itself while it scrolls, and mScrolling keeps those signals
  // from ending the following.
  const auto stopFollowing = [this] {
    if (!mScrolling)
      mFollowing = false;
  };
  connect(Dir1, &QTreeView::expanded, this, stopFollowing);
  connect(Dir1, &QTreeView::collapsed, this, stopFollowing);
  // actionTriggered comes from the analyst's use of the bar; a scroll made by the program sets the
  // value without it, so valueChanged would not do here.
  connect(Dir1->verticalScrollBar(), &QScrollBar::actionTriggered, this, stopFollowing);
  SetParentFolder(QDir::homePath());
  modDatabaseOperations::SetFormHelpContext(*this, kHelpContext);
}

QString frmAutoDocumentationNewReport::ParentFolder() const {
  return mFolders->filePath(Dir1->currentIndex());
}

void frmAutoDocumentationNewReport::SetParentFolder(const QString &folder) {
  // The path is made absolute because it is compared as text with the paths the model gives.
  mChosenFolder = QFileInfo(folder).absoluteFilePath();
  mFollowing = true;
  Dir1->setCurrentIndex(mFolders->index(mChosenFolder));
  ShowChosenFolder();
}

void frmAutoDocumentationNewReport::ShowChosenFolder() {
  const QModelIndex index = Dir1->currentIndex();
  // Once the analyst selects another folder the current path differs from mChosenFolder, so late
  // rows no longer pull the list back.
  if (!mFollowing || !index.isValid() || mFolders->filePath(index) != mChosenFolder)
    return;
  // Scrolling opens the folders on the way, which is not the analyst's doing.
  mScrolling = true;
  Dir1->scrollTo(index, QAbstractItemView::PositionAtCenter);
  mScrolling = false;
}

void frmAutoDocumentationNewReport::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // Centring needs the tree's real size, which is settled only when the dialog is shown.
  ShowChosenFolder();
}

bool frmAutoDocumentationNewReport::ShowForm(std::string &reportName, std::string &reportDirectory) {
  txtNewReport->setText("Please select a unique name for the new report.");
  txtReportDirectory->setText("Each Report is contained in its own folder.\nPlease choose a parent folder to "
                              "create the new report in.");
  mCanceled = false;
  // Hiding a dialog ends exec, and its return value is not used: mCanceled alone decides whether
  // the outputs are written.
  exec();
  if (mCanceled)
    return false;
  reportName = mNewReportName;
  reportDirectory = mNewReportDirectory;
  return true;
}

// The order is name check, folder, file, result. Each failure returns before mNewReportName is set
// and before hide, so the analyst can correct the entry and press OK again.
void frmAutoDocumentationNewReport::cmdOK_Click() {
  reports::ReportPlace place;
  std::string message;
  if (!reports::PlaceOfReportName(txtReportName->text().toStdString(), ParentFolder().toStdString(),
                                  mTakenNames, place, message)) {
    kova::Prompts().Tell(message);
    return;
  }
  const std::string fullName = place.directory + place.fileName;
  std::error_code error;
  // Remembered so that the clean-up below removes a folder made here but never one that was there
  // before. The error_code forms are used so that a file system failure gives a result to test
  // instead of an exception.
  const bool folderExisted = fs::is_directory(place.directory, error);
  // Makes one level only, so the parent folder has to exist already.
  if (!folderExisted && !fs::create_directory(place.directory, error)) {
    kova::Prompts().Tell("The folder " + place.directory + " could not be made. " + error.message());
    return;
  }
  // A file already there was not made by this dialog: it becomes the report only when the
  // analyst says so, since every later save writes over it.
  if (fs::exists(fullName, error)) {
    if (!kova::AskYesNo("The file " + fullName + " already exists. Use it as the new report?"))
      return;
  } else {
    try {
      // The page is titled with the report's name, which a browser shows for it; the folder
      // it lies in is no part of the report.
      modHTMLOutput::BeginHTMLPage(fullName, fs::path(place.fileName).stem().string());
    } catch (const vbrt::RtError &e) {
      kova::Prompts().Tell("The report " + fullName + " could not be made. " + e.Description());
      // remove deletes a folder only when it is empty, so one that still holds a partly written
      // file stays; that failure is ignored, since the analyst has already been told of the first
      // one.
      if (!folderExisted)
        fs::remove(place.directory, error);
      return;
    }
  }
  mNewReportDirectory = place.directory;
  mNewReportName = place.fileName;
  mCanceled = false;
  hide();
}

void frmAutoDocumentationNewReport::cmdCanceled_Click() {
  mCanceled = true;
  // Clears what an earlier OK may have left, so the accessors give no stale report after a cancel.
  mNewReportDirectory.clear();
  mNewReportName.clear();
  hide();
}

void frmAutoDocumentationNewReport::closeEvent(QCloseEvent *event) {
  // The close box is turned into Cancel: the event is refused and hiding ends the modal loop, so
  // both ways out leave the same state.
  event->ignore();
  cmdCanceled_Click();
}

namespace reports {

QString StartingFolderForNewReports() {
  const std::string &project = kova::CurrentSession().ProjectFileName();
  // The project's file name is cut off: "/data/p/a.prj" gives "/data/p".
  return project.empty() ? QDir::homePath() : QFileInfo(QString::fromStdString(project)).absolutePath();
}

} // namespace reports

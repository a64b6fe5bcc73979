/*
 * Takes a file name from the analyst and settles what is to be imported from it: the kind of file,
 * the table and a proposed analysis name. The constructor builds the page from a Look, whose
 * callbacks supply the table choice and the check of values. "Next >" runs a chain of steps in
 * cmdNext_Click, and a step that fails returns with the page still open. The getters form a
 * matching set only once the page has closed with OK.
 */
#include "risklib/ui/common/AnalysisFileNamePage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/AppPaths.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/Twips.h"
#include "risklib/common/SetupValuesCheck.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/common/modFileFunctions.h"
#include "risklib/ui/common/WindowPlacement.h"

using plova::PlaceInTwips;

using SetupValuesImport::kDatabaseFile;
using SetupValuesImport::kDelimitedFile;

// The help context is copied before look is moved, because mRiskHelpContextID is declared ahead of
// mLook in the class. From here on the body has to read mLook, as look has been moved from.
AnalysisFileNamePage::AnalysisFileNamePage(Look look, QWidget *parent)
    : forms::DialogBase(parent), mRiskHelpContextID(look.helpContextId), mLook(std::move(look)) {
  setObjectName(mLook.objectName);
  setWindowTitle(QString::fromStdString(mLook.caption));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(forms::Twips::ToPixels(7440), forms::Twips::ToPixels(2820));
  setClosePolicy(ClosePolicy::Cancel);
  lblExplanation = PlaceInTwips(new QLabel(this), 240, 120, 6960, 735);
  lblExplanation->setObjectName("Label1_2");
  lblExplanation->setWordWrap(true);
  lblExplanation->setText(QString::fromStdString(mLook.explanation));
  lblFileNameIs = PlaceInTwips(new QLabel("The filename is . . .", this), 240, 960, 3000, 255);
  lblFileNameIs->setObjectName("Label1_0");
  txtFileName = PlaceInTwips(new QLineEdit(this), 240, 1260, 5640, 315);
  txtFileName->setObjectName("txtFileName");
  cmdBrowse = PlaceInTwips(new QPushButton("Browse", this), 6000, 1230, 1200, 375);
  cmdBrowse->setObjectName("cmdBrowse");
  cmdCancel = PlaceInTwips(new QPushButton("Cancel", this), 240, 2220, 1335, 375);
  cmdCancel->setObjectName("cmdCancel");
  cmdHelp = PlaceInTwips(new QPushButton("Help", this), 3050, 2220, 1335, 375);
  cmdHelp->setObjectName("cmdHelp");
  cmdHelp->setVisible(mLook.help);
  cmdNext = PlaceInTwips(new QPushButton("Next >", this), 5865, 2220, 1335, 375);
  cmdNext->setObjectName("cmdNext");
  connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { HideWithCancel(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  txtFileName->setText(QString::fromStdString(mLook.startingPath));
  if (mRiskHelpContextID != 0)
    plova::SetHelpContextIds(*this, mRiskHelpContextID);
  plova::CenterFormOnScreen(*this);
}

void AnalysisFileNamePage::ShowTheForm() {
  ShowModal();
}

void AnalysisFileNamePage::CheckTheFileName(const std::string &path, bool &ok) {
  modFileFunctions::CheckDatabaseFileName(path, ok, mLook.database);
}

void AnalysisFileNamePage::cmdBrowse_Click() {
  forms::CommonDialog dialog;
  dialog.Filter = QString::fromStdString(mLook.filter);
  dialog.FilterIndex = 1;
  dialog.FileName = txtFileName->text();
  // With no file named yet the dialog opens where the templates and worked examples ship.
  if (txtFileName->text().trimmed().isEmpty())
    dialog.InitDir = forms::AppPaths::installDataFolder();
  // A canceled dialog leaves the typed name as it was.
  if (dialog.ShowOpen())
    txtFileName->setText(dialog.FileName);
}

// The order matters: the file must be readable before it is tried as a database, and its kind must
// be known before a table can be picked or the source checked.
void AnalysisFileNamePage::cmdNext_Click() {
  const std::string path = txtFileName->text().toStdString();
  bool ok = false;
  CheckTheFileName(path, ok);
  if (!ok)
    return;
  long opens = 0;
  modDatabaseRoutines::TestDatabaseOpens(path, opens);
  // Just the result 1 counts as a database; any other outcome of the test makes the file
  // comma-delimited.
  mFileType = opens == 1 ? kDatabaseFile : kDelimitedFile;
  if (mFileType == kDatabaseFile) {
    const std::string table = mLook.pickTable ? mLook.pickTable(path) : std::string();
    // An empty name comes from a picker that chose nothing or from a Look without a picker; both
    // keep the page open.
    if (table.empty())
      return;
    mImportTableName = table;
    mAnalysisName = mImportTableName;
  } else {
    // Drops the table of a database file tried earlier on the same page.
    mImportTableName.clear();
    const std::string name = modFileFunctions::FileNameFromPath(path);
    const long dot = modFileFunctions::PositionOfFirstDot(name);
    // The position is taken as counted from 1: for "soil.v2.csv" it is 5, and the first 4
    // characters give "soil". A name without a period is kept whole.
    mAnalysisName = dot > 0 ? name.substr(0, static_cast<size_t>(dot) - 1) : name;
  }
  // A file the set-up would refuse keeps the page open on it, so that another can be chosen.
  const SetupValuesImport::SetupSource source{path, mFileType, mImportTableName};
  // Skipped when the Look names no kind of database; the set-up's own check of the values below
  // still runs.
  if (mLook.database && !SetupValuesCheck::SourceUsable(source, *mLook.database))
    return;
  if (mLook.valuesUsable && !mLook.valuesUsable(source))
    return;
  // Stored last, so a refused file never becomes DataFileName, though the kind, table and name
  // above may already be its own.
  mDataFileName = path;
  HideWithOk();
}

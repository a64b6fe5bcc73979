/*
 * Leads the analyst through creating a project: a start page, the choice of importing data or not,
 * the file names, and with data the matching of columns to roles. What has to outlast a page lives
 * in CreationImport() and in the session's project file name. Without data the file names page
 * starts the creation itself; with data it first reads the column names, and the column page
 * starts it. The creation runs through a replaceable call whose back flag asks for the matching
 * again. On the last two pages mEndOnClose tells a step of the sequence from an abandoned one,
 * which resets the session.
 */
#include "main/ui/data/ProjectCreationWindows.h"

#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/data/CreationProgress.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/WindowKeys.h"
#include "main/ui/data/WindowCentring.h"
#include "main/ui/modMiscellaneousCodeWindows.h"

#include "main/core/Session.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace modGlobalVariables;

namespace {
// The parent widget owns the button and deletes it, so callers keep the pointer without freeing
// it. The object name allows the button to be looked up on its page.
QPushButton *Button(QWidget *parent, const char *name, const char *text) {
  auto *b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

// The creation progress of a routine run before start-up handed its window over: none shown.
class NoCreationProgress : public modDatabaseOperations::CreationProgress {
public:
  // The empty bodies let the creation report its progress without asking whether a window is
  // there.
  void ShowProgress() override {}
  void HideProgress() override {}
  void SetProjectBeingCreated(const std::string &) override {}
};

// Returns a reference to the pointer itself, so the same function serves for reading and for
// setting it. It is null until UseCreationProgressWindow is called.
modDatabaseOperations::CreationProgress *&CreationProgressWindow() {
  static modDatabaseOperations::CreationProgress *window = nullptr;
  return window;
}

// The choice is made anew at each call, so a window handed over later is picked up by the next
// creation.
modDatabaseOperations::CreationProgress &TheCreationProgress() {
  static NoCreationProgress none;
  return CreationProgressWindow() ? *CreationProgressWindow() : none;
}

// The new project, open as its creation left it, is saved at once: its file then holds the
// project as every save writes it, so that a project left as it was created (or a copy of its
// file) holds nothing to save. A failed save is told; the project stays open on the file the
// creation wrote, noted as opened, so that only a change since asks to be saved. Nothing can
// have been changed since the open: a program ended during the save leaves nothing to recover.
void SaveTheNewProject() {
  bool saved = false;
  try {
    saved = modGlobalizedRoutines::SaveTheProjectAsOpened();
  } catch (const vbrt::RtError &failure) {
    forms::MsgBox(QString::fromStdString(failure.Description()), forms::vbOKOnly);
  }
  // saved is still false after a throw, so a thrown failure and a plain false answer both end in
  // the project being noted as opened.
  if (!saved)
    modGlobalizedRoutines::NoteTheProjectAsOpened(kova::CurrentSession());
}

// The call captures nothing and looks up the session's records and the progress window each time
// it runs. It can therefore be built early and still work with whatever the session holds at the
// time of a creation.
CreateProjectCall DefaultCreateProject() {
  return [](std::string &projectPath, ProjectCreationImport &import, bool &backToColumns) {
    // The media data and the analysis types are dereferenced without a test, so the session must
    // hold both before a project is created.
    clsMediaData &media = *kova::CurrentSession().Records().mediaData;
    modDatabaseOperations::CreationProgress &progress = TheCreationProgress();
    const modDatabaseOperations::NewProjectDataSource source{.importTableName = import.ImportTableName,
                                                             .sourceKind = import.ImportFileType,
                                                             .dataFilePath = import.ImportFilePath,
                                                             .numberOfColumns = import.DataColumnCount,
                                                             .columnNames = import.DataColumnNames,
                                                             .columnRoles = import.PrimaryDataColumns};
    // Picture properties and risk parameters may be missing. The radius multiplier then falls back
    // to 1.0, which leaves a multiplied radius unchanged, and both risk targets fall back to 0.0.
    const modDatabaseOperations::NewProjectEnvironment environment{
        .radiusMultiplier = kova::CurrentSession().Records().pictureProperties
                                ? kova::CurrentSession().Records().pictureProperties->RadiusMultiplier()
                                : 1.0,
        .targetRisk = kova::CurrentSession().Records().riskParameters
                          ? kova::CurrentSession().Records().riskParameters->TargetRisk()
                          : 0.0,
        .targetIndex = kova::CurrentSession().Records().riskParameters
                           ? kova::CurrentSession().Records().riskParameters->TargetIndex()
                           : 0.0};
    // A project open unsaved (its file could not be written) is not saved again here: the
    // analyst has been told and chooses where.
    const bool written = modDatabaseOperations::CreateProjectFile(
        projectPath, source, gsVersionText, media, environment,
        *kova::CurrentSession().Records().analysisTypes, progress, backToColumns);
    // All three conditions are needed: the file was written, the analyst is not being sent back to
    // the columns, and the session has the project open, since the save works on the open project.
    if (written && !backToColumns && kova::CurrentSession().ProjectDatabase())
      SaveTheNewProject();
  };
}

// A name without a folder goes into the program folder.
std::string WithFolder(const std::string &name) {
  // Either kind of slash counts as a folder, so "data/wells.csv" stays as it is while "wells.csv"
  // gets the program folder and a slash put before it.
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
    return name;
  return forms::AppPaths::programFolderU8() + "/" + name;
}

// The test for an empty text comes first because back() on an empty string is undefined.
bool EndsWithSeparator(const std::string &text) {
  return !text.empty() && (text.back() == '/' || text.back() == '\\');
}
} // namespace

// One object shared by the pages for the whole run. Its values stay until they are overwritten,
// which is how the Back button finds the data file path again.
ProjectCreationImport &CreationImport() {
  static ProjectCreationImport import;
  return import;
}

// Returned by reference so that the creation can be replaced by assigning to it;
// RestoreCreateProjectCall puts the default back.
CreateProjectCall &CurrentCreateProjectCall() {
  static CreateProjectCall call = DefaultCreateProject();
  return call;
}
void RestoreCreateProjectCall() {
  CurrentCreateProjectCall() = DefaultCreateProject();
}

// Only the address is kept, so the window has to live as long as creations may run.
void UseCreationProgressWindow(modDatabaseOperations::CreationProgress &progress) {
  CreationProgressWindow() = &progress;
}

frmWorkspaceCreationStartupScreen::frmWorkspaceCreationStartupScreen(QWidget *parent) : QWidget(parent) {
  modDatabaseOperations::CentreWhenFirstShown(*this);
  setObjectName("frmWorkspaceCreationStartupScreen");
  setWindowTitle("KOVA File Creation");
  setAttribute(Qt::WA_DeleteOnClose);
  auto *column = new QVBoxLayout(this);
  auto *text = new QLabel(
      "KOVA will now lead you through a series of steps that will help you set up your KOVA file.", this);
  text->setWordWrap(true);
  column->addWidget(text);
  cmdCancel = Button(this, "cmdCancel", "Cancel");
  cmdNext = Button(this, "cmdNext", "Next >>");
  column->addWidget(cmdCancel);
  column->addWidget(cmdNext);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { hide(); });
  // The next page is made without a parent, so it stands as a window of its own and does not go
  // when this one does.
  connect(cmdNext, &QPushButton::clicked, this, [this] {
    hide();
    (new frmKOVAFileType)->show();
  });
  windowkeys::WireEnterAndEscape(*this, cmdNext, cmdCancel);
}

frmKOVAFileType::frmKOVAFileType(QWidget *parent) : QWidget(parent) {
  modDatabaseOperations::CentreWhenFirstShown(*this);
  setObjectName("frmKOVAFileType");
  setWindowTitle("KOVA File Setup");
  setAttribute(Qt::WA_DeleteOnClose);
  setProperty("HelpContextID", 6004);
  auto *column = new QVBoxLayout(this);
  auto *text =
      new QLabel("KOVA can set up a file with or without data ready to import. Please choose one of the "
                 "following options.",
                 this);
  text->setWordWrap(true);
  column->addWidget(text);
  optData = new QRadioButton("I have data to import now.", this);
  optNoData = new QRadioButton("I don't have data to import now.", this);
  // One option is chosen from the start, so OK always has an answer to pass on.
  optData->setChecked(true);
  column->addWidget(optData);
  column->addWidget(optNoData);
  cmdOK = Button(this, "cmdOK", "OK");
  cmdCancel = Button(this, "cmdCancel", "Cancel");
  cmdHelp = Button(this, "cmdHelp", "Help");
  column->addWidget(cmdOK);
  column->addWidget(cmdCancel);
  column->addWidget(cmdHelp);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { hide(); });
  // The state of the first option becomes the next page's getDataFile, which decides there whether
  // the data file box can be used and which way Next goes.
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    hide();
    (new frmWorkspaceFileChoiceForm)->ShowTheForm(optData->isChecked());
  });
  windowkeys::WireEnterAndEscape(*this, cmdOK, cmdCancel);
  windowkeys::WireHelpButton(*cmdHelp);
}

frmWorkspaceFileChoiceForm::frmWorkspaceFileChoiceForm(QWidget *parent) : QWidget(parent) {
  modDatabaseOperations::CentreWhenFirstShown(*this);
  setObjectName("frmWorkspaceFileChoiceForm");
  setWindowTitle("File Selection");
  setAttribute(Qt::WA_DeleteOnClose);
  auto *grid = new QGridLayout(this);
  auto *text =
      new QLabel("In the first box, enter the name and path of the new KOVA file. If you had data to import, "
                 "then in the second text box, choose the file name of the comma delimited ascii file or "
                 "Microsoft Access database you want to import. ",
                 this);
  text->setWordWrap(true);
  grid->addWidget(text, 0, 0, 1, 2);
  grid->addWidget(new QLabel("The name of your new KOVA file is  . . .", this), 1, 0, 1, 2);
  txtKOVAFile = new QLineEdit(this);
  txtKOVAFile->setObjectName("txtKOVAFile");
  cmdBrowseKOVA = Button(this, "cmdBrowseKOVA", "Browse");
  grid->addWidget(txtKOVAFile, 2, 0);
  grid->addWidget(cmdBrowseKOVA, 2, 1);
  auto *dataHeading = new QLabel("The comma delimited ascii file you want to convert is  . . .", this);
  // FillInFileNames finds this label by its name and uses the result without a null test, so the
  // two names must stay the same.
  dataHeading->setObjectName("lblDataFile");
  grid->addWidget(dataHeading, 3, 0, 1, 2);
  txtDataFile = new QLineEdit(this);
  txtDataFile->setObjectName("txtDataFile");
  cmdBrowseData = Button(this, "cmdBrowseData", "Browse");
  grid->addWidget(txtDataFile, 4, 0);
  grid->addWidget(cmdBrowseData, 4, 1);
  cmdCancel = Button(this, "cmdCancel", "Cancel");
  cmdNext = Button(this, "cmdNext", "Next >>");
  grid->addWidget(cmdCancel, 5, 0);
  grid->addWidget(cmdNext, 5, 1);
  // Asks again until a chosen file passes its check or the dialog is dismissed, which returns an
  // empty name and leaves the box and the shared state as they were.
  auto browse = [this](QLineEdit *box, const char *kind, const QString &filter) {
    for (;;) {
      QString chosen = QFileDialog::getOpenFileName(this, QString(), box->text(), filter);
      if (chosen.isEmpty())
        return;
      bool ok = false;
      modMiscellaneousCode::CheckChosenFile(kind, chosen.toStdString(), false, ok);
      if (ok) {
        box->setText(chosen);
        // A browsed file goes to the shared state at once: the project name to the session, the
        // data file to the import. A name typed into a box gets there only when Next is clicked.
        if (box == txtKOVAFile)
          kova::CurrentSession().SetProjectFileName(chosen.toStdString());
        else
          CreationImport().ImportFilePath = chosen.toStdString();
        return;
      }
    }
  };
  // browse is copied into both connections, because the local one is gone by the time a button is
  // clicked.
  connect(cmdBrowseKOVA, &QPushButton::clicked, this,
          [this, browse] { browse(txtKOVAFile, "kvd", "KOVA (.kvd) (*.kvd);;All Files (*.*) (*)"); });
  connect(cmdBrowseData, &QPushButton::clicked, this, [this, browse] {
    browse(txtDataFile, "csv",
           "Comma Delimited (.csv) (*.csv);;Microsoft Access (.mdb) (*.mdb);;All Files (*.*) (*)");
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { QuitConversion(true); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { NextClicked(); });
  windowkeys::WireEnterAndEscape(*this, cmdNext, cmdCancel);
}

void frmWorkspaceFileChoiceForm::FillInFileNames(bool getDataFile) {
  // The default name is used only when the session has none, so a name chosen earlier survives a
  // return to this page.
  if (kova::CurrentSession().ProjectFileName().empty())
    kova::CurrentSession().SetProjectFileName("MyKOVAFile.kvd");
  // Without data to import, a path left over from an earlier pass is dropped, so the disabled box
  // shows empty.
  if (!getDataFile)
    CreationImport().ImportFilePath.clear();
  txtDataFile->setText(QString::fromStdString(CreationImport().ImportFilePath));
  txtDataFile->setEnabled(getDataFile);
  cmdBrowseData->setEnabled(getDataFile);
  findChild<QLabel *>("lblDataFile")->setEnabled(getDataFile);
  txtKOVAFile->setText(QString::fromStdString(kova::CurrentSession().ProjectFileName()));
}

// Pages are opened through here and not by a bare show(), because NextClicked branches on the
// stored choice and the boxes are filled from the shared state.
void frmWorkspaceFileChoiceForm::ShowTheForm(bool getDataFile) {
  mGetDataFile = getDataFile;
  FillInFileNames(getDataFile);
  show();
}

// The flag goes off before close(), so closeEvent leaves the session alone and it is reset once,
// at the end. The argument is not used.
void frmWorkspaceFileChoiceForm::QuitConversion(bool) {
  mEndOnClose = false;
  hide();
  close();
  modMiscellaneousCode::ResetSession();
}

// Closing the window by its frame while the flag is on counts as giving up the creation. The flag
// is cleared before the reset, so a further close event does not reset the session again.
void frmWorkspaceFileChoiceForm::closeEvent(QCloseEvent *event) {
  if (mEndOnClose) {
    mEndOnClose = false;
    modMiscellaneousCode::ResetSession();
  }
  QWidget::closeEvent(event);
}

// Returns true once the page has been left for the next step or the creation, and false when a
// name or the data file is refused and the page stays open.
bool frmWorkspaceFileChoiceForm::NextClicked() {
  using namespace modDatabaseOperations;
  std::string project = txtKOVAFile->text().toStdString();
  // "Site" becomes "Site.kvd", while a text ending in a slash is left as it is. The length is
  // tested first because size() - 4 would wrap around for a shorter name: "kvd" has three
  // characters and becomes "kvd.kvd".
  if (!EndsWithSeparator(project) &&
      (project.size() < 4 || project.compare(project.size() - 4, 4, ".kvd") != 0)) {
    project += ".kvd";
    txtKOVAFile->setText(QString::fromStdString(project));
  }
  // Starts true because without data to import the first check is skipped. The project name is
  // checked only if the data file passed.
  bool ok = true;
  if (mGetDataFile)
    modMiscellaneousCode::CheckChosenFile("csv", txtDataFile->text().toStdString(), false, ok);
  if (ok)
    modMiscellaneousCode::CheckChosenFile("kvd", project, false, ok);
  if (!ok)
    return false;
  ProjectCreationImport &import = CreationImport();
  if (!mGetDataFile) {
    import.ImportFilePath.clear();
    kova::CurrentSession().SetProjectFileName(project);
    mEndOnClose = false;
    // The page deletes itself after closing, so the lines that follow use locals and the shared
    // import and touch no member.
    close();
    // The call requires this flag, but no columns were matched on this path, so its answer is not
    // read.
    bool back = false;
    std::string path = project;
    CurrentCreateProjectCall()(path, import, back);
    return true;
  }
  import.ImportFilePath = WithFolder(txtDataFile->text().toStdString());
  kova::CurrentSession().SetProjectFileName(WithFolder(project));
  // Each step below runs only if the one before it passed: file type, table for a database, column
  // names, then the check of those names. The column names are read by type and table, so the
  // order matters.
  bool passed = false;
  try {
    DetermineImportFileType(import.ImportFilePath, import.ImportFileType, passed);
    import.ImportTableName.clear();
    // The table name has just been cleared, so one picked from an earlier database cannot stay
    // with a text file. A dismissed or failed pick ends the chain when it answers false.
    if (passed && import.ImportFileType == kImportDatabaseTable)
      passed = PickTableFromDatabase(import.ImportFilePath, import.ImportTableName);
    if (passed)
      ReadImportColumnNames(import.ImportFilePath, import.ImportFileType, import.ImportTableName,
                            import.DataColumnCount, import.DataColumnNames, passed);
    if (passed)
      CheckImportHeaderNames(import.DataColumnNames, passed);
  } catch (const vbrt::RtError &error) {
    forms::MsgBox(QString::fromStdString("An error (" + error.Description() +
                                         ") has occurred in checking the selected csv file."),
                  forms::vbOKOnly);
    // Needed because an earlier step may have set passed to true before a later one threw.
    passed = false;
  }
  // A data file the import refuses leaves the page open on both names, so that another file
  // can be chosen without the steps before it done again.
  if (!passed)
    return false;
  mEndOnClose = false;
  hide();
  // The constructor of the column page reads the column count and names from CreationImport(), so
  // it may run only after the steps above have filled them.
  NextWindow = new frmColumnDefinitionsForm;
  NextWindow->show();
  close();
  return true;
}

frmColumnDefinitionsForm::frmColumnDefinitionsForm(QWidget *parent) : QWidget(parent) {
  modDatabaseOperations::CentreWhenFirstShown(*this);
  setObjectName("frmColumnDefinitionsForm");
  setWindowTitle("Matching Headers with Categories");
  setAttribute(Qt::WA_DeleteOnClose);
  setProperty("HelpContextID", 6001);
  Roles.Create(this);
  cmdBack = Button(this, "cmdBack", "<< Back");
  cmdCancel = Button(this, "cmdCancel", "Cancel");
  cmdNext = Button(this, "cmdNext", "Next >>");
  cmdHelp = Button(this, "cmdHelp", "Help");
  // The cast relies on Roles.Create having given the page a grid layout, so it must come after
  // that call. The buttons are put into rows 12 and 13 of that same grid.
  auto *grid = static_cast<QGridLayout *>(layout());
  grid->addWidget(cmdBack, 12, 0);
  grid->addWidget(cmdCancel, 12, 1);
  grid->addWidget(cmdNext, 13, 0);
  grid->addWidget(cmdHelp, 13, 1);
  ProjectCreationImport &import = CreationImport();
  import.PrimaryDataColumns.assign(9, -1);
  Roles.Fill(import.DataColumnCount, import.DataColumnNames);
  // Called once by hand so that the shared roles agree with the boxes even if the analyst changes
  // none of them. The boxes are connected only afterwards, so filling them does not trigger
  // MirrorSelection.
  MirrorSelection();
  for (QComboBox *box : Roles.Combo1)
    connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { MirrorSelection(); });
  // This page is reached only with data to import, hence the fixed true. The files page refills
  // its boxes from the shared state, and the flag goes off so that closing here does not reset the
  // session.
  connect(cmdBack, &QPushButton::clicked, this, [this] {
    auto *files = new frmWorkspaceFileChoiceForm;
    files->ShowTheForm(true);
    mEndOnClose = false;
    close();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { QuitConversion(); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { NextClicked(); });
  windowkeys::WireEnterAndEscape(*this, cmdNext, cmdCancel);
  windowkeys::WireHelpButton(*cmdHelp);
}

// Replaces the whole list of roles, so the shared import holds the current choice of all boxes
// after any single change.
void frmColumnDefinitionsForm::MirrorSelection() {
  CreationImport().PrimaryDataColumns = Roles.Selection();
}

void frmColumnDefinitionsForm::QuitConversion() {
  mEndOnClose = false;
  close();
  modMiscellaneousCode::ResetSession();
}

void frmColumnDefinitionsForm::closeEvent(QCloseEvent *event) {
  if (mEndOnClose) {
    mEndOnClose = false;
    modMiscellaneousCode::ResetSession();
  }
  QWidget::closeEvent(event);
}

bool frmColumnDefinitionsForm::NextClicked() {
  // The question comes up only when no medium is matched, and Yes keeps the page open with its
  // choices untouched.
  if (Roles.MediaIsNone() && forms::MsgBox(kMediaWarning, forms::vbYesNoCancel) == forms::vbYes)
    return false;
  // The page is hidden and not closed, because closing would delete it and it may have to come
  // back with its choices. The flag is off so that a close during the creation does not reset the
  // session.
  mEndOnClose = false;
  hide();
  ProjectCreationImport &import = CreationImport();
  // Columns count from 1, so with 5 columns a role of 5 stays and a role of 6 becomes -1, the
  // value for no column.
  for (long &role : import.PrimaryDataColumns)
    if (role > import.DataColumnCount)
      role = -1;
  bool back = false;
  // The creation makes the new project the session's open one, or closes it on failure.
  std::string path = kova::CurrentSession().ProjectFileName();
  CurrentCreateProjectCall()(path, import, back);
  // Only the back flag is known here; whether a file was written stays inside the call. The page
  // therefore closes whenever the matching is not asked for again.
  if (!back) {
    close();
    return true;
  }
  // The file could not be read as matched: the analyst mends the matching, every other
  // choice kept, instead of doing the whole creation again.
  mEndOnClose = true;
  // With the flag on again, closing the page that has come back gives up the creation and resets
  // the session as it did before Next.
  show();
  return false;
}

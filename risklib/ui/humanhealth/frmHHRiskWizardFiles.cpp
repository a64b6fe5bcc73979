/*
 * Lets the analyst name the toxicological and the scenario parameters database and accepts them
 * only after checking both. Index 0 means the toxicological file and 1 the scenario file
 * throughout: labels, text boxes, Browse buttons and check calls. The boxes hold what is being
 * edited, while the stored names change only when Browse gets an accepted file or Next passes its
 * last check. SelectTheFiles starts the page; Next ends it through Done, and Cancel goes through
 * QuitConversion.
 */
#include "risklib/ui/humanhealth/frmHHRiskWizardFiles.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/humanhealth/modHHCommonDatabase.h"
#include "risklib/ui/common/DatabaseFileBrowse.h"
#include "risklib/ui/common/WindowPlacement.h"

using plova::PlaceInTwips;

frmHHRiskWizardFiles::frmHHRiskWizardFiles(QWidget *parent) : HHWizardFilePage(parent) {
  setObjectName("frmHHRiskWizardFiles");
  setWindowTitle("Zida Setup Wizard");
  setFixedSize(forms::Twips::ToPixels(7260), forms::Twips::ToPixels(3360));
  // The first two captions belong to the file rows of the same index; the third is the heading
  // above them.
  const char *captions[3] = {"The toxicological database is  . . . (default is ToxicologicalProfiles.mdb)",
                             "The scenario parameters database is . . . (default is ScenarioParameters.mdb)",
                             "Identify the toxicological and scenario parameters databases."};
  for (int k = 0; k < 3; ++k) {
    Label1[k] = new QLabel(captions[k], this);
    Label1[k]->setObjectName(QStringLiteral("Label1_%1").arg(k));
    Label1[k]->setWordWrap(true);
  }
  PlaceInTwips(Label1[2], 240, 120, 6780, 255);
  for (int i = 0; i < 2; ++i) {
    // Rows lie 1020 twips apart. For i = 1 the label is at 1560, the text box at 1860 and the
    // button at 1830, slightly higher because it is taller than the box.
    const int top = 540 + i * 1020;
    PlaceInTwips(Label1[i], 240, top, 6780, 255);
    Text1[i] = PlaceInTwips(new QLineEdit(this), 240, top + 300, 5415, 315);
    Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
    Command1[i] = PlaceInTwips(new QPushButton("Browse", this), 5775, top + 270, 1215, 375);
    Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
    connect(Command1[i], &QPushButton::clicked, this, [this, i] { Browse(i); });
  }
  // This page has no button 0, so code that walks Command2 must expect a null entry.
  Command2[0] = nullptr;
  Command2[1] = PlaceInTwips(new QPushButton("Cancel", this), 240, 2700, 1335, 375);
  Command2[1]->setObjectName("Command2_1");
  PlaceInTwips(cmdHelp, 2962, 2700, 1335, 375);
  Command2[2] = PlaceInTwips(new QPushButton("Next >>", this), 5655, 2700, 1335, 375);
  Command2[2]->setObjectName("Command2_2");
  connect(Command2[2], &QPushButton::clicked, this, [this] { Next(); });
  connect(Command2[1], &QPushButton::clicked, this, [this] {
    bool cancel = false;
    QuitConversion(cancel);
  });
  plova::CenterFormOnScreen(*this);
  plova::SetHelpContextIds(*this, RiskHelpContextID());
}

// Empty stored names are filled in before the boxes are written. Both boxes are overwritten,
// whatever was typed in them.
void frmHHRiskWizardFiles::FillInFileNames() {
  FillEmptyNames();
  Text1[0]->setText(QString::fromStdString(mChemicalDatabaseName));
  Text1[1]->setText(QString::fromStdString(mScenarioDatabaseName));
}

// The flag and the names have to be in place before ShowModal, which holds this call until the
// display ends.
void frmHHRiskWizardFiles::SelectTheFiles() {
  mAskBeforeClosing = true;
  FillInFileNames();
  ShowModal();
}

void frmHHRiskWizardFiles::Browse(int i) {
  // The first function reads the box at the moment it is called; the second decides on a chosen
  // file by the version check for its row. No result means that nothing was accepted, and the
  // stored names and boxes stay as they are.
  const std::optional<std::string> chosen =
      plova::BrowseUntilAccepted([this, i] { return Text1[i]->text().toStdString(); },
                                 [this, i](const std::string &file) {
                                   bool readable = false, accepted = false;
                                   CheckTheFileName(file, readable, i);
                                   if (i == 0)
                                     modHHCommonDatabase::CheckToxicologicalDatabaseVersion(file, accepted);
                                   else
                                     modHHCommonDatabase::CheckScenarioDatabaseVersion(file, accepted);
                                   return accepted;
                                 });
  if (!chosen)
    return;
  (i == 0 ? mChemicalDatabaseName : mScenarioDatabaseName) = *chosen;
  FillInFileNames();
}

// Checks run from the file names to the version and then the full check of each file. A failed
// check or a declined question returns with the page still open and the stored names untouched, so
// the analyst can correct a box and press Next again. Both texts are read once at the start, so
// every check and the final assignment use the same paths.
void frmHHRiskWizardFiles::Next() {
  const std::string toxicological = Text1[0]->text().toStdString();
  const std::string scenario = Text1[1]->text().toStdString();
  bool ok = false;
  CheckTheFileName(toxicological, ok, 0);
  if (!ok)
    return;
  CheckTheFileName(scenario, ok, 1);
  if (!ok)
    return;
  // The scenario file is read through its private copy: the analyst's file is never written.
  bool versioned = false;
  // A scenario file counts as versioned when it has a table named ScenarioVersion; the table's
  // content is not read. The database reference ends with this block, before the question and the
  // full checks.
  try {
    const std::shared_ptr<dao::Database> database = dao::DBEngine().Workspaces(0).OpenPrivateCopy(scenario);
    database->TableDefs().Refresh();
    versioned = database->TableDefs().Find("ScenarioVersion") != nullptr;
  } catch (const vbrt::RtError &error) {
    // Unlike the other failures, an error while opening or reading the scenario file quits the
    // set-up instead of leaving the analyst on the page.
    plova::Inform("An error (" + error.Description() +
                  ") occurred while verifying the databases.  Terminating setup.");
    bool cancel = false;
    QuitConversion(cancel);
    return;
  }
  // The question comes up only for a file without the version table; any reply but Yes returns to
  // the page.
  if (!versioned &&
      forms::MsgBox(
          "The selected scenario parameters database is Version 1.0.  To continue, it must be converted to "
          "Version 2.0. Would you like to continue?",
          forms::vbYesNo) != forms::vbYes)
    return;
  if (!SetupCanUse(toxicological, 0) || !SetupCanUse(scenario, 1))
    return;
  // Reached only when both files have passed, so the two names are replaced together or not at
  // all.
  mChemicalDatabaseName = toxicological;
  mScenarioDatabaseName = scenario;
  Done();
}

void frmHHRiskWizardFiles::closeEvent(QCloseEvent *event) {
  // Every close request counts the set-up as cancelled until a later Next >>.
  mSetupCanceled = true;
  // The flag is set before this call, so the base handler already finds the set-up marked as
  // cancelled.
  HHWizardFilePage::closeEvent(event);
}

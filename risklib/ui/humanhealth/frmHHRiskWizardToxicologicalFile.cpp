/*
 * Runs two steps on one page, with mCurrentStep choosing the label, the caption, the database name
 * and the version check: 0 is the toxicological step and 1 the scenario step. SelectFiles starts
 * at step 0 and shows the page; Reset and Skip both finish a step through EndStep, which either
 * refills the same page for step 1 or ends with Done. The two reset flags then tell the caller
 * which databases were named anew.
 */
#include "risklib/ui/humanhealth/frmHHRiskWizardToxicologicalFile.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/Twips.h"
#include "risklib/humanhealth/modHHCommonDatabase.h"
#include "risklib/ui/common/DatabaseFileBrowse.h"
#include "risklib/ui/common/WindowPlacement.h"

using plova::PlaceInTwips;

namespace {

const char *const kStepLabels[2] = {"The toxicological database is . . .",
                                    "The scenario parameters database is . . ."};
const char *const kStepCaptions[2] = {"Zida Setup Wizard - Toxicological Setup",
                                      "Zida Setup Wizard - Scenario Setup"};

} // namespace

frmHHRiskWizardToxicologicalFile::frmHHRiskWizardToxicologicalFile(QWidget *parent)
    : HHWizardFilePage(parent) {
  setObjectName("frmHHRiskWizardToxicologicalFile");
  setFixedSize(forms::Twips::ToPixels(7260), forms::Twips::ToPixels(3180));
  for (int k = 0; k < 3; ++k) {
    Label1[k] = new QLabel(this);
    Label1[k]->setObjectName(QStringLiteral("Label1_%1").arg(k));
    Label1[k]->setWordWrap(true);
  }
  Label1[1]->hide();
  Label1[2]->setText(
      "You have previously set up the human health risk component.  To update the setup, enter the "
      "name of the file to be setup.  If you do not wish to reset either the toxicological or "
      "scenario components, you may press Skip and this portion will not be reset.");
  PlaceInTwips(Label1[2], 240, 120, 6780, 1140);
  PlaceInTwips(Label1[0], 240, 1380, 6780, 255);
  Text1 = PlaceInTwips(new QLineEdit(this), 240, 1680, 5415, 315);
  Text1->setObjectName("Text1_0");
  Command1 = PlaceInTwips(new QPushButton("Browse", this), 5775, 1650, 1215, 375);
  Command1->setObjectName("Command1_0");
  // Slot 0 has no button, so that the indexes 1 to 3 agree with the object names. Code that walks
  // Command2 has to start at 1 or test for null.
  Command2[0] = nullptr;
  const char *buttons[4] = {nullptr, "Cancel", "Reset >>", "Skip >>"};
  const int lefts[4] = {0, 240, 4095, 5655};
  for (int k = 1; k < 4; ++k) {
    Command2[k] = PlaceInTwips(new QPushButton(buttons[k], this), lefts[k], 2520, 1335, 375);
    Command2[k]->setObjectName(QStringLiteral("Command2_%1").arg(k));
  }
  PlaceInTwips(cmdHelp, 1800, 2520, 1335, 375);
  connect(Command1, &QPushButton::clicked, this, [this] { Browse(); });
  connect(Command2[1], &QPushButton::clicked, this, [this] {
    bool cancel = false;
    QuitConversion(cancel);
  });
  connect(Command2[2], &QPushButton::clicked, this, [this] { Reset(); });
  connect(Command2[3], &QPushButton::clicked, this, [this] { Skip(); });
  plova::CenterFormOnScreen(*this);
  plova::SetHelpContextIds(*this, RiskHelpContextID());
}

// mCurrentStep indexes both text arrays directly, so it must be 0 or 1 here.
void frmHHRiskWizardToxicologicalFile::SetupTheForm() {
  Label1[0]->setText(kStepLabels[mCurrentStep]);
  setWindowTitle(kStepCaptions[mCurrentStep]);
}

// The empty names are dealt with before the box is filled, so the box shows the name as it stands
// after that call.
void frmHHRiskWizardToxicologicalFile::FillInFileNames() {
  FillEmptyNames();
  Text1->setText(QString::fromStdString(mCurrentStep == 0 ? mChemicalDatabaseName : mScenarioDatabaseName));
}

void frmHHRiskWizardToxicologicalFile::SelectFiles() {
  mAskBeforeClosing = true;
  // The step must be set before the next two calls, since both read it.
  mCurrentStep = 0;
  SetupTheForm();
  FillInFileNames();
  ShowModal();
}

// The first callback reads the box and the second tests a candidate file with the check that
// belongs to the current step. Only an accepted file reaches the box, and the stored database name
// stays unchanged until Reset.
void frmHHRiskWizardToxicologicalFile::Browse() {
  const std::optional<std::string> chosen =
      plova::BrowseUntilAccepted([this] { return Text1->text().toStdString(); },
                                 [this](const std::string &file) {
                                   // Starting from false means that a check which never sets the
                                   // flag counts as a refusal.
                                   bool accepted = false;
                                   if (mCurrentStep == 0)
                                     modHHCommonDatabase::CheckToxicologicalDatabaseVersion(file, accepted);
                                   else
                                     modHHCommonDatabase::CheckScenarioDatabaseVersion(file, accepted);
                                   return accepted;
                                 });
  if (chosen)
    Text1->setText(QString::fromStdString(*chosen));
}

// Records the answer for the current step and moves on. For example, Skip followed by Reset leaves
// mResetToxicological false and mResetScenario true.
void frmHHRiskWizardToxicologicalFile::EndStep(bool reset) {
  if (mCurrentStep == 0) {
    mResetToxicological = reset;
    // The page stays open between the steps; advancing the step first makes the two calls below
    // show the scenario texts and name.
    mCurrentStep = 1;
    SetupTheForm();
    FillInFileNames();
    return;
  }
  mResetScenario = reset;
  Done();
}

// The box is read once, so the text that is checked is also the text that is stored. If either
// check fails, the step, the flags and the stored name stay as they were and the page remains
// open.
void frmHHRiskWizardToxicologicalFile::Reset() {
  const std::string named = Text1->text().toStdString();
  bool ok = false;
  CheckTheFileName(named, ok, static_cast<int>(mCurrentStep));
  if (!ok || !SetupCanUse(named, static_cast<int>(mCurrentStep)))
    return;
  (mCurrentStep == 0 ? mChemicalDatabaseName : mScenarioDatabaseName) = named;
  EndStep(true);
}

// Text typed into the box is dropped, because only Reset copies it to the stored name.
void frmHHRiskWizardToxicologicalFile::Skip() {
  EndStep(false);
}

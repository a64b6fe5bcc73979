/*
 * Asks for the benchmark database that an ecological setup reads from and keeps its name in
 * mChemicalDatabaseName. A name can come from Browse, which checks a file before it enters the
 * box, or be typed in, in which case Next does the checking. Next and Cancel record their outcome
 * in mSetupCanceled and hide the step, so the caller can read both members after SelectTheFiles
 * returns.
 */
#include "risklib/ui/ecological/frmEcoRiskWizardFiles_Step1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/Twips.h"
#include "risklib/common/modDatabaseRoutines.h"
#include "risklib/ui/common/DatabaseFileBrowse.h"
#include "risklib/ui/common/WindowPlacement.h"

using plova::PlaceInTwips;

frmEcoRiskWizardFiles_Step1::frmEcoRiskWizardFiles_Step1(QWidget *parent) : EcoWizardFileStep(parent) {
  setObjectName("frmEcoRiskWizardFiles_Step1");
  setWindowTitle("Ecological Zida Setup Wizard- Step 1 of 2- Identify Source Database");
  setFixedSize(forms::Twips::ToPixels(7245), forms::Twips::ToPixels(2775));
  // The close box goes on with the name as it stands; only Cancel ends the set-up.
  setClosePolicy(ClosePolicy::Hide);
  // The step asks for one file, the benchmark database, in its one box.
  Label1[2]->setText("Identify the benchmark database.");
  PlaceInTwips(Label1[2], 240, 120, 6720, 255);
  Label1[0]->setText("The benchmark database is  . . . (usually eco_toxdata.mdb)");
  PlaceInTwips(Label1[0], 240, 600, 6720, 255);
  PlaceInTwips(Text1, 240, 900, 5415, 315);
  PlaceInTwips(Command1, 5775, 870, 1215, 375);
  // This step has no button at index 0, so code that walks the array must allow for a null entry.
  Command2[0] = nullptr;
  Command2[1] = PlaceInTwips(new QPushButton("Cancel", this), 240, 2040, 1335, 375);
  Command2[1]->setObjectName("Command2_1");
  PlaceInTwips(cmdHelp, 2955, 2040, 1335, 375);
  Command2[2] = PlaceInTwips(new QPushButton("Next >>", this), 5655, 2040, 1335, 375);
  Command2[2]->setObjectName("Command2_2");
  connect(Command1, &QPushButton::clicked, this, [this] { Browse(); });
  connect(Command2[2], &QPushButton::clicked, this, [this] { Next(); });
  connect(Command2[1], &QPushButton::clicked, this, [this] {
    bool cancel = false;
    QuitConversion(cancel);
  });
  plova::SetHelpContextIds(*this, RiskHelpContextID());
  plova::CenterFormOnScreen(*this);
}

void frmEcoRiskWizardFiles_Step1::SelectTheFiles() {
  FillInFileNames();
  ShowModal();
}

void frmEcoRiskWizardFiles_Step1::CheckEcoVersion(const std::string &fileName, bool &ok) {
  modDatabaseRoutines::CheckEcologicalDatabaseVersion(fileName, ok);
}

// Both checks run for each file offered, and it is accepted only if it is readable and has the
// proper version. Giving up leaves the stored name and the box as they were; an accepted name is
// stored first, because the box is then refilled through FillInFileNames.
void frmEcoRiskWizardFiles_Step1::Browse() {
  const std::optional<std::string> chosen =
      plova::BrowseUntilAccepted([this] { return Text1->text().toStdString(); },
                                 [this](const std::string &file) {
                                   bool readable = false, proper = false;
                                   CheckTheFileName(file, readable);
                                   CheckEcoVersion(file, proper);
                                   return readable && proper;
                                 });
  if (!chosen)
    return;
  mChemicalDatabaseName = *chosen;
  FillInFileNames();
}

// The box can be edited after browsing, so its present text is what gets tested. A name that
// cannot be used keeps the step open with the stored name unchanged.
void frmEcoRiskWizardFiles_Step1::Next() {
  const std::string named = Text1->text().toStdString();
  if (!SetupCanUse(named))
    return;
  mChemicalDatabaseName = named;
  mSetupCanceled = false;
  HideWithOk();
}

// After a No the step stays open with mSetupCanceled true; a later Next with a usable file sets it
// back to false.
void frmEcoRiskWizardFiles_Step1::QuitConversion(bool &cancel) {
  cancel = true;
  const bool terminate = AnalystTerminates();
  // Either answer counts the set-up as cancelled; only Yes leaves the step.
  mSetupCanceled = true;
  if (terminate)
    HideWithCancel();
  cancel = false;
}
